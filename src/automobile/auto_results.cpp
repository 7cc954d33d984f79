/*
 * Describes the results of the automobile's calculation, dynamic and economy pages: the name of
 * the field or grid column, its caption, symbol, unit and number format. The lists are built on
 * first use and returned by reference. The note's symbols are derived from the first list by
 * looking entries up by name, so captions and units are kept in one place. The tooltips draw on
 * that same list.
 */
#include "automobile/auto_results.h"

#include <array>
#include <utility>

namespace {

// The entries passed through here give an empty unit, because the unit of a speed depends on
// Measure.
ResultQuantity vehicleSpeed(ResultQuantity result)
{
    return Speed(std::move(result), ReportQuantity::VehicleSpeed);
}

// Takes the entry by value and returns the changed copy, so the call can wrap an entry inside the
// initializer list. The note's spelling marks the index with an underscore: "m_а" beside "mа" on
// the page.
ResultQuantity noted(ResultQuantity r, const char* note)
{
    r.note = note;
    return r;
}

} // namespace

const std::vector<ResultQuantity>& AutoParamResultQuantities()
{
    // txtGg and txtGgRealy share a caption and a symbol and differ in name and format, so entries
    // have to be looked up by name.
    static const std::vector<ResultQuantity> results = {
        noted(FieldResult("txtma", "Масса  автомобиля mа", "mа", "кг", 0), "m_а"),
        noted(FieldResult("txtGa", "Сила тяжести порожнего  автомобиля Gа", "Gа", "Н", 0), "G_а"),
        noted(FieldResult("txtGg", "Сила тяжести груза Gг", "Gг", "Н", 0), "G_г"),
        noted(FieldResult("txtGgRealy", "Сила тяжести груза Gг", "Gг", "Н", 2), "G_г"),
        noted(FieldResult("txtGo", "Сила тяжести автомобиля с грузом Gо", "Gо", "Н", 0), "G_о"),
        noted(FieldResult("txtFlob", "Площадь лобового сопротивления F", "F", "м²", 2), "F"),
        noted(FieldResult("txtNen", "Номинальная мощность двигателя Nен", "Nен", "кВт", 1), "N_ен"),
        noted(FieldResult("txtio", "Передаточное число главной передачи iо", "iо", "", 3), "i_о"),
        noted(FieldResult("txtik1", "Передаточное число КПП на первой передаче iк1", "iк1", "", 3), "i_к1"),
        noted(FieldResult("txtqz", "Знаменатель геометрической прогрессии q", "q", "", 3), "q"),
        noted(FieldResult("txtrk", "Радиус колеса rк", "rк", "м", 3), "r_к"),
        noted(GridResult("sgTrans.iк", "Передаточное число КПП iк", "iк", "", 3, "передача"), "i_к"),
        noted(GridResult("sgTrans.iтр", "Передаточное число трансмиссии iтр", "iтр", "", 3, "передача"), "i_тр"),
        noted(vehicleSpeed(GridResult("sgTrans.v", "Скорость движения v", "v", "", 2, "передача")), "v"),
    };
    return results;
}

// Holds two ready sets, one per unit, and picks one by Measure.
const AutoParamSymbols& AutoParamNoteSymbols(int Measure)
{
    static const auto symbols = [] {
        std::array<AutoParamSymbols, 2> both{};
        // Pairs each member with the entry it is made from. The lookup below is dereferenced at
        // once, so each name here must exist in AutoParamResultQuantities().
        const std::pair<Quantity AutoParamSymbols::*, const char*> named[] = {
            {&AutoParamSymbols::ma, "txtma"},     {&AutoParamSymbols::Ga, "txtGa"},
            {&AutoParamSymbols::Gg, "txtGg"},     {&AutoParamSymbols::GgRealy, "txtGgRealy"},
            {&AutoParamSymbols::Go, "txtGo"},     {&AutoParamSymbols::Flob, "txtFlob"},
            {&AutoParamSymbols::Nen, "txtNen"},   {&AutoParamSymbols::io, "txtio"},
            {&AutoParamSymbols::ik1, "txtik1"},   {&AutoParamSymbols::qz, "txtqz"},
            {&AutoParamSymbols::rk, "txtrk"},     {&AutoParamSymbols::ik, "sgTrans.iк"},
            {&AutoParamSymbols::iz, "sgTrans.iтр"}, {&AutoParamSymbols::v, "sgTrans.v"},
        };
        // This Measure is the loop's own, not the function's argument: the static is built once
        // and must serve both units.
        for (int Measure : {0, 1})
            for (const auto& [member, name] : named)
                both[Measure].*member =
                    NoteQuantity(*FindResult(AutoParamResultQuantities(), name), Shown::Rounded, Measure);
        return both;
    }();
    // A value other than 1 gets the set for 0, so the index stays within the two entries.
    return symbols[Measure == 1];
}

const std::vector<ResultQuantity>& DinResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        GridResult("sgDin.Dmax", "Наибольший динамический фактор Dmax", "Dmax", "", 3, "передача"),
        vehicleSpeed(GridResult("sgDin.vmax", "Наибольшая скорость движения vmax", "vmax", "", 2)),
    };
    return results;
}

const std::vector<ResultQuantity>& EconResultQuantities()
{
    // These entries run along the chart's lines, of which LinEcon gives one or three.
    static const std::vector<ResultQuantity> results = {
        GridResult("sgEcon.psi", "Коэффициент сопротивления дороги ψ", "ψ", "", 3, "линия"),
        GridResult("sgEcon.Qsmax", "Наибольший путевой расход топлива Qs", "Qs", "л/100км", 1, "линия"),
        vehicleSpeed(GridResult("sgEcon.vmax", "Наибольшая скорость движения v", "v", "", 2, "линия")),
    };
    return results;
}
