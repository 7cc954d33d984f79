/*
 * Builds two fixed lists of result quantities, keyed by the object names of the labels that show
 * them; the dynamics pages take captions, units and tooltips from these lists.
 */
#include "dynamics/dynamics_results.h"

namespace {

// Works on its own copy of the result, so an entry can get its note symbol within the initializer
// list.
ResultQuantity noted(ResultQuantity result, const char* note)
{
    result.note = note;
    return result;
}

} // namespace

const std::vector<ResultQuantity>& IndicatorResultQuantities()
{
    // Built on the first call and kept until the program ends, so the returned reference and
    // pointers to its entries stay valid.
    static const std::vector<ResultQuantity> results = {
        noted(FieldResult("txtmmvp", "Масса mвп", "mвп", "кг/м²", 3), "m_вп"),
        noted(FieldResult("txtmmsk", "Масса mшк", "mшк", "кг/м²", 3), "m_шк"),
        noted(FieldResult("txtmPs", "Сила Ps", "Ps", "МПа", 3), "P_s"),
        noted(FieldResult("txtmCB", "Поправка Брикса ЦБ", "ЦБ", "дм³", 3), "Ц_Б"),
    };
    return results;
}

const std::vector<ResultQuantity>& TsumResultQuantities()
{
    static const std::vector<ResultQuantity> results = {
        noted(FieldResult("txtmTsr", "Средняя тангенциальная сила Tср", "Tср", "МПа", 3), "T_ср"),
        noted(FieldResult("txtmNe", "Расчетная мощность Nе", "Nе", "кВт", 1), "N_е"),
        noted(FieldResult("txtmDelNe", "Отклонение Nе от Nен  (ΔNe)", "ΔNe", "%", 1), "ΔN_e"),
        noted(FieldResult("txtmAizb", "Избыточная работа Aизб", "Aизб", "Н·м", 1), "A_изб"),
        noted(FieldResult("txtmIo", "Момент инерции Iо", "Iо", "кг·м²", 3), "I_о"),
        noted(FieldResult("txtmIm", "Момент инерции маховика Iм", "Iм", "кг·м²", 3), "I_м"),
        noted(FieldResult("txtmDm", "Диаметр маховика Dм", "Dм", "м", 3), "D_м"),
        noted(FieldResult("txtmmm", "Масса маховика mм", "mм", "кг", 1), "m_м"),
    };
    return results;
}
