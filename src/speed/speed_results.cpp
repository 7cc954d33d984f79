/*
 * Holds the list of result quantities of the speed characteristic and derives from it the symbols
 * its note uses. Both are built on first use and then shared by reference. The quantity's name is
 * the key between them: SkorNoteSymbols finds its entries in the list by name, so a renamed entry
 * has to be renamed in both places.
 */
#include "speed/speed_results.h"

#include <array>
#include <utility>

namespace {

// A regime's shaft speed: its label is the symbol, its row the regime.
ResultQuantity regimeSpeed(const char* name, const char* regime, const char* index)
{
    // The index letter builds the caption and both note symbols: "м" gives nм and ωм, with n_м and
    // ω_м for the note. Speeds have no decimals, as regimeTexts prints them.
    ResultQuantity r = Speed(FieldResult(name, std::string("n") + index, std::string("n") + index, "", 0),
                             ReportQuantity::ShaftSpeed, std::string("ω") + index);
    r.meaning = regime;
    r.note = std::string("n_") + index;
    r.noteMeasure1 = std::string("ω_") + index;
    return r;
}

ResultQuantity value(const char* name, const char* caption, const char* unit, int decimals, const char* meaning,
                     const char* note)
{
    ResultQuantity r = FieldResult(name, caption, caption, unit, decimals);
    r.meaning = meaning;
    r.note = note;
    return r;
}

ResultQuantity column(const char* header, const char* unit, int decimals, const char* meaning, const char* note)
{
    // The prefix keeps a column's name apart from a field's: the column Ne is found as
    // "sgSkor.Ne", the nominal field as "txtNen".
    ResultQuantity r = GridResult(std::string("sgSkor.") + header, header, header, unit, decimals);
    r.meaning = meaning;
    r.note = note;
    return r;
}

} // namespace

const std::vector<ResultQuantity>& SkorResultQuantities()
{
    static const std::vector<ResultQuantity> results = [] {
        // The decimals here repeat those that regimeTexts and sgSkorFill round to, such as 0 for
        // txtgen and 1 for txtgemin. Changing one side alone would make the descriptions disagree
        // with the window.
        std::vector<ResultQuantity> list = {
            regimeSpeed("txtno", "Минимальный режим", "о"),
            regimeSpeed("txtnMmax", "Режим максимального момента", "м"),
            value("txtMmax", "Mmax", "Н·м", 1, "Максимальный крутящий момент", "M_max"),
            regimeSpeed("txtngemin", "Экономичный режим", "э"),
            value("txtgemin", "gemin", "г/кВт·ч", 1, "Наименьший удельный расход топлива", "g_emin"),
            regimeSpeed("txtnn", "Номинальный режим", "н"),
            value("txtNen", "Nен", "кВт", 1, "Номинальная мощность", "N_ен"),
            value("txtGtn", "Gтн", "кг/ч", 1, "Часовой расход топлива на номинальном режиме", "G_тн"),
            value("txtMn", "Mн", "Н·м", 1, "Крутящий момент на номинальном режиме", "M_н"),
            value("txtgen", "geн", "г/кВт·ч", 0, "Удельный расход топлива на номинальном режиме", "g_ен"),
            regimeSpeed("txtnx", "Максимальный режим", "х"),
            value("txtGtx", "Gтх", "кг/ч", 1, "Часовой расход топлива на максимальном режиме", "G_тх"),
        };
        // The speed column is made apart from the others because it has a second symbol for
        // Measure 1, in the caption as well as in the note.
        ResultQuantity nd = Speed(column("nд", "", 0, "Частота вращения коленчатого вала", "n_д"),
                                  ReportQuantity::ShaftSpeed, "ωд");
        nd.noteMeasure1 = "ω_д";
        list.push_back(nd);
        list.push_back(column("Ne", "кВт", 1, "Эффективная мощность", "N_e"));
        list.push_back(column("Mд", "Н·м", 1, "Крутящий момент", "M_д"));
        list.push_back(column("Gт", "кг/ч", 1, "Часовой расход топлива", "G_т"));
        list.push_back(column("ge", "г/кВт·ч", 1, "Удельный расход топлива", "g_e"));
        return list;
    }();
    return results;
}

const SkorSymbols& SkorNoteSymbols(int Measure)
{
    // One set of symbols per unit, filled through member pointers so that a single list of pairs
    // serves both sets.
    static const auto symbols = [] {
        std::array<SkorSymbols, 2> both{};
        const std::pair<Quantity SkorSymbols::*, const char*> named[] = {
            {&SkorSymbols::Nen, "txtNen"},     {&SkorSymbols::nn, "txtnn"},       {&SkorSymbols::gen, "txtgen"},
            {&SkorSymbols::Mn, "txtMn"},       {&SkorSymbols::Mmax, "txtMmax"},   {&SkorSymbols::Gtn, "txtGtn"},
            {&SkorSymbols::Gtx, "txtGtx"},     {&SkorSymbols::gemin, "txtgemin"}, {&SkorSymbols::no, "txtno"},
            {&SkorSymbols::nMmax, "txtnMmax"}, {&SkorSymbols::ngemin, "txtngemin"}, {&SkorSymbols::nx, "txtnx"},
            {&SkorSymbols::nd, "sgSkor.nд"},   {&SkorSymbols::Ne, "sgSkor.Ne"},   {&SkorSymbols::Md, "sgSkor.Mд"},
            {&SkorSymbols::Gt, "sgSkor.Gт"},   {&SkorSymbols::ge, "sgSkor.ge"},
        };
        // The result of FindResult is dereferenced at once, so each name in the pairs must exist
        // in the list letter for letter. The д and т in the column names are Cyrillic; a Latin
        // lookalike would not be found.
        for (int Measure : {0, 1})
            for (const auto& [member, name] : named)
                both[Measure].*member = NoteQuantity(*FindResult(SkorResultQuantities(), name), Shown::Rounded, Measure);
        return both;
    }();
    // Only Measure 1 selects the second set; other values fall back to the first.
    return symbols[Measure == 1];
}
