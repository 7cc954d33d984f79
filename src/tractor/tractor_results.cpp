/*
 * Declares the results of the tractor's pages, with their titles, units and decimals, and derives
 * from them the symbols used in the calculation notes. The two lists come first; TagNoteSymbols
 * and TractionNoteSymbols look their entries up by name with FindResult and turn each into a
 * Quantity. A unit or number of decimals is therefore set in one place for results and notes
 * alike. Everything is built on first use and kept, and the names tie the parts together, so
 * renaming a result means renaming it in the lookups too.
 */
#include "tractor/tractor_results.h"

#include "speed/speed_results.h"

#include <array>
#include <utility>

namespace {

// Takes the result by value, so a freshly built one can be wrapped in place within a list. The
// note's symbol is separate from the window's: Kм there, K_м in the note.
ResultQuantity noted(ResultQuantity r, const char* note)
{
    r.note = note;
    return r;
}

} // namespace

const std::vector<ResultQuantity>& TractionResultQuantities()
{
    // A field's name is the one the report prints it under; a grid column's is the grid, a dot and
    // the column, as in sgTrans.iтр. Both txtrk and txtrno are listed, though a run prints only
    // the one that suits Trac.
    static const std::vector<ResultQuantity> results = {
        noted(FieldResult("txtmt", "Эксплуатационная масса mэ", "mэ", "кг", 0), "m_э"),
        noted(FieldResult("txtKm", "Коэффициент приспособляемости Kм", "Kм", "", 2), "K_м"),
        noted(FieldResult("txtXp", "Коэффициент перегрузки по тяге χп", "χп", "", 3), "χ_п"),
        noted(FieldResult("txtNen", "Номинальная мощность двигателя Nен", "Nен", "кВт", 1), "N_ен"),
        noted(FieldResult("txtDelTag", "Тяговый диапазон трактора δт", "δт", "", 3), "δ_т"),
        noted(FieldResult("txtDelOsn", "Скоростной диапазон δосн", "δосн", "", 3), "δ_осн"),
        noted(FieldResult("txtqz", "Знаменатель геометрической прогрессии q", "q", "", 3), "q"),
        noted(Speed(FieldResult("txtv1", "Расчетная скорость на первой передаче V1", "V1", "", 2),
                    ReportQuantity::VehicleSpeed),
              "V_1"),
        noted(FieldResult("txtiz1", "Передаточное число трансмиссии на первой передаче iтр1", "iтр1", "", 3),
              "i_тр1"),
        noted(FieldResult("txtrk", "Радиус колеса rк", "rк", "м", 3), "r_к"),
        noted(FieldResult("txtrno", "Радиус начальной окружности rно", "rно", "м", 3), "r_но"),
        noted(GridResult("sgTrans.iтр", "Передаточное число трансмиссии iтр", "iтр", "", 3, "передача"), "i_тр"),
        noted(Speed(GridResult("sgTrans.v", "Скорость движения v", "v", "", 2, "передача"),
                    ReportQuantity::VehicleSpeed),
              "v"),
    };
    return results;
}

namespace {

// A column of the traction characteristic's table, named by its header.
ResultQuantity tagColumn(const char* header, const char* unit, int decimals, const char* meaning, const char* note)
{
    // The header serves as the end of the name, the title and the symbol: "Pк" gives "sgTag.Pк",
    // the name TagNoteSymbols looks up. Changing a header therefore changes the key.
    ResultQuantity r = GridResult(std::string("sgTag.") + header, header, header, unit, decimals);
    r.meaning = meaning;
    r.note = note;
    return r;
}

} // namespace

const std::vector<ResultQuantity>& TagResultQuantities()
{
    static const std::vector<ResultQuantity> results = [] {
        ResultQuantity Pf = FieldResult("txtPf", "Pf", "Pf", "кН", 3);
        Pf.meaning = "Сила сопротивления качению";
        Pf.note = "P_f";
        // Aj has one value per gear, hence "передача" as the row's key. The sgTag columns get no
        // such key: with five load points per gear, a gear alone would not single out a cell.
        ResultQuantity Aj = GridResult("sgAj.Aj", "Aj", "Aj", "", 5, "передача");
        Aj.meaning = "Масштабный коэффициент";
        Aj.note = "A_j";
        // nх and Gтх are copied from the speed characteristic's list, so both pages describe them
        // alike. FindResult's answer is dereferenced at once, so both names must exist there.
        return std::vector<ResultQuantity>{
            Pf,
            *FindResult(SkorResultQuantities(), "txtnx"),
            *FindResult(SkorResultQuantities(), "txtGtx"),
            Aj,
            tagColumn("Pк", "кН", 3, "Касательная сила тяги", "P_к"),
            tagColumn("Pкр", "кН", 3, "Сила тяги на крюке", "P_кр"),
            tagColumn("δ", "%", 2, "Буксование движителя", "δ"),
            Speed(tagColumn("vр", "", 2, "Рабочая скорость движения", "v_р"), ReportQuantity::VehicleSpeed),
            tagColumn("Nкр", "кВт", 1, "Тяговая мощность", "N_кр"),
            tagColumn("gкр", "г/кВт·ч", 1, "Удельный расход топлива на единицу тяговой мощности", "g_кр"),
            tagColumn("ηт", "", 3, "Тяговый КПД", "η_т"),
        };
    }();
    return results;
}

const TagSymbols& TagNoteSymbols(int Measure)
{
    // The lambda captures nothing and fills both units of speed, so what is kept cannot depend on
    // the Measure of the first call.
    static const auto symbols = [] {
        std::array<TagSymbols, 2> both{};
        // Pairs a member of TagSymbols with a result's name, so one loop can fill them all. A new
        // member needs a line here, or it stays as value-initialised.
        const std::pair<Quantity TagSymbols::*, const char*> named[] = {
            {&TagSymbols::Pf, "txtPf"},    {&TagSymbols::Aj, "sgAj.Aj"},    {&TagSymbols::Pk, "sgTag.Pк"},
            {&TagSymbols::Pkr, "sgTag.Pкр"}, {&TagSymbols::Del, "sgTag.δ"}, {&TagSymbols::vr, "sgTag.vр"},
            {&TagSymbols::Nkr, "sgTag.Nкр"}, {&TagSymbols::gkr, "sgTag.gкр"}, {&TagSymbols::KPDt, "sgTag.ηт"},
        };
        for (int Measure : {0, 1})
            for (const auto& [member, name] : named)
                both[Measure].*member =
                    NoteQuantity(*FindResult(TagResultQuantities(), name), Shown::Rounded, Measure);
        return both;
    }();
    // The comparison gives index 1 for Measure 1 and index 0 for anything else, so the array is
    // never overrun.
    return symbols[Measure == 1];
}

const TractionSymbols& TractionNoteSymbols(int Measure)
{
    static const auto symbols = [] {
        std::array<TractionSymbols, 2> both{};
        // Covers both rk and rno whatever Trac is; the choice between them is left to the caller.
        // For iz and v one Quantity stands for the whole gear column, not for a single gear.
        const std::pair<Quantity TractionSymbols::*, const char*> named[] = {
            {&TractionSymbols::mt, "txtmt"},         {&TractionSymbols::Km, "txtKm"},
            {&TractionSymbols::Xp, "txtXp"},         {&TractionSymbols::Nen, "txtNen"},
            {&TractionSymbols::DelTag, "txtDelTag"}, {&TractionSymbols::DelOsn, "txtDelOsn"},
            {&TractionSymbols::qz, "txtqz"},         {&TractionSymbols::v1, "txtv1"},
            {&TractionSymbols::iz1, "txtiz1"},       {&TractionSymbols::rk, "txtrk"},
            {&TractionSymbols::rno, "txtrno"},       {&TractionSymbols::iz, "sgTrans.iтр"},
            {&TractionSymbols::v, "sgTrans.v"},
        };
        // This Measure hides the parameter of the same name: here it runs over both units, and
        // only the return below uses the caller's.
        for (int Measure : {0, 1})
            for (const auto& [member, name] : named)
                both[Measure].*member =
                    NoteQuantity(*FindResult(TractionResultQuantities(), name), Shown::Rounded, Measure);
        return both;
    }();
    return symbols[Measure == 1];
}
