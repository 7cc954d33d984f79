/*
 * Opens one help window on an HTML guide built into the program, at the section that fits the
 * window the user is in. Two routes lead to ShowUserGuide: an application-wide F1 filter and the
 * command given to the help menu, both set up by InstallUserGuide. It asks HelpPlaceOf for the
 * owner window and section, then creates or reparents the single guide, which guideWindow tracks.
 * Search works from the browser's text cursor, so showSection places the cursor as well as
 * scrolling. The resource has to be registered before the guide is read, which both the window and
 * GuideSections see to.
 */
#include "app/user_guide.h"

#include "app/help_sections.h"
#include "shell/detail_forms.h"
#include "shell/help_menu.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

// Outside any namespace: the resource's registration function is global.
static bool RegisterGuide()
{
    Q_INIT_RESOURCE(guide);
    // The value only lets a function-local static be initialised by this call, so that each user
    // registers the resource once, on first use.
    return true;
}

namespace {

const QString kGuide = QStringLiteral("qrc:/guide/guide.html");

QPointer<TfmGuide>& guideWindow()
{
    // The pointer turns null when the guide is deleted along with its owner window, and the next
    // ShowUserGuide then makes a new one.
    static QPointer<TfmGuide> window;
    return window;
}

// F1 wherever the keyboard is: the guide at the section of the window in
// front. The key reaches the filter first for the window, then for the
// widget with the focus; the first sight takes it.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        // At the window stage the watched object may be no widget, so the active window stands in
        // for it. With no active window either, the key goes on unhandled.
        QWidget* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            widget = QApplication::activeWindow();
        if (!widget)
            return false;
        // F1 inside the guide itself is swallowed without effect, so it keeps the section being
        // read.
        if (!qobject_cast<TfmGuide*>(widget->window()))
            ShowUserGuide(widget);
        return true;
    }
};

struct Anchor {
    QString name;
    int position;
};

// Goes through the text in document order. A fragment with two anchor names gives two entries at
// one position, and repeated names are kept.
QList<Anchor> anchorsOf(const QTextDocument* document)
{
    QList<Anchor> anchors;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            for (const QString& name : fragment.fragment().charFormat().anchorNames())
                anchors.append({name, fragment.fragment().position()});
    return anchors;
}

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Qt::Window keeps the guide a window of its own even with a parent, which still owns and deletes
// it.
TfmGuide::TfmGuide(QWidget* parent) : QWidget(parent, Qt::Window)
{
    [[maybe_unused]] static const bool registered = RegisterGuide();
    setWindowTitle(QStringLiteral("Справка — Курсовая работа по тракторам и автомобилям"));
    auto* find = new QLabel(QStringLiteral("Найти:"), this);
    eFind = new QLineEdit(this);
    eFind->setObjectName("eFind");
    eFind->setClearButtonEnabled(true);
    find->setBuddy(eFind);
    bbtnFindPrevious = button(QStringLiteral("Предыдущее"), "bbtnFindPrevious", this);
    bbtnFindNext = button(QStringLiteral("Следующее"), "bbtnFindNext", this);
    lNotFound = new QLabel(QStringLiteral("Не найдено"), this);
    lNotFound->setStyleSheet(QStringLiteral("color: #800000;"));
    lNotFound->hide();
    bbtnContents = button(QStringLiteral("Содержание"), "bbtnContents", this);
    tbGuide = new QTextBrowser(this);
    tbGuide->setObjectName("tbGuide");

    auto* bar = new QHBoxLayout;
    bar->addWidget(find);
    bar->addWidget(eFind, 1);
    bar->addWidget(bbtnFindPrevious);
    bar->addWidget(bbtnFindNext);
    bar->addWidget(lNotFound);
    bar->addStretch();
    bar->addWidget(bbtnContents);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(tbGuide, 1);

    // This also runs when the field is cleared: findText counts an empty text as found, which
    // hides the "not found" label.
    connect(eFind, &QLineEdit::textChanged, this, &TfmGuide::findFromSelectionStart);
    connect(eFind, &QLineEdit::returnPressed, this, [this] { findText(false); });
    connect(bbtnFindNext, &QPushButton::clicked, this, [this] { findText(false); });
    connect(bbtnFindPrevious, &QPushButton::clicked, this, [this] { findText(true); });
    connect(bbtnContents, &QPushButton::clicked, this, [this] { showSection(QString()); });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing only hides the guide, as it is not set to delete itself on close. It keeps its place
    // in guideWindow and is used again.
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* search = new QShortcut(QKeySequence::Find, this);
    connect(search, &QShortcut::activated, eFind, [this] { eFind->setFocus(); eFind->selectAll(); });

    resize(760, 620);
}

void TfmGuide::showSection(const QString& section)
{
    QUrl url(kGuide);
    url.setFragment(section.isEmpty() ? QStringLiteral("start") : section);
    tbGuide->setSource(url);
    // A search starts at the section; its title at the top, also when the
    // guide was open there already.
    QTextCursor cursor(tbGuide->document());
    // A name the guide lacks leaves the cursor at the document's start; of several equal names the
    // last one sets it.
    for (const Anchor& anchor : anchorsOf(tbGuide->document()))
        if (anchor.name == url.fragment())
            cursor.setPosition(anchor.position);
    tbGuide->setTextCursor(cursor);
    // Comes after setTextCursor, which scrolls only until the cursor is visible and could leave
    // the title at the bottom edge.
    tbGuide->scrollToAnchor(url.fragment());
}

QString TfmGuide::section() const
{
    return tbGuide->source().fragment();
}

bool TfmGuide::findText(bool backward)
{
    const QString text = eFind->text();
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = text.isEmpty() || tbGuide->find(text, flags);
    if (!found) {
        // The first search ran from the cursor to one end of the text. The second starts from the
        // opposite end, so a match before the cursor is found too. When both miss, the cursor
        // stays at that end.
        QTextCursor cursor = tbGuide->textCursor();
        cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        tbGuide->setTextCursor(cursor);
        found = tbGuide->find(text, flags);
    }
    lNotFound->setVisible(!found);
    return found;
}

// Typing goes on from the place found so far, so that the match grows.
void TfmGuide::findFromSelectionStart()
{
    QTextCursor cursor = tbGuide->textCursor();
    // With "tr" selected at 100 to 102, a search for "tra" from the selection's end would skip
    // this very place. From 100 it finds it again and selects 100 to 103.
    cursor.setPosition(cursor.selectionStart());
    tbGuide->setTextCursor(cursor);
    findText(false);
}

void InstallUserGuide()
{
    // Once per application: the key goes with it.
    static QPointer<HelpKey> installed;
    if (installed)
        return;
    auto* key = new HelpKey(qApp);
    key->setObjectName("helpKey");
    // A filter on the application object sees the events of its other objects, so no window has to
    // handle F1 itself.
    qApp->installEventFilter(key);
    installed = key;
    SetHelpCommand([](QWidget* window, bool contents) { ShowUserGuide(window, contents); });
}

TfmGuide* ShowUserGuide(QWidget* from, bool contents)
{
    const HelpPlace place = HelpPlaceOf(from);
    // A window of the one in front, so that a modal wizard does not block it.
    QWidget* owner = place.window ? place.window : from ? from->window() : nullptr;
    TfmGuide* guide = guideWindow();
    if (!guide) {
        guide = guideWindow() = new TfmGuide(owner);
        CentreOnScreen(guide);
    } else if (guide->parentWidget() != owner) {
        // Changing the parent hides the window and can move it, so the geometry is put back, and
        // the flags are passed again to keep it a separate window. The show() further down makes
        // it visible.
        const QRect geometry = guide->geometry();
        guide->setParent(owner, guide->windowFlags());
        guide->setGeometry(geometry);
    }
    // Over a message or a file dialog the guide waits on top until it is
    // closed, as they do; else the student reads it beside the window.
    QWidget* modal = QApplication::activeModalWidget();
    // When the modal window is the owner, the guide is its child and stays usable, so it needs no
    // modality. A modal window that is not the owner would block the guide, which therefore
    // becomes application modal itself.
    const Qt::WindowModality modality =
        modal && modal != owner && modal != guide ? Qt::ApplicationModal : Qt::NonModal;
    if (guide->windowModality() != modality) {
        guide->hide(); // a shown window keeps its modality
        guide->setWindowModality(modality);
    }
    guide->showSection(contents ? QString() : place.section);
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}

// Null before the first opening and after the guide went with its owner; a closed guide is still
// returned, though hidden.
TfmGuide* UserGuide()
{
    return guideWindow();
}

QStringList GuideSections()
{
    [[maybe_unused]] static const bool registered = RegisterGuide();
    // QFile takes the ":/" form of a resource path, while the browser's kGuide is the "qrc:" URL
    // of the same file.
    QFile file(QStringLiteral(":/guide/guide.html"));
    // A guide that cannot be read gives an empty list, the same as a guide without anchors.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QStringList names;
    for (const Anchor& anchor : anchorsOf(&document))
        names << anchor.name;
    return names;
}
