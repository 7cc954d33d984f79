/*
 * Finds members of the shared state by their textual name. One table maps each listed name to a
 * pointer-to-member wrapped in a variant, so members of different types share one lookup.
 * StateField hands out that variant, and StateReal and StateWhole go through memberOf to turn it
 * into a pointer into the given state object. A member missing from the table is not found by
 * name, even if SharedState has it.
 */
#include "shell/state_fields.h"

#include <map>

namespace {

// F(z) becomes {"z", &SharedState::z}, so key and member cannot drift apart, and a name
// SharedState lacks fails to compile.
#define F(member) {#member, &SharedState::member}

const std::map<std::string_view, StateMember>& fields()
{
    // Built once, on the first call. The keys are views of string literals, which live as long as
    // the program.
    static const std::map<std::string_view, StateMember> all = {
        F(bDiz), F(bNadduv), F(bNoZ), F(bGruzDin), F(bGruzEcon), F(bUniversDin), F(bAntiAliasing), F(bColorLines),
        F(bSkor), F(bTag), F(bDin), F(bEcon), F(bMotorPV), F(bMotorTZ), F(bMotorTsum), F(bMotor), F(bEmptyInput),
        F(bBadInput), F(bDemo), F(bDevMode), F(bCalcMotor), F(bVobr), F(bShowPoint),
        F(Trac), F(iDiz), F(MotorType), F(Measure), F(TyrB), F(TyrD), F(LinEcon), F(icil), F(z), F(zt), F(PramUskor),
        F(FiR), F(FiA), F(FiC), F(FiZ), F(FiB), F(FiC1), F(FiZd), F(FiB1), F(FiR1), F(FiA1), F(FiZ2), F(mFiPsi),
        F(mFiTeta), F(nT), F(FiPeriod),
        F(Nen), F(gen), F(KPDtr), F(e), F(SD), F(RL), F(vp), F(nn), F(Delno), F(Deltareg), F(DelGtx), F(Mn), F(Mmax),
        F(Gtn), F(Gtx), F(gemin), F(no), F(nMmax), F(ngemin), F(nx), F(gemax), F(nmax), F(Gtmin), F(Gtmax), F(Mdo),
        F(Nex), F(gkrmin), F(gkrmax), F(Nkrmax), F(KPDtmax), F(vrmax), F(Delmax), F(Pnp), F(EpsTag), F(DelTag),
        F(DelOsn), F(qz), F(qzt), F(io), F(Uskor), F(lamkol), F(delkol), F(bkol), F(dkol), F(lgus), F(zgus), F(rk),
        F(Xp), F(fi), F(lamk), F(f), F(Xe), F(Pn1), F(KPDb), F(mt), F(vn1), F(vtrv), F(Pf), F(mg), F(ma), F(Gg), F(Ga),
        F(Go), F(Gmax), F(vmax), F(Psipr), F(Psimax), F(K), F(B), F(H), F(Flob), F(Qsmax), F(vmaxEcon), F(vnEcon),
        F(ro), F(Dmax), F(vmaxDin), F(Gscale), F(Pg), F(Pa), F(Pc), F(Pz), F(Pb), F(Pc1), F(Pc2), F(Pzd), F(Pb1),
        F(Pb2), F(Pz2), F(Pcxz), F(Va), F(Vc), F(Vz), F(Vc1), F(Vzd), F(VzdMid), F(Vb1), F(Vr1), F(Va1), F(Vz2), F(Vh),
        F(n1), F(n2), F(lam), F(mmp), F(mms), F(mmvp), F(mmsk), F(omega), F(Pj0), F(Rm), F(mPs), F(mCB), F(Dm), F(KPDm),
        F(Tmax), F(Tmin), F(TplMax), F(TplMin), F(Zmax), F(Zmin), F(TsumMin), F(TsumMax), F(PsumMin), F(PjMin), F(mTsr),
        F(mFizb), F(mNe), F(mAizb), F(mDeln), F(mIo), F(mkIm), F(mIm), F(mkDm), F(mDm), F(mmm),
        F(v), F(vt), F(iz), F(izt), F(ik), F(PsiEcon), F(DGr), F(QsGr), F(vGr), F(QsmaxLin), F(vmaxLin), F(QsminLin),
        F(vQsminLin), F(Qs0Lin), F(QsnLin), F(nd), F(Ne), F(Md), F(Gt), F(ge), F(Aj), F(TsumFi), F(FiTsum), F(TlFi),
        F(TplFi), F(VRound), F(PRound),
        F(vDin), F(DDin), F(vEcon), F(QsEcon), F(Tcyl),
    };
    return all;
}

#undef F

template <class T>
T* memberOf(SharedState& st, std::string_view name)
{
    const StateMember member = StateField(name);
    // get_if gives nullptr when the variant holds another kind, so an unknown name (monostate) and
    // a member of the wrong type end alike. Nothing is converted: asking for an int member as
    // double gives nullptr.
    const auto* pointer = std::get_if<T SharedState::*>(&member);
    return pointer ? &(st.**pointer) : nullptr;
}

} // namespace

StateMember StateField(std::string_view name)
{
    const auto it = fields().find(name);
    return it == fields().end() ? StateMember{} : it->second;
}

double* StateReal(SharedState& st, std::string_view name)
{
    return memberOf<double>(st, name);
}

int* StateWhole(SharedState& st, std::string_view name)
{
    return memberOf<int>(st, name);
}
