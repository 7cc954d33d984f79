/*
 * Turns the result texts of two calculations into page data: a list of name and text pairs becomes
 * the fields, and the gears' grid becomes one table below them. Nothing is computed or kept here,
 * so each call builds its PageContents from the arguments alone.
 */
#include "automobile/calc_page_contents.h"

#include "automobile/auto_results.h"
#include "automobile/auto_units.h"

#include <utility>

namespace automobile {

const char* const kGearsTitle = "Передаточные числа и скорости движения";

std::vector<std::string> GearHeaders(int Measure)
{
    return {"Передача", "iк", "iтр", Auto::SpeedHeader(Measure)};
}

PageContents CalcPageContents(const CalcNeTexts& ne, const CalcKolTexts& kol, int Measure, bool developerFields)
{
    // The pairs point into ne and kol; moving an entry moves its field on the page.
    const std::pair<const char*, const std::string*> texts[] = {
        {"txtma", &ne.txtma},   {"txtGa", &ne.txtGa},     {"txtGg", &ne.txtGg},       {"txtGgRealy", &ne.txtGgRealy},
        {"txtGo", &ne.txtGo},   {"txtFlob", &ne.txtFlob}, {"txtNen", &ne.txtNen},     {"txtio", &kol.txtio},
        {"txtik1", &kol.txtik1}, {"txtqz", &kol.txtqz},   {"txtrk", &kol.txtrk},
    };
    PageContents c;
    for (const auto& [name, text] : texts)
        if (developerFields || std::string(name) != "txtGgRealy")
            c.fields.push_back(ResultField(AutoParamResultQuantities(), name, Measure, *text));
    // The header follows the unit chosen at once; the rows wait for the next calculation.
    c.tables.push_back(ComputedTable("sgTrans", kGearsTitle, GearHeaders(Measure), kol.sgTrans));
    return c;
}

} // namespace automobile
