#include "widget_reading.h"

#include "shell/string_grid.h"

#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <climits>

namespace {

struct Placed {
    QLabel* label;
    QRect rect; // in the page's coordinates
    bool used = false;
};

// The page's layouts set their widgets' places even while it is hidden:
// parents first, so that each layout works in its widget's final size.
void LayOut(QWidget* page)
{
    QList<QWidget*> widgets{page};
    widgets += page->findChildren<QWidget*>();
    for (QWidget* w : widgets)
        if (QLayout* layout = w->layout()) {
            layout->invalidate();
            layout->activate();
        }
}

QRect RectIn(QWidget* w, QWidget* page)
{
    return {w->mapTo(page, QPoint()), w->size()};
}

bool IsField(const QLabel* label)
{
    return label->frameShape() == QFrame::Panel && label->frameShadow() == QFrame::Sunken;
}

// Two places on one line: their heights overlap by half the smaller one.
bool SameLine(const QRect& a, const QRect& b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return 2 * overlap >= std::min(a.height(), b.height());
}

QString Text(const QLabel* label)
{
    return label->text().simplified();
}

// Fields whose left edges lie this close stand in one column.
constexpr int kColumnSlack = 12;
// A table's title ends at most this far above it.
constexpr int kTitleGap = 24;

} // namespace

SectionContents ReadWidgets(QWidget* page)
{
    LayOut(page);
    QList<Placed> fields;
    QList<Placed> labels;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // A field not calculated yet is still a field: it stands empty.
        if (!label->isVisibleTo(page) || (!IsField(label) && Text(label).isEmpty()))
            continue;
        if (IsField(label))
            fields.append({label, RectIn(label, page)});
        else if (label->isEnabled())
            labels.append({label, RectIn(label, page)});
    }

    // Each field with the labels of its line in the same panel. Of the labels between two
    // fields the first is the unit of the left one when more than one stand
    // there; the rest, or a single one, are the caption of the right one.
    struct Row {
        FieldRow row;
        QRect field;
    };
    QList<Row> rows;
    for (const Placed& f : fields) {
        QList<Placed*> line;
        for (Placed& l : labels)
            if (l.label->parentWidget() == f.label->parentWidget() && SameLine(l.rect, f.rect))
                line.append(&l);
        int leftBound = -1, rightBound = INT_MAX;
        for (const Placed& g : fields)
            if (g.label != f.label && g.label->parentWidget() == f.label->parentWidget() && SameLine(g.rect, f.rect)) {
                if (g.rect.left() < f.rect.left())
                    leftBound = std::max(leftBound, g.rect.right());
                else
                    rightBound = std::min(rightBound, g.rect.left());
            }
        std::sort(line.begin(), line.end(), [](const Placed* a, const Placed* b) { return a->rect.left() < b->rect.left(); });
        QList<Placed*> before, after;
        for (Placed* l : line) {
            if (l->rect.right() < f.rect.left() && l->rect.left() > leftBound)
                before.append(l);
            else if (l->rect.left() > f.rect.right() && l->rect.right() < rightBound)
                after.append(l);
        }
        if (leftBound >= 0 && before.size() > 1)
            before.removeFirst(); // the unit of the field before
        QStringList caption;
        for (Placed* l : before) {
            caption << Text(l->label);
            l->used = true;
        }
        QString unit;
        if (!after.isEmpty() && (rightBound == INT_MAX || after.size() > 1)) {
            unit = Text(after.front()->label);
            after.front()->used = true;
        }
        rows.append({{caption.join(' '), Text(f.label), unit, f.label->palette().color(QPalette::WindowText)}, f.rect});
    }

    // Columns of fields, the upper (then the left) first, each read down.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.field.left() < b.field.left(); });
    QList<QList<Row>> columns;
    for (const Row& r : rows) {
        if (columns.isEmpty() || r.field.left() - columns.back().front().field.left() > kColumnSlack)
            columns.append(QList<Row>());
        columns.back().append(r);
    }
    for (QList<Row>& c : columns)
        std::sort(c.begin(), c.end(), [](const Row& a, const Row& b) { return a.field.top() < b.field.top(); });
    std::stable_sort(columns.begin(), columns.end(), [](const QList<Row>& a, const QList<Row>& b) {
        return a.front().field.top() < b.front().field.top();
    });
    SectionContents contents;
    for (const QList<Row>& c : columns)
        for (const Row& r : c)
            contents.fields.append(r.row);

    // Tables, each with the free label that ends just above it.
    QList<std::pair<QRect, PageTable>> tables;
    for (StringGrid* grid : page->findChildren<StringGrid*>()) {
        if (!grid->isVisibleTo(page) || grid->rowCount() == 0 || grid->columnCount() == 0)
            continue;
        const QRect rect = RectIn(grid, page);
        PageTable table;
        table.headerRows = std::min(grid->fixedRows, grid->rowCount());
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->columnCount(); ++c)
                cells << grid->cell(c, r);
            table.rows << cells;
        }
        Placed* title = nullptr;
        for (Placed& l : labels)
            if (!l.used && l.label->parentWidget() == grid->parentWidget() && l.rect.bottom() < rect.top() && rect.top() - l.rect.bottom() <= kTitleGap &&
                l.rect.left() < rect.right() && l.rect.right() > rect.left() &&
                (!title || l.rect.bottom() > title->rect.bottom()))
                title = &l;
        if (title) {
            table.title = Text(title->label);
            title->used = true;
        }
        tables.append({rect, table});
    }
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
        return a.first.top() != b.first.top() ? a.first.top() < b.first.top() : a.first.left() < b.first.left();
    });
    for (const auto& t : tables)
        contents.tables.append(t.second);

    // A named label left over is a result shown as text (an equation).
    std::sort(labels.begin(), labels.end(), [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    for (const Placed& l : labels)
        if (!l.used && l.label->objectName().startsWith('l'))
            contents.lines << Text(l.label);
    return contents;
}
