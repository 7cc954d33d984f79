#include "thermal/thermal_results.h"

#include "thermal/thermal_view.h"

#include <cstring>

namespace {

struct Caption {
    const char* name;
    const char* caption; // the window's label without its unit
    const char* unit;
    const char* meaning;
};

const Caption kCaptions[] = {
    {"Tk", "Tк", "К", "Температура перед впускными клапанами"},
    {"Yg", "γг", "", "Коэффициент остаточных газов"},
    {"Ta", "Ta", "К", "Температура в конце впуска"},
    {"Ro0", "ρ0", "кг/м³", "Плотность заряда на впуске"},
    {"dPa", "ΔPa", "МПа", "Потери давления на впуске"},
    {"Pa", "Pa", "МПа", "Давление в конце впуска"},
    {"n1", "n1", "", "Средний показатель политропы сжатия"},
    {"Pc", "Pc", "МПа", "Давление в конце сжатия"},
    {"Tc", "Tc", "К", "Температура в конце сжатия"},
    {"ll0", "lo", "кг/кг", "Теоретически необходимая масса воздуха на 1 кг топлива"},
    {"L0", "Lo", "кмоль/кг", "Теоретически необходимое количество воздуха"},
    {"Ma", "Ma", "кмоль/кг", "Количество свежего заряда"},
    {"Mg", "Mг", "кмоль/кг", "Количество остаточных газов"},
    {"Mc", "Mc", "кмоль/кг", "Количество рабочей смеси"},
    {"M", "M", "кмоль/кг", "Количество продуктов сгорания"},
    {"Mz", "Mz", "кмоль/кг", "Количество продуктов сгорания с остаточными газами"},
    {"mu", "μ", "", "Действительный коэффициент молекулярного изменения"},
    {"Cvc", "Cvc", "", "Средняя мольная теплоемкость заряда в конце сжатия"},
    {"Tz", "Tz", "К", "Максимальная температура сгорания"},
    {"Cpvz", "Cvz", "", "Средняя мольная теплоемкость продуктов сгорания при Tz"},
    {"Pz", "Pz", "МПа", "Максимальное давление сгорания"},
    {"roMot", "ρ", "", "Степень предварительного расширения"},
    {"Del", "δ", "", "Степень последующего расширения"},
    {"Pb", "Pb", "МПа", "Давление в конце расширения"},
    {"Tb", "Tb", "К", "Температура в конце расширения"},
    {"Phi", "P'i", "МПа", "Теоретическое среднее индикаторное давление"},
    {"Pii", "Pi", "МПа", "Среднее индикаторное давление"},
    {"Pm", "Pм", "МПа", "Среднее давление механических потерь"},
    {"Pe", "Pe", "МПа", "Среднее эффективное давление"},
    {"KPDm", "ηм", "", "Механический КПД"},
    {"KPDi", "ηi", "", "Индикаторный КПД"},
    {"KPDe", "ηe", "", "Эффективный КПД"},
    {"gi", "gi", "г/кВт·ч", "Удельный индикаторный расход топлива"},
    {"geMot", "ge", "г/кВт·ч", "Удельный эффективный расход топлива"},
    {"GtMot", "Gт", "кг/ч", "Часовой расход топлива"},
    {"Vh", "Vh", "дм³", "Рабочий объем цилиндра"},
    {"Vc", "Vc", "дм³", "Объем камеры сжатия"},
    {"Vl", "Vл", "дм³", "Литраж двигателя"},
    {"Nl", "Nл", "кВт/л", "Литровая мощность"},
    {"D", "D", "дм", "Диаметр цилиндра"},
    {"R", "R", "дм", "Радиус кривошипа"},
    {"L", "L", "дм", "Длина шатуна"},
    {"Tgs", "Проверка температуры Tг :     T`г", "К", ""},
    {"dTgs", "ΔTг", "%", "Отклонение пересчитанной температуры остаточных газов от Tг"},
};

// The kinds whose typical ranges differ, each with the switches that pick
// it and the symbol of the pressure ahead of the intake valves.
struct KindCase {
    ReportCondition when;
    ThermalSwitches switches;
    const char* intake;
};

const KindCase kKinds[] = {
    {{}, {false, false, false, 0, 0}, "Po"},
    {{{"nadduv", "1"}}, {false, true, false, 0, 0}, "Pк"},
    {{{"motor", "diesel"}}, {true, false, false, 0, 0}, "Po"},
    {{{"motor", "diesel"}, {"nadduv", "1"}}, {true, true, false, 0, 0}, "Pк"},
};

bool same(const UsualRange& a, const UsualRange& b)
{
    return a.min == b.min && a.max == b.max && a.factor == b.factor;
}

// One range per kind that differs from the one before it that holds.
std::vector<UsualRange> typicalRanges(const ThermalResultRow& row)
{
    std::vector<UsualRange> ranges;
    const bool ofIntake = std::strcmp(row.name, "Pa") == 0;
    for (const KindCase& k : kKinds) {
        Range r;
        if (!TypicalRange(row, TipMotor(k.switches), 1.0, r))
            continue;
        const UsualRange range{k.when, r.min, r.max, ofIntake ? 2 : row.rangeDecimals < 0 ? row.decimals : row.rangeDecimals,
                                 ofIntake ? k.intake : ""};
        if (ranges.empty() || !same(ranges.back(), range))
            ranges.push_back(range);
    }
    return ranges;
}

} // namespace

const std::vector<ResultQuantity>& ThermalResultQuantities()
{
    static const std::vector<ResultQuantity> results = [] {
        std::vector<ResultQuantity> list;
        for (const ThermalResultRow& row : ThermalResultRows()) {
            for (const Caption& c : kCaptions)
                if (*row.field && std::strcmp(c.name, row.name) == 0) {
                    ResultQuantity q = GridResult(row.name, c.caption, c.caption, c.unit, row.decimals);
                    q.field = row.field;
                    q.meaning = c.meaning;
                    q.typical = typicalRanges(row);
                    list.push_back(q);
                }
        }
        return list;
    }();
    return results;
}
