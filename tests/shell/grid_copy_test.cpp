// Copying a table out of a string grid: tab-separated text with the header
// and the texts as shown, plus an HTML table; the selection or the whole table.
#include "gallery.h"
#include "gui_fixture.h"
#include "shell/grid_copy.h"
#include "shell/string_grid.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// googletest makes a new fixture object for each test, so the grid and its contents start afresh;
// the shared state and the clipboard outlive it and are reset by hand.
class GridCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state() = SharedState{};
        // Three data rows under one header row, numbers as a window shows
        // them with the user's separator: copied as they are.
        GridInit(&grid, {"n, мин-¹", "Ne, кВт", "Me, Н·м"}, 3);
        const char* rows[3][3] = {{"800", "31,25", "373,10"}, {"1600", "70,50", "420,75"},
                                  {"2400", "90,00", "358,13"}};
        // Row 0 is the header, so data row r goes into grid row r + 1.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                grid.setCell(c, r + 1, rows[r][c]);
        grid.show();
        // Text left by an earlier test could otherwise make a copy that did nothing look right.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { state() = SharedState{}; }

    // Adds one cell to the selection and keeps those already chosen. Column comes first here, but
    // the model's index() wants the row first.
    void Select(int col, int row)
    {
        grid.selectionModel()->select(grid.model()->index(row, col), QItemSelectionModel::Select);
    }

    static QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

    StringGrid grid;
};

TEST_F(GridCopyTest, WholeTableWhenNothingIsSelected)
{
    grid.setFocus();
    // Goes through the key handling, while other tests call the menu's handler directly.
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ClipboardText(), "n, мин-¹\tNe, кВт\tMe, Н·м\n"
                               "800\t31,25\t373,10\n"
                               "1600\t70,50\t420,75\n"
                               "2400\t90,00\t358,13\n");

    // For a look: what a paste into a text file gives.
    QFile pasted(QString(GALLERY_DIR) + "/table_copy.txt");
    ASSERT_TRUE(pasted.open(QIODevice::WriteOnly));
    pasted.write(ClipboardText().toUtf8());
}

// The rows and columns the selection touches, under the header of those columns.
struct SelectionCase {
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    std::vector<QPoint> cells; // (col, row)
    QString text;
};

class GridSelectionCopyTest : public GridCopyTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(GridSelectionCopyTest, SelectedCellsWithTheirHeader)
{
    for (QPoint cell : GetParam().cells)
        Select(cell.x(), cell.y());
    grid.miCopyTableClick();
    EXPECT_EQ(ClipboardText(), GetParam().text);
}

// Rows between selected ones are left out: choosing rows 1 and 3 gives 800 and 2400 without 1600.
// The header comes once, whether or not its own cell is selected, and a header cell alone gives
// just the header line.
INSTANTIATE_TEST_SUITE_P(
    Selections, GridSelectionCopyTest,
    ::testing::Values(
        SelectionCase{"OneCell", {{1, 2}}, "Ne, кВт\n70,50\n"},
        SelectionCase{"Block", {{1, 2}, {2, 2}, {1, 3}, {2, 3}},
                      "Ne, кВт\tMe, Н·м\n70,50\t420,75\n90,00\t358,13\n"},
        SelectionCase{"RowsApart", {{0, 1}, {0, 3}}, "n, мин-¹\n800\n2400\n"},
        SelectionCase{"HeaderCellOnly", {{2, 0}}, "Me, Н·м\n"},
        SelectionCase{"HeaderAndData", {{0, 0}, {0, 1}}, "n, мин-¹\n800\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridCopyTest, HtmlTableHasHeaderCellsAndEscapedTexts)
{
    // The last cell of the 2400 row gets the characters that HTML would read as markup.
    grid.setCell(2, 3, "<1 & 2>");
    grid.miCopyTableClick();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime->hasHtml());
    const QString html = mime->html();
    EXPECT_TRUE(html.contains("<tr><th>n, мин-¹</th><th>Ne, кВт</th><th>Me, Н·м</th></tr>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<tr><td>2400</td><td>90,00</td><td>&lt;1 &amp; 2&gt;</td></tr>")) << html.toStdString();
    // One header row and three data rows.
    EXPECT_EQ(html.count("<tr>"), 4);
    EXPECT_TRUE(mime->hasText());
}

TEST_F(GridCopyTest, TabsAndLineBreaksInsideACellDoNotSplitIt)
{
    grid.setCell(0, 1, "a\tb\nc");
    const GridBlock block = GridCopyBlock(grid);
    EXPECT_EQ(block.headerRows, 1);
    // The tab and the line break each become a space. The leading \n ties the match to the start
    // of a row, and the tab after c shows that the next cell is still the second column.
    EXPECT_TRUE(GridBlockText(block).contains("\na b c\t31,25\t"));
}

TEST_F(GridCopyTest, ContextMenuCopiesTheTable)
{
    QWidget* viewport = grid.viewport();
    // The event goes straight to the viewport, the part of a scrolling widget that receives mouse
    // input, with the position in both local and screen coordinates.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &click);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid.pmGrid->isVisible(); }, 2000));
    ASSERT_EQ(grid.pmGrid->actions().size(), 1);
    QAction* copy = grid.pmGrid->actions()[0];
    EXPECT_EQ(copy->text(), "Копировать таблицу\tCtrl+C");
    // trigger() runs the action without a click on the menu, so the menu is closed separately.
    copy->trigger();
    grid.pmGrid->hide();
    EXPECT_TRUE(ClipboardText().startsWith("n, мин-¹\tNe, кВт\tMe, Н·м\n800\t"));
}

} // namespace
