/*
 * Holds the limits of the engine data and finds the first entry that breaks them. A refusal
 * carries the message and the name of the input at fault; an empty message means the data can be
 * used.
 */
#include "dynamics/engine_task.h"

#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "thermal/thermal_inputs.h"

const EngineTaskRanges& EngineTaskInputRanges()
{
    // Built once, on the first call; the reference stays valid, so the checks can pass pointers
    // into it.
    static const EngineTaskRanges ranges = [] {
        EngineTaskRanges r;
        r.icil = ThermalDesignInputRanges().i;
        r.e = AboveUpTo(1, 30, "Степень сжатия ε должна быть больше 1 и не больше 30!");
        r.SD = AboveUpTo(0, 5, "Отношение хода поршня к диаметру цилиндра S/D должно быть больше нуля и не больше 5!");
        r.RL = AboveUpTo(0, 0.5, "Отношение радиуса кривошипа к длине шатуна R/L должно быть больше нуля "
                                 "и не больше 0,5!");
        r.vp = ThermalDesignInputRanges().Vp;
        return r;
    }();
    return ranges;
}

PageRefusal EngineTaskRefusal(const SharedState& st)
{
    if (!st.bCalcMotor)
        return {};
    const EngineTaskRanges& r = EngineTaskInputRanges();
    if (PageRefusal refusal = FirstRangeRefusal({{"icil", &r.icil, double(st.icil)}}); !refusal.message.empty())
        return refusal;
    // Comes after the range check of icil: a V engine with 5 cylinders, if 5 is in range, is
    // refused here.
    if (st.bVobr && st.icil % 2 != 0)
        return {"Для  V-образного двигателя\nчисло цилиндров должно быть чётным!", "icil"};
    const IndicatorRanges& indicator = IndicatorInputRanges();
    // Without a V arrangement θ goes in as 0.0, so a leftover mFiTeta cannot cause a refusal.
    return FirstRangeRefusal({{"e", &r.e, st.e},
                              {"SD", &r.SD, st.SD},
                              {"RL", &r.RL, st.RL},
                              {"vp", &r.vp, st.vp},
                              {"mFiPsi", &indicator.mFiPsi, double(st.mFiPsi)},
                              {"mmp", &indicator.mmp, st.mmp},
                              {"mms", &indicator.mms, st.mms},
                              {"mFiTeta", &BankAngleRange(), st.bVobr ? double(st.mFiTeta) : 0.0}});
}
