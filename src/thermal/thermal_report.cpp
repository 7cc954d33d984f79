#include "thermal/thermal_report.h"

#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "shell/state.h"
#include "thermal/thermal_view.h"

#include <algorithm>
#include <map>
#include <ostream>

namespace {

std::string lines(std::string message)
{
    for (char& c : message)
        if (c == '\r')
            c = '\n';
    return message;
}

bool readSwitch(const std::string& value, bool& to)
{
    if (value != "0" && value != "1")
        return false;
    to = value == "1";
    return true;
}

struct Request {
    ThermalSwitches switches;
    std::map<std::string, std::string> texts; // typed inputs
};

// Splits NAME=VALUE arguments; returns an error line or "".
std::string parseArgs(const std::vector<std::string>& args, Request& request)
{
    for (const std::string& arg : args) {
        const auto eq = arg.find('=');
        if (eq == std::string::npos)
            return "tracauto: expected NAME=VALUE, got '" + arg + "'";
        const std::string name = arg.substr(0, eq);
        const std::string value = arg.substr(eq + 1);
        ThermalSwitches& s = request.switches;
        bool ok = true;
        if (name == "motor") {
            ok = value == "petrol" || value == "diesel";
            s.diesel = value == "diesel";
        } else if (name == "nadduv") {
            ok = readSwitch(value, s.nadduv);
        } else if (name == "ohl") {
            ok = readSwitch(value, s.ohl);
        } else if (name == "kamera") {
            bool divided = false;
            ok = readSwitch(value, divided);
            s.kamera = divided ? 1 : 0;
        } else if (name == "Measure") {
            bool radians = false;
            ok = readSwitch(value, radians);
            s.Measure = radians ? 1 : 0;
        } else if (FindThermalInput(name)) {
            request.texts[name] = value;
        } else {
            return "tracauto: unknown input '" + name + "'";
        }
        if (!ok)
            return "tracauto: bad value '" + value + "' for '" + name + "'";
    }
    return {};
}

// One edit read as the window reads it: the message it would show, if any.
struct Reading {
    bool empty = false;
    bool bad = false;
    std::vector<std::string> messages;

    double read(const std::string& text, const Range* limits)
    {
        const ParsedNumber n = ParseNumber(text);
        if (n.empty) {
            empty = true;
            return -1;
        }
        if (n.badPosition) {
            bad = true;
            messages.push_back(BadPositionMessage(n.text, n.badPosition, "\r"));
            return -1;
        }
        if (n.outOfRange || (limits && !InLimits(n.value, limits->min, limits->max))) {
            bad = true;
            messages.push_back(OutOfLimitsMessage(n.text));
            return -1;
        }
        return n.value;
    }
};

} // namespace

static void ThermalHelp(std::ostream& out)
{
    out << "tracauto --report thermal [motor=petrol|diesel] [nadduv=0|1] [ohl=0|1] [kamera=0|1] [Measure=0|1]\n"
           "                          [INPUT=VALUE ...]\n"
           "Defaults: motor=petrol nadduv=0 ohl=0 kamera=0 Measure=0; every input not given takes\n"
           "the demonstration engine of the kind.\n"
           "INPUT  petrol / diesel / turbocharged diesel  caption\n";
    const ThermalInputs demos[] = {ThermalDemo(TipMotor({false, false, false, 0, 0})),
                                   ThermalDemo(TipMotor({true, false, false, 0, 0})),
                                   ThermalDemo(TipMotor({true, true, false, 0, 0}))};
    for (const ThermalInputField& field : ThermalInputFields()) {
        std::string line = field.name;
        line.resize(7, ' ');
        for (int k = 0; k < 3; ++k)
            line += (k ? " / " : "") + (field.turbo && k < 2 ? std::string("-") : DemoText(field, demos[k]));
        line.resize(std::max<std::size_t>(line.size() + 2, 45), ' ');
        out << line << field.caption << '\n';
    }
}

int ThermalReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    for (const std::string& arg : args)
        if (arg == "--help" || arg == "-h") {
            ThermalHelp(out);
            return 0;
        }
    Request request;
    if (const std::string error = parseArgs(args, request); !error.empty()) {
        err << error << '\n';
        return 2;
    }
    const ThermalKind kind = TipMotor(request.switches);
    const ThermalInputs demo = ThermalDemo(kind);
    auto textOf = [&](const ThermalInputField& field) {
        const auto typed = request.texts.find(field.name);
        return typed != request.texts.end() ? typed->second : DemoText(field, demo);
    };

    // As "Расчет" does: Po for the labels first, then every input in order.
    Reading reading;
    const ThermalInputField& p0Field = *FindThermalInput("P0");
    double labelsP0 = 0.1;
    if (!ParseNumber(textOf(p0Field)).empty) {
        const Range p0Limits = InputLimits(p0Field, kind, 0);
        labelsP0 = reading.read(textOf(p0Field), &p0Limits);
    }
    ThermalInputs in;
    if (!reading.bad)
        in = ReadThermalInputs(kind, labelsP0, [&](const ThermalInputField& field, const Range* limits) {
            return reading.read(textOf(field), limits);
        });
    if (reading.bad) {
        for (const std::string& message : reading.messages)
            err << lines(message) << '\n';
        return 2;
    }
    if (reading.empty) {
        err << "Не все данные введены!" << '\n';
        return 2;
    }

    SharedState st;
    const ThermalOutcome outcome = ProgCalc(in, request.switches, st);
    if (!outcome.ok) {
        err << outcome.refusal << '\n';
        return 2;
    }
    for (const ShownResult& s : ThermalTexts(outcome)) {
        if (!s.present)
            continue;
        out << s.row->name << '\t' << StateNumber(s.value) << '\t' << s.text << '\t'
            << (s.hasRange ? (s.usual ? "usual" : "unusual") : "") << '\t' << s.range << '\n';
    }
    out << "lTz\t" << CombustionEquationText(outcome.results) << '\n';
    const std::pair<const char*, double> written[] = {
        {"Pg", st.Pg}, {"Pa", st.Pa}, {"Pc", st.Pc},   {"Pz", st.Pz}, {"Pb", st.Pb},
        {"Vh", st.Vh}, {"Vc", st.Vc}, {"Va", st.Va},   {"Vz", st.Vz}, {"n1", st.n1},
        {"n2", st.n2}, {"lam", st.lam}, {"Rm", st.Rm}, {"Dm", st.Dm}, {"KPDm", st.KPDm},
    };
    for (const auto& [name, value] : written)
        out << "state." << name << '\t' << StateNumber(value) << '\n';
    return 0;
}
