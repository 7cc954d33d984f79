/*
 * Turns the numbers of a thermal calculation into what the window displays. One table of rows sets
 * the order, the field, the decimals and the member of ThermalResults for each result, and the
 * rest of the code walks it or looks at its names. ThermalTexts goes through the rows once, leaves
 * out what the kind of engine lacks, formats the value, asks TypicalRange for limits and lets
 * IsUsual judge the value against them. The combustion equation has no field of its own in the
 * table and is composed separately.
 */
#include "thermal/thermal_view.h"

#include "shell/numeric_text.h"
#include "shell/range_text.h"

#include <cstring>

const char* const kCombustionEquationBlank = "A∙Tz² + B∙Tz – C = 0";

// Columns follow ThermalResultRow: name, field, decimals, decimals of the range, whether a label
// shows the range, and the member to read. A name is also the key for TypicalRange and for the
// captions of the report, so renaming one here means renaming it there. A row that TypicalRange
// answers for needs real range decimals instead of none, because IsUsual rounds the limits with
// them.
const std::vector<ThermalResultRow>& ThermalResultRows()
{
    using R = ThermalResults;
    constexpr int none = -1;
    // Static, because ThermalTexts hands out pointers to these rows that must outlive the call.
    static const std::vector<ThermalResultRow> rows = {
        {"Pin", "", 0, none, false, &R::Pin},
        {"Tk", "S_Tk", 1, none, false, &R::Tk},
        {"Yg", "S_Yg", 3, 2, true, &R::Yg},
        {"Ta", "S_Ta", 1, 0, true, &R::Ta},
        {"Ro0", "S_Ro0", 3, none, false, &R::Ro0},
        {"dPa", "S_dPa", 3, none, false, &R::dPa},
        {"Pa", "S_Pa", 3, 3, true, &R::Pa},
        {"n1", "S_n1", 3, 2, true, &R::n1},
        {"Pc", "S_Pc", 3, 1, true, &R::Pc},
        {"Tc", "S_Tc", 1, 0, true, &R::Tc},
        {"ll0", "S_ll0", 3, none, false, &R::ll0},
        {"L0", "S_L0", 3, none, false, &R::L0},
        {"Ma", "S_Ma", 3, none, false, &R::Ma},
        {"Mg", "S_Mg", 3, none, false, &R::Mg},
        {"Mc", "S_Mc", 3, none, false, &R::Mc},
        {"M", "S_M", 3, none, false, &R::M},
        {"Mz", "S_Mz", 3, none, false, &R::Mz},
        {"mu", "S_mu", 3, 2, true, &R::mu},
        {"Cvc", "S_Cvc", 3, none, false, &R::Cvc},
        {"dHu", "", 1, none, false, &R::dHu},
        {"Az", "", 6, none, false, &R::Az},
        {"Bz", "", 2, none, false, &R::Bz},
        {"Cz", "", 1, none, false, &R::Cz},
        {"Tz", "S_Tz", 1, 0, true, &R::Tz},
        {"Cpvz", "S_Cpvz", 3, none, false, &R::Cpvz},
        {"Pz", "S_Pz", 3, 1, true, &R::Pz},
        {"roMot", "S_ro", 3, 1, true, &R::roMot},
        {"Del", "S_Del", 3, 0, true, &R::Del},
        {"Pb", "S_Pb", 3, 1, true, &R::Pb},
        {"Tb", "S_Tb", 1, 0, true, &R::Tb},
        {"Phi", "S_Phi", 3, none, false, &R::Phi},
        {"Pii", "S_Pii", 3, 1, true, &R::Pii},
        {"Pm", "S_Pm", 3, none, false, &R::Pm},
        {"Pe", "S_Pe", 3, 2, true, &R::Pe},
        {"KPDm", "S_KPDm", 3, 2, true, &R::KPDm},
        {"KPDi", "S_KPDi", 3, 2, true, &R::KPDi},
        {"KPDe", "S_KPDe", 3, 2, true, &R::KPDe},
        {"gi", "S_gi", 1, 0, true, &R::gi},
        {"geMot", "S_gen", 0, 0, true, &R::geMot},
        {"GtMot", "S_Gt", 2, none, false, &R::GtMot},
        {"Vh", "S_Vh", 3, none, false, &R::Vh},
        {"Vc", "S_Vc", 3, none, false, &R::Vc},
        {"Vl", "S_Vl", 3, none, false, &R::Vl},
        {"Nl", "S_Nl", 1, 0, true, &R::Nl},
        {"D", "S_D", 3, none, false, &R::D},
        {"S", "", 3, none, false, &R::S},
        {"R", "S_R", 3, none, false, &R::R},
        {"L", "S_L", 3, none, false, &R::L},
        // Coloured against their ranges, which no label shows.
        {"Tgs", "S_Tgs", 1, 0, false, &R::Tgs},
        {"dTgs", "S_dTgs", 1, 0, false, &R::dTgs},
    };
    return rows;
}

namespace {

bool is(const ThermalResultRow& row, const char* name)
{
    return std::strcmp(row.name, name) == 0;
}

// The results a kind does not have at all.
bool presentFor(const ThermalResultRow& row, const ThermalKind& kind)
{
    if (is(row, "roMot") || is(row, "Del"))
        return kind.bDieselMotor;
    if (is(row, "dHu"))
        return !kind.bDieselMotor;
    return true;
}

} // namespace

// Looks the result up by name and writes the range only on success; on false the caller's range is
// unchanged. It does not check that the kind has the result: Del gets 9 to 11 for a petrol engine
// too, so ThermalTexts tests presence first.
bool TypicalRange(const ThermalResultRow& row, const ThermalKind& kind, double Pin, Range& range)
{
    // Stores the range and returns true, so that each case below can be a single return.
    auto set = [&range](Range r) {
        range = r;
        return true;
    };
    if (is(row, "Pa")) {
        const Range f = ByKind<Range>(kind, {0.78, 0.88}, {0.85, 0.88}, {0.90, 0.96});
        // The limits are shares of the intake pressure: with Pin = 0.1 the pair 0.90 and 0.96
        // gives 0.090 to 0.096. A caller that passes 1.0 gets the shares themselves.
        return set({Pin * f.min, Pin * f.max});
    }
    if (is(row, "Pb")) return set(ByKind<Range>(kind, {0.3, 0.5}, {0.2, 0.5}, {0.2, 0.5}));
    if (is(row, "Pc")) return set(ByKind<Range>(kind, {0.8, 2.0}, {3.0, 4.5}, {5.0, 8.0}));
    if (is(row, "Pz")) return set(ByKind<Range>(kind, {3.0, 5.5}, {5.0, 7.0}, {7.0, 12.0}));
    if (is(row, "Ta")) return set(ByKind<Range>(kind, {340, 400}, {310, 350}, {325, 425}));
    if (is(row, "Tc")) return set(ByKind<Range>(kind, {600, 800}, {700, 900}, {850, 1050}));
    if (is(row, "Tz")) return set(ByKind<Range>(kind, {2300, 2800}, {1800, 2200}, {1900, 2300}));
    if (is(row, "Tb")) return set(ByKind<Range>(kind, {1200, 1700}, {1100, 1200}, {1200, 1400}));
    if (is(row, "Yg")) return set(ByKind<Range>(kind, {0.06, 0.12}, {0.02, 0.06}, {0, 0.04}));
    if (is(row, "n1")) return set(ByKind<Range>(kind, {1.30, 1.38}, {1.34, 1.40}, {1.36, 1.42}));
    if (is(row, "mu")) return set(ByFuel<Range>(kind, {1.02, 1.12}, {1.01, 1.06}));
    if (is(row, "Pii")) return set(ByKind<Range>(kind, {0.7, 1.6}, {0.6, 1.1}, {0.8, 2.2}));
    if (is(row, "Pe")) return set(ByKind<Range>(kind, {0.5, 1.3}, {0.55, 0.85}, {0.7, 1.75}));
    if (is(row, "KPDm")) return set(ByKind<Range>(kind, {0.7, 0.9}, {0.7, 0.82}, {0.8, 0.9}));
    if (is(row, "KPDi")) return set(ByFuel<Range>(kind, {0.28, 0.38}, {0.40, 0.52}));
    if (is(row, "KPDe")) return set(ByFuel<Range>(kind, {0.22, 0.33}, {0.35, 0.48}));
    if (is(row, "gi")) return set(ByFuel<Range>(kind, {235, 290}, {165, 220}));
    if (is(row, "geMot")) return set(ByFuel<Range>(kind, {290, 350}, {200, 280}));
    if (is(row, "Nl")) return set(ByKind<Range>(kind, {20, 45}, {7, 13}, {15, 22}));
    if (is(row, "Del")) return set({9, 11});
    if (is(row, "roMot")) return set({1.4, 1.8});
    // The recalculated residual gas temperature is judged by the limits of the input Tg, so a
    // change of those limits also changes how this check is coloured.
    if (is(row, "Tgs")) return set(InputLimits(*FindThermalInput("Tg"), kind, 0));
    if (is(row, "dTgs")) return set({-5, 5});
    return false;
}

bool IsUsual(double value, int decimals, const Range& range, int rangeDecimals)
{
    // Rounding makes the verdict agree with the figures on screen. A gi of 290.04 is shown with
    // one decimal and compared as 290.0, the very limit the label prints, not as a value slightly
    // beyond it.
    return InLimits(RoundN(decimals, value), RoundN(rangeDecimals, range.min), RoundN(rangeDecimals, range.max));
}

// Returns one entry per row in table order, including results without a field or absent for the
// kind, so positions match those of ThermalResultRows.
std::vector<ShownResult> ThermalTexts(const ThermalOutcome& outcome)
{
    std::vector<ShownResult> shown;
    const ThermalKind& kind = outcome.kind;
    const ThermalResults& r = outcome.results;
    for (const ThermalResultRow& row : ThermalResultRows()) {
        // The value is read through the row's member pointer even when the kind lacks the result;
        // present tells whether it means anything.
        ShownResult s{&row, r.*row.member, presentFor(row, kind), {}, false, false, {}};
        // Tk is written only with turbocharging, yet it still counts as present and keeps its
        // value without it.
        const bool written = *row.field && s.present && (!is(row, "Tk") || kind.bNadduv);
        if (written)
            s.text = StrFix(s.value, 6, row.decimals);
        Range range;
        // The range uses the intake pressure of this very calculation. Presence is tested first so
        // that an absent result is left with neither a range nor a verdict.
        if (s.present && TypicalRange(row, kind, r.Pin, range)) {
            s.hasRange = true;
            s.usual = IsUsual(s.value, row.decimals, range, row.rangeDecimals);
            // Tgs and dTgs have limits but no label, so they get a verdict while their range text
            // stays empty.
            if (row.rangeLabel)
                s.range = RangeText(range.min, range.max, row.rangeDecimals);
        }
        shown.push_back(s);
    }
    return shown;
}

std::string CombustionEquationText(const ThermalResults& r)
{
    // The 6, 2 and 1 decimals repeat those of the rows Az, Bz and Cz and must change together with
    // them. The signs belong to the text, so C enters as the amount subtracted.
    return RoundToStr(6, r.Az) + "∙Tz² + " + RoundToStr(2, r.Bz) + "∙Tz – " + RoundToStr(1, r.Cz) + " = 0";
}
