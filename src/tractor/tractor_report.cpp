#include "tractor/tractor_report.h"

#include "shell/report_kit.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_table.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"

#include <map>
#include <ostream>
#include <set>

namespace {

// The wizard's demonstration texts of every edit the report reads.
const std::map<std::string, std::string>& demoTexts(bool diesel)
{
    static const std::map<std::string, std::string> common = {
        {"nn", "2200"},   {"gen", "245"},  {"z", "8"},        {"zt", "2"},        {"Pn1", "14.5"},
        {"vn1", "7.9"},   {"vtrv", "33"},  {"f", "0.08"},     {"fi", "0.6"},      {"lamk", "0.8"},
        {"KPDtr", "0.9"}, {"Xe", "0.85"},  {"KPDb", "0.82"},  {"Pnp", "9"},       {"EpsTag", "1.3"},
        {"lamkol", "0.85"}, {"delkol", "1"}, {"bkol", "15.5"}, {"dkol", "38"},    {"lgus", "170"},
        {"zgus", "13"},   {"DelGtx", "0.25"},
    };
    static std::map<std::string, std::string> dieselTexts, petrolTexts;
    if (dieselTexts.empty()) {
        dieselTexts = petrolTexts = common;
        dieselTexts["Delno"] = "0.4";
        dieselTexts["Deltareg"] = "0.075";
        petrolTexts["Delno"] = "0.2";
        petrolTexts["Deltareg"] = "1.2";
    }
    return diesel ? dieselTexts : petrolTexts;
}

const std::set<std::string>& knownNames()
{
    static std::set<std::string> names;
    if (names.empty()) {
        for (const auto& [name, text] : demoTexts(true))
            names.insert(name);
        for (const char* s : {"motor", "kamera", "Measure", "Trac", "DelTag", "TyrB", "TyrD", "thermal"})
            names.insert(s);
    }
    return names;
}

void usage(std::ostream& out)
{
    out << "tracauto --report tractor [motor=petrol|diesel] [kamera=0|1] [Measure=0|1] [Trac=0|1]\n"
           "    [DelTag=calc|2] [TyrB=0|1] [TyrD=0|1] [thermal=0] [NAME=VALUE ...] [--state]\n"
           "NAME: nn gen z zt Pn1 vn1 vtrv f fi lamk KPDtr Xe KPDb Delno Deltareg DelGtx\n"
           "      Pnp EpsTag lamkol delkol bkol dkol lgus zgus\n"
           "Defaults: the wizard's demonstration (diesel, undivided chamber, wheeled, \"Рассчитать\").\n";
}

int refuse(std::ostream& err, const std::string& message)
{
    err << message << '\n';
    return 2;
}

void printState(std::ostream& out, const SharedState& st)
{
    const std::pair<const char*, double> values[] = {
        {"Measure", st.Measure}, {"bDiz", st.bDiz},       {"iDiz", st.iDiz},       {"MotorType", st.MotorType},
        {"Trac", st.Trac},       {"TyrB", st.TyrB},       {"TyrD", st.TyrD},       {"nn", st.nn},
        {"z", st.z},             {"zt", st.zt},           {"Pn1", st.Pn1},         {"vn1", st.vn1},
        {"vtrv", st.vtrv},       {"f", st.f},             {"fi", st.fi},           {"lamk", st.lamk},
        {"KPDtr", st.KPDtr},     {"Xe", st.Xe},           {"KPDb", st.KPDb},       {"gen", st.gen},
        {"Xp", st.Xp},           {"mt", st.mt},           {"Nen", st.Nen},         {"Delno", st.Delno},
        {"Deltareg", st.Deltareg}, {"DelGtx", st.DelGtx}, {"Pnp", st.Pnp},         {"EpsTag", st.EpsTag},
        {"lamkol", st.lamkol},   {"delkol", st.delkol},   {"bkol", st.bkol},       {"dkol", st.dkol},
        {"lgus", st.lgus},       {"zgus", st.zgus},       {"Mn", st.Mn},           {"Mmax", st.Mmax},
        {"Gtn", st.Gtn},         {"Gtx", st.Gtx},         {"gemin", st.gemin},     {"no", st.no},
        {"nMmax", st.nMmax},     {"ngemin", st.ngemin},   {"nx", st.nx},           {"DelTag", st.DelTag},
        {"DelOsn", st.DelOsn},   {"qz", st.qz},           {"qzt", st.qzt},         {"rk", st.rk},
        {"gemax", st.gemax},     {"nmax", st.nmax},       {"Gtmax", st.Gtmax},     {"Mdo", st.Mdo},
        {"Nex", st.Nex},         {"Pf", st.Pf},           {"Gtmin", st.Gtmin},     {"gkrmin", st.gkrmin},
        {"gkrmax", st.gkrmax},   {"Nkrmax", st.Nkrmax},   {"KPDtmax", st.KPDtmax}, {"vrmax", st.vrmax},
        {"Delmax", st.Delmax},
    };
    for (const auto& [name, value] : values)
        PrintState(out, name, value);
    const std::pair<const char*, const std::vector<double>*> arrays[] = {
        {"iz", &st.iz}, {"v", &st.v}, {"izt", &st.izt}, {"vt", &st.vt}, {"nd", &st.nd},
        {"Ne", &st.Ne}, {"Md", &st.Md}, {"Gt", &st.Gt}, {"ge", &st.ge}, {"Aj", &st.Aj},
    };
    for (const auto& [name, values] : arrays)
        PrintState(out, name, *values);
}

} // namespace

int TractorReport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    ReportArgs parsed;
    if (std::string error = ParseReportArgs(args, knownNames(), parsed); !error.empty())
        return refuse(err, error);
    if (parsed.help) {
        usage(out);
        return 0;
    }
    SharedState st;
    bool diesel = true;
    int kamera = 0, DelTag = 0, thermal = 0;
    for (const auto& [name, value] : parsed.values) {
        bool ok = true;
        if (name == "motor") {
            ok = value == "petrol" || value == "diesel";
            diesel = value == "diesel";
        } else if (name == "kamera") {
            ok = ReadSwitch(value, kamera);
        } else if (name == "Measure") {
            ok = ReadSwitch(value, st.Measure);
        } else if (name == "Trac") {
            ok = ReadSwitch(value, st.Trac);
        } else if (name == "TyrB") {
            ok = ReadSwitch(value, st.TyrB);
        } else if (name == "TyrD") {
            ok = ReadSwitch(value, st.TyrD);
        } else if (name == "DelTag") {
            ok = value == "calc" || value == "2";
            DelTag = value == "2" ? 1 : 0;
        } else if (name == "thermal") {
            ok = ReadSwitch(value, thermal);
        } else {
            continue;
        }
        if (!ok)
            return refuse(err, "tracauto: bad value '" + value + "' for '" + name + "'");
    }
    if (thermal != 0)
        return refuse(err, "tracauto: the report with the thermal calculation is not available yet (thermal=0)");
    auto text = [&](const std::string& name) {
        const auto typed = parsed.values.find(name);
        return typed != parsed.values.end() ? typed->second : demoTexts(diesel).at(name);
    };

    // "Задание"
    ReportReader r;
    st.bDiz = diesel;
    st.iDiz = diesel ? 1 : 0;
    st.MotorType = diesel ? (kamera == 0 ? 1 : 2) : 0;
    st.nn = r.real(text("nn"));
    st.z = r.whole(text("z"));
    st.zt = r.whole(text("zt"));
    for (auto [name, to] : {std::pair{"Pn1", &st.Pn1}, {"vn1", &st.vn1}, {"vtrv", &st.vtrv}, {"f", &st.f},
                            {"fi", &st.fi}, {"lamk", &st.lamk}, {"KPDtr", &st.KPDtr}, {"Xe", &st.Xe},
                            {"KPDb", &st.KPDb}, {"gen", &st.gen}})
        *to = r.real(text(name));
    if (r.bad)
        return refuse(err, r.message);
    if (r.empty)
        return refuse(err, "Не все данные введены!");
    if (st.z < 2)
        return refuse(err, "Неверно введено число основных передач!");
    if (st.zt < 1)
        return refuse(err, "Неверно введено число транспортных передач!");
    if (!(st.nn > 0))
        return refuse(err, "Номинальная частота вращения коленчатого вала nн должна быть больше нуля!");
    if (!(st.vtrv > 0))
        return refuse(err, "Скорость движения на высшей транспортной передаче Vтрв должна быть больше нуля!");
    const NeOutcome ne = tractor::CalcNe(st);
    if (!ne.refusal.empty())
        return refuse(err, ne.refusal);

    // "Данные"
    st.Delno = r.real(text("Delno"));
    st.Deltareg = r.real(text("Deltareg"));
    if (diesel)
        st.DelGtx = r.real(text("DelGtx"));
    if (DelTag == 0) {
        st.Pnp = r.real(text("Pnp"));
        st.EpsTag = r.real(text("EpsTag"));
    }
    if (st.Trac == 0)
        for (auto [name, to] : {std::pair{"lamkol", &st.lamkol}, {"delkol", &st.delkol}, {"bkol", &st.bkol},
                                {"dkol", &st.dkol}})
            *to = r.real(text(name));
    else
        for (auto [name, to] : {std::pair{"lgus", &st.lgus}, {"zgus", &st.zgus}})
            *to = r.real(text(name));
    if (r.bad)
        return refuse(err, r.message);
    if (r.empty)
        return refuse(err, "Не все данные введены!");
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

    const SkorTexts& s = skor.texts;
    PrintWindow(out, "TfmSkor");
    const std::pair<const char*, const std::string*> skorFields[] = {
        {"lSkor", &s.title},     {"txtno", &s.txtno},         {"txtnMmax", &s.txtnMmax}, {"txtMmax", &s.txtMmax},
        {"txtngemin", &s.txtngemin}, {"txtgemin", &s.txtgemin}, {"txtnn", &s.txtnn},     {"txtNen", &s.txtNen},
        {"txtGtn", &s.txtGtn},   {"txtMn", &s.txtMn},         {"txtgen", &s.txtgen},     {"txtnx", &s.txtnx},
    };
    for (const auto& [name, value] : skorFields)
        PrintField(out, name, *value);
    if (s.showGtx)
        PrintField(out, "txtGtx", s.txtGtx);
    PrintGrid(out, "sgSkor", s.grid);

    const KolTexts& k = kol.texts;
    PrintWindow(out, "TfmTrac");
    const std::pair<const char*, const std::string*> calcFields[] = {
        {"txtmt", &ne.texts.txtmt},   {"txtKm", &ne.texts.txtKm},   {"txtXp", &ne.texts.txtXp},
        {"txtNen", &ne.texts.txtNen}, {"txtDelTag", &k.txtDelTag},  {"txtDelOsn", &k.txtDelOsn},
        {"txtqz", &k.txtqz},          {"txtv1", &k.txtv1},          {"txtiz1", &k.txtiz1},
    };
    for (const auto& [name, value] : calcFields)
        PrintField(out, name, *value);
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
    if (parsed.state)
        printState(out, st);
    return 0;
}
