#include "speed/speed_report.h"

#include "shell/report_kit.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"

#include <ostream>

namespace {


// The tractor wizard's demonstration task through its CalcNe.
double tractorDemoNen(int MotorType, int Measure)
{
    const double Pn1 = 14.5, vn1 = 7.9, f = 0.08, fi = 0.6, lamk = 0.8, KPDtr = 0.9, Xe = 0.85, KPDb = 0.82;
    const double Km = EngineCoefficientsOf(MotorType).Km;
    const double Xp = (fi * lamk - f) * Km / (fi * lamk * Xe - f * (Km - Xe));
    const double mt = Pn1 * Xp * 1000 / ((fi * lamk - f) * 9.81);
    return (Pn1 * 1000 + 9.81 * f * mt) * vn1 / (KN[Measure] * 1000 * KPDtr * KPDb * Xe);
}

// The automobile wizard's demonstration task through its CalcNe.
double automobileDemoNen(int Measure)
{
    const double mg = 4.2, Gmax = 2.25, vmax = 81, Psipr = 0.019, KPDtr = 0.9, K = 0.65, B = 1.69, H = 2.22;
    const double ma = mg * 1000 / (Gmax - 1);
    const double Go = ma * 9.81 + 9.81 * mg * 1000;
    const double Flob = B * H;
    const double kn = KN[Measure];
    return (K * Flob * vmax * vmax / (kn * kn) + Go * Psipr) * vmax / (kn * 1000 * KPDtr);
}

const char* const kHelp =
    "tracauto --report speed [motor=petrol|diesel] [kamera=0|1] [Measure=0|1]\n"
    "                        [Nen=] [nn=] [gen=] [Delno=] [Deltareg=] [DelGtx=] [--state]\n"
    "\n"
    "The speed characteristic window (TfmSkor): the regime values and the table sgSkor.\n"
    "\n"
    "Switches:\n"
    "  motor     diesel (default) or petrol\n"
    "  kamera    diesel combustion chamber: 0 undivided (default), 1 divided\n"
    "  Measure   0: n in rpm (default), 1: ω in rad/s; typed values are not converted\n"
    "Inputs (read as the wizard's edits read them), defaults diesel / petrol:\n"
    "  Nen       nominal power, kW: as the tractor / automobile wizard's demonstration task gives it\n"
    "  nn        nominal shaft speed: 2200 / 3200\n"
    "  gen       specific consumption at nominal power, g/(kW·h): 245 / 326\n"
    "  Delno     multiplier for nmin: 0.4 / 0.2\n"
    "  Deltareg  diesel: regulator non-uniformity δр, 0.075; petrol: multiplier for nх, 1.2\n"
    "  DelGtx    diesel only: multiplier for Gтх, 0.25\n"
    "  --state   also the regime values, the table's arrays and the graph's scale values\n";

struct Defaults {
    const char* nn;
    const char* gen;
    const char* Delno;
    const char* Deltareg;
    const char* DelGtx;
};

void printFields(std::ostream& out, const SkorTexts& t)
{
    const std::pair<const char*, const std::string*> fields[] = {
        {"lSkor", &t.title},        {"lno", &t.lno},         {"txtno", &t.txtno},
        {"lnoMeas", &t.speedUnit},  {"lnMmax", &t.lnMmax},   {"txtnMmax", &t.txtnMmax},
        {"lnMmaxMeas", &t.speedUnit}, {"txtMmax", &t.txtMmax}, {"lngemin", &t.lngemin},
        {"txtngemin", &t.txtngemin}, {"lngeminMeas", &t.speedUnit}, {"txtgemin", &t.txtgemin},
        {"lnn", &t.lnn},            {"txtnn", &t.txtnn},     {"lnnMeas", &t.speedUnit},
        {"txtNen", &t.txtNen},      {"txtGtn", &t.txtGtn},   {"txtMn", &t.txtMn},
        {"txtgen", &t.txtgen},      {"lnx", &t.lnx},         {"txtnx", &t.txtnx},
        {"lnxMeas", &t.speedUnit},
    };
    for (const auto& [name, text] : fields)
        PrintField(out, name, *text);
    if (t.showGtx) {
        PrintField(out, "lGtx", "Gтх");
        PrintField(out, "txtGtx", t.txtGtx);
        PrintField(out, "lGtxMeas", "кг/ч");
    }
}

void printState(std::ostream& out, const SharedState& st)
{
    const std::pair<const char*, double> regime[] = {
        {"Nen", st.Nen},     {"Mn", st.Mn},         {"Mmax", st.Mmax},     {"Gtn", st.Gtn},
        {"Gtx", st.Gtx},     {"gemin", st.gemin},   {"no", st.no},         {"nMmax", st.nMmax},
        {"ngemin", st.ngemin}, {"nx", st.nx},
    };
    for (const auto& [name, value] : regime)
        if (st.bDiz || std::string(name) != "Gtx") // a petrol engine leaves Gtx alone
            PrintState(out, name, value);
    PrintState(out, "nd", st.nd);
    PrintState(out, "Ne", st.Ne);
    PrintState(out, "Md", st.Md);
    PrintState(out, "Gt", st.Gt);
    PrintState(out, "ge", st.ge);
    PrintState(out, "gemax", st.gemax);
    PrintState(out, "nmax", st.nmax);
    PrintState(out, "Gtmax", st.Gtmax);
    PrintState(out, "Mdo", st.Mdo);
    PrintState(out, "Nex", st.Nex);
}

} // namespace

double DemoNen(int MotorType, int Measure)
{
    return MotorType == 0 ? automobileDemoNen(Measure) : tractorDemoNen(MotorType, Measure);
}

int SpeedReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            out << kHelp;
            return 0;
        }
    ReportArgs a;
    const std::string error = ParseReportArgs(
        args, {"motor", "kamera", "Measure", "Nen", "nn", "gen", "Delno", "Deltareg", "DelGtx"}, a);
    if (!error.empty()) {
        err << error << '\n';
        return 2;
    }
    auto given = [&](const char* name, const char* fallback) {
        const auto it = a.values.find(name);
        return it != a.values.end() ? it->second : std::string(fallback);
    };
    const std::string motor = given("motor", "diesel");
    int kamera = 0, Measure = 0;
    if (motor != "diesel" && motor != "petrol") {
        err << "tracauto: bad value '" << motor << "' for 'motor'" << '\n';
        return 2;
    }
    for (const auto& [name, to] : {std::pair<const char*, int*>{"kamera", &kamera}, {"Measure", &Measure}})
        if (!ReadSwitch(given(name, "0"), *to)) {
            err << "tracauto: bad value '" << given(name, "0") << "' for '" << name << "'" << '\n';
            return 2;
        }

    SharedState st;
    st.bDiz = motor == "diesel";
    st.iDiz = st.bDiz ? 1 : 0;
    st.MotorType = st.bDiz ? 1 + kamera : 0;
    st.Measure = Measure;
    const Defaults d = st.bDiz ? Defaults{"2200", "245", "0.4", "0.075", "0.25"}
                               : Defaults{"3200", "326", "0.2", "1.2", ""};

    // In the order the wizard reads them: nн on the task page, gен, then
    // the multipliers of the data page (Gтх only for a diesel).
    ReportReader reader;
    st.Nen = a.values.count("Nen") ? reader.real(a.values["Nen"]) : DemoNen(st.MotorType, Measure);
    st.nn = reader.real(given("nn", d.nn));
    st.gen = reader.real(given("gen", d.gen));
    st.Delno = reader.real(given("Delno", d.Delno));
    st.Deltareg = reader.real(given("Deltareg", d.Deltareg));
    if (st.bDiz)
        st.DelGtx = reader.real(given("DelGtx", d.DelGtx));
    if (reader.bad) {
        err << reader.message << '\n';
        return 2;
    }
    if (reader.empty) {
        err << "Не все данные введены!" << '\n';
        return 2;
    }

    const SkorOutcome regime = CalcSkor(st);
    if (!regime.ok) {
        err << regime.refusal << '\n';
        return 2;
    }
    const SkorTableOutcome table = sgSkorFill(st);
    if (!table.ok) {
        err << table.refusal << '\n';
        return 2;
    }
    PrintWindow(out, "TfmSkor");
    printFields(out, table.texts);
    PrintGrid(out, "sgSkor", table.texts.grid);
    if (a.state)
        printState(out, st);
    return 0;
}
