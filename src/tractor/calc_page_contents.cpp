/*
 * Gathers the computed texts of the tractor's calculation page into fields and one table of gears.
 * It calculates nothing: captions and units come from TractionResultQuantities and the chosen
 * Measure, the texts from ne and kol.
 */
#include "tractor/calc_page_contents.h"

#include "tractor/tractor_results.h"

#include <utility>

namespace tractor {

const char* const kGearsTitle = "Передаточные числа и скорости движения";

std::vector<std::string> TransHeaders(int Measure)
{
    return {"Передачи", "Передача", "iтр", TransSpeedHeader(Measure)};
}

PageContents CalcPageContents(const NeTexts& ne, const KolTexts& kol, int Measure, bool wheeled)
{
    // The order here is the order of the fields. The texts are held by pointer, so nothing is
    // copied until ResultField receives them; the last entry chooses name and text by the same
    // flag, so they always belong together.
    const std::pair<const char*, const std::string*> texts[] = {
        {"txtmt", &ne.txtmt},         {"txtKm", &ne.txtKm},         {"txtXp", &ne.txtXp},
        {"txtNen", &ne.txtNen},       {"txtDelTag", &kol.txtDelTag}, {"txtDelOsn", &kol.txtDelOsn},
        {"txtqz", &kol.txtqz},        {"txtv1", &kol.txtv1},         {"txtiz1", &kol.txtiz1},
        {wheeled ? "txtrk" : "txtrno", wheeled ? &kol.txtrk : &kol.txtrno},
    };
    PageContents c;
    for (const auto& [name, text] : texts)
        c.fields.push_back(ResultField(TractionResultQuantities(), name, Measure, *text));
    // The header follows the unit chosen at once; the rows wait for the next calculation.
    c.tables.push_back(ComputedTable("sgTrans", kGearsTitle, TransHeaders(Measure), kol.sgTrans));
    return c;
}

} // namespace tractor
