#include "dynamics/dynamics_results.h"

const std::vector<ResultQuantity>& IndicatorResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        FieldResult("txtmmvp", "Масса mвп", "mвп", "кг/м²", 3),
        FieldResult("txtmmsk", "Масса mшк", "mшк", "кг/м²", 3),
        FieldResult("txtmPs", "Сила Ps", "Ps", "МПа", 3),
        FieldResult("txtmCB", "Поправка Брикса ЦБ", "ЦБ", "дм³", 3),
    };
    return results;
}

const std::vector<ResultQuantity>& TsumResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        FieldResult("txtmTsr", "Средняя тангенциальная сила Tср", "Tср", "МПа", 3),
        FieldResult("txtmNe", "Расчетная мощность Nе", "Nе", "кВт", 1),
        FieldResult("txtmDelNe", "Отклонение Nе от Nен  (ΔNe)", "ΔNe", "%", 1),
        FieldResult("txtmAizb", "Избыточная работа Aизб", "Aизб", "Н·м", 1),
        FieldResult("txtmIo", "Момент инерции Iо", "Iо", "кг·м²", 3),
        FieldResult("txtmIm", "Момент инерции маховика Iм", "Iм", "кг·м²", 3),
        FieldResult("txtmDm", "Диаметр маховика Dм", "Dм", "м", 3),
        FieldResult("txtmmm", "Масса маховика mм", "mм", "кг", 1),
    };
    return results;
}
