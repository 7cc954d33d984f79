/*
 * Checks the four tyre inputs against their ranges and turns them into the driving wheel's radius.
 * The unit items TyrB and TyrD choose the range of b and d in the check and the factor for each in
 * the radius, so both functions must see the same state.
 */
#include "speed/tyre_data.h"

#include "shell/formula.h"
#include "shell/units.h"

const TyreRanges& TyreInputRanges()
{
    static const TyreRanges ranges = [] {
        TyreRanges r;
        r.lamkol = AboveUpTo(0, 1, "Коэффициент деформации шины λд должен быть больше нуля и не больше 1!");
        r.delkol = AboveUpTo(0, 2, "Отношение высоты шины к ширине δв должно быть больше нуля и не больше 2!");
        r.bkol[0] = AboveUpTo(0, 50, "Ширина профиля шины b должна быть больше нуля и не больше 50 дюймов!");
        r.bkol[1] = AboveUpTo(0, 1300, "Ширина профиля шины b должна быть больше нуля и не больше 1300 мм!");
        r.dkol[0] = AboveUpTo(0, 60, "Диаметр обода d должен быть больше нуля и не больше 60 дюймов!");
        r.dkol[1] = AboveUpTo(0, 1500, "Диаметр обода d должен быть больше нуля и не больше 1500 мм!");
        return r;
    }();
    return ranges;
}

PageRefusal TyreRefusal(const SharedState& st)
{
    // Comparing with 1 gives index 0 or 1: unit item 1 takes the mm range, anything else the inch
    // range, for b and d independently.
    const TyreRanges& r = TyreInputRanges();
    return FirstRangeRefusal({{"lamkol", &r.lamkol, st.lamkol},
                              {"delkol", &r.delkol, st.delkol},
                              {"bkol", &r.bkol[st.TyrB == 1], st.bkol},
                              {"dkol", &r.dkol[st.TyrD == 1], st.dkol}});
}

double WheelRadius(const SharedState& st, Note note, const Quantity& radius)
{
    TypedTexts typed(note);
    const Var lamkol("λ_д", st.lamkol, typed(st.lamkol)), delkol("δ_в", st.delkol, typed(st.delkol)),
        bkol("b", st.bkol, typed(st.bkol)), dkol("d", st.dkol, typed(st.dkol));
    // Profile height plus half the rim diameter; each length gets its own unit's factor before the
    // sum, so b in mm and d in inches may be mixed.
    return note.step(radius, lamkol * delkol * bkol * Num(Kt[st.TyrB == 1]) + 0.5 * dkol * Num(Kt[st.TyrD == 1]));
}
