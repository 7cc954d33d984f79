// The tests' reading of a page from its widgets, never shown: each result
// field with its caption and unit from the labels beside it in its panel,
// the tables with their titles, a result shown as a line of text. The pages'
// contents are held against it, so it is held against a page built here.
#include "widget_reading.h"
#include "gui_fixture.h"
#include "shell/string_grid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QLabel* Field(const QString& text, QWidget* parent)
{
    auto* field = new QLabel(text, parent);
    field->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    field->setFixedSize(60, 17);
    return field;
}

// A page built the way the calculation windows build theirs: a panel of
// results in two columns with a check row under them, an input panel beside
// it whose captions stand on the same lines, a titled table and an equation.
class ResultPage {
public:
    ResultPage()
    {
        page.resize(700, 500);
        auto* top = new QVBoxLayout(&page);
        auto* panels = new QHBoxLayout;
        top->addLayout(panels);

        auto* results = new QWidget(&page);
        auto* g = new QGridLayout(results);
        auto add = [&](int row, int column, const QString& caption, QLabel* field, const QString& unit) {
            g->addWidget(new QLabel(caption, results), row, column);
            g->addWidget(field, row, column + 1);
            g->addWidget(new QLabel(unit, results), row, column + 2);
        };
        add(0, 0, "Масса mа", Field(" 3360", results), "кг");
        QLabel* pa = Field(" 0.084", results);
        QPalette green = pa->palette();
        green.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x00));
        pa->setPalette(green);
        add(1, 0, "Pa, МПа", pa, "0.078…0.088");
        hidden = Field(" 1", results);
        add(2, 0, "Скрытое поле", hidden, "кг");
        hidden->hide();
        add(3, 0, "Без единицы", Field(" 7", results), "");
        add(4, 0, "Пустое поле", Field("", results), "м");
        // The right column: its range label greyed, as a result without one.
        g->addWidget(new QLabel("Cvc", results), 1, 4);
        g->addWidget(Field(" 21.446", results), 1, 5);
        auto* none = new QLabel("-", results);
        none->setEnabled(false);
        g->addWidget(none, 1, 6);
        // Two fields on one line: the single label between them is the
        // second one's caption.
        auto* check = new QHBoxLayout;
        auto* checkCaption = new QLabel("Проверка T`г, К", results);
        checkCaption->setFixedWidth(260); // its field clear of the columns'
        check->addWidget(checkCaption);
        check->addWidget(Field(" 785.2", results));
        check->addWidget(new QLabel("ΔTг, %", results));
        check->addWidget(Field(" -4.7", results));
        check->addWidget(new QLabel("±5%", results));
        check->addStretch();
        g->addLayout(check, 5, 0, 1, 7);
        panels->addWidget(results);

        auto* inputs = new QWidget(&page);
        auto* i = new QGridLayout(inputs);
        for (int row = 0; row < 4; ++row) {
            i->addWidget(new QLabel("Подпись ввода " + QString::number(row), inputs), row, 0);
            i->addWidget(new QLineEdit("1", inputs), row, 1);
        }
        panels->addWidget(inputs);

        top->addWidget(new QLabel("Подсказка без имени", &page));
        top->addWidget(new QLabel("Таблица точек", &page));
        grid = new StringGrid(&page);
        GridInit(grid, {"№", "V, дм³"}, 2);
        grid->setCell(0, 1, "1");
        grid->setCell(1, 1, "0.072");
        grid->setCell(0, 2, "2");
        grid->setCell(1, 2, "0.481");
        top->addWidget(grid);
        auto* equation = new QLabel("0.00282∙Tz² + 20.82∙Tz – 77491.7 = 0", &page);
        equation->setObjectName("lTz");
        top->addWidget(equation);
    }

    QWidget page;
    QLabel* hidden;
    StringGrid* grid;
};

QStringList Texts(const FieldRow& f)
{
    return {f.caption, f.value, f.unit};
}

TEST(WidgetReading, FieldsWithTheirCaptionsAndUnitsColumnByColumn)
{
    ResultPage p;
    const SectionContents c = ReadWidgets(&p.page);
    ASSERT_FALSE(p.page.isVisible());
    QList<QStringList> fields;
    for (const FieldRow& f : c.fields)
        fields << Texts(f);
    const QList<QStringList> expected = {
        {"Масса mа", "3360", "кг"},
        {"Pa, МПа", "0.084", "0.078…0.088"},
        {"Без единицы", "7", ""},
        {"Пустое поле", "", "м"},
        {"Cvc", "21.446", ""},
        {"Проверка T`г, К", "785.2", ""},
        {"ΔTг, %", "-4.7", "±5%"},
    };
    EXPECT_EQ(fields, expected);
    ASSERT_EQ(c.fields.size(), expected.size());
    EXPECT_EQ(c.fields[1].color, QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(c.fields[0].color, QColor(Qt::black));
}

TEST(WidgetReading, TablesWithTheTitleAboveThemAndLinesOfText)
{
    ResultPage p;
    const SectionContents c = ReadWidgets(&p.page);
    ASSERT_EQ(c.tables.size(), 1);
    EXPECT_EQ(c.tables[0].title, "Таблица точек");
    EXPECT_EQ(c.tables[0].headerRows, 1);
    const QList<QStringList> rows = {{"№", "V, дм³"}, {"1", "0.072"}, {"2", "0.481"}};
    EXPECT_EQ(c.tables[0].rows, rows);
    // A named label alone is a result; an unnamed one a hint.
    EXPECT_EQ(c.lines, QStringList{"0.00282∙Tz² + 20.82∙Tz – 77491.7 = 0"});
}

// What is hidden is not read; shown again, it is.
TEST(WidgetReading, OnlyWhatThePageShows)
{
    ResultPage p;
    p.grid->hide();
    SectionContents c = ReadWidgets(&p.page);
    EXPECT_TRUE(c.tables.isEmpty());
    EXPECT_EQ(c.fields.size(), 7);
    p.hidden->show();
    p.grid->show();
    c = ReadWidgets(&p.page);
    EXPECT_EQ(c.tables.size(), 1);
    ASSERT_EQ(c.fields.size(), 8);
    EXPECT_EQ(Texts(c.fields[2]), (QStringList{"Скрытое поле", "1", "кг"}));
}

} // namespace
