/*
 * Shows a note in a modal window with copy buttons, and makes the page button that opens it.
 * NewNoteButton registers the page's source of steps and gives the button a copy; a click asks
 * that copy for fresh steps, while PageNoteSteps asks the registered one without a window. An open
 * window keeps the texts built at its construction.
 */
#include "shell/note_window.h"

#include "shell/modal_seam.h"
#include "shell/formula_text.h"
#include "shell/note_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <map>

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

NoteWindow::NoteWindow(const QString& title, const std::vector<NoteStep>& steps, QWidget* parent) : QDialog(parent)
{
    setObjectName("NoteWindow");
    setWindowTitle("Расчет с формулами — " + title);
    const std::string heading = title.toStdString();
    // Both texts are built once and kept, so copying gives the whole note whatever is selected in
    // the browser.
    plain_ = heading + "\n\n" + NotePlainText(steps);
    html_ = "<h3>" + HtmlEscaped(heading) + "</h3>\n" + NoteRichText(steps);

    text = new QTextBrowser(this);
    text->setObjectName("text");
    text->setOpenLinks(false);
    text->setHtml(qs(html_));
    bbtnCopyText = new QPushButton("Копировать текст", this);
    bbtnCopyText->setToolTip("Вся записка как простой текст");
    bbtnCopyFormatted = new QPushButton("Копировать с форматированием", this);
    bbtnCopyFormatted->setToolTip("Вся записка с нижними индексами и степенями —\nдля вставки в текстовый редактор");
    bbtnClose = new QPushButton("Закрыть", this);
    // Push buttons in a dialog are auto-default; without this a copy button would become the
    // default when it takes the focus, and Enter would copy instead of closing.
    for (QPushButton* b : {bbtnCopyText, bbtnCopyFormatted})
        b->setAutoDefault(false);
    bbtnClose->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbtnCopyText);
    buttons->addWidget(bbtnCopyFormatted);
    buttons->addStretch();
    buttons->addWidget(bbtnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);
    resize(860, 620);

    connect(bbtnCopyText, &QPushButton::clicked, this, &NoteWindow::copyText);
    connect(bbtnCopyFormatted, &QPushButton::clicked, this, &NoteWindow::copyFormatted);
    connect(bbtnClose, &QPushButton::clicked, this, &QDialog::accept);
}

void NoteWindow::copyText() const
{
    QGuiApplication::clipboard()->setText(qs(plain_));
}

void NoteWindow::copyFormatted() const
{
    // The clipboard takes ownership of this object, so it is not deleted here. With both formats
    // set, the program pasted into can take the one it supports.
    auto* mime = new QMimeData;
    mime->setHtml(qs(html_));
    mime->setText(qs(plain_));
    QGuiApplication::clipboard()->setMimeData(mime);
}

namespace {

// Each page's source, while the page lives.
std::map<const QWidget*, NoteStepsSource>& Sources()
{
    static std::map<const QWidget*, NoteStepsSource> sources;
    return sources;
}

} // namespace

QPushButton* NewNoteButton(const QString& title, QWidget* parent, NoteStepsSource source)
{
    // Only the first source for a page is registered, and only then is the clean-up connected. A
    // second button on the same page uses its own source when clicked, but PageNoteSteps keeps to
    // the first. The entry must go with the page, since a later widget could get the same address.
    if (Sources().emplace(parent, source).second)
        QObject::connect(parent, &QObject::destroyed, [parent] { Sources().erase(parent); });
    auto* button = new QPushButton("Расчет с формулами", parent);
    button->setObjectName("bbtnNote");
    button->setToolTip("Каждый результат с формулой и подставленными числами,\nкак в расчетно-пояснительной записке");
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent, [title, parent, source = std::move(source)] {
        const std::optional<std::vector<NoteStep>> steps = source();
        // No value means there is no note to show. An empty list is a value and still opens a
        // window with just the heading.
        if (!steps)
            return;
        // The window may live on the stack because showModal returns only when it is done.
        NoteWindow window(title, *steps, parent->window());
        Seam::showModal(&window);
    });
    return button;
}

std::optional<std::vector<NoteStep>> PageNoteSteps(const QWidget* page)
{
    const auto source = Sources().find(page);
    if (source == Sources().end())
        return std::nullopt;
    // The source may itself return no value, so a caller cannot tell that from a page without a
    // registered source.
    return source->second();
}
