#include "tractor/tractor_results.h"

#include "speed/speed_results.h"

const std::vector<ResultQuantity>& TractionResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        FieldResult("txtmt", "Эксплуатационная масса mэ", "mэ", "кг", 0),
        FieldResult("txtKm", "Коэффициент приспособляемости Kм", "Kм", "", 2),
        FieldResult("txtXp", "Коэффициент перегрузки по тяге χп", "χп", "", 3),
        FieldResult("txtNen", "Номинальная мощность двигателя Nен", "Nен", "кВт", 1),
        FieldResult("txtDelTag", "Тяговый диапазон трактора δт", "δт", "", 3),
        FieldResult("txtDelOsn", "Скоростной диапазон δосн", "δосн", "", 3),
        FieldResult("txtqz", "Знаменатель геометрической прогрессии q", "q", "", 3),
        Speed(FieldResult("txtv1", "Расчетная скорость на первой передаче V1", "V1", "", 2),
              ReportQuantity::VehicleSpeed),
        FieldResult("txtiz1", "Передаточное число трансмиссии на первой передаче iтр1", "iтр1", "", 3),
        FieldResult("txtrk", "Радиус колеса rк", "rк", "м", 3),
        FieldResult("txtrno", "Радиус начальной окружности rно", "rно", "м", 3),
        GridResult("sgTrans.iтр", "Передаточное число трансмиссии iтр", "iтр", "", 3, "передача"),
        Speed(GridResult("sgTrans.v", "Скорость движения v", "v", "", 2, "передача"), ReportQuantity::VehicleSpeed),
    };
    return results;
}

const std::vector<ResultQuantity>& TagResultQuantities()
{
    static const std::vector<ResultQuantity> results = [] {
        ResultQuantity Pf = FieldResult("txtPf", "Pf", "Pf", "кН", 3);
        Pf.meaning = "Сила сопротивления качению";
        return std::vector<ResultQuantity>{Pf, *FindResult(SkorResultQuantities(), "txtnx"),
                                           *FindResult(SkorResultQuantities(), "txtGtx")};
    }();
    return results;
}
