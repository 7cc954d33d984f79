// The note's rich text as Qt reads it: indices lowered, powers raised, the
// step's number at the right; the page lands in the gallery for a look.
#include "gallery.h"
#include "shell/note_text.h"
#include "shell/state.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr Quantity kTa{"Ta", "T_a", "Температура в конце впуска", "К", Shown::fixed(1)};
constexpr Quantity kTc{"Tc", "T_c", "Температура в конце сжатия", "К", Shown::fixed(1)};
constexpr Quantity kRo0{"Ro0", "ρ_0", "Плотность заряда на впуске", "кг/м³", Shown::fixed(3)};
constexpr Quantity kNe{"Ne", "N_e", "Эффективная мощность", "кВт", Shown::rounded(1)};

// Where each piece of text stands: on the line, lowered or raised.
QString positions(const QTextDocument& doc)
{
    QString out;
    // Table cells hold blocks of their own, so this walk reaches the formulas too. Blocks are
    // joined with nothing between them.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // A fragment is a run of text in one format, so a lowered index comes out as a single
            // piece.
            const QTextFragment f = it.fragment();
            const auto v = f.charFormat().verticalAlignment();
            out += v == QTextCharFormat::AlignSubScript ? "_{" + f.text() + "}"
                   : v == QTextCharFormat::AlignSuperScript ? "^{" + f.text() + "}"
                                                            : f.text();
        }
    return out;
}

class RichNote : public ::testing::Test {
protected:
    void SetUp() override { state().DecSep = std::string(","); }
    void TearDown() override { state().DecSep.clear(); }
};

TEST_F(RichNote, QtLowersIndicesAndRaisesPowers)
{
    // Named variables rather than literals in the Vars, so the values live as long as the formulas
    // that use them.
    double Tk = 293, dT = 20, Yg = 0.03628, Tg = 750, n1 = 1.364, eps = 16.5, Pin = 0.1, Ta = 328.3, x = 1;
    const Var TkV("T_к", Tk, Shown::fixed(0)), dTV("ΔT", dT, Shown::fixed(0)), YgV("γ_г", Yg, Shown::fixed(3)),
        TgV("T_г", Tg, Shown::fixed(0)), n1V("n_1", n1, Shown::fixed(3)), epsV("ε", eps, Shown::rounded(2)),
        PinV("P_к", Pin, Shown::rounded(3)), TaV("T_a", Ta, Shown::fixed(1)), X("x", x, Shown::rounded(3));
    NoteSteps steps;
    const Note note(steps);
    note.branch("Дизель: сгорание при постоянном объеме и постоянном давлении");
    note.step(kTa, (TkV + dTV + YgV * TgV) / (1 + YgV));
    // A range is not part of step; it is attached to the step just recorded, so this must stay
    // right behind the Ta step.
    steps.steps.back().range = StepRange{"310", "350", RangeVerdict::Inside};
    note.step(kTc, TaV * PowerReal(n1V - 1, epsV));
    note.step(kRo0, PinV * TenPower(6) / (287.1 * TkV));
    // Steps in the table carry on the numbering of the note around it, hence the (4) looked for
    // below.
    const Note row = note.table("Номинальный режим, nд = 2200 мин-¹", "Скоростная характеристика дизельного двигателя");
    row.step(kNe, 110 * X * (0.87 + 1.13 * X - X * X));

    QTextDocument doc;
    doc.setHtml(QString::fromStdString(NoteRichText(steps.steps)));
    const QString text = positions(doc);
    EXPECT_TRUE(text.contains("T_{a} = (T_{к} + ΔT + γ_{г}·T_{г})/(1 + γ_{г}) = (293 + 20 + 0,036·750)/(1 + 0,036) = "
                              "328,3 К — в пределах 310…350"))
        << text.toStdString();
    // Inside the exponent the index of n_1 is written flat, as n1, not lowered within the raised
    // text. The result is left out of the expected text.
    EXPECT_TRUE(text.contains("T_{c} = T_{a}·ε^{n1 − 1} = 328,3·16,5^{1,364 − 1} = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("ρ_{0} = P_{к}·10^{6}/(287,1·T_{к}) = 0,1·10^{6}/(287,1·293) = 1,189 кг/м³"))
        << text.toStdString();
    // The formula multiplies X by X; the note gathers that into a power.
    EXPECT_TRUE(text.contains("x^{2}")) << text.toStdString();
    // Each formula's number stands in a cell of its own at the right.
    for (const char* number : {"(1)", "(2)", "(3)", "(4)"})
        EXPECT_TRUE(doc.toPlainText().contains(number)) << number;

    doc.setDefaultFont(QFont("Times New Roman", 12));
    // The width must be set before the height is read, because the line breaks depend on it. 760
    // plus the margin of 20 on both sides makes the 800 of the image.
    doc.setTextWidth(760);
    QImage page(800, int(doc.size().height()) + 40, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, and the document does not paint a full
    // background.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.translate(20, 20);
    doc.drawContents(&painter);
    // The painter has to let go of the image before it is saved.
    painter.end();
    EXPECT_TRUE(SaveToGallery("note_steps", page));
}

} // namespace
