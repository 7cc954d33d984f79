/*
 * Runs the speed characteristic from command-line arguments and prints it as text. SpeedReportInto
 * fills a fresh state from the arguments, then calls CalcSkor and sgSkorFill in that order, and
 * prints either the note's steps or the window's fields with its grid. It returns 0 on success and
 * 2 with a message on err when an input is refused; results are printed only after both
 * calculations succeed. DemoNen stands apart and works out the nominal power of the wizards'
 * demonstration tasks.
 */
#include "speed/speed_report.h"

#include "shell/note_text.h"
#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "speed/speed_model.h"
#include "speed/speed_note.h"
#include "speed/speed_report_inputs.h"
#include "speed/speed_table.h"

#include <ostream>

namespace {

// A speed of a wizard's demonstration task as typed in the unit of Measure.
double demoSpeed(const char* kmh, int Measure)
{
    return ParseNumber(DemoInUnit(kmh, ReportQuantity::VehicleSpeed, Measure)).value;
}

// The tractor wizard's demonstration task through its CalcNe.
double tractorDemoNen(int MotorType, int Measure)
{
    const double Pn1 = 14.5, vn1 = demoSpeed("7.9", Measure), f = 0.08, fi = 0.6, lamk = 0.8, KPDtr = 0.9,
                 Xe = 0.85, KPDb = 0.82;
    const double Km = EngineCoefficientsOf(MotorType).Km;
    // With Km = 1.189225, the diesel with undivided chamber, Xp comes to about 1.249 and mt in the
    // next step to about 4615.
    const double Xp = (fi * lamk - f) * Km / (fi * lamk * Xe - f * (Km - Xe));
    const double mt = Pn1 * Xp * 1000 / ((fi * lamk - f) * 9.81);
    // Pn1 is brought to newtons and the rolling resistance of mt added. KN divides the speed, so
    // vn1 must be in the unit of the same Measure.
    return (Pn1 * 1000 + 9.81 * f * mt) * vn1 / (KN[Measure] * 1000 * KPDtr * KPDb * Xe);
}

// The automobile wizard's demonstration task through its CalcNe.
double automobileDemoNen(int Measure)
{
    const double mg = 4.2, Gmax = 2.25, vmax = demoSpeed("81", Measure), Psipr = 0.019, KPDtr = 0.9, K = 0.65,
                 B = 1.69, H = 2.22;
    // 4.2 · 1000 / 1.25 gives ma = 3360; with the load's 4200 the weight Go is 7560 · 9.81, about
    // 74164.
    const double ma = mg * 1000 / (Gmax - 1);
    const double Go = ma * 9.81 + 9.81 * mg * 1000;
    const double Flob = B * H;
    const double kn = KN[Measure];
    // The air resistance grows with the square of the speed, so kn is squared inside the bracket
    // and divides once more outside, where force becomes power.
    return (K * Flob * vmax * vmax / (kn * kn) + Go * Psipr) * vmax / (kn * 1000 * KPDtr);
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
    // CalcSkor does not write the values from here on, so the table has to be filled before this
    // is called.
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

void PrintSkorWindow(ReportOutput& out, const SkorTexts& t)
{
    PrintWindow(out, "TfmSkor");
    // The order here is the order of the output. One speedUnit serves the five speed fields, so
    // they cannot show different units.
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
    PrintGrid(out, "sgSkor", t.grid);
}

// Petrol takes the automobile's task, both diesels the tractor's, where MotorType still matters
// through Km.
double DemoNen(int MotorType, int Measure)
{
    return MotorType == 0 ? automobileDemoNen(Measure) : tractorDemoNen(MotorType, Measure);
}

int SpeedReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return PrintReport(SpeedReportInto, args, out, err);
}

int SpeedReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err)
{
    // --steps: the calculation note's lines instead of the results.
    std::vector<std::string> rest = args;
    // Taken out before the rest is parsed against the table of values. Every copy is erased, so
    // giving the switch twice is the same as once.
    const bool steps = std::erase(rest, std::string("--steps")) > 0;
    ReportValues values(SpeedReportTable());
    if (const std::string error = values.parse(rest); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (values.help) {
        PrintReportHelp(out.plain(), SpeedReportTable());
        return 0;
    }
    SharedState st;
    // bDiz, iDiz and MotorType must agree, because the ranges are chosen by bDiz in one place and
    // by MotorType in another. A diesel is 1, or 2 with "kamera" on; petrol is 0 whatever "kamera"
    // says.
    st.bDiz = values.is("motor", "diesel");
    st.iDiz = st.bDiz ? 1 : 0;
    st.MotorType = st.bDiz ? 1 + values.on("kamera") : 0;
    st.Measure = values.measure();

    // In the order the wizard reads them: nн on the task page, gен, then
    // the multipliers of the data page (Gтх only for a diesel).
    ReportReader reader;
    st.Nen = reader.real(values.text("Nen"));
    st.nn = reader.real(values.text("nn"));
    st.gen = reader.real(values.text("gen"));
    st.Delno = reader.real(values.text("Delno"));
    st.Deltareg = reader.real(values.text("Deltareg"));
    // When the value is not to be read, DelGtx keeps the default of a fresh state.
    if (values.read("DelGtx"))
        st.DelGtx = reader.real(values.text("DelGtx"));
    // Checked once after all the reads and before any calculation, so nothing is computed from a
    // number that failed to read.
    if (ReadingStopped(reader, err))
        return 2;

    const SkorOutcome regime = CalcSkor(st);
    if (!regime.ok) {
        err << regime.refusal << '\n';
        return 2;
    }
    // Second, because the table is built on the regime values CalcSkor has just stored in st.
    const SkorTableOutcome table = sgSkorFill(st);
    if (!table.ok) {
        err << table.refusal << '\n';
        return 2;
    }
    if (steps) {
        // SkorSteps repeats both calculations on a copy of st. They have just succeeded with these
        // inputs, so the list is not the empty one it returns for a refusal.
        out.plain() << NoteStepLines(SkorSteps(st).steps);
        return 0;
    }
    PrintSkorWindow(out, table.texts);
    if (values.state)
        printState(out.plain(), st);
    return 0;
}
