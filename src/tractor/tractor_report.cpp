#include "tractor/tractor_report.h"

#include "dynamics/engine_pages_report.h"
#include "shell/report_kit.h"
#include "shell/report_table.h"
#include "shell/state.h"
#include "speed/speed_model.h"
#include "speed/speed_report.h"
#include "speed/speed_table.h"
#include "tractor/traction_params.h"
#include "tractor/traction_table.h"
#include "tractor/tractor_report_inputs.h"

#include <ostream>
#include <sstream>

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
    ReportValues values(TractorReportTable());
    if (std::string error = values.parse(args); !error.empty())
        return refuse(err, error);
    if (values.help) {
        PrintReportHelp(out, TractorReportTable());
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
    if (r.bad)
        return refuse(err, r.message);
    if (r.empty)
        return refuse(err, "Не все данные введены!");
    if (const PageRefusal task = tractor::TaskRefusal(st); !task.message.empty())
        return refuse(err, task.message);
    const NeOutcome ne = tractor::CalcNe(st);
    if (!ne.refusal.empty())
        return refuse(err, ne.refusal);

    // The engine pages: gен is the specific consumption the thermal page shows.
    std::ostringstream engine;
    if (st.bCalcMotor) {
        const std::string gen = RunThermalPage(st, values, ne.texts.E_Nen, engine, err);
        if (gen.empty())
            return 2;
        st.gen = r.real(gen);
        if (!RunDynamicsPages(st, values, engine, err))
            return 2;
    }

    // "Данные"
    st.Delno = r.real(text("Delno"));
    st.Deltareg = r.real(text("Deltareg"));
    if (values.read("DelGtx"))
        st.DelGtx = r.real(text("DelGtx"));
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

    out << engine.str();
    PrintSkorWindow(out, skor.texts);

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
    if (values.state) {
        if (st.bCalcMotor)
            PrintEnginePagesState(out, st);
        PrintStateNamed(out, st, TractorReportTable().stateShown);
    }
    return 0;
}
