// The engine dynamics' values as their notes name them: a table's cell by
// its grid, column and row as the report prints it ("sgPoint.V.9"), a
// column worked through for one row by its grid and column
// ("sgTZ.T"), a value no window shows by its state name.
#pragma once

#include "shell/formula_data.h"

namespace dynamics_symbols {

constexpr Shown kTable = Shown::rounded(3); // the tables' cells and fields
constexpr Shown kAngle = Shown::fixed(0);

// The thermal calculation's results the diagram starts from.
constexpr Quantity Vc{"Vc", "V_c", "Объем камеры сжатия", "дм³", kTable};
constexpr Quantity Vh{"Vh", "V_h", "Рабочий объем цилиндра", "дм³", kTable};
constexpr Quantity Va{"Va", "V_a", "Полный объем цилиндра", "дм³", kTable};
constexpr Quantity Vz{"Vz", "V_z", "Объем в конце видимого сгорания", "дм³", kTable};
constexpr Quantity Pa{"Pa", "P_a", "Давление в конце впуска", "МПа", kTable};
constexpr Quantity Pc{"Pc", "P_c", "Давление в конце сжатия", "МПа", kTable};
constexpr Quantity Pz{"Pz", "P_z", "Максимальное давление сгорания", "МПа", kTable};
constexpr Quantity Pb{"Pb", "P_b", "Давление в конце расширения", "МПа", kTable};
constexpr Quantity Pg{"Pg", "P_r", "Давление остаточных газов", "МПа", kTable};
constexpr Quantity n1{"n1", "n_1", "Показатель политропы сжатия", "", Shown::rounded(4)};
constexpr Quantity n2{"n2", "n_2", "Показатель политропы расширения", "", Shown::rounded(4)};
constexpr Quantity lam{"lam", "λ", "Отношение радиуса кривошипа к длине шатуна", "", Shown::rounded(4)};
constexpr Quantity Rm{"Rm", "R", "Радиус кривошипа", "м", Shown::rounded(5)};

// The characteristic points (the table's rows).
constexpr Quantity FiB1{"sgPoint.φ.9", "φ_b′", "Угол точки b′ (открытие выпускного клапана), º", "", kAngle};
constexpr Quantity Vb1{"sgPoint.V.9", "V_b′", "Объем в точке b′", "дм³", kTable};
constexpr Quantity Vc1{"sgPoint.V.6", "V_c′", "Объем в точке c′ (начало подачи искры или топлива)", "дм³", kTable};
constexpr Quantity Pzd{"sgPoint.P.8", "P_zд", "Действительное максимальное давление сгорания", "МПа", kTable};
constexpr Quantity Vzd{"sgPoint.V.8", "V_zд", "Объем в точке zд", "дм³", kTable};
constexpr Quantity Pz2{"sgPoint.P.14", "P_z″", "Давление в точке z″", "МПа", kTable};
constexpr Quantity Vz2{"sgPoint.V.14", "V_z″", "Объем в точке z″", "дм³", kTable};
constexpr Quantity Pb1{"sgPoint.P.9", "P_b′", "Давление в точке b′", "МПа", kTable};
constexpr Quantity Pc1{"sgPoint.P.6", "P_c′", "Давление в точке c′", "МПа", kTable};
constexpr Quantity Pc2{"sgPoint.P.7", "P_c″", "Давление в точке c″ (отрыв линии сгорания)", "МПа", kTable};
constexpr Quantity Pb2{"sgPoint.P.10", "P_b″", "Давление в точке b″", "МПа", kTable};
constexpr Quantity Vr1{"sgPoint.V.11", "V_r′", "Объем в точке r′ (закрытие выпускного клапана)", "дм³", kTable};
constexpr Quantity Va1{"sgPoint.V.12", "V_a′", "Объем в точке a′", "дм³", kTable};
// The rod's angle at a crank angle (the degrees shown with the number).
constexpr Quantity Beta{"BetaFi", "β", "Угол отклонения шатуна", "", Shown::degrees(2)};

// The polytropes, worked through for their first intermediate point.
constexpr Quantity Pcxz{"sgPoli.Pcx.2", "P_cxz", "Давление политропы сжатия при объеме Vz", "МПа", kTable};
constexpr Quantity PoliStep{"e", "ΔV", "Шаг объема между точками политроп", "дм³", Shown::rounded(4)};
constexpr Quantity Vx{"sgPoli.Vx", "V_x", "Объем промежуточной точки", "дм³", kTable};
constexpr Quantity Pcx{"sgPoli.Pcx", "P_cx", "Давление на политропе сжатия", "МПа", kTable};
constexpr Quantity Pzx{"sgPoli.Pzx", "P_zx", "Давление на политропе расширения", "МПа", kTable};

// Masses and inertia.
constexpr Quantity omega{"omega", "ω", "Угловая скорость коленчатого вала", "рад/с", Shown::rounded(2)};
constexpr Quantity mmp{"mmp", "m_п", "Масса поршневой группы на единицу площади поршня", "кг/м²", kTable};
constexpr Quantity mms{"mms", "m_ш", "Масса шатуна на единицу площади поршня", "кг/м²", kTable};
constexpr Quantity Pj0{"Pj0", "P_j0", "Наибольшая удельная сила инерции поступательных масс", "МПа", Shown::rounded(4)};
constexpr Quantity PjFactor{"sgPj.cosφ+λcos2φ", "k_φ", "Множитель cos φ + λ·cos 2φ", "", kTable};
constexpr Quantity PjRow{"sgPj.Pj", "P_j", "Удельная сила инерции поступательных масс", "МПа", kTable};

// The forces at one crank angle.
constexpr Quantity PgAt{"PgFi", "P_г", "Давление газов по индикаторной диаграмме", "МПа", kTable};
constexpr Quantity dPg{"dPgFi", "ΔP_г", "Избыточное давление газов", "МПа", kTable};
constexpr Quantity PjAt{"PjFi", "P_j", "Удельная сила инерции поступательных масс", "МПа", kTable};
constexpr Quantity Psum{"sgTZ.PΣ", "P_Σ", "Суммарная удельная сила на поршень", "МПа", kTable};
constexpr Quantity TFactor{"sgTZ.sin(φ+β)/cosβ", "k_T", "Множитель sin(φ + β)/cos β", "", kTable};
constexpr Quantity T{"sgTZ.T", "T", "Удельная тангенциальная сила", "МПа", kTable};
constexpr Quantity ZFactor{"sgTZ.cos(φ+β)/cosβ", "k_Z", "Множитель cos(φ + β)/cos β", "", kTable};
constexpr Quantity Z{"sgTZ.Z", "Z", "Удельная нормальная сила", "МПа", kTable};
constexpr Quantity Z1{"sgTZ.Z1", "Z_1", "Радиальная сила на шатунной шейке с силой Ps", "МПа", kTable};

} // namespace dynamics_symbols
