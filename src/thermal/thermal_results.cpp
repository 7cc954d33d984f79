/*
 * Joins a table of captions, units, meanings and note symbols to the rows of ThermalResultRows by
 * result name, and so describes each result once for both the window and the calculation note.
 * allResults makes the joined list in the order of the rows and adds the typical ranges that
 * TypicalRange gives for four kinds of engine. ThermalResultQuantities narrows that list to
 * results with a field, while ThermalNoteSymbols picks from the whole of it, since the note also
 * needs results such as S and Az that have none. Each list is built on first use and then kept, so
 * callers may hold the references.
 */
#include "thermal/thermal_results.h"

#include "thermal/thermal_view.h"

#include <cstring>
#include <utility>

namespace {

// The words for one result. The name is the key and must match a ThermalResultRow name exactly;
// decimals, field and ranges come from that row and are not repeated here. An empty unit marks a
// quantity without one.
struct Caption {
    const char* name;
    const char* caption; // the window's label without its unit
    const char* unit;
    const char* meaning;
    const char* note; // the symbol in the calculation note
};

// The results with a field, then those the window writes elsewhere (the
// combustion equation) or not at all, which only the note shows.
const Caption kCaptions[] = {
    {"Tk", "Tк", "К", "Температура перед впускными клапанами", "T_к"},
    {"Yg", "γг", "", "Коэффициент остаточных газов", "γ_г"},
    {"Ta", "Ta", "К", "Температура в конце впуска", "T_a"},
    {"Ro0", "ρ0", "кг/м³", "Плотность заряда на впуске", "ρ_0"},
    {"dPa", "ΔPa", "МПа", "Потери давления на впуске", "ΔP_a"},
    {"Pa", "Pa", "МПа", "Давление в конце впуска", "P_a"},
    {"n1", "n1", "", "Средний показатель политропы сжатия", "n_1"},
    {"Pc", "Pc", "МПа", "Давление в конце сжатия", "P_c"},
    {"Tc", "Tc", "К", "Температура в конце сжатия", "T_c"},
    {"ll0", "lo", "кг/кг", "Теоретически необходимая масса воздуха на 1 кг топлива", "l_o"},
    {"L0", "Lo", "кмоль/кг", "Теоретически необходимое количество воздуха", "L_o"},
    {"Ma", "Ma", "кмоль/кг", "Количество свежего заряда", "M_a"},
    {"Mg", "Mг", "кмоль/кг", "Количество остаточных газов", "M_г"},
    {"Mc", "Mc", "кмоль/кг", "Количество рабочей смеси", "M_c"},
    {"M", "M", "кмоль/кг", "Количество продуктов сгорания", "M"},
    {"Mz", "Mz", "кмоль/кг", "Количество продуктов сгорания с остаточными газами", "M_z"},
    {"mu", "μ", "", "Действительный коэффициент молекулярного изменения", "μ"},
    {"Cvc", "Cvc", "", "Средняя мольная теплоемкость заряда в конце сжатия", "C_vc"},
    {"Tz", "Tz", "К", "Максимальная температура сгорания", "T_z"},
    {"Cpvz", "Cvz", "", "Средняя мольная теплоемкость продуктов сгорания при Tz", "C_vz"},
    {"Pz", "Pz", "МПа", "Максимальное давление сгорания", "P_z"},
    {"roMot", "ρ", "", "Степень предварительного расширения", "ρ"},
    {"Del", "δ", "", "Степень последующего расширения", "δ"},
    {"Pb", "Pb", "МПа", "Давление в конце расширения", "P_b"},
    {"Tb", "Tb", "К", "Температура в конце расширения", "T_b"},
    {"Phi", "P'i", "МПа", "Теоретическое среднее индикаторное давление", "P'_i"},
    {"Pii", "Pi", "МПа", "Среднее индикаторное давление", "P_i"},
    {"Pm", "Pм", "МПа", "Среднее давление механических потерь", "P_м"},
    {"Pe", "Pe", "МПа", "Среднее эффективное давление", "P_e"},
    {"KPDm", "ηм", "", "Механический КПД", "η_м"},
    {"KPDi", "ηi", "", "Индикаторный КПД", "η_i"},
    {"KPDe", "ηe", "", "Эффективный КПД", "η_e"},
    {"gi", "gi", "г/кВт·ч", "Удельный индикаторный расход топлива", "g_i"},
    {"geMot", "ge", "г/кВт·ч", "Удельный эффективный расход топлива", "g_e"},
    {"GtMot", "Gт", "кг/ч", "Часовой расход топлива", "G_т"},
    {"Vh", "Vh", "дм³", "Рабочий объем цилиндра", "V_h"},
    {"Vc", "Vc", "дм³", "Объем камеры сжатия", "V_c"},
    {"Vl", "Vл", "дм³", "Литраж двигателя", "V_л"},
    {"Nl", "Nл", "кВт/л", "Литровая мощность", "N_л"},
    {"D", "D", "дм", "Диаметр цилиндра", "D"},
    {"R", "R", "дм", "Радиус кривошипа", "R"},
    {"L", "L", "дм", "Длина шатуна", "L"},
    {"Tgs", "Проверка температуры Tг :     T`г", "К", "Проверка: температура остаточных газов по расчету", "T'_г"},
    {"dTgs", "ΔTг", "%", "Отклонение пересчитанной температуры остаточных газов от Tг", "ΔT_г"},
    {"dHu", "ΔHu", "кДж/кг", "Потеря теплоты от неполного сгорания", "ΔH_u"},
    {"Az", "A", "", "Коэффициент A уравнения сгорания", "A"},
    {"Bz", "B", "", "Коэффициент B уравнения сгорания", "B"},
    {"Cz", "C", "", "Коэффициент C уравнения сгорания", "C"},
    {"S", "S", "дм", "Ход поршня", "S"},
};

// The kinds whose typical ranges differ, each with the switches that pick
// it and the symbol of the pressure ahead of the intake valves.
struct KindCase {
    // The condition is written in the report's own switch names and values, the switches below in
    // the form TipMotor takes. Both must describe the same engine, or a range would be attached to
    // the wrong kind.
    ReportCondition when;
    ThermalSwitches switches;
    const char* intake;
};

// The order runs from the general to the particular, and the conditions overlap: a turbocharged
// diesel meets that of the last entry and also those of the two before it. typicalRanges compares
// each kind with the last range it kept, so moving an entry changes which ranges are kept.
const KindCase kKinds[] = {
    {{}, {false, false, false, 0, 0}, "Po"},
    {{{"nadduv", "1"}}, {false, true, false, 0, 0}, "Pк"},
    {{{"motor", "diesel"}}, {true, false, false, 0, 0}, "Po"},
    {{{"motor", "diesel"}, {"nadduv", "1"}}, {true, true, false, 0, 0}, "Pк"},
};

// Compares what a reader would see as the range: limits and factor. The condition is left out on
// purpose of the comparison, because two kinds with equal limits are exactly the case to merge.
// The exact comparison of doubles works here since the limits come from the same constants by the
// same steps.
bool same(const UsualRange& a, const UsualRange& b)
{
    return a.min == b.min && a.max == b.max && a.factor == b.factor;
}

// One range per kind that differs from the one before it that holds.
std::vector<UsualRange> typicalRanges(const ThermalResultRow& row)
{
    std::vector<UsualRange> ranges;
    // Pa is the one result whose range follows the intake pressure. Its limits are therefore kept
    // as multipliers, with the symbol of that pressure as their factor.
    const bool ofIntake = std::strcmp(row.name, "Pa") == 0;
    for (const KindCase& k : kKinds) {
        Range r;
        // A pressure of 1.0 makes TypicalRange return the bare multipliers for Pa, such as 0.78
        // and 0.88; the other ranges do not use the pressure at all.
        if (!TypicalRange(row, TipMotor(k.switches), 1.0, r))
            continue;
        // The multipliers of Pa are written with 2 decimals, though the window shows the
        // multiplied range with 3. Other results use the decimals of their range, or those of the
        // value when the row gives -1.
        const UsualRange range{k.when, r.min, r.max, ofIntake ? 2 : row.rangeDecimals < 0 ? row.decimals : row.rangeDecimals,
                                 ofIntake ? k.intake : ""};
        // Del has the limits 9 and 11 whatever the kind, so only the first entry, with its empty
        // condition, is kept. For Pa the factor changes between Po and Pк from each entry to the
        // next, so all four stay.
        if (ranges.empty() || !same(ranges.back(), range))
            ranges.push_back(range);
    }
    return ranges;
}

// Every described result in the order of the model's results table.
const std::vector<ResultQuantity>& allResults()
{
    static const std::vector<ResultQuantity> results = [] {
        std::vector<ResultQuantity> list;
        for (const ThermalResultRow& row : ThermalResultRows()) {
            // A row without a caption adds nothing, which is how Pin stays out of the list. The
            // search does not stop at the first match, so a name entered twice in kCaptions would
            // be listed twice.
            for (const Caption& c : kCaptions)
                if (std::strcmp(c.name, row.name) == 0) {
                    ResultQuantity q = GridResult(row.name, c.caption, c.caption, c.unit, row.decimals);
                    q.field = row.field;
                    q.meaning = c.meaning;
                    q.typical = typicalRanges(row);
                    q.note = c.note;
                    list.push_back(q);
                }
        }
        return list;
    }();
    return results;
}

// Turns a described result into the note's form, by default with fixed decimals. The found result
// is dereferenced at once, so the name must stand both in kCaptions and among the rows.
Quantity noteQuantity(const char* name, Shown::Kind shown = Shown::Fixed)
{
    return NoteQuantity(*FindResult(allResults(), name), shown);
}

} // namespace

const std::vector<ResultQuantity>& ThermalResultQuantities()
{
    static const std::vector<ResultQuantity> results = [] {
        std::vector<ResultQuantity> list;
        // An empty field name marks a result the window has no place for: dHu, Az, Bz, Cz and S
        // are dropped here but remain available to the note.
        for (const ResultQuantity& q : allResults())
            if (!q.field.empty())
                list.push_back(q);
        return list;
    }();
    return results;
}

const ThermalSymbols& ThermalNoteSymbols()
{
    static const ThermalSymbols symbols = [] {
        ThermalSymbols s{};
        // Pairs each member with the name of its result, as the two can differ: Cvz is read from
        // Cpvz, ro from roMot, ge from geMot and Gt from GtMot. A member added to ThermalSymbols
        // needs a line here or an assignment below, otherwise it stays empty.
        const std::pair<Quantity ThermalSymbols::*, const char*> named[] = {
            {&ThermalSymbols::Tk, "Tk"},     {&ThermalSymbols::Yg, "Yg"},       {&ThermalSymbols::Ta, "Ta"},
            {&ThermalSymbols::Ro0, "Ro0"},   {&ThermalSymbols::dPa, "dPa"},     {&ThermalSymbols::Pa, "Pa"},
            {&ThermalSymbols::n1, "n1"},     {&ThermalSymbols::Pc, "Pc"},       {&ThermalSymbols::Tc, "Tc"},
            {&ThermalSymbols::ll0, "ll0"},   {&ThermalSymbols::L0, "L0"},       {&ThermalSymbols::Ma, "Ma"},
            {&ThermalSymbols::Mg, "Mg"},     {&ThermalSymbols::Mc, "Mc"},       {&ThermalSymbols::M, "M"},
            {&ThermalSymbols::Mz, "Mz"},     {&ThermalSymbols::mu, "mu"},       {&ThermalSymbols::Cvc, "Cvc"},
            {&ThermalSymbols::dHu, "dHu"},   {&ThermalSymbols::Tz, "Tz"},       {&ThermalSymbols::Cvz, "Cpvz"},
            {&ThermalSymbols::Pz, "Pz"},     {&ThermalSymbols::ro, "roMot"},    {&ThermalSymbols::Del, "Del"},
            {&ThermalSymbols::Pb, "Pb"},     {&ThermalSymbols::Tb, "Tb"},       {&ThermalSymbols::Tgs, "Tgs"},
            {&ThermalSymbols::dTgs, "dTgs"}, {&ThermalSymbols::Phi, "Phi"},     {&ThermalSymbols::Pm, "Pm"},
            {&ThermalSymbols::Pii, "Pii"},   {&ThermalSymbols::Pe, "Pe"},       {&ThermalSymbols::KPDm, "KPDm"},
            {&ThermalSymbols::KPDi, "KPDi"}, {&ThermalSymbols::KPDe, "KPDe"},   {&ThermalSymbols::gi, "gi"},
            {&ThermalSymbols::ge, "geMot"},  {&ThermalSymbols::Gt, "GtMot"},    {&ThermalSymbols::Vh, "Vh"},
            {&ThermalSymbols::Vl, "Vl"},     {&ThermalSymbols::Vc, "Vc"},       {&ThermalSymbols::Nl, "Nl"},
            {&ThermalSymbols::D, "D"},       {&ThermalSymbols::S, "S"},         {&ThermalSymbols::R, "R"},
            {&ThermalSymbols::L, "L"},
        };
        for (const auto& [member, name] : named)
            s.*member = noteQuantity(name);
        // The combustion equation's coefficients as its label writes them.
        s.Az = noteQuantity("Az", Shown::Rounded);
        s.Bz = noteQuantity("Bz", Shown::Rounded);
        s.Cz = noteQuantity("Cz", Shown::Rounded);
        // What the window's caption says by the kind: ρк, Cpz.
        s.RoK = s.Ro0;
        // Only the symbol changes; meaning, unit and decimals remain those of Ro0. This copy and
        // the one of Cvz must come after the loop, which fills their sources.
        s.RoK.symbol = "ρ_к";
        s.Cpz = s.Cvz;
        s.Cpz.symbol = "C_pz";
        return s;
    }();
    return symbols;
}
