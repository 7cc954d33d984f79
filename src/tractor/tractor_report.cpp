/*
 * Runs the tractor wizard's calculations once from command-line arguments. The arguments are
 * parsed against TractorReportTable and copied into one local SharedState on which the
 * calculations then work, so the order of calls is fixed: CalcNe, the engine pages when thermal is
 * on, CalcSkor, CalcKol, sgSkorFill, CalcTag. Each stage is checked before the next one starts,
 * and a refusal ends the run with status 2. The engine pages print as they run; the tractor's own
 * windows wait until the last calculation has passed.
 */
#include "tractor/tractor_report.h"

#include "dynamics/engine_pages_report.h"
#include "shell/note_text.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_note.h"
#include "speed/speed_report.h"
#include "speed/speed_table.h"
#include "tractor/traction_params.h"
#include "tractor/tractor_note.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_report_inputs.h"

#include <ostream>

using namespace tractor;

namespace {

int refuse(std::ostream& err, const std::string& message)
{
    err << message << '\n';
    return 2;
}

} // namespace

int TractorReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    return PrintReport(TractorReportInto, args, out, err);
}

int TractorReportInto(const std::vector<std::string>& args, ReportOutput& out, std::ostream& err)
{
    // --steps: the calculation note's lines instead of the results.
    std::vector<std::string> rest = args;
    // std::erase removes every copy of the switch and returns how many there were, so a repeated
    // --steps counts once and values.parse never meets it.
    const bool steps = std::erase(rest, std::string("--steps")) > 0;
    ReportValues values(TractorReportTable());
    if (std::string error = values.parse(rest); !error.empty())
        return refuse(err, error);
    // Asked only after a parse error has been ruled out, so a bad argument is refused even beside
    // a request for help.
    if (values.help) {
        PrintReportHelp(out.plain(), TractorReportTable());
        return 0;
    }
    auto text = [&values](const char* name) { return values.text(name); };
    SharedState st;
    st.bCalcMotor = values.on("thermal");
    st.Trac = values.on("Trac") ? 1 : 0;

    // "Задание"
    ReportReader r;
    st.Measure = values.measure();
    st.bDiz = values.is("motor", "diesel");
    st.iDiz = st.bDiz ? 1 : 0;
    // 0 for a petrol engine, 1 for a diesel, 2 for a diesel with kamera on; without a diesel
    // kamera is not looked at.
    st.MotorType = st.bDiz ? (values.on("kamera") ? 2 : 1) : 0;
    ReadPanels(st, values, r, {"pnn", "pAT"});
    if (st.bCalcMotor) {
        ReadEngineData(st, values, r);
        st.icil = r.whole(text("icil"));
        for (auto [name, to] : {std::pair{"e", &st.e}, {"SD", &st.SD}, {"RL", &st.RL}, {"vp", &st.vp}})
            *to = r.real(text(name));
    } else {
        st.gen = r.real(text("gen"));
    }
    // r gathers the trouble of all the reads above, so one check serves them; a malformed text is
    // reported ahead of an empty one.
    if (r.bad)
        return refuse(err, r.message);
    if (r.empty)
        return refuse(err, "Не все данные введены!");
    if (const PageRefusal task = tractor::TaskRefusal(st); !task.message.empty())
        return refuse(err, task.message);
    // Has to come before the engine pages, since RunThermalPage takes the E_Nen text made here.
    const NeOutcome ne = tractor::CalcNe(st);
    if (!ne.refusal.empty())
        return refuse(err, ne.refusal);

    // The engine pages: gен is the specific consumption the thermal page shows.
    std::string engineSteps; // their notes, on the state they leave
    if (st.bCalcMotor) {
        // With --steps their results are not printed.
        ReportOutput unprinted;
        ReportOutput& pages = steps ? unprinted : out;
        ThermalOutcome thermal;
        // An empty text is taken as a refusal. The call was given err, so only the status is
        // returned here.
        const std::string gen = RunThermalPage(st, values, ne.texts.E_Nen, pages, err, &thermal);
        if (gen.empty())
            return 2;
        st.gen = r.real(gen);
        if (!RunDynamicsPages(st, values, pages, err))
            return 2;
        if (steps)
            engineSteps = EnginePagesStepLines(thermal, st);
    }

    // "Данные"
    st.Delno = r.real(text("Delno"));
    st.Deltareg = r.real(text("Deltareg"));
    // When values.read says no, st.DelGtx keeps the value it had and its text cannot set r.empty.
    if (values.read("DelGtx"))
        st.DelGtx = r.real(text("DelGtx"));
    // An item index, not the range itself: 0 for "calc", 1 for "2". DataRefusal, CalcKol and
    // TractionSteps must all get the same one, or the note would describe another calculation than
    // the one printed.
    const int DelTag = values.is("DelTag", "2") ? 1 : 0;
    st.TyrB = values.on("TyrB") ? 1 : 0;
    st.TyrD = values.on("TyrD") ? 1 : 0;
    ReadPanels(st, values, r, {"pTagDiap", "gbTyre", "gbTrack"});
    if (r.bad)
        return refuse(err, r.message);
    if (r.empty)
        return refuse(err, "Не все данные введены!");
    if (const PageRefusal data = tractor::DataRefusal(st, DelTag); !data.message.empty())
        return refuse(err, data.message);
    // This skor lives only within the if; the one printed later is the outcome of sgSkorFill.
    if (const SkorOutcome skor = CalcSkor(st); !skor.ok)
        return refuse(err, skor.refusal);
    const KolOutcome kol = tractor::CalcKol(st, DelTag);
    if (!kol.refusal.empty())
        return refuse(err, kol.refusal);

    // "Скоростная характеристика"
    const SkorTableOutcome skor = sgSkorFill(st);
    if (!skor.ok)
        return refuse(err, skor.refusal);
    // "Расчет" → "Тяговая характеристика"
    const TagOutcome tag = CalcTag(st);
    if (!tag.refusal.empty())
        return refuse(err, tag.refusal);

    // The note functions are given the finished state, and TractionSteps and TagSteps compute
    // again on copies of it, so they come after the last calculation.
    if (steps) {
        // Page by page as the windows show them.
        out.plain() << engineSteps << "#\t" << skor.texts.title << '\n' << NoteStepLines(SkorSteps(st).steps);
        out.plain() << "#\tРасчет\n" << NoteStepLines(TractionSteps(st, DelTag).steps);
        out.plain() << "#\t" << kTagTitle << '\n' << NoteStepLines(TagSteps(st).steps);
        return 0;
    }
    PrintSkorWindow(out, skor.texts);

    const KolTexts& k = kol.texts;
    PrintWindow(out, "TfmTrac");
    // Pointers into ne and k, both of which outlive the loop; the order here is the order of
    // printing.
    const std::pair<const char*, const std::string*> calcFields[] = {
        {"txtmt", &ne.texts.txtmt},   {"txtKm", &ne.texts.txtKm},   {"txtXp", &ne.texts.txtXp},
        {"txtNen", &ne.texts.txtNen}, {"txtDelTag", &k.txtDelTag},  {"txtDelOsn", &k.txtDelOsn},
        {"txtqz", &k.txtqz},          {"txtv1", &k.txtv1},          {"txtiz1", &k.txtiz1},
    };
    for (const auto& [name, value] : calcFields)
        PrintField(out, name, *value);
    // One radius is printed, never both: rk for a wheeled tractor, rno for a tracked one.
    if (st.Trac == 0)
        PrintField(out, "txtrk", k.txtrk);
    else
        PrintField(out, "txtrno", k.txtrno);
    PrintGrid(out, "sgTrans", k.sgTrans);

    const TagTexts& t = tag.texts;
    PrintWindow(out, "TfmTag");
    PrintField(out, "txtPf", t.txtPf);
    if (t.diesel) {
        PrintField(out, "txtnx", t.txtnx);
        PrintField(out, "txtGtx", t.txtGtx);
    }
    PrintGrid(out, "sgAj", t.sgAj);
    PrintGrid(out, "sgTag", t.sgTag);
    if (values.state) {
        if (st.bCalcMotor)
            PrintEnginePagesState(out.plain(), st);
        PrintStateNamed(out.plain(), st, TractorReportTable().stateShown);
    }
    return 0;
}
