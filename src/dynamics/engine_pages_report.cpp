/*
 * Runs the engine pages one after another on a shared state and prints what their windows would
 * show. A step that is refused puts its message on err and ends the run; an accepted one has its
 * grids and fields printed. The engine data and the thermal results must be in the state before
 * the p-V page, whose per-degree forces feed the T, Z table and then ΣT. The step lines and the
 * state dump come last, because they read what those pages left behind.
 */
#include "dynamics/engine_pages_report.h"

#include "dynamics/forces_model.h"
#include "dynamics/indicator_model.h"
#include "dynamics/tsum_model.h"
#include "shell/note_text.h"
#include "thermal/thermal_note.h"
#include "thermal/thermal_report.h"
#include "thermal/thermal_report_inputs.h"

#include <array>
#include <ostream>

namespace {

// An empty text means the step was accepted, so nothing is printed and false is returned;
// otherwise the text goes to err on its own line and the caller leaves.
bool refused(const std::string& refusal, std::ostream& err)
{
    if (!refusal.empty())
        err << refusal << '\n';
    return !refusal.empty();
}

template <std::size_t N>
std::vector<double> asVector(const std::array<double, N>& values)
{
    return {values.begin(), values.end()};
}

} // namespace

// Texts that cannot be read are left for the caller to find through ReadingStopped, which has to
// come before the state is used. For an engine that is not a V engine mFiTeta keeps its earlier
// value.
void ReadEngineData(SharedState& st, const ReportValues& values, ReportReader& reader)
{
    st.mFiPsi = reader.whole(values.text("mFiPsi"));
    st.mmp = reader.real(values.text("mmp"));
    st.mms = reader.real(values.text("mms"));
    st.bVobr = values.on("bVobr");
    if (st.bVobr)
        st.mFiTeta = reader.whole(values.text("mFiTeta"));
}

std::string RunThermalPage(SharedState& st, const ReportValues& values, const std::string& Nen, ReportOutput& out,
                           std::ostream& err, ThermalOutcome* shown)
{
    // The wizard copies its own edits into the window's engine data.
    const std::pair<const char*, std::string> fromWizard[] = {
        {"Nen", Nen},           {"i", values.text("icil")}, {"E", values.text("e")},     {"SD", values.text("SD")},
        {"RL", values.text("RL")}, {"Vp", values.text("vp")}, {"nnMot", values.text("nn")}};
    // A field found in the wizard's list takes the text from there, and the rest come from the
    // report's values. The names may differ: the field i is typed as icil, and nnMot as nn.
    auto text = [&](const ThermalInputField& field) {
        for (const auto& [name, typed] : fromWizard)
            if (std::string(field.name) == name)
                return typed;
        return values.text(field.name);
    };
    const ThermalSwitches switches = ThermalSwitchesOf(values);
    ReportReader reader;
    const ThermalInputs in = ReadThermalPage(TipMotor(switches), text, reader);
    // One check after all the fields are read keeps the calculation from starting on inputs that
    // failed to read.
    if (ReadingStopped(reader, err))
        return {};
    const ThermalOutcome outcome = ProgCalc(in, switches, st);
    if (refused(outcome.refusal, err))
        return {};
    PrintThermalWindow(out, outcome);
    // Set after both early returns, so on a refusal the caller's object keeps what it held.
    if (shown)
        *shown = outcome;
    return ShownSpecificConsumption(outcome);
}

bool RunDynamicsPages(SharedState& st, const ReportValues& values, ReportOutput& out, std::ostream& err)
{
    // Set ahead of the pages because the hidden Z columns and the no-graph rule below depend on
    // it.
    st.bNoZ = values.on("bNoZ");
    const IndicatorOutcome pv = IndicatorShow(st);
    if (refused(pv.refusal, err))
        return false;
    PrintWindow(out, "TfmMotorPV");
    PrintGrid(out, "sgPoint", pv.texts.sgPoint);
    PrintGrid(out, "sgPoli", pv.texts.sgPoli);
    PrintGrid(out, "sgPj", pv.texts.sgPj);
    PrintField(out, "txtmmvp", pv.texts.txtmmvp);
    PrintField(out, "txtmmsk", pv.texts.txtmmsk);
    PrintField(out, "txtmPs", pv.texts.txtmPs);
    PrintField(out, "txtmCB", pv.texts.txtmCB);

    // The forces page; its forward button reads the three flywheel edits.
    PrintWindow(out, "TfmMotorTZ");
    // sgTZFill reads the per-degree arrays that IndicatorShow has just stored, so it cannot come
    // before it.
    PrintGrid(out, "sgTZ", TZShownColumns(st, sgTZFill(st)));
    ReportReader reader;
    // FlywheelRefusal takes these values from the state, which is why they are stored before being
    // checked. The || below skips the range check when reading has already failed.
    st.mDeln = reader.real(values.text("mDeln"));
    st.mkIm = reader.real(values.text("mkIm"));
    st.mkDm = reader.real(values.text("mkDm"));
    if (ReadingStopped(reader, err) || refused(FlywheelRefusal(st), err))
        return false;
    // Where no graph follows the table, the page counts as done here; with icil = 2 the flag is
    // set whatever bNoZ is.
    if (TZWithoutGraph(st))
        st.bMotorTZ = true;

    const TsumOutcome tsum = sgTsumFill(st);
    if (refused(tsum.refusal, err)) // the flywheel's inputs were checked above
        return false;
    PrintWindow(out, "TfmMotorTsum");
    PrintGrid(out, "sgTsum", tsum.texts.sgTsum);
    if (st.bVobr)
        PrintGrid(out, "sgVobr", tsum.texts.sgVobr);
    const std::pair<const char*, const std::string*> fields[] = {
        {"txtmTsr", &tsum.texts.txtmTsr},   {"txtmNe", &tsum.texts.txtmNe}, {"txtmDelNe", &tsum.texts.txtmDelNe},
        {"txtmAizb", &tsum.texts.txtmAizb}, {"txtmIo", &tsum.texts.txtmIo}, {"txtmIm", &tsum.texts.txtmIm},
        {"txtmDm", &tsum.texts.txtmDm},     {"txtmmm", &tsum.texts.txtmmm}};
    for (const auto& [name, text] : fields)
        PrintField(out, name, *text);
    return true;
}

std::string EnginePagesStepLines(const ThermalOutcome& thermal, const SharedState& st)
{
    // The steps are worked out anew from the thermal outcome and the state, so st must still be as
    // the pages left it. The list order is the order of the output.
    const std::pair<std::string, NoteSteps> pages[] = {
        {ThermalReportTable().title, ThermalSteps(thermal)},
        {IndicatorTitle(st), IndicatorSteps(st)},
        {kTZTitle, TZSteps(st)},
        {kTsumTitle, TsumSteps(st)},
    };
    std::string lines;
    for (const auto& [title, steps] : pages)
        lines += "#\t" + title + "\n" + NoteStepLines(steps.steps);
    return lines;
}

// Diesel quantities are printed under bDiz, because sgPointFill and sgPoliFill set them for a
// diesel alone and another engine would show leftovers.
void PrintEnginePagesState(std::ostream& out, const SharedState& st)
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
    // The first std::pair fixes the element type of the braced list, and the bare pairs after it
    // convert to that type.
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
    // Index and degree agree in these 721 entries, 0 to 720 inclusive. The list holds pointers, so
    // each array is copied once, when it is printed.
    const std::pair<const char*, const std::array<double, 721>*> arrays[] = {
        {"FiDeg", &st.FiDeg}, {"FiRad", &st.FiRad}, {"BetaFi", &st.BetaFi}, {"VFi", &st.VFi},
        {"PgFi", &st.PgFi},   {"dPgFi", &st.dPgFi}, {"PjFi", &st.PjFi},     {"PsumFi", &st.PsumFi},
        {"TFi", &st.TFi},     {"ZFi", &st.ZFi}};
    for (const auto& [name, a] : arrays)
        PrintState(out, name, asVector(*a));
    p("mDeln", st.mDeln);
    p("mkIm", st.mkIm);
    p("mkDm", st.mkDm);
    if (st.bMotorTZ)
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
