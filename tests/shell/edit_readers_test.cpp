/*
 * Covers the helpers behind the calculation windows: reading numbers from edits, stopping a step
 * on a failed reading, silent radio selection, a bounded stepper and the sizing of grids. A reader
 * that fails returns -1 and raises bEmptyInput or bBadInput in the shared state; InputRefused
 * looks at these flags after a whole pass of readings. Messages are collected by Seam, so a test
 * that counts them has to start from an empty list.
 */
#include "gui_fixture.h"
#include "shell/edit_readers.h"
#include "shell/radio_group.h"
#include "shell/string_grid.h"
#include "shell/up_down.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// The shared state is global, so it is reset before and after each test; a flag left raised would
// change later ones. The window owns the edit and deletes it.
class EditReaders : public ::testing::Test {
protected:
    void SetUp() override
    {
        state() = SharedState{};
        // Fixed here, so that the expected texts do not depend on the machine's locale.
        state().DecSep = ",";
        Seam::clearMessages();
        window.show();
        edit = new QLineEdit(&window);
        edit->show();
    }
    void TearDown() override { state() = SharedState{}; }

    QWidget window;
    QLineEdit* edit = nullptr;
};

TEST_F(EditReaders, ReadBothSeparatorsAndShowTheLocalOne)
{
    for (const char* typed : {"12,5", "12.5", " 12.5 "}) {
        edit->setText(typed);
        EXPECT_DOUBLE_EQ(EditToFloat(edit), 12.5);
        EXPECT_EQ(edit->text(), "12,5");
    }
    edit->setText(" 7 ");
    EXPECT_DOUBLE_EQ(EditToFloatRange(edit, 0, 10), 7);
    EXPECT_EQ(edit->text(), "7");
    EXPECT_FALSE(state().bEmptyInput || state().bBadInput);
    EXPECT_TRUE(Seam::messages().empty());
}

TEST_F(EditReaders, EmptyEditRaisesOnlyItsFlag)
{
    edit->setText("   ");
    // -1 is also a number one could type, so the flag, not the value, tells a failure for certain.
    EXPECT_EQ(EditToFloat(edit), -1.0);
    EXPECT_TRUE(state().bEmptyInput);
    EXPECT_FALSE(state().bBadInput);
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(Seam::messages().empty());
}

TEST_F(EditReaders, BadCharacterIsReportedAndSelected)
{
    edit->setText("1.2.3");
    EXPECT_EQ(EditToFloatRange(edit, 0, 10), -1.0);
    EXPECT_TRUE(state().bBadInput);
    ASSERT_EQ(Seam::messages().size(), 1u);
    EXPECT_EQ(Seam::messages()[0].kind, Seam::MessageKind::Error);
    // Positions in messages count from 1 and selections from 0: the second point of "1.2.3" is
    // character 4 and is selected from 3.
    EXPECT_EQ(Seam::messages()[0].text, "1.2.3\rОшибка в позиции 4");
    EXPECT_EQ(edit->text(), "1.2.3"); // left as typed for correction
    EXPECT_EQ(edit->selectionStart(), 3);
    EXPECT_EQ(edit->selectedText(), ".");
}

TEST_F(EditReaders, LimitsHaveATolerance)
{
    struct Case {
        const char* typed;
        // Against the upper limit of 4, an excess of 0.0004 still passes and 0.0005 does not. The
        // limits themselves are allowed.
        bool accepted;
    } cases[] = {{"4", true}, {"4.0004", true}, {"4.0005", false}, {"2.5", true}, {"2.49", false}};
    for (const Case& c : cases) {
        // The readers leave raised flags alone, so each case lowers this one itself.
        state().bBadInput = false;
        Seam::clearMessages();
        edit->setText(c.typed);
        const double value = EditToFloatRange(edit, 2.5, 4);
        EXPECT_EQ(value != -1.0, c.accepted) << c.typed;
        EXPECT_EQ(state().bBadInput, !c.accepted) << c.typed;
        if (!c.accepted) {
            ASSERT_EQ(Seam::messages().size(), 1u);
            EXPECT_EQ(Seam::messages()[0].kind, Seam::MessageKind::Warning);
            EXPECT_EQ(Seam::messages()[0].text, edit->text() + "\rВыход за допустимые пределы");
            // A value out of range has no single wrong character, so the whole text is selected.
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }
}

// A step reads several edits in a row. If a good reading lowered the flags, it would wipe out the
// failure of an earlier edit before InputRefused sees it.
TEST_F(EditReaders, FlagsAreNeverCleared)
{
    state().bEmptyInput = true;
    state().bBadInput = true;
    edit->setText("3");
    EXPECT_EQ(EditToFloat(edit), 3);
    EXPECT_TRUE(state().bEmptyInput && state().bBadInput);
}

// EditIsFloat differs from the readers: a blank edit passes, no flag is raised, and its message is
// a plain one with \n before the second line instead of \r. A correct number is still rewritten
// with the local separator.
TEST_F(EditReaders, CheckingWithoutReading)
{
    edit->setText(" ");
    EXPECT_TRUE(EditIsFloat(edit));
    edit->setText("0.5");
    EXPECT_TRUE(EditIsFloat(edit));
    EXPECT_EQ(edit->text(), "0,5");
    edit->setText("0,5x");
    EXPECT_FALSE(EditIsFloat(edit));
    ASSERT_EQ(Seam::messages().size(), 1u);
    EXPECT_EQ(Seam::messages()[0].kind, Seam::MessageKind::Plain);
    EXPECT_EQ(Seam::messages()[0].text, "0,5x\nОшибка в позиции 4");
    EXPECT_EQ(edit->selectedText(), "x");
    EXPECT_FALSE(state().bEmptyInput || state().bBadInput);
}

// A half goes to the even neighbour, 2.5 to 2 but 3.5 to 4. Values too large are held at
// 2000000000 either way, below the 2147483647 of a 32-bit int, as converting a double outside the
// int range is undefined. An empty edit gives -1, as in the other readers.
TEST_F(EditReaders, WholeNumbersHalvesToEvenWithinTheIntRange)
{
    struct Case {
        const char* typed;
        int whole;
    } cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"7.49", 7}, {"99999999999", 2000000000}, {"-99999999999", -2000000000},
        {"", -1},
    };
    for (const Case& c : cases) {
        edit->setText(c.typed);
        EXPECT_EQ(EditToWhole(edit), c.whole) << c.typed;
    }
}

// A step stops on any failed reading; only an empty edit is reported here,
// a bad one has been reported by the reader.
TEST_F(EditReaders, StepStopsOnAFailedReading)
{
    struct Case {
        bool empty;
        bool bad;
        bool refused;
        QStringList messages;
    } cases[] = {
        {false, false, false, {}},
        {true, false, true, {"Не все данные введены!"}},
        {false, true, true, {}},
        {true, true, true, {}},
    };
    for (const Case& c : cases) {
        Seam::clearMessages();
        state().bEmptyInput = c.empty;
        state().bBadInput = c.bad;
        EXPECT_EQ(InputRefused(&window), c.refused) << c.empty << c.bad;
        QStringList texts;
        for (const Seam::Message& m : Seam::messages())
            texts << m.text;
        EXPECT_EQ(texts, c.messages) << c.empty << c.bad;
    }
}

// "Не все данные введены!" sends the student to the empty edit that comes
// first in the window's tab order, whatever order the step read them in,
// and not to one filled in since.
TEST_F(EditReaders, EmptyInputFocusesTheFirstEmptyEdit)
{
    // Qt's tab order follows the order of creation unless it is changed, so the array lists the
    // edits in tab order.
    QLineEdit* edits[] = {edit, new QLineEdit(&window), new QLineEdit(&window), new QLineEdit(&window)};
    for (QLineEdit* e : edits)
        e->show();
    edits[0]->setText("1");
    edits[3]->setText("2");
    // Holds the focus before each pass, so that a focus moved by InputRefused can be told from one
    // that was there already. It is empty too, but comes last in the tab order and is not read.
    QLineEdit* other = new QLineEdit(&window);
    other->show();
    // In the first pass the edits hold 1, nothing, nothing, 2, and the second gets the focus. It
    // is then filled with 3, so the next pass must go to the third.
    for (QLineEdit* expected : {edits[1], edits[2]}) {
        SCOPED_TRACE(expected == edits[1] ? "second" : "third");
        other->setFocus();
        Seam::clearMessages();
        state().bEmptyInput = state().bBadInput = false;
        for (QLineEdit* e : {edits[3], edits[2], edits[1], edits[0]}) // read from the bottom up
            EditToFloat(e);
        EXPECT_TRUE(InputRefused(&window));
        ASSERT_EQ(Seam::messages().size(), 1u);
        EXPECT_EQ(Seam::messages()[0].text, "Не все данные введены!");
        EXPECT_EQ(window.focusWidget(), expected);
        edits[1]->setText("3"); // the next pass finds the third one empty
    }
}

// setItemIndex emits clicked even when called from code, as the first count shows.
// SetRadioIndexQuiet changes the choice without it, and must leave the signal working for later
// selections.
TEST(RadioGroupQuiet, SelectsWithoutTheClickHandler)
{
    RadioGroup group("Двигатель", {"Бензиновый", "Дизельный"});
    QSignalSpy clicks(&group, &RadioGroup::clicked);
    group.setItemIndex(1);
    EXPECT_EQ(clicks.count(), 1);
    SetRadioIndexQuiet(&group, 0);
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_EQ(clicks.count(), 1);
    group.setItemIndex(1);
    EXPECT_EQ(clicks.count(), 2); // attached again
}

// From 115, steps of 5 reach 120 and 125. The third would give 130, past the limit, so the
// position stays and no signal is sent. Narrowing the range to 80..120 then pulls 125 down to 120.
TEST(UpDownStepper, StepsWithinItsLimitsOnly)
{
    UpDown stepper;
    stepper.setRange(110, 125);
    stepper.setIncrement(5);
    stepper.setPosition(115);
    QSignalSpy steps(&stepper, &UpDown::changingEx);
    stepper.step(UpDown::Up);
    stepper.step(UpDown::Up);
    stepper.step(UpDown::Up); // past the limit: no step
    EXPECT_EQ(stepper.position(), 125);
    ASSERT_EQ(steps.count(), 2);
    EXPECT_EQ(steps.at(1).at(0).toInt(), 125);
    stepper.setRange(80, 120); // the position stays inside
    EXPECT_EQ(stepper.position(), 120);
}

class GridHelpers : public ::testing::Test {
protected:
    StringGrid grid;
    const QStringList headers{"Передача", "v, км/ч", ""};
};

TEST_F(GridHelpers, ClearAndInit)
{
    // The arguments are columns and data rows, and 0 leaves that count alone. Here the columns
    // become 2 but the result is false.
    EXPECT_FALSE(GridClear(&grid, 2, 0)); // no data rows: the count stays
    EXPECT_EQ(grid.columnCount(), 2);
    EXPECT_EQ(grid.rowCount(), 0);
    EXPECT_TRUE(GridInit(&grid, headers, 4));
    EXPECT_EQ(grid.columnCount(), 3);
    // Four data rows and the header row.
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(grid.cell(1, 0), "v, км/ч");
    grid.setCell(0, 3, "x");
    // Zero columns keeps the three there are; two data rows and the header make 3 rows. The header
    // texts are cleared as well.
    EXPECT_TRUE(GridClear(&grid, 0, 2));
    EXPECT_EQ(grid.columnCount(), 3);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(1, 0), "");
}

TEST_F(GridHelpers, AutoWidthFromHeadersAndFitSize)
{
    GridInit(&grid, headers, 4);
    GridAutoWidth(&grid, headers, 0, 0);
    const QFontMetrics metrics(grid.canvasFont);
    // A column is as wide as its caption in the grid's own font plus 12 pixels; one with an empty
    // caption keeps the default width.
    const int w0 = metrics.horizontalAdvance("Передача") + 12;
    const int w1 = metrics.horizontalAdvance("v, км/ч") + 12;
    EXPECT_EQ(grid.colWidth(0), w0);
    EXPECT_EQ(grid.colWidth(1), w1);
    EXPECT_EQ(grid.colWidth(2), grid.defaultColWidth);
    const int width = (w0 + 1) + (w1 + 1) + (grid.defaultColWidth + 1) + 3; // single border + 3-D look
    // Each row, like each column, takes one more pixel for its grid line. The five rows are the
    // header and four data rows, and 3 pixels go to the frame.
    const int height = (grid.defaultRowHeight + 1) * 5 + 3;
    EXPECT_EQ(grid.width(), width);
    EXPECT_EQ(grid.height(), height);

    // Too tall: the height is bounded and room is made for the scroll bar.
    GridAutoWidth(&grid, headers, 0, 60);
    EXPECT_EQ(grid.height(), 60);
    EXPECT_EQ(grid.width(), width + 22);
    // Too wide: the width is bounded.
    GridAutoWidth(&grid, headers, 100, 0);
    EXPECT_EQ(grid.width(), 100);

    grid.setRowHeightOf(0, 40);
    GridFitSize(&grid, 0, 0);
    // Row 0 is now 40 pixels and its line, 41; the other four keep the default height.
    EXPECT_EQ(grid.height(), 41 + (grid.defaultRowHeight + 1) * 4 + 3);
    // A limit of 0 means no bound, so the grid grows back from the 100 pixels set above to its
    // full width.
    EXPECT_EQ(grid.width(), width);
    GridFitSize(&grid, 0, 50);
    EXPECT_EQ(grid.height(), 50);
    EXPECT_EQ(grid.width(), width + 22);
    grid.setScrollBars(StringGrid::ScrollBars::None);
    GridFitSize(&grid, 90, 50);
    EXPECT_EQ(grid.width(), 90);
}

} // namespace
