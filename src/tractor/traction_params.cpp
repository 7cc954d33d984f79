/*
 * Sizes a tractor in two calculations over one SharedState, with refusal checks that can run ahead
 * of them. CalcNe goes from the nominal pull through overload coefficient and mass to engine
 * power. CalcKol goes from the traction range through the speed range to a geometric row of gear
 * ratios, then continues that row to the transport gears. Both work in local variables, format the
 * page texts, check numbers and texts together, and touch the state only after nothing was
 * refused. The limits come from one table of ranges, so the page checks and the calculations
 * agree.
 */
#include "tractor/traction_params.h"

#include "dynamics/engine_task.h"
#include "shell/formula.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "shell/units.h"
#include "speed/speed_model.h"
#include "speed/tyre_data.h"
#include "tractor/tractor_results.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tractor {

namespace {

std::string field(int decimals, double value)
{
    return " " + RoundToStr(decimals, value);
}

// What CalcNe divides by or takes as physically positive, each with its input.
PageRefusal neInputRefusal(const SharedState& st)
{
    // The references and pointers taken here stay valid because the ranges live in a
    // function-local static. Checks run in order and the first refusal wins, so its focus names a
    // single input.
    const TractionRanges& r = TractionInputRanges();
    const int m = st.Measure == 1;
    if (PageRefusal refusal = FirstRangeRefusal(
            {{"Pn1", &r.Pn1, st.Pn1}, {"vn1", &r.vn1[m], st.vn1}, {"f", &r.f, st.f}, {"fi", &r.fi, st.fi},
             {"lamk", &r.lamk, st.lamk}});
        !refusal.message.empty())
        return refusal;
    // CalcNe divides by φ·λк - f to get the mass, so equality is refused too. Written as a negated
    // comparison, the test also catches NaN.
    if (!(st.fi * st.lamk > st.f))
        return {"Произведение φ·λк должно быть больше коэффициента\nсопротивления качению f!", "fi"};
    if (PageRefusal refusal = FirstRangeRefusal({{"KPDtr", &r.KPDtr, st.KPDtr}, {"Xe", &r.Xe, st.Xe}});
        !refusal.message.empty())
        return refusal;
    // Here KPDb need only be positive, since it stands in a denominator; the narrower range from
    // 0.5 to 0.999 is applied by TaskRefusal.
    if (!(st.KPDb > 0))
        return {"КПД буксования ηб должен быть больше нуля!", "KPDb"};
    return {};
}

} // namespace

// The table is built once, on the first call, and then shared. For vtrv and vn1, index 0 holds the
// km/h limits and index 1 the m/s limits, so callers must derive the index from Measure.
const TractionRanges& TractionInputRanges()
{
    static const TractionRanges ranges = [] {
        // The lower bounds of the gear counts carry weight in CalcKol: z starts at 2 because the
        // progression divides by z - 1, and zt at 1 because the highest transport gear is stored
        // at index zt - 1.
        TractionRanges r;
        // Every gear is a row of the tables and a curve of the graph.
        r.z = Between(2, 30, "Неверно введено число основных передач!");
        r.z.refusalAboveMax = "Число основных передач не может быть больше 30!";
        r.zt = Between(1, 30, "Неверно введено число транспортных передач!");
        r.zt.refusalAboveMax = "Число транспортных передач не может быть больше 30!";
        r.vtrv[0] = AboveUpTo(0, 100, "Скорость движения на высшей транспортной передаче Vтрв должна быть "
                                      "больше нуля и не больше 100 км/ч!");
        r.vtrv[1] = AboveUpTo(0, 50, "Скорость движения на высшей транспортной передаче Vтрв должна быть "
                                     "больше нуля и не больше 50 м/с!");
        r.KPDb = Between(0.5, 0.999, "Неверно введен КПД буксования ηб!\nηб = 1 - δдоп");
        r.Pn1 = AboveUpTo(0, 1000, "Номинальная сила тяги Pн1 должна быть больше нуля и не больше 1000 кН!");
        r.vn1[0] = AboveUpTo(0, 100, "Рабочая скорость движения Vн1 должна быть больше нуля и не больше 100 км/ч!");
        r.vn1[1] = AboveUpTo(0, 50, "Рабочая скорость движения Vн1 должна быть больше нуля и не больше 50 м/с!");
        // Zero is allowed: without rolling resistance the overload coefficient in CalcNe simply
        // becomes Kм/χэ.
        r.f = Between(0, 1, "Коэффициент сопротивления качению f должен быть не меньше нуля и не больше 1!");
        r.fi = AboveUpTo(0, 2, "Коэффициент сцепления φ должен быть больше нуля и не больше 2!");
        r.lamk = AboveUpTo(0, 2, "Коэффициент нагрузки ведущих колес λк должен быть больше нуля и не больше 2!");
        r.KPDtr = AboveUpTo(0, 1, "КПД трансмиссии ηтр должен быть больше нуля и не больше 1!");
        r.Xe = AboveUpTo(0, 1, "Коэффициент эксплуатационной загрузки χэ должен быть больше нуля и не больше 1!");
        r.Pnp = AboveUpTo(0, 1000, "Сила тяги предыдущего тягового класса P'крн должна быть больше нуля "
                                   "и не больше 1000 кН!");
        r.EpsTag = AboveUpTo(0, 10, "Коэффициент расширения тягового диапазона εр должен быть больше нуля "
                                    "и не больше 10!");
        r.lgus = AboveUpTo(0, 500, "Шаг звена lзв должен быть больше нуля и не больше 500 мм!");
        r.zgus = AboveUpTo(0, 60, "Число зубьев zа должно быть больше нуля и не больше 60!");
        return r;
    }();
    return ranges;
}

// Runs from gear counts through engine data and speeds to the inputs of CalcNe, returning at the
// first refusal. The last call shares its check with CalcNe, so a task passed here is not refused
// there for a single input's range.
PageRefusal TaskRefusal(const SharedState& st)
{
    const TractionRanges& r = TractionInputRanges();
    if (PageRefusal refusal = FirstRangeRefusal({{"z", &r.z, double(st.z)}, {"zt", &r.zt, double(st.zt)}});
        !refusal.message.empty())
        return refusal;
    if (PageRefusal refusal = EngineTaskRefusal(st); !refusal.message.empty())
        return refusal;
    const SkorRanges& skor = SkorInputRanges();
    const int m = st.Measure == 1;
    if (PageRefusal refusal = FirstRangeRefusal({{"nn", &skor.nn[m], st.nn}}); !refusal.message.empty())
        return refusal;
    if (!st.bCalcMotor) // with it gен comes from the thermal calculation
        if (PageRefusal refusal = FirstRangeRefusal({{"gen", &skor.gen, st.gen}}); !refusal.message.empty())
            return refusal;
    if (PageRefusal refusal = FirstRangeRefusal({{"vtrv", &r.vtrv[m], st.vtrv}, {"KPDb", &r.KPDb, st.KPDb}});
        !refusal.message.empty())
        return refusal;
    return neInputRefusal(st);
}

PageRefusal DataRefusal(const SharedState& st, int DelTagItem)
{
    if (PageRefusal refusal = SkorDataRefusal(st); !refusal.message.empty())
        return refusal;
    const TractionRanges& r = TractionInputRanges();
    // Pnp and EpsTag enter the calculation only when the traction range is computed, so with the
    // fixed range of 2 their contents must not block the page.
    if (DelTagItem == 0)
        if (PageRefusal refusal = FirstRangeRefusal({{"Pnp", &r.Pnp, st.Pnp}, {"EpsTag", &r.EpsTag, st.EpsTag}});
            !refusal.message.empty())
            return refusal;
    if (st.Trac == 0)
        return TyreRefusal(st);
    return FirstRangeRefusal({{"lgus", &r.lgus, st.lgus}, {"zgus", &r.zgus, st.zgus}});
}

// Chains three results, each feeding the next: Xp, then mt, then Nen. On a refusal the state keeps
// its former values and the returned texts are empty.
NeOutcome CalcNe(SharedState& st, Note note)
{
    NeOutcome out;
    if (const PageRefusal refusal = neInputRefusal(st); !refusal.message.empty()) {
        out.refusal = refusal.message;
        out.focus = refusal.focus;
        return out;
    }
    const double Km = EngineCoefficientsOf(st.MotorType).Km;
    const double grip = st.fi * st.lamk;
    // Valid single inputs can still make this zero or negative. With φ·λк = 0.1, f = 0.09, χэ =
    // 0.4 and Kм = 1.15 it is 0.04 - 0.0675 = -0.0275, which would give a negative overload
    // coefficient.
    const double denominator = grip * st.Xe - st.f * (Km - st.Xe);
    if (!(denominator > 0)) {
        out.refusal = "Коэффициент перегрузки по тяге χп не определен:\n"
                      "знаменатель φ·λк·χэ - f·(Kм - χэ) не больше нуля!";
        out.focus = "Xe";
        return out;
    }
    const TractionSymbols& q = TractionNoteSymbols(st.Measure);
    TypedTexts typed(note);
    // XpV and mtV stand for these variables in later formulas, so Xp must be assigned before the
    // step for mt, and mt before the step for Nen.
    double Xp = 0, mt = 0;
    const Var Pn1("P_н1", st.Pn1, typed(st.Pn1)), vn1("V_н1", st.vn1, typed(st.vn1)), f("f", st.f, typed(st.f)),
        fi("φ", st.fi, typed(st.fi)), lamk("λ_к", st.lamk, typed(st.lamk)), Xe("χ_э", st.Xe, typed(st.Xe)),
        KPDtr("η_тр", st.KPDtr, typed(st.KPDtr)), KPDb("η_б", st.KPDb, typed(st.KPDb)), KmV(q.Km, Km),
        XpV(q.Xp, Xp), mtV(q.mt, mt);
    if (note.on())
        note.branch(EngineKindText(st.MotorType) + ": коэффициент приспособляемости по таблице типов двигателей");
    note.step(q.Km, Num(Km));
    // Example with φ·λк = 0.7, f = 0.08, Kм = 1.15, χэ = 0.85: 0.62·1.15 / (0.595 - 0.024) =
    // 1.249. For Pn1 = 14 kN the next step then gives a mass of 14·1.249·1000 / (0.62·9.81), about
    // 2874 kg.
    Xp = note.step(q.Xp, (fi * lamk - f) * KmV / (fi * lamk * Xe - f * (KmV - Xe)));
    mt = note.step(q.mt, Pn1 * XpV * 1000 / ((fi * lamk - f) * 9.81));
    const double Nen = note.step(q.Nen, (Pn1 * 1000 + 9.81 * f * mtV) * vn1 /
                                            (Num(KN[st.Measure]) * 1000 * KPDtr * KPDb * Xe));
    NeTexts& t = out.texts;
    t.txtKm = field(2, Km);
    t.txtXp = field(3, Xp);
    t.txtmt = field(0, mt);
    t.txtNen = field(1, Nen);
    t.E_Nen = RoundToStr(1, Nen);
    ShownCheck shown;
    shown.value("χп", Xp).value("mэ", mt).value("Nен", Nen);
    std::string refusal = shown.refusal();
    // Tested before the formatted fields, so that a power outside the range of the speed
    // characteristic is reported with the inputs that drive it.
    if (refusal.empty() && !RangeRefusal(SkorInputRanges().Nen, Nen).empty())
        refusal = "Номинальная мощность двигателя Nен =" + t.txtNen
                  + " кВт получается вне пределов от 0 до 10000 кВт:\nпроверьте Pн1, Vн1, f, ηтр, ηб и χэ!";
    if (refusal.empty())
        refusal = shown.field("χп", t.txtXp).field("mэ", t.txtmt).field("Nен", t.txtNen).refusal();
    if (!refusal.empty()) {
        out.refusal = refusal;
        out.focus = "Pn1";
        out.texts = {};
        return out;
    }
    st.Xp = Xp;
    st.mt = mt;
    st.Nen = Nen;
    return out;
}

const char* TransSpeedHeader(int Measure)
{
    return Measure == 1 ? "v, м/с" : "v, км/ч";
}

namespace {

// qт: no value of the window, only of the note.
constexpr Quantity kTransportStep{"qzt", "q_т", "Знаменатель прогрессии транспортных передач", "", Shown::rounded(3)};

// Guards what CalcKol divides by or uses as a size. The gear counts are checked first because they
// become vector lengths and indexes; the positive tests also turn away NaN. Pnp matters only when
// it is the divisor of the traction range.
std::string checkKol(const SharedState& st, int DelTagItem)
{
    const TractionRanges& r = TractionInputRanges();
    for (const auto& [range, value] : {std::pair{&r.z, st.z}, {&r.zt, st.zt}})
        if (std::string refusal = RangeRefusal(*range, value); !refusal.empty())
            return refusal;
    if (!(st.nn > 0) || !(st.vn1 > 0) || !(st.vtrv > 0) || !(st.KPDb > 0) || !(st.Xe > 0))
        return "Не выполнен расчет по данным задания!";
    return DelTagItem == 0 ? RangeRefusal(r.Pnp, st.Pnp) : std::string();
}

} // namespace

// Main gears are built upwards from the first, transport gears downwards from the highest, whose
// speed is given. Both rows rest on the same product of speed and ratio, which is constant for a
// given engine speed and wheel radius.
KolOutcome CalcKol(SharedState& st, int DelTagItem, Note note)
{
    KolOutcome out;
    const std::string radiusInput = st.Trac == 0 ? "lamkol" : "lgus";
    auto refuse = [&out](const std::string& message, const std::string& focus) {
        out.refusal = message;
        out.focus = focus;
        out.texts = {};
        return out;
    };
    if (std::string refusal = checkKol(st, DelTagItem); !refusal.empty())
        return refuse(refusal, DelTagItem == 0 ? "Pnp" : "");
    const double kv = Kv[st.Measure];
    const TractionSymbols& q = TractionNoteSymbols(st.Measure);
    TypedTexts typed(note);
    // The initial 2 is the value used when DelTagItem is not 0; the other branch overwrites it.
    double DelTag = 2.0, DelOsn = 0, qz = 0, rk = 0;
    const double zCount = st.z, ztCount = st.zt;
    const Var Pn1("P_н1", st.Pn1, typed(st.Pn1)), Pnp("P'_крн", st.Pnp, typed(st.Pnp)),
        EpsTag("ε_р", st.EpsTag, typed(st.EpsTag)), Xe("χ_э", st.Xe, typed(st.Xe)),
        z("z", zCount, typed(zCount)), DelTagV(q.DelTag, DelTag), DelOsnV(q.DelOsn, DelOsn);
    if (DelTagItem == 0) {
        note.branch("Тяговый диапазон рассчитывается по силе тяги предыдущего тягового класса");
        DelTag = note.step(q.DelTag, EpsTag * Pn1 / Pnp);
    } else {
        note.branch("Тяговый диапазон принят равным 2");
        note.step(q.DelTag, Num(DelTag));
    }
    // With the fixed range of 2, χэ has to exceed 0.5, since 2·0.5 = 1 is already refused below.
    DelOsn = note.step(q.DelOsn, DelTagV * Xe);
    // The main gears go up from the first one by this range: at 1 or below
    // a higher gear would be no faster than a lower one.
    if (!(DelOsn > 1) || !std::isfinite(DelOsn))
        return refuse("Скоростной диапазон δосн = δт·χэ должен быть больше 1:\n"
                      "проверьте P'крн, коэффициент расширения тягового диапазона εр и χэ!",
                      DelTagItem == 0 ? "EpsTag" : "Xe");
    // This is the (z - 1)-th root, because z gears have z - 1 steps between them. For δосн = 1.653
    // and z = 6 it is about 1.106, and five such steps bring the top main gear to 1.653 times the
    // first gear's speed.
    qz = note.step(q.qz, Exp(Ln(DelOsnV) / (z - 1)));
    if (st.Trac == 0) {
        note.branch("Колесный трактор: радиус ведущего колеса по размерам шины");
        rk = WheelRadius(st, note, q.rk);
    } else {
        note.branch("Гусеничный трактор: радиус начальной окружности ведущей звездочки");
        const Var lgus("l_зв", st.lgus, typed(st.lgus)), zgus("z_а", st.zgus, typed(st.zgus));
        // Pitch times teeth is the circumference in millimetres; dividing by 2·π·1000 gives
        // metres. A pitch of 170 mm with 13 teeth gives 0.352 m.
        rk = note.step(q.rno, lgus * zgus / FormulaConst{6283.185307179586, "2·π·1000"});
    }
    if (!(rk > 0) || !std::isfinite(rk))
        return refuse(st.Trac == 0 ? "Радиус колеса rк должен быть больше нуля:\nпроверьте размеры шины!"
                                   : "Радиус начальной окружности rно должен быть больше нуля:\n"
                                     "проверьте шаг звена и число зубьев!",
                      radiusInput);
    std::vector<double> iz(st.z), v(st.z), izt(st.zt), vt(st.zt);
    // With a single transport gear there is no progression to compute, so the value already in the
    // state is carried through and written back unchanged.
    double qzt = st.qzt;
    RowQuantities gear(note);
    const Var vn1("V_н1", st.vn1, typed(st.vn1)), KPDb("η_б", st.KPDb, typed(st.KPDb)),
        vtrv("V_трв", st.vtrv, typed(st.vtrv)), zt("z_т", ztCount, typed(ztCount)),
        nn(st.Measure == 1 ? "ω_н" : "n_н", st.nn, typed(st.nn)), rkV(st.Trac == 0 ? q.rk : q.rno, rk),
        v1(q.v1, v[0]), qzV(q.qz, qz), qztV(kTransportStep, qzt);
    // Speed × ratio of every gear: Kv·nн·rк.
    const auto wheel = Num(kv) * nn * rkV;
    // The working speed includes slip, so dividing by the slip efficiency gives the speed without
    // it: 9 km/h at 0.9 becomes 10 km/h. The speeds of the other gears are likewise without slip.
    v[0] = note.step(q.v1, vn1 / KPDb);
    iz[0] = note.step(q.iz1, wheel / v1);
    const Note second = note.table("Вторая основная передача", "Передаточные числа и скорости");
    // Within a pass the ratio has to be stored before the speed is computed from it, and each pass
    // needs the ratio of the gear before. Only the second gear is worked through in the note.
    for (int k = 1; k < st.z; ++k) {
        const Note at = second.only(k == 1);
        const Var before(gear(q.iz, k), iz[k - 1]), ratio(gear(q.iz, k + 1), iz[k]);
        iz[k] = at.step(gear(q.iz, k + 1), before / qzV);
        v[k] = at.step(gear(q.v, k + 1), wheel / ratio);
    }
    const int top = st.z + st.zt; // the highest transport gear's row
    izt[st.zt - 1] = note.step(gear(q.iz, top), wheel / vtrv);
    if (st.zt > 1) {
        note.branch("Транспортные передачи продолжают ряд от высшей основной передачи");
        const Var last(gear(q.iz, st.z), iz[st.z - 1]), highest(gear(q.iz, top), izt[st.zt - 1]);
        // There are zt steps from the last main gear to the highest transport gear, hence the
        // zt-th root. For ratios 40 and 20 with zt = 2 it is 1.414, and the gear between gets
        // 28.28.
        qzt = note.step(kTransportStep, Exp(Ln(last / highest) / zt));
        const Note below = note.table("Транспортная передача " + std::to_string(st.zt - 1) + " (строка " +
                                          std::to_string(top - 1) + ")",
                                      "Передаточные числа и скорости");
        // Runs backwards because a ratio is found from the next higher gear, starting from the one
        // fixed by vtrv. The note's row numbers continue after the main gears, so index k is row z
        // + k + 1.
        for (int k = st.zt - 2; k >= 0; --k) {
            const Var above(gear(q.iz, st.z + k + 2), izt[k + 1]);
            izt[k] = below.only(k == st.zt - 2).step(gear(q.iz, st.z + k + 1), above * qztV);
        }
    }
    for (int j = 0; j < st.zt; ++j) {
        const Var ratio(gear(q.iz, st.z + j + 1), izt[j]);
        vt[j] = note.only(j == st.zt - 1).step(gear(q.v, st.z + j + 1), wheel / ratio);
    }
    // The transport gears lie above the main ones.
    if (!(v[st.z - 1] < st.vtrv))
        return refuse("Скорость на высшей основной передаче" + field(2, v[st.z - 1]) + " " +
                          VehicleSpeedUnit(st.Measure) +
                          " не меньше скорости на высшей транспортной передаче Vтрв:\n"
                          "увеличьте Vтрв или уменьшите тяговый диапазон!",
                      "vtrv");

    KolTexts& t = out.texts;
    t.txtDelTag = field(3, DelTag);
    t.txtDelOsn = field(3, DelOsn);
    t.txtqz = field(3, qz);
    t.txtv1 = field(2, v[0]);
    t.txtiz1 = field(3, iz[0]);
    (st.Trac == 0 ? t.txtrk : t.txtrno) = field(3, rk);
    t.sgTrans.push_back({"Передачи", "Передача", "iтр", TransSpeedHeader(st.Measure)});
    for (int k = 0; k < st.z; ++k)
        t.sgTrans.push_back({k == 0 ? "Основные" : "", std::to_string(k + 1), RoundToStr(3, iz[k]),
                             RoundToStr(2, v[k])});
    // Numbering restarts at 1 for the transport gears, and the group name stands only in the first
    // row of its group.
    for (int j = 0; j < st.zt; ++j)
        t.sgTrans.push_back({j == 0 ? "Транспортные" : "", std::to_string(j + 1), RoundToStr(3, izt[j]),
                             RoundToStr(2, vt[j])});
    // Everything is checked before anything is shown or handed on.
    ShownCheck shown;
    shown.value("qт", qzt).values("iтр", iz).values("v", v).values("iтр", izt).values("v", vt);
    shown.field("δт", t.txtDelTag).field("δосн", t.txtDelOsn).field("q", t.txtqz).field("V1", t.txtv1);
    shown.field("iтр1", t.txtiz1).field(st.Trac == 0 ? "rк" : "rно", field(3, rk)).grid(t.sgTrans, 1);
    if (!shown.ok())
        return refuse(shown.refusal(), DelTagItem == 0 ? "EpsTag" : radiusInput);

    // Nothing below can refuse, so the ratios, speeds and radius in the state always belong to the
    // same calculation.
    st.DelTag = DelTag;
    st.DelOsn = DelOsn;
    st.qz = qz;
    st.qzt = qzt;
    st.rk = rk;
    st.iz = iz;
    st.v = v;
    st.izt = izt;
    st.vt = vt;
    return out;
}

} // namespace tractor
