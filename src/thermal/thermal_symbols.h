// The thermal calculation's results as its note writes them: the report's
// name, the window's symbol, the quantity in words, the unit and the
// decimals the window shows.
#pragma once

#include "shell/formula_data.h"

namespace thermal_symbols {

constexpr Quantity kTk{"Tk", "T_к", "Температура заряда после компрессора", "К", Shown::fixed(1)};
constexpr Quantity kYg{"Yg", "γ_г", "Коэффициент остаточных газов", "", Shown::fixed(3)};
constexpr Quantity kTa{"Ta", "T_a", "Температура в конце впуска", "К", Shown::fixed(1)};
constexpr Quantity kRo0{"Ro0", "ρ_0", "Плотность заряда на впуске", "кг/м³", Shown::fixed(3)};
constexpr Quantity kRoK{"Ro0", "ρ_к", "Плотность заряда после компрессора", "кг/м³", Shown::fixed(3)};
constexpr Quantity kdPa{"dPa", "ΔP_a", "Потери давления на впуске", "МПа", Shown::fixed(3)};
constexpr Quantity kPa{"Pa", "P_a", "Давление в конце впуска", "МПа", Shown::fixed(3)};
constexpr Quantity kN{"n", "n_н", "Частота вращения коленчатого вала", "мин-¹", Shown::fixed(1)};
constexpr Quantity kn1{"n1", "n_1", "Средний показатель политропы сжатия", "", Shown::fixed(3)};
constexpr Quantity kPc{"Pc", "P_c", "Давление в конце сжатия", "МПа", Shown::fixed(3)};
constexpr Quantity kTc{"Tc", "T_c", "Температура в конце сжатия", "К", Shown::fixed(1)};
constexpr Quantity kll0{"ll0", "l_o", "Теоретически необходимое количество воздуха по массе", "кг/кг", Shown::fixed(3)};
constexpr Quantity kL0{"L0", "L_o", "Теоретически необходимое количество воздуха в киломолях", "кмоль/кг",
                       Shown::fixed(3)};
constexpr Quantity kMa{"Ma", "M_a", "Количество свежего заряда", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMg{"Mg", "M_г", "Количество остаточных газов", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMc{"Mc", "M_c", "Количество рабочей смеси", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kM{"M", "M", "Количество продуктов сгорания", "кмоль/кг", Shown::fixed(3)};
constexpr Quantity kMz{"Mz", "M_z", "Количество продуктов сгорания с остаточными газами", "кмоль/кг",
                       Shown::fixed(3)};
constexpr Quantity kMu{"mu", "μ", "Действительный коэффициент молекулярного изменения", "", Shown::fixed(3)};
constexpr Quantity kCvc{"Cvc", "C_vc", "Средняя мольная теплоемкость заряда в конце сжатия", "кДж/(кмоль·К)",
                        Shown::fixed(3)};
constexpr Quantity kBz{"Bz", "B", "Коэффициент B уравнения сгорания", "", Shown::rounded(2)};
constexpr Quantity kAz{"Az", "A", "Коэффициент A уравнения сгорания", "", Shown::rounded(6)};
constexpr Quantity kdHu{"dHu", "ΔH_u", "Потеря теплоты от неполного сгорания", "кДж/кг", Shown::fixed(1)};
constexpr Quantity kCz{"Cz", "C", "Коэффициент C уравнения сгорания", "", Shown::rounded(1)};
constexpr Quantity kTz{"Tz", "T_z", "Максимальная температура сгорания", "К", Shown::fixed(1)};
constexpr Quantity kCvz{"Cpvz", "C_vz", "Средняя мольная теплоемкость продуктов сгорания при Tz", "кДж/(кмоль·К)",
                        Shown::fixed(3)};
constexpr Quantity kCpz{"Cpvz", "C_pz", "Средняя мольная теплоемкость продуктов сгорания при Tz", "кДж/(кмоль·К)",
                        Shown::fixed(3)};
constexpr Quantity kPz{"Pz", "P_z", "Максимальное давление сгорания", "МПа", Shown::fixed(3)};
constexpr Quantity kRo{"roMot", "ρ", "Степень предварительного расширения", "", Shown::fixed(3)};
constexpr Quantity kDel{"Del", "δ", "Степень последующего расширения", "", Shown::fixed(3)};
constexpr Quantity kPb{"Pb", "P_b", "Давление в конце расширения", "МПа", Shown::fixed(3)};
constexpr Quantity kTb{"Tb", "T_b", "Температура в конце расширения", "К", Shown::fixed(1)};
constexpr Quantity kTgs{"Tgs", "T'_г", "Проверка: температура остаточных газов по расчету", "К", Shown::fixed(1)};
constexpr Quantity kdTgs{"dTgs", "ΔT_г", "Проверка: отклонение от принятой температуры остаточных газов", "%", Shown::fixed(1)};
constexpr Quantity kPhi{"Phi", "P'_i", "Теоретическое среднее индикаторное давление", "МПа", Shown::fixed(3)};
constexpr Quantity kPm{"Pm", "P_м", "Среднее давление механических потерь", "МПа", Shown::fixed(3)};
constexpr Quantity kPii{"Pii", "P_i", "Среднее индикаторное давление", "МПа", Shown::fixed(3)};
constexpr Quantity kPe{"Pe", "P_e", "Среднее эффективное давление", "МПа", Shown::fixed(3)};
constexpr Quantity kKPDm{"KPDm", "η_м", "Механический КПД", "", Shown::fixed(3)};
constexpr Quantity kKPDi{"KPDi", "η_i", "Индикаторный КПД", "", Shown::fixed(3)};
constexpr Quantity kKPDe{"KPDe", "η_e", "Эффективный КПД", "", Shown::fixed(3)};
constexpr Quantity kgi{"gi", "g_i", "Удельный индикаторный расход топлива", "г/кВт·ч", Shown::fixed(1)};
constexpr Quantity kge{"geMot", "g_e", "Удельный эффективный расход топлива", "г/кВт·ч", Shown::fixed(0)};
constexpr Quantity kGt{"GtMot", "G_т", "Часовой расход топлива", "кг/ч", Shown::fixed(2)};
constexpr Quantity kVh{"Vh", "V_h", "Рабочий объем цилиндра", "дм³", Shown::fixed(3)};
constexpr Quantity kVl{"Vl", "V_л", "Литраж двигателя", "дм³", Shown::fixed(3)};
constexpr Quantity kVc{"Vc", "V_c", "Объем камеры сжатия", "дм³", Shown::fixed(3)};
constexpr Quantity kNl{"Nl", "N_л", "Литровая мощность", "кВт/л", Shown::fixed(1)};
constexpr Quantity kD{"D", "D", "Диаметр цилиндра", "дм", Shown::fixed(3)};
constexpr Quantity kS{"S", "S", "Ход поршня", "дм", Shown::fixed(3)};
constexpr Quantity kR{"R", "R", "Радиус кривошипа", "дм", Shown::fixed(3)};
constexpr Quantity kL{"L", "L", "Длина шатуна", "дм", Shown::fixed(3)};

} // namespace thermal_symbols
