// Hostile and random runs of a report, driven by its table: typed garbage,
// values inside, at and far beyond every limit of every entry. Each run
// ends within a second and either refuses with a message or prints only
// numbers that are numbers and fit their fields and cells, with a state of
// finite values. A value the table refuses is refused by the report with
// the table's own message.
#pragma once

#include "report_checks.h"

#include "shell/report_table.h"
#include "shell/shown_check.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace hostile {

using report_checks::Ran;
using report_checks::Report;

inline const std::vector<std::string>& HostileTexts()
{
    static const std::vector<std::string> texts = {
        " ", "1,5", "1.2.3", "1e309", "-1e308", "1e-400", "nan", "inf", "-inf", "-0", std::string(400, '7'),
        "0." + std::string(400, '0') + "1", "ε", "１２", "Привет", "\x01\x02", "+", "-", ".", "1e", "0x10",
        "12 34", "1e+9999999999", "2147483648", "-2147483649", "9.9e15",
    };
    return texts;
}

inline std::string Shortest(double value)
{
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}

// Values at and just beyond the bounds of a range, and far beyond any.
inline std::vector<double> EdgeValues(const InputRange* range)
{
    std::vector<double> values = {-1, 0, 4.9e-324, 1e-320, 1e-300, 1e-9, 1e300, -1e300, 2147483647, 1e12,
                                  1.7976931348623157e308, 9e15};
    if (range && range->factorOf.empty()) {
        for (const double bound : {range->min, range->noMax ? range->min : range->max})
            for (const double step : {-1e-9, 0.0, 1e-9})
                values.push_back(bound + step * std::max(1.0, std::fabs(bound)));
        if (!range->noMax)
            values.push_back((range->min + range->max) / 2);
    }
    return values;
}

inline bool Finite(const std::string& number)
{
    double value = 0;
    const auto end = number.data() + number.size();
    const auto read = std::from_chars(number.data(), end, value);
    return read.ec == std::errc() && read.ptr == end && std::isfinite(value);
}

// A printed report holds numbers only where they are numbers, fitting.
inline void ExpectShownSound(const std::string& out)
{
    for (const char* word : {"nan", "inf", "NaN", "Inf"})
        EXPECT_EQ(out.find(word), std::string::npos) << word << " in\n" << out;
    bool header = false, inGrid = false;
    for (const std::string& line : report_checks::Lines(out)) {
        if (line.empty()) {
            inGrid = false;
            continue;
        }
        if (line.rfind("## ", 0) == 0)
            continue;
        if (line.rfind("# ", 0) == 0) {
            inGrid = header = true;
            continue;
        }
        const std::vector<std::string> cells = report_checks::Cells(line);
        if (inGrid) {
            if (!header) {
                for (const std::string& cell : cells) {
                    if (cell.find_first_of("0123456789") != std::string::npos) {
                        EXPECT_TRUE(FitsShown(cell, kCellChars)) << cell << " in " << line;
                    }
                }
            }
            header = false;
        } else if (line.rfind("state.", 0) == 0) {
            for (std::size_t c = 1; c < cells.size(); ++c) {
                std::istringstream numbers(cells[c]);
                for (std::string number; numbers >> number;)
                    EXPECT_TRUE(Finite(number)) << line;
            }
        } else if (cells.size() == 2 && cells[0].rfind("txt", 0) == 0) {
            EXPECT_TRUE(FitsShown(cells[1], kFieldChars)) << line;
        }
    }
}

// One run with a time bound (a hang shows as a failure, not a stuck suite).
inline Ran TimedRun(const Report& report, const std::vector<std::string>& args)
{
    const auto start = std::chrono::steady_clock::now();
    Ran ran = report_checks::Run(report, args);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string line;
    for (const std::string& a : args)
        line += a.substr(0, 40) + " ";
    EXPECT_LT(seconds, 1.0) << line;
    return ran;
}

// A variant the report refuses, with the message it refuses it with.
struct Refusal {
    std::vector<std::string> args;
    const char* message;
};

// Each variant refused (exit 2) with its own message alone.
inline void ExpectRefusals(const Report& report, const std::vector<Refusal>& cases)
{
    for (const Refusal& c : cases) {
        const Ran ran = TimedRun(report, c.args);
        EXPECT_EQ(ran.status, 2) << c.args.back();
        EXPECT_EQ(ran.err, std::string(c.message) + "\n") << c.args.back();
    }
}

inline void ExpectSound(const Ran& ran, const std::string& what)
{
    SCOPED_TRACE(what);
    ASSERT_TRUE(ran.status == 0 || ran.status == 2) << ran.status;
    if (ran.status == 2) {
        EXPECT_EQ(ran.out, "");
        EXPECT_FALSE(ran.err.empty()) << "exit 2 without a message";
    } else {
        EXPECT_EQ(ran.err, "");
        ExpectShownSound(ran.out);
    }
}

inline std::vector<std::string> Args(const ReportCondition& kind, std::vector<std::string> more)
{
    more = report_checks::WithCondition(kind, std::move(more));
    more.push_back("--state");
    return more;
}

// Every number of the table, alone, at every edge of its range and with
// every hostile text, under each kind of variant. Returns the runs made.
inline int EveryEntryAtEveryEdge(const ReportTable& table, const Report& report,
                                 const std::vector<ReportCondition>& kinds)
{
    int runs = 0;
    for (const ReportCondition& kind : kinds) {
        ReportValues values(table);
        std::map<std::string, std::string> others;
        for (const auto& [name, value] : kind) {
            values.set(name, value);
            others[name] = value;
        }
        for (const ReportInput& in : table.inputs) {
            if (in.kind == ReportKind::Switch || !values.read(in.name))
                continue;
            std::vector<std::string> texts = HostileTexts();
            for (const double v : EdgeValues(RangeOf(in, values)))
                texts.push_back(Shortest(v));
            for (const std::string& text : texts) {
                const std::string what = table.name + " " + in.name + "=" + text.substr(0, 40);
                const Ran ran = TimedRun(report, Args(kind, {in.name + "=" + text}));
                ++runs;
                ExpectSound(ran, what);
                const std::string refusal = CheckReportValue(table, in.name, text, others);
                const InputRange* range = RangeOf(in, values);
                if (!refusal.empty() && range && !range->refusal.empty() && refusal != "Не все данные введены!" &&
                    refusal.find("Ошибка в позиции") == std::string::npos &&
                    refusal.find("Выход за допустимые пределы") == std::string::npos) {
                    EXPECT_EQ(ran.err, refusal + "\n") << what;
                }
            }
        }
    }
    return runs;
}

// A random variant: switches at random, and each number at random either
// its default, near it, anywhere in its range, at an edge or beyond.
inline std::vector<std::string> RandomVariant(const ReportTable& table, std::mt19937& rng)
{
    auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    std::vector<std::string> args;
    ReportValues values(table);
    for (const ReportInput& in : table.inputs)
        if (in.kind == ReportKind::Switch) {
            const std::string& choice = in.choices[rng() % in.choices.size()].value;
            values.set(in.name, choice);
            args.push_back(in.name + "=" + choice);
        }
    std::vector<const ReportInput*> numbers;
    for (const ReportInput& in : table.inputs)
        if (in.kind != ReportKind::Switch && values.read(in.name))
            numbers.push_back(&in);
    // About three numbers of a variant differ from their default.
    const double changed = 3.0 / std::max<std::size_t>(numbers.size(), 3);
    for (const ReportInput* number : numbers) {
        const ReportInput& in = *number;
        double r = pick(0, 1);
        if (r > changed)
            continue; // the default
        r = 0.7 + 0.3 * r / changed;
        const InputRange* range = RangeOf(in, values);
        const std::string typed = values.text(in.name) == "calc" ? "0.8" : values.text(in.name);
        double value = 0;
        std::from_chars(typed.data(), typed.data() + typed.size(), value); // "." whatever the locale
        if (r < 0.85) {
            value *= pick(0.8, 1.25);
        } else if (r < 0.93 && range && range->factorOf.empty()) {
            const double hi = range->noMax ? std::max(10 * std::fabs(range->min), 2 * value) : range->max;
            value = pick(range->min, hi);
        } else if (r < 0.97) {
            const std::vector<double> edges = EdgeValues(range);
            value = edges[rng() % edges.size()];
        } else {
            value = std::pow(10.0, pick(-300, 300)) * (pick(0, 1) < 0.5 ? -1 : 1);
        }
        args.push_back(in.name + "=" + Shortest(value));
    }
    args.push_back("--state");
    return args;
}

// Random variants of a report; returns how many printed their results.
inline int RandomVariants(const ReportTable& table, const Report& report, unsigned seed, int count)
{
    std::mt19937 rng(seed);
    int printed = 0;
    for (int n = 0; n < count; ++n) {
        const std::vector<std::string> args = RandomVariant(table, rng);
        const Ran ran = TimedRun(report, args);
        std::string what = table.name + " case " + std::to_string(n) + ":";
        for (const std::string& a : args)
            what += " " + a;
        ExpectSound(ran, what);
        printed += ran.status == 0;
    }
    return printed;
}

} // namespace hostile
