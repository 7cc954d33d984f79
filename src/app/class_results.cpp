#include "app/class_results.h"

#include "app/report.h"
#include "automobile/auto_results.h"
#include "shell/numeric_text.h"
#include "shell/report_kit.h"
#include "shell/utf8_text.h"
#include "thermal/thermal_results.h"
#include "tractor/tractor_results.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

// The thermal calculation's main results: the cycle's points, the
// indicated and effective figures, the consumption, the cylinder.
const char* const kThermalResults[] = {"Pa",   "Ta",   "Pc",   "Tc", "Pz",    "Tz",    "Pb", "Tb", "Pii", "Pe", "KPDm",
                                       "KPDi", "KPDe", "gi",   "geMot", "GtMot", "Vh", "Vl", "Nl",  "D",  "R"};

// A column's name without its unit: "v, км/ч" → "v".
std::string shortName(const std::string& header)
{
    return header.substr(0, header.find(','));
}

int columnOf(const GridTexts& grid, const std::string& name)
{
    if (grid.empty())
        return -1;
    for (std::size_t k = 0; k < grid[0].size(); ++k)
        if (shortName(grid[0][k]) == name)
            return static_cast<int>(k);
    return -1;
}

std::string cell(const std::vector<std::string>& row, int column)
{
    return column >= 0 && column < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(column)] : std::string();
}

bool number(const std::string& text, double& value)
{
    const ParsedNumber n = ParseNumber(text);
    if (n.empty || n.badPosition || n.outOfRange)
        return false;
    value = n.value;
    return true;
}

// The largest number of a set of cells, kept as its text.
struct Largest {
    std::string text;
    double value = 0;

    void take(const std::string& candidate)
    {
        double v = 0;
        if (number(candidate, v) && (text.empty() || v > value))
            text = candidate, value = v;
    }
};

void addFields(NamedTexts& results, const ReportWindow& window)
{
    for (const auto& [name, text] : window.fields)
        if (name.rfind("txt", 0) == 0)
            results.emplace_back(name, text);
}

// Every value column of a gear table, gear by gear: NAME.COLUMN.GEAR, a
// gear of the second group of gears (the tractor's transport gears) after
// the first letter of its group.
void addGearTable(NamedTexts& results, const std::string& name, const GridTexts& grid)
{
    const int gear = columnOf(grid, "Передача");
    if (gear < 0)
        return;
    std::vector<std::string> gears;
    int groups = 0;
    std::string prefix;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        const std::string group = gear > 0 ? cell(grid[r], 0) : std::string();
        if (!group.empty() && groups++ > 0) {
            char32_t letter = 0;
            prefix = group.substr(0, std::max<std::size_t>(1, Utf8Sequence(group, 0, letter)));
        }
        gears.push_back(prefix + cell(grid[r], gear));
    }
    for (std::size_t c = static_cast<std::size_t>(gear) + 1; c < grid[0].size(); ++c)
        for (std::size_t r = 1; r < grid.size(); ++r)
            results.emplace_back(name + "." + shortName(grid[0][c]) + "." + gears[r - 1],
                                 cell(grid[r], static_cast<int>(c)));
}

// The largest dynamic factor of every gear and the top speed.
void addDynamicMaxima(NamedTexts& results, const GridTexts& grid)
{
    const int v = columnOf(grid, "v"), d = columnOf(grid, "D");
    std::vector<std::pair<std::string, Largest>> gears;
    Largest speed;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        if (const std::string gear = cell(grid[r], 0); !gear.empty() || gears.empty())
            gears.emplace_back(gear, Largest{});
        gears.back().second.take(cell(grid[r], d));
        speed.take(cell(grid[r], v));
    }
    for (const auto& [gear, largest] : gears)
        results.emplace_back("sgDin.Dmax." + gear, largest.text);
    results.emplace_back("sgDin.vmax", speed.text);
}

// Per road line: its ψ, the largest consumption and the top speed of the
// rows that have a consumption (what the line's graph ends at). "psi"
// rather than "ψ": the name holds in every encoding a sheet is written in.
void addEconomyMaxima(NamedTexts& results, const GridTexts& grid)
{
    const int v = columnOf(grid, "v"), qs = columnOf(grid, "Qs");
    struct Line {
        std::string psi;
        Largest consumption, speed;
    };
    std::vector<Line> lines;
    for (std::size_t r = 1; r < grid.size(); ++r) {
        if (const std::string psi = cell(grid[r], 0); !psi.empty() || lines.empty())
            lines.push_back({psi, {}, {}});
        double q = 0;
        if (!number(cell(grid[r], qs), q))
            continue;
        lines.back().consumption.take(cell(grid[r], qs));
        lines.back().speed.take(cell(grid[r], v));
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string n = std::to_string(k + 1);
        results.emplace_back("sgEcon.psi." + n, lines[k].psi);
        results.emplace_back("sgEcon.Qsmax." + n, lines[k].consumption.text);
        results.emplace_back("sgEcon.vmax." + n, lines[k].speed.text);
    }
}

// The thermal report's results stand before any window.
void addThermal(NamedTexts& results, const ReportWindow& lines)
{
    for (const char* name : kThermalResults)
        if (const std::string* text = lines.field(name))
            results.emplace_back(name, *text);
}

const ReportWindow* windowOf(const std::vector<ReportWindow>& windows, const std::string& name)
{
    for (const ReportWindow& w : windows)
        if (w.name == name)
            return &w;
    return nullptr;
}

// Where a name goes among names no row puts in order: by its table's
// column (the name without its gear or line), then main gears by number
// before a second group's (Т1 …), then by the name itself.
struct OrderKey {
    std::string family, group;
    long number = -1;
    std::string name;

    explicit OrderKey(const std::string& n) : family(n), name(n)
    {
        const std::size_t last = n.rfind('.');
        if (n.rfind("sg", 0) != 0 || last == std::string::npos || n.find('.') == last)
            return;
        const std::string index = n.substr(last + 1);
        const std::size_t digits = index.find_first_of("0123456789");
        if (digits == std::string::npos || index.find_first_not_of("0123456789", digits) != std::string::npos ||
            index.size() - digits > 9)
            return;
        family = n.substr(0, last);
        group = index.substr(0, digits);
        number = std::stol(index.substr(digits));
    }

    bool operator<(const OrderKey& other) const
    {
        return std::tie(family, group, number, name) < std::tie(other.family, other.group, other.number, other.name);
    }
};

// Every name of the rows, each row's own order kept (a name follows the
// names before it in any row); where the rows leave two names unordered,
// by OrderKey. The order depends on which rows there are, never on their
// order: a sorted list keeps its columns.
std::vector<std::string> orderedNames(const std::vector<const NamedTexts*>& rows)
{
    std::map<OrderKey, std::set<OrderKey>> after; // name → the names that must follow it
    std::map<OrderKey, int> before;               // name → how many must come first
    for (const NamedTexts* row : rows)
        for (std::size_t k = 0; k < row->size(); ++k) {
            const OrderKey name((*row)[k].first);
            before.emplace(name, 0);
            if (k > 0 && after[OrderKey((*row)[k - 1].first)].insert(name).second)
                ++before[name];
        }
    std::set<OrderKey> free; // names nothing left must precede
    for (const auto& [name, count] : before)
        if (count == 0)
            free.insert(name);
    std::vector<std::string> names;
    while (!before.empty()) {
        // Rows that disagree leave none free: the first name breaks the tie.
        const OrderKey next = free.empty() ? before.begin()->first : *free.begin();
        free.erase(next);
        before.erase(next);
        names.push_back(next.name);
        for (const OrderKey& later : after[next])
            if (const auto it = before.find(later); it != before.end() && --it->second == 0)
                free.insert(later);
    }
    return names;
}

// "1-я передача", "1-я транспортная передача" (Т1), "1-я линия".
std::string ordinal(const ResultQuantity& r, const std::string& index)
{
    const std::size_t digits = index.find_first_of("0123456789");
    const bool second = digits != std::string::npos && digits > 0; // the tractor's transport gears
    return (second ? index.substr(digits) : index) + "-я " + (second ? "транспортная " : "") + r.per;
}

std::string unitText(const ResultQuantity& r, const std::set<int>& measures)
{
    if (r.quantity == ReportQuantity::Plain || measures.size() < 2)
        return UnitOf(r, measures.empty() ? 0 : *measures.begin());
    return UnitOf(r, 0) + " или " + UnitOf(r, 1);
}

// A sheet's title keeps one blank where a window's caption has two.
std::string title(const ResultQuantity& r, const std::string& ordinalText, const std::set<int>& measures)
{
    const std::string unit = unitText(r, measures);
    // A caption that is a symbol alone says too little on a sheet.
    std::string text = (r.meaning.empty() ? "" : r.meaning + " ") +
                       CaptionOf(r, measures.size() == 1 ? *measures.begin() : 0) +
                       (ordinalText.empty() ? "" : ", " + ordinalText) + (unit.empty() ? "" : ", " + unit);
    for (std::size_t at = text.find("  "); at != std::string::npos; at = text.find("  ", at))
        text.erase(at, 1);
    return text;
}

} // namespace

std::vector<ResultQuantity> SheetResults(const std::string& calculation)
{
    std::vector<ResultQuantity> results;
    if (calculation == "thermal") {
        for (const char* name : kThermalResults)
            results.push_back(*FindResult(ThermalResultQuantities(), name));
    } else if (calculation == "tractor") {
        results = TractionResultQuantities();
    } else if (calculation == "automobile") {
        for (const ResultQuantity& r : AutoParamResultQuantities())
            if (r.name != "txtGgRealy") // the developer's field: no class list turns it on
                results.push_back(r);
        for (const auto* page : {&DinResultQuantities(), &EconResultQuantities()})
            results.insert(results.end(), page->begin(), page->end());
    }
    return results;
}

std::string ResultColumnTitle(const std::string& name, const std::set<int>& measures)
{
    for (const std::string& calculation : CalculationNames())
        for (const ResultQuantity& r : SheetResults(calculation)) {
            if (name == r.name)
                return title(r, "", measures);
            if (!r.per.empty() && name.rfind(r.name + ".", 0) == 0)
                return title(r, ordinal(r, name.substr(r.name.size() + 1)), measures);
        }
    return name;
}

NamedTexts ResultsOfReport(const std::string& calculation, const std::vector<ReportWindow>& windows)
{
    NamedTexts results;
    if (calculation == "thermal") {
        addThermal(results, windows.front());
        return results;
    }
    const char* page = calculation == "tractor" ? "TfmTrac" : "TfmAuto";
    if (const ReportWindow* w = windowOf(windows, page)) {
        addFields(results, *w);
        if (const GridTexts* grid = w->grid("sgTrans"))
            addGearTable(results, "sgTrans", *grid);
    }
    if (const ReportWindow* w = windowOf(windows, "TfmDin"); w && w->grid("sgDin"))
        addDynamicMaxima(results, *w->grid("sgDin"));
    if (const ReportWindow* w = windowOf(windows, "TfmEcon"); w && w->grid("sgEcon"))
        addEconomyMaxima(results, *w->grid("sgEcon"));
    return results;
}

RowOutcome CalculateRow(const RowVariant& row)
{
    RowOutcome outcome;
    outcome.calculation = row.variant.calculation;
    for (const auto& [name, value] : row.variant.values)
        if (name == "Measure")
            outcome.measure = value == "1" ? 1 : 0;
    if (row.blank)
        return outcome;
    if (!row.refusal.empty()) {
        outcome.status = row.refusal;
        return outcome;
    }
    std::vector<std::string> args{row.variant.calculation};
    for (const auto& [name, value] : row.variant.values)
        args.push_back(name + "=" + value);
    ReportOutput out;
    std::ostringstream err;
    if (RunReportInto(args, out, err) != 0) {
        outcome.status = err.str();
        while (!outcome.status.empty() && outcome.status.back() == '\n')
            outcome.status.pop_back();
        return outcome;
    }
    outcome.results = ResultsOfReport(row.variant.calculation, out.windows());
    return outcome;
}

std::vector<std::vector<std::string>> ResultSheet(const ClassList& list, const std::vector<RowOutcome>& outcomes,
                                                  bool pdfColumn)
{
    std::vector<std::string> names;
    for (const std::string& calculation : CalculationNames()) {
        std::vector<const NamedTexts*> rows;
        for (const RowOutcome& o : outcomes)
            if (o.calculation == calculation && !o.results.empty())
                rows.push_back(&o.results);
        for (const std::string& name : orderedNames(rows))
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
    }

    std::vector<std::string> header = list.columns;
    header.push_back("status");
    if (pdfColumn)
        header.push_back("pdf");
    std::map<std::string, std::set<int>> measures; // of the rows that have the column
    for (const RowOutcome& o : outcomes)
        for (const auto& [name, text] : o.results)
            if (!text.empty())
                measures[name].insert(o.measure);
    for (const std::string& name : names)
        header.push_back(ResultColumnTitle(name, measures[name]));
    std::vector<std::vector<std::string>> sheet(list.blankRowsAbove, std::vector<std::string>(header.size()));
    sheet.push_back(std::move(header));
    for (std::size_t r = 0; r < list.rows.size(); ++r) {
        const RowOutcome& o = outcomes[r];
        std::vector<std::string> row = list.rows[r].cells;
        row.push_back(o.status);
        if (pdfColumn)
            row.push_back(o.pdf);
        std::map<std::string, std::string> texts(o.results.begin(), o.results.end());
        for (const std::string& name : names) {
            const auto at = texts.find(name);
            row.push_back(at == texts.end() ? std::string() : at->second);
        }
        sheet.push_back(std::move(row));
    }
    return sheet;
}
