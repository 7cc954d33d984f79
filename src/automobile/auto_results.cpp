#include "automobile/auto_results.h"

#include <utility>

namespace {

ResultQuantity vehicleSpeed(ResultQuantity result)
{
    return Speed(std::move(result), ReportQuantity::VehicleSpeed);
}

} // namespace

const std::vector<ResultQuantity>& AutoParamResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        FieldResult("txtma", "Масса  автомобиля mа", "mа", "кг", 0),
        FieldResult("txtGa", "Сила тяжести порожнего  автомобиля Gа", "Gа", "Н", 0),
        FieldResult("txtGg", "Сила тяжести груза Gг", "Gг", "Н", 0),
        FieldResult("txtGgRealy", "Сила тяжести груза Gг", "Gг", "Н", 2),
        FieldResult("txtGo", "Сила тяжести автомобиля с грузом Gо", "Gо", "Н", 0),
        FieldResult("txtFlob", "Площадь лобового сопротивления F", "F", "м²", 2),
        FieldResult("txtNen", "Номинальная мощность двигателя Nен", "Nен", "кВт", 1),
        FieldResult("txtio", "Передаточное число главной передачи iо", "iо", "", 3),
        FieldResult("txtik1", "Передаточное число КПП на первой передаче iк1", "iк1", "", 3),
        FieldResult("txtqz", "Знаменатель геометрической прогрессии q", "q", "", 3),
        FieldResult("txtrk", "Радиус колеса rк", "rк", "м", 3),
        GridResult("sgTrans.iк", "Передаточное число КПП iк", "iк", "", 3, "передача"),
        GridResult("sgTrans.iтр", "Передаточное число трансмиссии iтр", "iтр", "", 3, "передача"),
        vehicleSpeed(GridResult("sgTrans.v", "Скорость движения v", "v", "", 2, "передача")),
    };
    return results;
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
    static const std::vector<ResultQuantity> results = {
        GridResult("sgEcon.psi", "Коэффициент сопротивления дороги ψ", "ψ", "", 3, "линия"),
        GridResult("sgEcon.Qsmax", "Наибольший путевой расход топлива Qs", "Qs", "л/100км", 1, "линия"),
        vehicleSpeed(GridResult("sgEcon.vmax", "Наибольшая скорость движения v", "v", "", 2, "линия")),
    };
    return results;
}
