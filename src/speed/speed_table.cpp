/*
 * Calculates the points of the speed characteristic and the texts that show them. sgSkorFill first
 * asks SkorRefusal, then lays out the speeds with pointSpeeds, fills the columns in a local Table
 * and formats the rows as it goes. The numbers and the finished texts are then checked, and only
 * after that are the results copied to the shared state. A refusal at any of these stages
 * therefore leaves the state as it was.
 */
#include "speed/speed_table.h"

#include "shell/formula.h"
#include "shell/formula_text.h"
#include "shell/numeric_text.h"
#include "shell/shown_check.h"
#include "speed/speed_model.h"
#include "speed/speed_results.h"

#include <algorithm>
#include <cmath>

namespace {

std::string field(int decimals, double value)
{
    // The leading blank belongs to the shown text, so whoever compares or reuses a field must
    // allow for it.
    return " " + RoundToStr(decimals, value);
}

double whole(double value)
{
    return RoundN(0, value);
}

// A point between two regime speeds, rounded to a whole speed that stays
// between them: two regimes less than one apart would otherwise change
// places, and the regulator branch would run past nх.
double wholeBetween(double point, double from, double to)
{
    // With regimes at 100.2 and 100.6 the middle 100.4 rounds to 100 and is raised back to 100.2.
    // The limits must come in ascending order; otherwise the result is simply the second one.
    return std::min(std::max(whole(point), from), to);
}

// Shaft speed of every point, index from 0.
std::vector<double> pointSpeeds(const SharedState& st)
{
    // The petrol engine gets seven points, with no extra point between nMmax and ngemin, and its
    // nominal speed lands at index 5. sgSkorFill relies on that place.
    const double no = st.no, nm = st.nMmax, ne = st.ngemin, nn = st.nn, nx = st.nx;
    if (!st.bDiz)
        return {no, wholeBetween(no + (nm - no) / 2, no, nm), nm, ne, wholeBetween(ne + (nn - ne) / 2, ne, nn), nn, nx};
    std::vector<double> n(11);
    n[0] = no;
    n[1] = wholeBetween(no + (nm - no) / 2, no, nm);
    n[2] = nm;
    // Kind 2 goes straight from nMmax to ngemin and puts two points on the way to nn; the other
    // diesel puts one point in each gap. Both use indices 3 to 5, so nn stays at index 6.
    if (st.MotorType == 2) {
        n[3] = ne;
        n[4] = wholeBetween(ne + (nn - ne) / 3, ne, nn);
        n[5] = wholeBetween(ne + (nn - ne) * 2 / 3, ne, nn);
    } else {
        n[3] = wholeBetween(nm + (ne - nm) / 2, nm, ne);
        n[4] = ne;
        n[5] = wholeBetween(ne + (nn - ne) / 2, ne, nn);
    }
    n[6] = nn;
    n[10] = nx;
    // Index 9 has to be set before 7 and 8, which divide the stretch from nn up to it. With nn
    // 2200 and nx 2380 it is 2290, and the other two become 2230 and 2260.
    n[9] = wholeBetween(nn + (nx - nn) * 0.5, nn, nx);
    n[7] = wholeBetween(nn + (n[9] - nn) / 3, nn, n[9]);
    n[8] = wholeBetween(nn + (n[9] - nn) * 2 / 3, nn, n[9]);
    return n;
}

// The arrays and scale values the table leaves for the characteristics.
struct Table {
    std::vector<double> nd, Ne, Md, Gt, ge;
    double gemax = 0, nmax = 0, Gtmax = 0, Mdo = 0, Nex = 0;
};

// The columns are checked as well as the maxima because std::max(a, NaN) returns a: a NaN in a
// column would not show in gemax, nmax or Gtmax.
bool finite(const Table& t)
{
    for (const auto* column : {&t.nd, &t.Ne, &t.Md, &t.Gt, &t.ge})
        if (!std::all_of(column->begin(), column->end(), [](double v) { return std::isfinite(v); }))
            return false;
    return std::isfinite(t.gemax) && std::isfinite(t.nmax) && std::isfinite(t.Gtmax) && std::isfinite(t.Mdo) &&
           std::isfinite(t.Nex);
}

// Only formats values already in the state. For a petrol engine txtGtx stays empty and showGtx is
// false.
SkorTexts regimeTexts(const SharedState& st)
{
    SkorTexts t;
    t.title = SkorTitle(st.iDiz);
    const std::string n = ShaftSpeedSymbol(st.Measure);
    t.lno = n + "о";
    t.lnMmax = n + "м";
    t.lngemin = n + "э";
    t.lnn = n + "н";
    t.lnx = n + "х";
    t.speedUnit = ShaftSpeedUnit(st.Measure);
    t.txtno = field(0, st.no);
    t.txtnMmax = field(0, st.nMmax);
    t.txtMmax = field(1, st.Mmax);
    t.txtngemin = field(0, st.ngemin);
    t.txtgemin = field(1, st.gemin);
    t.txtnn = field(0, st.nn);
    t.txtNen = field(1, st.Nen);
    t.txtGtn = field(1, st.Gtn);
    t.txtMn = field(1, st.Mn);
    t.txtgen = field(0, st.gen);
    t.txtnx = field(0, st.nx);
    t.showGtx = st.bDiz;
    if (st.bDiz)
        t.txtGtx = field(1, st.Gtx);
    return t;
}

} // namespace

std::string ShaftSpeedSymbol(int Measure)
{
    return Measure == 1 ? "ω" : "n";
}

std::string ShaftSpeedUnit(int Measure)
{
    return Measure == 1 ? "рад/с" : "мин-¹";
}

std::string ShaftSpeedHeader(int Measure)
{
    return Measure == 1 ? "ωд, рад/с" : "nд, мин-¹";
}

std::string SkorTitle(int iDiz)
{
    return iDiz == 1 ? "Скоростная характеристика дизельного двигателя"
                     : "Скоростная характеристика бензинового двигателя";
}

int SkorPointCount(bool bDiz)
{
    // Must equal the number of speeds pointSpeeds returns for the same bDiz, since the loop in
    // sgSkorFill indexes nd up to this count.
    return bDiz ? 11 : 7;
}

SkorTableOutcome sgSkorFill(SharedState& st, Note note)
{
    SkorTableOutcome outcome;
    outcome.refusal = SkorRefusal(st);
    if (!outcome.refusal.empty())
        return outcome;

    const EngineCoefficients& k = EngineCoefficientsOf(st.MotorType);
    const double km = KM[st.Measure == 1];
    const int N = SkorPointCount(st.bDiz);
    Table t;
    t.nd = pointSpeeds(st);
    t.Ne.resize(N);
    t.Md.resize(N);
    t.Gt.resize(N);
    t.ge.resize(N);
    // Starting from the nominal consumption keeps Gtmax from falling below Gtn, whatever the
    // points give.
    t.Gtmax = st.Gtn;

    SkorTexts texts = regimeTexts(st);
    texts.grid.push_back({"№", ShaftSpeedHeader(st.Measure), "Ne, кВт", "Mд, Н·м", "Gт, кг/ч", "ge, г/кВт·ч"});
    // The formulas once, worked through for the nominal point.
    const int nominal = st.bDiz ? 6 : 5;
    const SkorSymbols& q = SkorNoteSymbols(st.Measure);
    if (note.on())
        note.branch(EngineKindText(st.MotorType) + ": a = " + ConstantText(k.a) + ", b = " + ConstantText(k.b) +
                    ", c = " + ConstantText(k.c) + ", c1 = " + ConstantText(k.c1) + ", c2 = " + ConstantText(k.c2) +
                    ", c3 = " + ConstantText(k.c3));
    const Note worked = note.table("Номинальный режим, точка " + std::to_string(nominal + 1) + ": " +
                                       SymbolText(q.nd.symbol, FormulaStyle::Plain) + " = " + RoundToStr(0, st.nn) +
                                       " " + std::string(q.nd.unit),
                                   texts.title);
    // The Vars are made once, outside the loop, and stand for these three variables. Each must
    // hold the current point's value before a step uses it, which is why Ne is set before the
    // torque and ge before the consumption.
    double n = 0, Ne = 0, ge = 0;
    const Var nV(q.nd, n), NeV(q.Ne, Ne), geV(q.ge, ge);
    for (int i = 0; i < N; ++i) {
        n = t.nd[i];
        std::string geText;
        // For a petrol engine this branch covers the whole table; for a diesel it ends with the
        // nominal point at index 6.
        if (i < 7) {
            // The steps return a value for each of these points, but only the nominal one is
            // written to the note.
            const Note at = worked.only(i == nominal);
            const double x = RelativeSpeed(n, st.nn, st.Measure, at);
            Ne = t.Ne[i] = PowerAt(k, st.Nen, x, at);
            t.Md[i] = at.step(q.Md, Num(km) * NeV / nV);
            ge = t.ge[i] = SpecificConsumptionAt(k, st.gen, x, at);
            // The factor turns grams into kilograms: 60 kW at 245 g/kWh gives 14.7 kg/h.
            t.Gt[i] = at.step(q.Gt, NeV * geV * 0.001);
            t.gemax = std::max(t.gemax, t.ge[i]);
            t.nmax = std::max(t.nmax, n);
            t.Gtmax = std::max(t.Gtmax, t.Gt[i]);
            geText = RoundToStr(1, t.ge[i]);
        } else {
            // The regulator branch: straight from the nominal point to zero
            // power at nх.
            t.Ne[i] = st.Nen * (st.nx - n) / (st.nx - st.nn);
            t.Md[i] = km * t.Ne[i] / n;
            // Consumption also runs in a straight line, from Gtn at nn to Gtx at nx. Halfway, at
            // 2290 between 2200 and 2380, it is the mean of the two, while a nominal 60 kW has
            // dropped to 30.
            t.Gt[i] = st.Gtn + (st.Gtx - st.Gtn) * (n - st.nn) / (st.nx - st.nn);
            // Power that rounds to 0.00 counts as zero; dividing by it would give a huge or
            // infinite specific consumption and spoil the graph's scale.
            if (RoundN(2, t.Ne[i]) > 0) {
                t.ge[i] = t.Gt[i] * 1000 / t.Ne[i];
                t.gemax = std::max(t.gemax, t.ge[i]);
                t.nmax = std::max(t.nmax, n);
                geText = FloatToStrExp(t.ge[i], 1, 4, false);
            } else {
                // The -1 marks a point without a specific consumption. Such a point is left out of
                // gemax and nmax, so for a diesel nmax stays below nx.
                t.ge[i] = -1;
                geText = "∞";
            }
        }
        texts.grid.push_back({std::to_string(i + 1), RoundToStr(0, n), RoundToStr(1, t.Ne[i]), RoundToStr(1, t.Md[i]),
                              RoundToStr(1, t.Gt[i]), geText});
    }
    t.Mdo = t.Md[0];
    t.Nex = st.bDiz ? 0 : t.Ne[N - 1];
    // Catches what the divisions can produce, for example 0/0 on the regulator branch when nx
    // equals nn.
    if (!finite(t)) {
        outcome.refusal = "Скоростная характеристика при этих данных не может быть рассчитана!";
        return outcome;
    }
    ShownCheck shown;
    const std::pair<const char*, const std::string*> fields[] = {
        {"nо", &texts.txtno},   {"nм", &texts.txtnMmax}, {"Mmax", &texts.txtMmax}, {"nэ", &texts.txtngemin},
        {"gemin", &texts.txtgemin}, {"nн", &texts.txtnn}, {"Nен", &texts.txtNen}, {"Gтн", &texts.txtGtn},
        {"Mн", &texts.txtMn},   {"gен", &texts.txtgen},  {"nх", &texts.txtnx},   {"Gтх", &texts.txtGtx}};
    for (const auto& [symbol, text] : fields)
        shown.field(symbol, *text);
    if (!shown.grid(texts.grid).ok()) {
        outcome.refusal = shown.refusal();
        return outcome;
    }
    // Row 0 of the grid is the header, so the nominal point at index 6 or 5 sits in row 7 or 6.
    texts.currentRow = st.bDiz ? 7 : 6;

    // Nothing below can refuse any more. Keep new checks above this line, or a refusal would leave
    // the state half updated.
    st.nd = t.nd;
    st.Ne = t.Ne;
    st.Md = t.Md;
    st.Gt = t.Gt;
    st.ge = t.ge;
    st.gemax = t.gemax;
    st.nmax = t.nmax;
    st.Gtmax = t.Gtmax;
    st.Mdo = t.Mdo;
    st.Nex = t.Nex;
    outcome.ok = true;
    outcome.texts = std::move(texts);
    return outcome;
}
