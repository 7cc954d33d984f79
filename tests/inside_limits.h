// Random variants of a report with every number inside the limits its
// table states, and what no such variant may show: a negative power,
// torque, fuel use, force, speed or shaft speed, an efficiency outside
// 0…1, a slip outside 0…100 %, a higher gear slower than a lower one, a
// point of a characteristic at a lower shaft speed than the one before it.
// A refusal is no fault: it shows nothing.
#pragma once

#include "report_checks.h"

#include "shell/report_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace inside_limits {

using report_checks::Ran;
using report_checks::Report;

inline std::string Shortest(double value)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

inline bool ReadNumber(std::string text, double& value)
{
    std::replace(text.begin(), text.end(), ',', '.');
    const auto end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
}

// A shown number; an exponent form ("1.2·10⁴") by its mantissa, which
// carries its sign. False for "∞", "-" and words.
inline bool ShownValue(const std::string& text, double& value)
{
    const std::size_t dot = text.find("·10");
    return ReadNumber(dot == std::string::npos ? text : text.substr(0, dot), value);
}

// The bounds a value of the range may take, its factor applied: the
// stated ones, without the edit reader's tolerance.
struct Bounds {
    double lo, hi;
};

inline Bounds BoundsOf(const InputRange& r, double factor, double typical)
{
    const double lo = r.min * factor;
    double hi = r.noMax ? std::max({10 * std::fabs(lo), 4 * typical, 1.0}) : r.max * factor;
    const double step = (hi - lo) * 1e-9;
    return {r.aboveMin ? lo + step : lo, r.belowMax ? hi - step : hi};
}

// Anywhere in the bounds, near the demonstration's value, spread over the
// powers of ten below the upper bound, or at either bound.
inline double PickInside(const Bounds& b, double typical, std::mt19937& rng)
{
    auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const double r = pick(0, 1);
    double v;
    if (r < 0.35) {
        v = pick(b.lo, b.hi);
    } else if (r < 0.6) {
        v = typical * pick(0.8, 1.25);
    } else if (r < 0.8 && b.hi > 0) {
        const double floor = std::max(b.lo, b.hi * 1e-6);
        v = floor > 0 ? std::exp(pick(std::log(floor), std::log(b.hi))) : pick(b.lo, b.hi);
    } else if (r < 0.9) {
        v = b.lo;
    } else {
        v = b.hi;
    }
    return std::clamp(v, b.lo, b.hi);
}

// Every switch at random; each number read under them either its default
// or a value inside its range, about `share` of them changed.
inline std::vector<std::string> VariantInside(const ReportTable& table, std::mt19937& rng)
{
    std::vector<std::string> args;
    ReportValues values(table);
    for (const ReportInput& in : table.inputs)
        if (in.kind == ReportKind::Switch && !in.drawing) {
            const std::string& choice = in.choices[rng() % in.choices.size()].value;
            values.set(in.name, choice);
            args.push_back(in.name + "=" + choice);
        }
    const double shares[] = {0.1, 0.3, 1.0};
    const double share = shares[rng() % 3];
    for (const ReportInput& in : table.inputs) {
        if (in.kind == ReportKind::Switch || !values.read(in.name))
            continue;
        const InputRange* range = RangeOf(in, values);
        // A multiple of a value changed here follows it into its range.
        const bool follows = range && !range->factorOf.empty() && values.given(range->factorOf);
        if (!range || (!follows && std::uniform_real_distribution<double>(0, 1)(rng) > share))
            continue;
        double typical = 0, factor = 1;
        if (!ReadNumber(values.text(in.name), typical))
            typical = (range->min + range->max) / 2; // a word: "calc"
        if (!range->factorOf.empty() && !ReadNumber(values.text(range->factorOf), factor))
            continue;
        Bounds b = BoundsOf(*range, factor, typical);
        if (in.kind == ReportKind::Whole)
            b = {std::ceil(b.lo), std::floor(b.hi)};
        if (b.lo > b.hi)
            continue;
        double v = PickInside(b, typical, rng);
        if (in.kind == ReportKind::Whole)
            v = std::clamp(std::round(v), b.lo, b.hi);
        const std::string text = Shortest(v);
        values.set(in.name, text);
        args.push_back(in.name + "=" + text);
    }
    return args;
}

enum class Rule { Any, NonNegative, Fraction, Percent };

// Results that may be negative: deviations (of the residual gas temperature,
// of the power), the heat lost to incomplete combustion, the inertia force.
inline Rule FieldRule(std::string name)
{
    for (const char* prefix : {"txt", "S_"})
        if (name.rfind(prefix, 0) == 0)
            name = name.substr(std::string(prefix).size());
    if (name == "dTgs" || name == "dHu" || name == "mPs" || name == "mDelNe")
        return Rule::Any;
    if (name.rfind("KPD", 0) == 0)
        return Rule::Fraction;
    return Rule::NonNegative;
}

// A column of a grid by the quantity its header names (before the unit).
inline Rule ColumnRule(const std::string& header)
{
    const std::string q = header.substr(0, header.find(','));
    if (q == "ηт")
        return Rule::Fraction;
    if (q == "δ")
        return Rule::Percent;
    for (const char* magnitude : {"Ne", "Mд", "Gт", "ge", "nд", "ωд", "v", "vр", "Pк", "Pкр", "Pв", "Nкр", "gкр", "Qs",
                                  "Ne/N'e", "Kн", "iк", "iтр", "Aj", "V", "Vx", "Pcx", "Pzx", "P", "φ"})
        if (q == magnitude)
            return Rule::NonNegative;
    return Rule::Any;
}

inline bool Holds(Rule rule, double v)
{
    switch (rule) {
    case Rule::NonNegative: return v >= 0;
    case Rule::Fraction: return v >= 0 && v <= 1;
    case Rule::Percent: return v >= 0 && v <= 100;
    case Rule::Any: return true;
    }
    return true;
}

// The columns whose values go up from row to row: shaft speeds along a
// characteristic, the speeds of the gears. A grid with a column "Точка"
// starts a new run where its first cell is filled (the next gear or ψ).
inline bool Rising(const std::string& grid, const std::string& header)
{
    const std::string q = header.substr(0, header.find(','));
    if (q == "nд" || q == "ωд")
        return grid != "sgTZ";
    return grid == "sgTrans" && q == "v";
}

// What the output shows that cannot be; empty when nothing.
inline std::vector<std::string> Absurdities(const std::string& out)
{
    std::vector<std::string> found;
    const std::vector<std::string> lines = report_checks::Lines(out);
    std::string grid;
    std::vector<std::string> header;
    std::vector<double> last;
    bool byPoint = false;
    for (const std::string& line : lines) {
        if (line.rfind("## ", 0) == 0 || line.rfind("state.", 0) == 0)
            continue;
        if (line.empty()) {
            grid.clear();
            continue;
        }
        if (line.rfind("# ", 0) == 0) {
            grid = line.substr(2);
            header.clear();
            continue;
        }
        const std::vector<std::string> cells = report_checks::Cells(line);
        if (!grid.empty() && header.empty()) {
            header = cells;
            last.assign(header.size(), -INFINITY);
            byPoint = header.size() > 1 && header[1] == "Точка";
            continue;
        }
        if (!grid.empty()) {
            if (byPoint && !cells.empty() && !cells[0].empty())
                last.assign(header.size(), -INFINITY);
            for (std::size_t c = 0; c < cells.size() && c < header.size(); ++c) {
                double v = 0;
                if (!ShownValue(cells[c], v))
                    continue;
                if (!Holds(ColumnRule(header[c]), v))
                    found.push_back(grid + ": " + header[c] + " = " + cells[c] + " in " + line);
                if (Rising(grid, header[c])) {
                    if (v < last[c])
                        found.push_back(grid + ": " + header[c] + " falls to " + cells[c] + " in " + line);
                    last[c] = v;
                }
            }
            continue;
        }
        // A field ("txtNAME\ttext") or a thermal result ("NAME\tvalue\ttext\t…").
        if (cells.size() < 2)
            continue;
        double v = 0;
        if (ShownValue(cells[1], v) && !Holds(FieldRule(cells[0]), v))
            found.push_back(cells[0] + " = " + cells[1]);
    }
    return found;
}

// The number of runs: `count`, or TRACAUTO_INSIDE_LIMITS_RUNS for a long run.
inline int RunCount(int count)
{
    const char* runs = std::getenv("TRACAUTO_INSIDE_LIMITS_RUNS");
    return runs && std::atoi(runs) > 0 ? std::atoi(runs) : count;
}

// Random variants inside the limits; every one shown is sound. Returns how
// many were shown (the rest refused).
inline int NothingAbsurdInside(const ReportTable& table, const Report& report, unsigned seed, int count)
{
    std::mt19937 rng(seed);
    int shown = 0, faults = 0;
    count = RunCount(count);
    for (int n = 0; n < count; ++n) {
        const std::vector<std::string> args = VariantInside(table, rng);
        const Ran ran = report_checks::Run(report, args);
        if (ran.status != 0)
            continue;
        ++shown;
        const std::vector<std::string> absurd = Absurdities(ran.out);
        if (absurd.empty())
            continue;
        std::string what = "--report " + table.name;
        for (const std::string& a : args)
            what += " " + a;
        if (++faults <= 20)
            ADD_FAILURE() << what << "\n  " << absurd.front() << (absurd.size() > 1 ? " …" : "");
    }
    EXPECT_EQ(faults, 0) << "of " << shown << " shown";
    std::cout << table.name << " inside the limits: " << count << " variants, " << shown << " shown, " << faults
              << " absurd\n";
    return shown;
}

} // namespace inside_limits
