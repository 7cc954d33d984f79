#include "dynamics/dynamics_report.h"

#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "thermal/thermal_model.h"

#include <cmath>
#include <ostream>
#include <sstream>

namespace {

const char* const kDynamicsInputs[] = {"mFiPsi", "mmp", "mms", "mFiTeta", "mDeln", "mkIm", "mkDm"};
const char* const kSwitches[] = {"motor", "nadduv", "ohl", "kamera", "Measure", "bVobr", "bNoZ"};

// The engine data of the wizard whose demonstration engine is of this kind:
// the tractor's diesel, the automobile's petrol V8.
struct DynamicsDemo {
    const char* mFiPsi;
    const char* mmp;
    const char* mms;
    const char* bVobr;
    const char* mFiTeta;
    const char* mDeln;
    const char* mkIm;
    const char* mkDm;
};

const DynamicsDemo kDieselDemo{"56", "300", "450", "0", "0", "0.007", "0.8", "2.5"};
const DynamicsDemo kPetrolDemo{"50", "120", "150", "1", "90", "0.015", "0.9", "2.5"};

void printHelp(std::ostream& out)
{
    out << "tracauto --report dynamics [motor=petrol|diesel] [nadduv=0|1] [ohl=0|1] [kamera=0|1] [Measure=0|1]\n"
           "          [THERMAL INPUT=VALUE ...] [mFiPsi=] [mmp=] [mms=] [bVobr=0|1] [mFiTeta=]\n"
           "          [mDeln=] [mkIm=] [mkDm=] [bNoZ=0|1] [--state]\n"
           "The thermal calculation (inputs as in --report thermal), then the pages\n"
           "\"p-V, p-φ\", \"T, Z\" and \"ΣT\": their tables and fields.\n"
           "Defaults: the thermal demonstration of the kind, and\n"
           "  diesel: mFiPsi=56 mmp=300 mms=450 bVobr=0 mDeln=0.007 mkIm=0.8 mkDm=2.5\n"
           "  petrol: mFiPsi=50 mmp=120 mms=150 bVobr=1 mFiTeta=90 mDeln=0.015 mkIm=0.9 mkDm=2.5\n"
           "  bNoZ=0; the number of cylinders is the thermal input i.\n";
}

template <std::size_t N>
std::vector<double> asVector(const std::array<double, N>& values)
{
    return {values.begin(), values.end()};
}

void printState(std::ostream& out, const SharedState& st, bool tzDone)
{
    auto p = [&out](const char* name, double v) { PrintState(out, name, v); };
    const std::pair<const char*, int> angles[] = {{"FiR", st.FiR},   {"FiA", st.FiA},   {"FiC", st.FiC},
                                                  {"FiZ", st.FiZ},   {"FiB", st.FiB},   {"FiC1", st.FiC1},
                                                  {"FiZd", st.FiZd}, {"FiB1", st.FiB1}, {"FiR1", st.FiR1},
                                                  {"FiA1", st.FiA1}};
    for (const auto& [name, v] : angles)
        p(name, v);
    if (st.bDiz)
        p("FiZ2", st.FiZ2);
    const std::pair<const char*, double> values[] = {
        {"Vc1", st.Vc1},   {"Vzd", st.Vzd},   {"Vb1", st.Vb1},     {"Vr1", st.Vr1},   {"Va1", st.Va1},
        {"Pc1", st.Pc1},   {"Pc2", st.Pc2},   {"Pzd", st.Pzd},     {"Pb1", st.Pb1},   {"Pb2", st.Pb2},
        {"mmvp", st.mmvp}, {"mmsk", st.mmsk}, {"omega", st.omega}, {"Pj0", st.Pj0},   {"mPs", st.mPs},
        {"mCB", st.mCB},   {"Tmax", st.Tmax}, {"Tmin", st.Tmin},   {"Zmax", st.Zmax}, {"Zmin", st.Zmin},
        {"PsumMin", st.PsumMin}, {"PjMin", st.PjMin}};
    for (const auto& [name, v] : values)
        p(name, v);
    if (st.bDiz)
        for (const auto& [name, v] : {std::pair{"VzdMid", st.VzdMid}, {"Vz2", st.Vz2}, {"Pz2", st.Pz2}, {"Pcxz", st.Pcxz}})
            p(name, v);
    PrintState(out, "VxPoli", asVector(st.VxPoli));
    PrintState(out, "PcxPoli", asVector(st.PcxPoli));
    PrintState(out, "PzxPoli", asVector(st.PzxPoli));
    PrintState(out, "VcLine", asVector(st.VcLine));
    PrintState(out, "PcLine", asVector(st.PcLine));
    PrintState(out, "VzLine", asVector(st.VzLine));
    PrintState(out, "PzLine", asVector(st.PzLine));
    PrintState(out, "VRound", st.VRound);
    PrintState(out, "PRound", st.PRound);
    const std::pair<const char*, const std::array<double, 721>*> arrays[] = {
        {"FiDeg", &st.FiDeg}, {"FiRad", &st.FiRad}, {"BetaFi", &st.BetaFi}, {"VFi", &st.VFi},
        {"PgFi", &st.PgFi},   {"dPgFi", &st.dPgFi}, {"PjFi", &st.PjFi},     {"PsumFi", &st.PsumFi},
        {"TFi", &st.TFi},     {"ZFi", &st.ZFi}};
    for (const auto& [name, a] : arrays)
        PrintState(out, name, asVector(*a));
    p("mDeln", st.mDeln);
    p("mkIm", st.mkIm);
    p("mkDm", st.mkDm);
    if (tzDone)
        p("bMotorTZ", 1);
    p("nT", st.nT);
    p("FiPeriod", st.FiPeriod);
    if (st.bVobr) {
        PrintState(out, "TlFi", st.TlFi);
        PrintState(out, "TplFi", st.TplFi);
        p("TplMax", st.TplMax);
        p("TplMin", st.TplMin);
    }
    PrintState(out, "Tcyl", st.Tcyl);
    PrintState(out, "TsumFi", st.TsumFi);
    PrintState(out, "FiTsum", st.FiTsum);
    const std::pair<const char*, double> tsum[] = {
        {"TsumMax", st.TsumMax}, {"TsumMin", st.TsumMin}, {"mTsr", st.mTsr}, {"mNe", st.mNe},
        {"mFizb", st.mFizb},     {"mAizb", st.mAizb},     {"mIo", st.mIo},   {"mIm", st.mIm},
        {"mDm", st.mDm},         {"mmm", st.mmm}};
    for (const auto& [name, v] : tsum)
        p(name, v);
}

} // namespace

int DynamicsReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::set<std::string> known(std::begin(kSwitches), std::end(kSwitches));
    known.insert(std::begin(kDynamicsInputs), std::end(kDynamicsInputs));
    for (const ThermalInputField& field : ThermalInputFields())
        known.insert(field.name);
    ReportArgs parsed;
    if (const std::string error = ParseReportArgs(args, known, parsed); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (parsed.help) {
        printHelp(out);
        return 0;
    }

    ThermalSwitches switches;
    int vee = -1, noZ = 0;
    for (const auto& [name, value] : parsed.values) {
        bool ok = true;
        int flag = 0;
        if (name == "motor") {
            ok = value == "petrol" || value == "diesel";
            switches.diesel = value == "diesel";
        } else if (name == "nadduv" || name == "ohl" || name == "kamera" || name == "Measure" || name == "bVobr" ||
                   name == "bNoZ") {
            ok = ReadSwitch(value, flag);
            if (name == "nadduv") switches.nadduv = flag;
            if (name == "ohl") switches.ohl = flag;
            if (name == "kamera") switches.kamera = flag;
            if (name == "Measure") switches.Measure = flag;
            if (name == "bVobr") vee = flag;
            if (name == "bNoZ") noZ = flag;
        }
        if (!ok) {
            err << "tracauto: bad value '" << value << "' for '" << name << "'" << '\n';
            return 2;
        }
    }
    const ThermalKind kind = TipMotor(switches);
    const ThermalInputs demo = ThermalDemo(kind);
    const DynamicsDemo& dynDemo = switches.diesel ? kDieselDemo : kPetrolDemo;
    auto typed = [&](const std::string& name, const std::string& fallback) {
        const auto it = parsed.values.find(name);
        return it != parsed.values.end() ? it->second : fallback;
    };

    // The thermal page: P0 for the limits first, then every input in order.
    ReportReader reader;
    const ThermalInputField& p0Field = *FindThermalInput("P0");
    double labelsP0 = 0.1;
    const std::string p0Text = typed("P0", DemoText(p0Field, demo));
    if (!ParseNumber(p0Text).empty) {
        const Range limits = InputLimits(p0Field, kind, 0);
        labelsP0 = reader.real(p0Text, limits.min, limits.max);
    }
    ThermalInputs in;
    if (!reader.bad)
        in = ReadThermalInputs(kind, labelsP0, [&](const ThermalInputField& field, const Range* limits) {
            const std::string text = typed(field.name, DemoText(field, demo));
            return limits ? reader.real(text, limits->min, limits->max) : reader.real(text);
        });
    auto stopped = [&]() {
        if (reader.bad)
            err << reader.message << '\n';
        else if (reader.empty)
            err << "Не все данные введены!" << '\n';
        return reader.bad || reader.empty;
    };
    if (stopped())
        return 2;
    SharedState st;
    st.DecSep = DecSepOrDot();
    const ThermalOutcome thermal = ProgCalc(in, switches, st);
    if (!thermal.ok) {
        err << thermal.refusal << '\n';
        return 2;
    }
    st.bDiz = switches.diesel;
    st.iDiz = switches.diesel ? 1 : 0;
    st.bNadduv = kind.bNadduv;
    st.Measure = switches.Measure;
    st.nn = in.nnMot;
    st.Nen = in.Nen;
    st.icil = static_cast<int>(std::nearbyint(in.i));
    st.bNoZ = noZ;
    st.bVobr = vee >= 0 ? vee == 1 : std::string(dynDemo.bVobr) == "1";

    // The engine data of the wizard, then the indicator diagram page.
    st.mFiPsi = reader.whole(typed("mFiPsi", dynDemo.mFiPsi));
    st.mmp = reader.real(typed("mmp", dynDemo.mmp));
    st.mms = reader.real(typed("mms", dynDemo.mms));
    if (st.bVobr)
        st.mFiTeta = reader.whole(typed("mFiTeta", dynDemo.mFiTeta));
    if (stopped())
        return 2;
    std::ostringstream shown;
    const IndicatorOutcome pv = IndicatorShow(st);
    if (!pv.ok) {
        err << pv.refusal << '\n';
        return 2;
    }
    PrintWindow(shown, "TfmMotorPV");
    PrintGrid(shown, "sgPoint", pv.texts.sgPoint);
    PrintGrid(shown, "sgPoli", pv.texts.sgPoli);
    PrintGrid(shown, "sgPj", pv.texts.sgPj);
    PrintField(shown, "txtmmvp", pv.texts.txtmmvp);
    PrintField(shown, "txtmmsk", pv.texts.txtmmsk);
    PrintField(shown, "txtmPs", pv.texts.txtmPs);
    PrintField(shown, "txtmCB", pv.texts.txtmCB);

    // The forces page; its forward button reads the three flywheel edits.
    PrintWindow(shown, "TfmMotorTZ");
    PrintGrid(shown, "sgTZ", sgTZFill(st));
    st.mDeln = reader.real(typed("mDeln", dynDemo.mDeln));
    st.mkIm = reader.real(typed("mkIm", dynDemo.mkIm));
    st.mkDm = reader.real(typed("mkDm", dynDemo.mkDm));
    if (stopped())
        return 2;
    if (const std::string refusal = FlywheelRefusal(st); !refusal.empty()) {
        err << refusal << '\n';
        return 2;
    }

    const TsumOutcome tsum = sgTsumFill(st);
    if (!tsum.ok || !tsum.refusal.empty()) {
        err << tsum.refusal << '\n';
        return 2;
    }
    PrintWindow(shown, "TfmMotorTsum");
    PrintGrid(shown, "sgTsum", tsum.texts.sgTsum);
    if (st.bVobr)
        PrintGrid(shown, "sgVobr", tsum.texts.sgVobr);
    const std::pair<const char*, const std::string*> fields[] = {
        {"txtmTsr", &tsum.texts.txtmTsr}, {"txtmNe", &tsum.texts.txtmNe}, {"txtmDelNe", &tsum.texts.txtmDelNe},
        {"txtmAizb", &tsum.texts.txtmAizb}, {"txtmIo", &tsum.texts.txtmIo}, {"txtmIm", &tsum.texts.txtmIm},
        {"txtmDm", &tsum.texts.txtmDm},   {"txtmmm", &tsum.texts.txtmmm}};
    for (const auto& [name, text] : fields)
        PrintField(shown, name, *text);
    if (parsed.state)
        printState(shown, st, TZWithoutGraph(st));
    out << shown.str();
    return 0;
}
