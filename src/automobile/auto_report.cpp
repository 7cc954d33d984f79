/*
 * Runs the automobile's traction calculation from text arguments and prints either what the
 * wizard's windows show or, with --steps, the lines of the calculation note. One SharedState is
 * filled stage by stage: the task, masses and power, the optional engine pages, the tyres and
 * speed characteristic, the gears, then the dynamic and economy tables. Later stages read what
 * earlier ones left in that state, so their order must stay. Readings are checked before the stage
 * that uses them, and a refusal ends the run with status 2. The traction windows are printed only
 * after their tables have been computed.
 */
#include "automobile/auto_report.h"

#include "automobile/auto_note.h"
#include "automobile/auto_params.h"
#include "automobile/auto_report_inputs.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"
#include "dynamics/engine_pages_report.h"
#include "shell/note_text.h"
#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_note.h"
#include "speed/speed_report.h"
#include "speed/speed_table.h"

#include <ostream>

namespace {

// Indexed by the load flags bGruzDin and bGruzEcon: false picks the empty automobile, true the
// loaded one.
const char* const kLoadText[] = {"порожнего автомобиля", "груженого автомобиля"};

// Returns the exit status itself, so a caller can report and leave in one return statement.
int refuse(std::ostream& err, const std::string& message)
{
    err << message << '\n';
    return 2;
}

} // namespace

int AutomobileReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    return PrintReport(AutomobileReportInto, arguments, out, err);
}

int AutomobileReportInto(const std::vector<std::string>& arguments, ReportOutput& out, std::ostream& err)
{
    // --steps: the calculation note's lines instead of the results.
    std::vector<std::string> rest = arguments;
    // The flag is taken out before parse sees the list. std::erase removes every occurrence and
    // returns how many there were, so a repeated --steps counts once.
    const bool steps = std::erase(rest, std::string("--steps")) > 0;
    ReportValues values(AutomobileReportTable());
    if (const std::string error = values.parse(rest); !error.empty())
        return refuse(err, error);
    if (values.help) {
        PrintReportHelp(out.plain(), AutomobileReportTable());
        return 0;
    }
    auto text = [&values](const char* name) { return values.text(name); };
    SharedState st;
    st.bCalcMotor = values.on("thermal");
    // The ratio is an input only for an overdrive top gear with a number given. With Uskor left at
    // "calc" PramUskor is still 3, but nothing is read into st.Uskor here.
    const bool givenOverdrive = values.is("PramUskor", "3") && !values.is("Uskor", "calc");

    // "Задание".
    ReportReader r;
    st.PramUskor = values.is("PramUskor", "3") ? 3 : 2;
    st.Measure = values.measure();
    st.bDiz = values.is("motor", "diesel");
    st.iDiz = st.bDiz;
    // 0 is petrol, 1 a diesel with kamera off, 2 a diesel with kamera on; kamera has no effect on
    // a petrol engine.
    st.MotorType = st.bDiz ? (values.on("kamera") ? 2 : 1) : 0;
    ReadPanels(st, values, r, {"pnn", "pAT"});
    if (givenOverdrive)
        st.Uskor = r.real(text("Uskor"));
    if (st.bCalcMotor) {
        ReadEngineData(st, values, r);
        st.icil = WholeNumber(r.real(text("icil")));
        for (auto [name, to] : {std::pair{"e", &st.e}, {"SD", &st.SD}, {"RL", &st.RL}, {"vp", &st.vp}})
            *to = r.real(text(name));
    } else {
        st.gen = r.real(text("gen"));
    }
    // One check covers all the readings above, before TaskPageRefusal and CalcNe work with the
    // numbers.
    if (ReadingStopped(r, err))
        return 2;
    if (const PageRefusal task = TaskPageRefusal(st, givenOverdrive); !task.message.empty())
        return refuse(err, task.message);
    const CalcNeTexts ne = automobile::CalcNe(st);
    if (!ne.refusal.empty())
        return refuse(err, ne.refusal);

    // The engine pages: gен is the specific consumption the thermal page shows.
    std::string engineSteps; // their notes, on the state they leave
    if (st.bCalcMotor) {
        // With --steps their results are not printed.
        ReportOutput unprinted;
        // The pages run in full even with --steps, because the stages below need the state they
        // leave; only their printout goes elsewhere.
        ReportOutput& pages = steps ? unprinted : out;
        ThermalOutcome thermal;
        const std::string gen = RunThermalPage(st, values, ne.E_Nen, pages, err, &thermal);
        if (gen.empty())
            return 2;
        // The page hands its result back as text, so it goes through the same reader as an input.
        // This takes the place of the gen argument, which is read only without the thermal
        // calculation.
        st.gen = r.real(gen);
        if (!RunDynamicsPages(st, values, pages, err))
            return 2;
        if (steps)
            engineSteps = EnginePagesStepLines(thermal, st);
    }

    // "Данные".
    st.Delno = r.real(text("Delno"));
    st.Deltareg = r.real(text("Deltareg"));
    // When the table says this variant does not read DelGtx, the state keeps the value it had.
    if (values.read("DelGtx"))
        st.DelGtx = r.real(text("DelGtx"));
    st.TyrB = values.on("TyrB");
    st.TyrD = values.on("TyrD");
    ReadPanels(st, values, r, {"gbTyre"});
    if (ReadingStopped(r, err))
        return 2;
    if (const std::string refusal = DataRefusal(st); !refusal.empty())
        return refuse(err, refusal);
    if (const SkorOutcome skor = CalcSkor(st); !skor.ok)
        return refuse(err, skor.refusal);
    const CalcKolTexts kol = automobile::CalcKol(st, givenOverdrive);
    if (!kol.refusal.empty())
        return refuse(err, kol.refusal);
    const SkorTableOutcome table = sgSkorFill(st);
    if (!table.ok)
        return refuse(err, table.refusal);

    // "Расчет".
    st.bGruzDin = values.on("bGruzDin");
    st.bUniversDin = values.on("bUniversDin");
    st.bGruzEcon = values.on("bGruzEcon");
    st.ro = r.real(text("ro"));
    st.LinEcon = values.is("LinEcon", "1") ? 1 : 3;
    st.PsiEcon.clear();
    // A single line takes ψпр itself. Three lines take multiples of it: with the default ψпр of
    // 0.019 and multipliers 0.8, 1 and 1.2 the lines get 0.0152, 0.019 and 0.0228.
    if (st.LinEcon == 1)
        st.PsiEcon.push_back(st.Psipr);
    else
        for (const char* name : {"DelPsi1", "DelPsi2", "DelPsi3"})
            st.PsiEcon.push_back(r.real(text(name)) * st.Psipr);
    if (ReadingStopped(r, err))
        return 2;
    if (const std::string refusal = EconOptionsRefusal(st); !refusal.empty())
        return refuse(err, refusal);
    // Gives each result list one zero per line, 1 or 3 entries, before the tables are computed.
    for (std::vector<double>* line : {&st.QsnLin, &st.QsmaxLin, &st.vmaxLin, &st.QsminLin, &st.vQsminLin, &st.Qs0Lin})
        line->assign(st.LinEcon, 0.0);
    // The returned grid cannot tell of a refusal, so the message comes out through the pointer; an
    // empty one means the grid may be used.
    std::string dinRefusal;
    const GridTexts din = DinTable(st, &dinRefusal);
    if (!dinRefusal.empty())
        return refuse(err, dinRefusal);
    const EconTexts econ = EconTable(st);
    if (!econ.refusal.empty())
        return refuse(err, econ.refusal);

    // Each stage has been accepted by now, so a refused variant never leaves a partial note in the
    // output.
    if (steps) {
        // Page by page as the windows show them.
        out.plain() << engineSteps << "#\t" << table.texts.title << '\n' << NoteStepLines(SkorSteps(st).steps);
        out.plain() << "#\tРасчет\n" << NoteStepLines(AutoParamSteps(st, givenOverdrive).steps);
        out.plain() << "#\t" << kDinTitle << '\n' << NoteStepLines(DinSteps(st).steps);
        out.plain() << "#\t" << kEconTitle << '\n' << NoteStepLines(EconSteps(st).steps);
        return 0;
    }

    // Fields the windows show only in developer mode come with dev=1.
    const bool dev = values.on("dev");
    PrintSkorWindow(out, table.texts);
    PrintWindow(out, "TfmAuto");
    // A null pointer marks a field to be left out, as txtGgRealy is without dev=1; the loop below
    // skips it.
    const std::pair<const char*, const std::string*> fields[] = {
        {"txtma", &ne.txtma}, {"txtGa", &ne.txtGa}, {"txtGg", &ne.txtGg}, {"txtGgRealy", dev ? &ne.txtGgRealy : nullptr},
        {"txtGo", &ne.txtGo}, {"txtFlob", &ne.txtFlob}, {"txtNen", &ne.txtNen}, {"txtio", &kol.txtio},
        {"txtik1", &kol.txtik1}, {"txtqz", &kol.txtqz}, {"txtrk", &kol.txtrk},
    };
    for (const auto& [name, shown] : fields)
        if (shown)
            PrintField(out, name, *shown);
    PrintGrid(out, "sgTrans", kol.sgTrans);
    PrintWindow(out, "TfmDin");
    PrintField(out, "Caption", std::string(st.bUniversDin ? "Универсальная динамическая характеристика "
                                                          : "Динамическая характеристика ") +
                                   kLoadText[st.bGruzDin]);
    PrintGrid(out, "sgDin", din);
    PrintWindow(out, "TfmEcon");
    PrintField(out, "Caption", std::string("Экономическая характеристика ") + kLoadText[st.bGruzEcon]);
    PrintGrid(out, "sgEcon", econ.sgEcon);
    if (dev) {
        PrintField(out, "lQsmax", econ.lQsmax);
        PrintField(out, "lvQsmax", econ.lvQsmax);
    }
    if (values.state) {
        if (st.bCalcMotor)
            PrintEnginePagesState(out.plain(), st);
        PrintStateNamed(out.plain(), st, AutomobileReportTable().stateShown);
    }
    return 0;
}
