#include "automobile/auto_report.h"

#include "automobile/auto_params.h"
#include "automobile/dynamic_model.h"
#include "automobile/economy_model.h"
#include "dynamics/dynamics_report.h"
#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"
#include "thermal/thermal_inputs.h"
#include "thermal/thermal_report.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <sstream>

namespace {

const char* const kLoadText[] = {"порожнего автомобиля", "груженого автомобиля"};

// Typed inputs with the wizard's demonstration texts; the engine data page
// has one default per engine kind.
struct Input {
    const char* name;
    const char* petrol;
    const char* diesel;
};
const Input kInputs[] = {
    {"nn", "3200", "3200"},      {"gen", "326", "326"},        {"z", "5", "5"},
    {"mg", "4.2", "4.2"},        {"Gmax", "2.25", "2.25"},     {"vmax", "81", "81"},
    {"Psipr", "0.019", "0.019"}, {"Psimax", "0.33", "0.33"},   {"KPDtr", "0.9", "0.9"},
    {"K", "0.65", "0.65"},       {"B", "1.69", "1.69"},        {"H", "2.22", "2.22"},
    {"Delno", "0.2", "0.4"},     {"Deltareg", "1.2", "0.075"}, {"DelGtx", "0.25", "0.25"},
    {"lamkol", "0.9", "0.9"},    {"delkol", "1", "1"},         {"bkol", "8.25", "8.25"},
    {"dkol", "20", "20"},        {"ro", "0.725", "0.835"},     {"DelPsi1", "0.8", "0.8"},
    {"DelPsi2", "1", "1"},       {"DelPsi3", "1.2", "1.2"},
};
const char* const kSwitches[] = {"motor",    "kamera",   "Measure",     "PramUskor", "Uskor", "TyrB",
                                 "TyrD",     "bGruzDin", "bUniversDin", "bGruzEcon", "LinEcon", "thermal"};

// With the thermal calculation: the engine of the first page (the wizard's
// names and demonstration), the switches and inputs handed to the thermal
// and dynamics pages as their own reports read them.
const std::pair<const char*, const char*> kEngineInputs[] = {
    {"icil", "8"}, {"e", "6.7"}, {"SD", "0.87"}, {"RL", "0.254"}, {"vp", "8.5"},
};
const std::pair<const char*, const char*> kEngineAsThermal[] = {
    {"icil", "i"}, {"e", "E"}, {"SD", "SD"}, {"RL", "RL"}, {"vp", "Vp"},
};
const std::pair<const char*, const char*> kDynamicsDemo[] = {
    {"mFiPsi", "50"}, {"mmp", "120"}, {"mms", "150"}, {"bVobr", "1"},
    {"mFiTeta", "90"}, {"mDeln", "0.015"}, {"mkIm", "0.9"}, {"mkDm", "2.5"},
};
const char* const kPassedSwitches[] = {"nadduv", "ohl", "bNoZ"};

struct Options {
    int diesel = 0, kamera = 0, Measure = 0, PramUskor = 2, TyrB = 0, TyrD = 0;
    int bGruzDin = 0, bUniversDin = 1, bGruzEcon = 1, lines = 3, thermal = 0;
    bool givenOverdrive = false;
    std::string Uskor;
};

// The wizard's engine names that the thermal report knows otherwise.
bool FindEngineAsThermal(const std::string& thermalName)
{
    for (const auto& [wizardName, name] : kEngineAsThermal)
        if (thermalName == name)
            return true;
    return false;
}

// Switch values; an error line or "".
std::string ReadOptions(const ReportArgs& args, Options& o)
{
    for (const auto& [name, value] : args.values) {
        bool ok = true;
        if (name == "motor") {
            ok = value == "petrol" || value == "diesel";
            o.diesel = value == "diesel";
        } else if (name == "kamera") {
            ok = ReadSwitch(value, o.kamera);
        } else if (name == "Measure") {
            ok = ReadSwitch(value, o.Measure);
        } else if (name == "PramUskor") {
            ok = value == "2" || value == "3";
            o.PramUskor = value == "3" ? 3 : 2;
        } else if (name == "Uskor") {
            o.givenOverdrive = value != "calc";
            o.Uskor = value;
        } else if (name == "TyrB") {
            ok = ReadSwitch(value, o.TyrB);
        } else if (name == "TyrD") {
            ok = ReadSwitch(value, o.TyrD);
        } else if (name == "bGruzDin") {
            ok = ReadSwitch(value, o.bGruzDin);
        } else if (name == "bUniversDin") {
            ok = ReadSwitch(value, o.bUniversDin);
        } else if (name == "bGruzEcon") {
            ok = ReadSwitch(value, o.bGruzEcon);
        } else if (name == "LinEcon") {
            ok = value == "1" || value == "3";
            o.lines = value == "1" ? 1 : 3;
        } else if (name == "thermal") {
            ok = ReadSwitch(value, o.thermal);
        }
        if (!ok)
            return "tracauto: bad value '" + value + "' for '" + name + "'";
    }
    return {};
}

void Help(std::ostream& out)
{
    out << "tracauto --report automobile [SWITCH=VALUE ...] [INPUT=VALUE ...] [--state]\n"
           "Switches: motor=petrol|diesel (petrol) kamera=0|1 (0) Measure=0|1 (0) PramUskor=2|3 (2)\n"
           "  Uskor=calc|VALUE (calc) TyrB=0|1 (0) TyrD=0|1 (0) bGruzDin=0|1 (0) bUniversDin=0|1 (1)\n"
           "  bGruzEcon=0|1 (1) LinEcon=1|3 (3) thermal=0|1 (0)\n"
           "With thermal=1: the engine icil=8 e=6.7 SD=0.87 RL=0.254 vp=8.5, nadduv=0|1 ohl=0|1,\n"
           "  the cycle inputs of --report thermal, mFiPsi=50 mmp=120 mms=150 bVobr=0|1 (1) mFiTeta=90\n"
           "  mDeln=0.015 mkIm=0.9 mkDm=2.5 bNoZ=0|1 (0); gen then comes from the thermal calculation.\n"
           "Inputs (petrol / diesel defaults):\n";
    for (const Input& in : kInputs)
        out << "  " << in.name << "=" << in.petrol << (std::string(in.petrol) != in.diesel ? " / " + std::string(in.diesel) : "")
            << '\n';
}

// Rounded halves to even, as the edits' whole numbers; held within int.
int WholeOf(double value)
{
    return static_cast<int>(std::clamp(std::nearbyint(value), -2.0e9, 2.0e9));
}

std::string Typed(const ReportArgs& args, const std::string& name, const std::string& fallback)
{
    const auto it = args.values.find(name);
    return it != args.values.end() ? it->second : fallback;
}

const char* DemoOf(const std::string& name)
{
    for (const auto& [n, demo] : kEngineInputs)
        if (name == n)
            return demo;
    for (const auto& [n, demo] : kDynamicsDemo)
        if (name == n)
            return demo;
    return "";
}

// The thermal report's shown text of gе: what "Далее" copies into egen.
std::string ShownSpecificConsumption(const std::string& thermal)
{
    std::istringstream lines(thermal);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("geMot\t", 0) == 0) {
            std::istringstream cells(line);
            std::string name, value, shown;
            std::getline(cells, name, '\t');
            std::getline(cells, value, '\t');
            std::getline(cells, shown, '\t');
            return shown;
        }
    return {};
}

// The thermal calculation page and the three engine dynamics pages, run on
// the wizard's engine and nominal power; their blocks go to `out`, the
// dynamics' shared values (with --state) to `stateLines`.
int EnginePages(const ReportArgs& args, const std::string& Nen, std::ostream& out, std::string& stateLines,
                std::ostream& err)
{
    std::vector<std::string> thermal{"motor=" + Typed(args, "motor", "petrol"), "kamera=" + Typed(args, "kamera", "0"),
                                     "Measure=" + Typed(args, "Measure", "0"), "Nen=" + Nen,
                                     "nnMot=" + Typed(args, "nn", "3200")};
    for (const char* name : {"nadduv", "ohl"})
        if (args.values.count(name))
            thermal.push_back(std::string(name) + "=" + args.values.at(name));
    for (const auto& [wizardName, thermalName] : kEngineAsThermal)
        thermal.push_back(std::string(thermalName) + "=" + Typed(args, wizardName, DemoOf(wizardName)));
    for (const ThermalInputField& field : ThermalInputFields())
        if (args.values.count(field.name) && !FindEngineAsThermal(field.name))
            thermal.push_back(std::string(field.name) + "=" + args.values.at(field.name));
    std::ostringstream shown;
    PrintWindow(shown, "TfmMotor");
    if (const int status = ThermalReport(thermal, shown, err); status != 0)
        return status;
    std::vector<std::string> dynamics = thermal;
    for (const auto& [name, demo] : kDynamicsDemo)
        dynamics.push_back(std::string(name) + "=" + Typed(args, name, demo));
    if (args.values.count("bNoZ"))
        dynamics.push_back("bNoZ=" + args.values.at("bNoZ"));
    if (args.state)
        dynamics.push_back("--state");
    std::ostringstream pages;
    if (const int status = DynamicsReport(dynamics, pages, err); status != 0)
        return status;
    std::istringstream lines(pages.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("state.", 0) == 0)
            stateLines += line + "\n";
        else
            shown << line << '\n';
    }
    out << shown.str();
    return 0;
}

class Run {
public:
    Run(const ReportArgs& args, const Options& o, std::ostream& err) : args_(args), o_(o), err_(err) {}

    double real(const char* name)
    {
        const auto it = args_.values.find(name);
        for (const Input& in : kInputs)
            if (std::string(in.name) == name)
                return reader_.real(it != args_.values.end() ? it->second : (o_.diesel ? in.diesel : in.petrol));
        return -1;
    }
    int whole(const char* name)
    {
        const double value = real(name);
        return reader_.empty || reader_.bad ? -1 : WholeOf(value);
    }
    // After a page's reads: false (and the message told) when the page stops.
    bool pageRead()
    {
        if (reader_.bad)
            return refuse(reader_.message);
        if (reader_.empty)
            return refuse("Не все данные введены!");
        return true;
    }
    bool refuse(const std::string& message)
    {
        if (message.empty())
            return true;
        err_ << message << '\n';
        return false;
    }
    double typed(const std::string& text) { return reader_.real(text); }

private:
    const ReportArgs& args_;
    const Options& o_;
    std::ostream& err_;
    ReportReader reader_;
};

void PrintSpeed(std::ostream& out, const SkorTexts& t)
{
    PrintWindow(out, "TfmSkor");
    PrintField(out, "lSkor", t.title);
    const std::pair<std::string, const std::string*> fields[] = {
        {"lno", &t.lno},          {"txtno", &t.txtno},     {"lnMmax", &t.lnMmax}, {"txtnMmax", &t.txtnMmax},
        {"txtMmax", &t.txtMmax},  {"lngemin", &t.lngemin}, {"txtngemin", &t.txtngemin},
        {"txtgemin", &t.txtgemin}, {"lnn", &t.lnn},         {"txtnn", &t.txtnn},   {"txtNen", &t.txtNen},
        {"txtGtn", &t.txtGtn},    {"txtMn", &t.txtMn},     {"txtgen", &t.txtgen}, {"lnx", &t.lnx},
        {"txtnx", &t.txtnx},
    };
    for (const auto& [name, text] : fields)
        PrintField(out, name, *text);
    if (t.showGtx)
        PrintField(out, "txtGtx", t.txtGtx);
    PrintGrid(out, "sgSkor", t.grid);
}

void PrintStateValues(std::ostream& out, const SharedState& st)
{
    const std::pair<const char*, int> counts[] = {
        {"Measure", st.Measure}, {"MotorType", st.MotorType}, {"iDiz", st.iDiz},          {"bDiz", st.bDiz},
        {"z", st.z},             {"PramUskor", st.PramUskor}, {"TyrB", st.TyrB},          {"TyrD", st.TyrD},
        {"bGruzDin", st.bGruzDin}, {"bUniversDin", st.bUniversDin}, {"bGruzEcon", st.bGruzEcon},
        {"LinEcon", st.LinEcon},
    };
    for (const auto& [name, value] : counts)
        PrintState(out, name, static_cast<double>(value));
    const std::pair<const char*, double> values[] = {
        {"nn", st.nn},       {"gen", st.gen},         {"mg", st.mg},         {"Gmax", st.Gmax},
        {"vmax", st.vmax},   {"Psipr", st.Psipr},     {"Psimax", st.Psimax}, {"KPDtr", st.KPDtr},
        {"K", st.K},         {"B", st.B},             {"H", st.H},           {"Uskor", st.Uskor},
        {"ma", st.ma},       {"Ga", st.Ga},           {"Gg", st.Gg},         {"Go", st.Go},
        {"Flob", st.Flob},   {"Nen", st.Nen},         {"Delno", st.Delno},   {"Deltareg", st.Deltareg},
        {"DelGtx", st.DelGtx}, {"Mn", st.Mn},         {"Mmax", st.Mmax},     {"Gtn", st.Gtn},
        {"Gtx", st.Gtx},     {"gemin", st.gemin},     {"no", st.no},         {"nMmax", st.nMmax},
        {"ngemin", st.ngemin}, {"nx", st.nx},         {"gemax", st.gemax},   {"nmax", st.nmax},
        {"Gtmax", st.Gtmax}, {"Mdo", st.Mdo},         {"Nex", st.Nex},       {"lamkol", st.lamkol},
        {"delkol", st.delkol}, {"bkol", st.bkol},     {"dkol", st.dkol},     {"rk", st.rk},
        {"io", st.io},       {"qz", st.qz},           {"vmaxDin", st.vmaxDin}, {"Dmax", st.Dmax},
        {"Gscale", st.Gscale}, {"ro", st.ro},         {"Qsmax", st.Qsmax},   {"vmaxEcon", st.vmaxEcon},
        {"vnEcon", st.vnEcon},
    };
    for (const auto& [name, value] : values)
        PrintState(out, name, value);
    const std::pair<const char*, const std::vector<double>*> arrays[] = {
        {"nd", &st.nd},       {"Ne", &st.Ne},         {"Md", &st.Md},             {"Gt", &st.Gt},
        {"ge", &st.ge},       {"ik", &st.ik},         {"iz", &st.iz},             {"v", &st.v},
        {"PsiEcon", &st.PsiEcon}, {"QsmaxLin", &st.QsmaxLin}, {"vmaxLin", &st.vmaxLin}, {"QsnLin", &st.QsnLin},
    };
    for (const auto& [name, values] : arrays)
        PrintState(out, name, *values);
    PrintState(out, "vDin", st.vDin);
    PrintState(out, "DDin", st.DDin);
    PrintState(out, "vEcon", st.vEcon);
    PrintState(out, "QsEcon", st.QsEcon);
}

} // namespace

int AutomobileReport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    std::set<std::string> known(std::begin(kSwitches), std::end(kSwitches));
    for (const Input& in : kInputs)
        known.insert(in.name);
    for (const auto& [name, demo] : kEngineInputs)
        known.insert(name);
    for (const auto& [name, demo] : kDynamicsDemo)
        known.insert(name);
    known.insert(std::begin(kPassedSwitches), std::end(kPassedSwitches));
    for (const ThermalInputField& field : ThermalInputFields())
        if (!FindEngineAsThermal(field.name) && std::string(field.name) != "Nen" && std::string(field.name) != "nnMot")
            known.insert(field.name);
    ReportArgs args;
    Options o;
    std::string error = ParseReportArgs(arguments, known, args);
    if (error.empty())
        error = ReadOptions(args, o);
    if (!error.empty()) {
        err << error << '\n';
        return 2;
    }
    if (args.help) {
        Help(out);
        return 0;
    }

    SharedState& st = state();
    Run run(args, o, err);
    // "Задание".
    st.PramUskor = o.PramUskor;
    st.Measure = o.Measure;
    st.bDiz = o.diesel;
    st.iDiz = o.diesel;
    st.MotorType = o.diesel ? (o.kamera ? 2 : 1) : 0;
    st.nn = run.real("nn");
    st.z = run.whole("z");
    const char* task[] = {"mg", "Gmax", "vmax", "Psipr", "Psimax", "KPDtr", "K", "B", "H"};
    double* taskTo[] = {&st.mg, &st.Gmax, &st.vmax, &st.Psipr, &st.Psimax, &st.KPDtr, &st.K, &st.B, &st.H};
    for (int i = 0; i < 9; ++i)
        *taskTo[i] = run.real(task[i]);
    if (o.givenOverdrive)
        st.Uskor = run.typed(o.Uskor);
    if (o.thermal) {
        st.bVobr = Typed(args, "bVobr", "1") == "1";
        st.icil = WholeOf(run.typed(Typed(args, "icil", "8")));
        st.e = run.typed(Typed(args, "e", DemoOf("e")));
        st.SD = run.typed(Typed(args, "SD", DemoOf("SD")));
        st.RL = run.typed(Typed(args, "RL", DemoOf("RL")));
        st.vp = run.typed(Typed(args, "vp", DemoOf("vp")));
    } else {
        st.gen = run.real("gen");
    }
    if (!run.pageRead())
        return 2;
    if (st.z < st.PramUskor) {
        run.refuse("Неверно введено число передач!");
        return 2;
    }
    if (o.thermal && st.bVobr && st.icil % 2 != 0) {
        run.refuse("Для  V-образного двигателя\nчисло цилиндров должно быть чётным!");
        return 2;
    }
    if (!run.refuse(TaskRefusal(st, o.givenOverdrive)))
        return 2;
    const CalcNeTexts ne = automobile::CalcNe(st);
    std::ostringstream engine;
    std::string engineState;
    if (o.thermal) {
        const int status = EnginePages(args, ne.E_Nen, engine, engineState, err);
        if (status != 0)
            return status;
        st.gen = run.typed(ShownSpecificConsumption(engine.str()));
        if (!run.pageRead())
            return 2;
    }

    // "Данные".
    st.Delno = run.real("Delno");
    st.Deltareg = run.real("Deltareg");
    if (o.diesel)
        st.DelGtx = run.real("DelGtx");
    st.TyrB = o.TyrB;
    st.TyrD = o.TyrD;
    st.lamkol = run.real("lamkol");
    st.delkol = run.real("delkol");
    st.bkol = run.real("bkol");
    st.dkol = run.real("dkol");
    if (!run.pageRead() || !run.refuse(DataRefusal(st)))
        return 2;
    const SkorOutcome skor = CalcSkor(st);
    if (!run.refuse(skor.refusal))
        return 2;
    const CalcKolTexts kol = automobile::CalcKol(st, o.givenOverdrive);
    const SkorTableOutcome table = sgSkorFill(st);
    if (!run.refuse(table.refusal))
        return 2;

    // "Расчет".
    st.bGruzDin = o.bGruzDin;
    st.bUniversDin = o.bUniversDin;
    st.bGruzEcon = o.bGruzEcon;
    st.ro = run.real("ro");
    st.LinEcon = o.lines;
    st.PsiEcon.clear();
    if (o.lines == 1)
        st.PsiEcon.push_back(st.Psipr);
    else
        for (const char* name : {"DelPsi1", "DelPsi2", "DelPsi3"})
            st.PsiEcon.push_back(run.real(name) * st.Psipr);
    if (!run.pageRead() || !run.refuse(EconOptionsRefusal(st)))
        return 2;
    for (std::vector<double>* line : {&st.QsnLin, &st.QsmaxLin, &st.vmaxLin, &st.QsminLin, &st.vQsminLin, &st.Qs0Lin})
        line->assign(st.LinEcon, 0.0);
    const GridTexts din = DinTable(st);
    const EconTexts econ = EconTable(st);

    out << engine.str();
    PrintSpeed(out, table.texts);
    PrintWindow(out, "TfmAuto");
    const std::pair<const char*, const std::string*> fields[] = {
        {"txtma", &ne.txtma},     {"txtGa", &ne.txtGa},   {"txtGg", &ne.txtGg},   {"txtGgRealy", &ne.txtGgRealy},
        {"txtGo", &ne.txtGo},     {"txtFlob", &ne.txtFlob}, {"txtNen", &ne.txtNen}, {"txtio", &kol.txtio},
        {"txtik1", &kol.txtik1},  {"txtqz", &kol.txtqz},  {"txtrk", &kol.txtrk},
    };
    for (const auto& [name, text] : fields)
        PrintField(out, name, *text);
    PrintGrid(out, "sgTrans", kol.sgTrans);
    PrintWindow(out, "TfmDin");
    PrintField(out, "Caption", std::string(st.bUniversDin ? "Универсальная динамическая характеристика "
                                                          : "Динамическая характеристика ") +
                                   kLoadText[st.bGruzDin]);
    PrintGrid(out, "sgDin", din);
    PrintWindow(out, "TfmEcon");
    PrintField(out, "Caption", std::string("Экономическая характеристика ") + kLoadText[st.bGruzEcon]);
    PrintGrid(out, "sgEcon", econ.sgEcon);
    PrintField(out, "lQsmax", econ.lQsmax);
    PrintField(out, "lvQsmax", econ.lvQsmax);
    if (args.state) {
        out << engineState;
        PrintStateValues(out, st);
    }
    return 0;
}
