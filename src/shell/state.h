// The calculation state shared by every window: each window reads what it
// needs when it is shown or a button is pressed and writes its results back.
// Everything starts zero / off / empty; nothing is saved between runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Rows of 32-bit pixels (0x??RRGGBB), row index = y from the top.
using TPixmap = std::vector<std::vector<std::uint32_t>>;

struct SharedState {

    // Settings, modes, switches and done flags
    std::string DecSep{};
    bool bDiz{};
    bool bNadduv{};
    bool bNoZ{};
    bool bGruzDin{};
    bool bGruzEcon{};
    bool bUniversDin{};
    bool bAntiAliasing{};
    bool bColorLines{};
    bool bSkor{};
    bool bTag{};
    bool bDin{};
    bool bEcon{};
    bool bMotorPV{};
    bool bMotorTZ{};
    bool bMotorTsum{};
    bool bMotor{};
    bool bEmptyInput{};
    bool bBadInput{};
    bool bDemo{};
    bool bDevMode{};
    bool bCalcMotor{};
    bool bVobr{};
    bool bShowPoint{};
    // What the page of each done flag was done with (shell/done_flags.h).
    std::array<std::uint64_t, 8> DoneBasis{};

    // Engine and vehicle switches and counts
    int Trac{};
    int iDiz{};
    int MotorType{};
    int Measure{};
    int TyrB{};
    int TyrD{};
    int LinEcon{};
    int icil{};
    int z{};
    int zt{};
    int PramUskor{};

    // Crank angles of the indicator diagram and of the total tangential force
    int FiR{};                               // °
    int FiA{};                               // °
    int FiC{};                               // °
    int FiZ{};                               // °
    int FiB{};                               // °
    int FiC1{};                              // °
    int FiZd{};                              // °
    int FiB1{};                              // °
    int FiR1{};                              // °
    int FiA1{};                              // °
    int FiZ2{};                              // °
    int mFiPsi{};                            // °
    int mFiTeta{};                           // °
    int nT{};
    int FiPeriod{};                          // °

    // Engine data and the speed characteristic
    double Nen{};                            // kW
    double gen{};                            // g/(kW·h)
    double KPDtr{};
    double e{};
    double SD{};
    double RL{};
    double vp{};                             // m/s
    double nn{};                             // rpm or rad/s (Measure)
    double Delno{};
    double Deltareg{};
    double DelGtx{};
    double Mn{};                             // N·m
    double Mmax{};                           // N·m
    double Gtn{};                            // kg/h
    double Gtx{};                            // kg/h
    double gemin{};                          // g/(kW·h)
    double no{};                             // rpm or rad/s
    double nMmax{};                          // rpm or rad/s
    double ngemin{};                         // rpm or rad/s
    double nx{};                             // rpm or rad/s
    double gemax{};                          // g/(kW·h)
    double nmax{};                           // rpm or rad/s
    double Gtmin{};                          // kg/h
    double Gtmax{};                          // kg/h
    double Mdo{};                            // N·m
    double Nex{};                            // kW

    // Scale extremes of the traction characteristic
    double gkrmin{};                         // g/(kW·h)
    double gkrmax{};                         // g/(kW·h)
    double Nkrmax{};                         // kW
    double KPDtmax{};
    double vrmax{};                          // km/h or m/s
    double Delmax{};                         // %

    // Tractor data and gear parameters
    double Pnp{};                            // kN
    double EpsTag{};
    double DelTag{};
    double DelOsn{};
    double qz{};
    double qzt{};
    double io{};
    double Uskor{};
    double lamkol{};
    double delkol{};
    double bkol{};                           // inches or mm (TyrB)
    double dkol{};                           // inches or mm (TyrD)
    double lgus{};                           // mm
    double zgus{};
    double rk{};                             // m
    double Xp{};
    double fi{};
    double lamk{};
    double f{};
    double Xe{};
    double Pn1{};                            // kN
    double KPDb{};
    double mt{};                             // kg
    double vn1{};                            // km/h or m/s (Measure)
    double vtrv{};                           // km/h or m/s (Measure)
    double Pf{};                             // kN

    // Automobile data and characteristic extremes
    double mg{};                             // t
    double ma{};                             // kg
    double Gg{};                             // N
    double Ga{};                             // N
    double Go{};                             // N
    double Gmax{};
    double vmax{};                           // km/h or m/s (Measure)
    double Psipr{};
    double Psimax{};
    double K{};                              // N·s²/m⁴
    double B{};                              // m
    double H{};                              // m
    double Flob{};                           // m²
    double Qsmax{};                          // l/100 km
    double vmaxEcon{};                       // km/h or m/s
    double vnEcon{};                         // km/h or m/s
    double ro{};                             // kg/l
    double Dmax{};
    double vmaxDin{};                        // km/h or m/s (Measure)
    double Gscale{};

    // Thermal results, indicator diagram points and crank mechanism
    double Pg{};                             // MPa
    double Pa{};                             // MPa
    double Pc{};                             // MPa
    double Pz{};                             // MPa
    double Pb{};                             // MPa
    double Pc1{};                            // MPa
    double Pc2{};                            // MPa
    double Pzd{};                            // MPa
    double Pb1{};                            // MPa
    double Pb2{};                            // MPa
    double Pz2{};                            // MPa
    double Pcxz{};                           // MPa
    double Va{};                             // dm³
    double Vc{};                             // dm³
    double Vz{};                             // dm³
    double Vc1{};                            // dm³
    double Vzd{};                            // dm³
    double VzdMid{};                         // dm³
    double Vb1{};                            // dm³
    double Vr1{};                            // dm³
    double Va1{};                            // dm³
    double Vz2{};                            // dm³
    double Vh{};                             // dm³
    double n1{};
    double n2{};
    double lam{};
    double mmp{};                            // kg/m²
    double mms{};                            // kg/m²
    double mmvp{};                           // kg/m²
    double mmsk{};                           // kg/m²
    double omega{};                          // rad/s
    double Pj0{};                            // MPa
    double Rm{};                             // m
    double mPs{};                            // MPa
    double mCB{};                            // dm³
    double Dm{};                             // m
    double KPDm{};

    // Force extremes, total tangential force and flywheel
    double Tmax{};                           // MPa
    double Tmin{};                           // MPa
    double TplMax{};                         // MPa
    double TplMin{};                         // MPa
    double Zmax{};                           // MPa
    double Zmin{};                           // MPa
    double TsumMin{};                        // MPa
    double TsumMax{};                        // MPa
    double PsumMin{};                        // MPa
    double PjMin{};                          // MPa
    double mTsr{};                           // MPa
    double mFizb{};                          // MPa·°
    double mNe{};                            // kW
    double mAizb{};                          // N·m
    double mDeln{};
    double mIo{};                            // kg·m²
    double mkIm{};
    double mIm{};                            // kg·m²
    double mkDm{};
    double mDm{};                            // m
    double mmm{};                            // kg

    // Polytropes and per-degree quantities (index = whole crank degree)
    std::array<double, 6> VxPoli{};          // dm³
    std::array<double, 6> PcxPoli{};         // MPa
    std::array<double, 6> PzxPoli{};         // MPa
    std::array<double, 80> VcLine{};         // dm³
    std::array<double, 80> VzLine{};         // dm³
    std::array<double, 80> PcLine{};         // MPa
    std::array<double, 80> PzLine{};         // MPa
    std::array<double, 721> VFi{};           // dm³
    std::array<double, 721> PgFi{};          // MPa
    std::array<double, 721> dPgFi{};         // MPa
    std::array<double, 721> PjFi{};          // MPa
    std::array<double, 721> PsumFi{};        // MPa
    std::array<double, 721> TFi{};           // MPa
    std::array<double, 721> ZFi{};           // MPa
    std::array<double, 721> FiDeg{};         // °
    std::array<double, 721> FiRad{};         // rad
    std::array<double, 721> BetaFi{};        // rad

    // Dynamic arrays
    std::vector<double> v{};                 // km/h or m/s
    std::vector<double> vt{};                // km/h or m/s
    std::vector<double> iz{};
    std::vector<double> izt{};
    std::vector<double> ik{};
    std::vector<double> PsiEcon{};
    std::vector<double> DGr{};
    std::vector<double> QsGr{};              // l/100 km
    std::vector<double> vGr{};               // km/h or m/s
    std::vector<double> QsmaxLin{};          // l/100 km
    std::vector<double> vmaxLin{};           // km/h or m/s
    std::vector<double> QsminLin{};          // l/100 km
    std::vector<double> vQsminLin{};         // km/h or m/s
    std::vector<double> Qs0Lin{};            // l/100 km
    std::vector<double> QsnLin{};            // l/100 km
    std::vector<double> nd{};                // rpm or rad/s
    std::vector<double> Ne{};                // kW
    std::vector<double> Md{};                // N·m
    std::vector<double> Gt{};                // kg/h
    std::vector<double> ge{};                // g/(kW·h)
    std::vector<double> Aj{};                // kN/(N·m)
    std::vector<double> TsumFi{};            // MPa
    std::vector<double> FiTsum{};            // °
    std::vector<double> TlFi{};              // MPa
    std::vector<double> TplFi{};             // MPa
    std::vector<double> VRound{};            // dm³
    std::vector<double> PRound{};            // MPa
    std::vector<std::vector<double>> vDin{}; // km/h or m/s
    std::vector<std::vector<double>> DDin{};
    std::vector<std::vector<double>> vEcon{}; // km/h or m/s
    std::vector<std::vector<double>> QsEcon{}; // l/100 km
    std::vector<std::vector<double>> Tcyl{}; // MPa
    TPixmap Pixmap{};
};

// The one instance, alive for the whole run.
SharedState& state();

// A step computed aside and stored whole, so that a refusal leaves every
// value as it was; the graphs' pixel matrix is neither copied nor replaced.
SharedState CopyForStep(SharedState& st);
void StoreStep(SharedState& st, SharedState&& next);
