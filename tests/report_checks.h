// Checks every report's tests share: the report reads exactly the names of
// its table, its help lists them with their defaults, and a demonstration
// in m/s and rad/s calculates what it does in km/h and min⁻¹.
#pragma once

#include "shell/report_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace report_checks {

using Report = std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)>;

struct Ran {
    int status;
    std::string out, err;
};

inline Ran Run(const Report& report, const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = report(args, out, err);
    return {status, out.str(), err.str()};
}

inline std::vector<std::string> WithCondition(const ReportCondition& condition, std::vector<std::string> args = {})
{
    for (const auto& [name, value] : condition)
        args.insert(args.begin(), name + "=" + value);
    return args;
}

// Every name of the table is taken (with its default the report prints its
// demonstration), an empty number is read exactly where the table says it
// is (refused there, ignored elsewhere), every choice of a switch runs, and
// a name the table lacks is refused.
inline void ExpectReadsItsTable(const ReportTable& table, const Report& report)
{
    const Ran demo = Run(report, {});
    ASSERT_EQ(demo.status, 0) << demo.err;
    const ReportValues defaults(table);
    for (const ReportInput& in : table.inputs) {
        SCOPED_TRACE(table.name + " " + in.name);
        EXPECT_FALSE(in.meaning.empty());
        EXPECT_FALSE(in.defaults.empty());
        const Ran same = Run(report, {in.name + "=" + defaults.text(in.name)});
        EXPECT_EQ(same.status, 0) << same.err;
        EXPECT_EQ(same.out, demo.out);
        if (in.kind == ReportKind::Switch) {
            for (const ReportChoice& c : in.choices) {
                const Ran chosen = Run(report, WithCondition(in.readWhen, {in.name + "=" + c.value}));
                EXPECT_EQ(chosen.status, 0) << c.value << ": " << chosen.err;
            }
            continue;
        }
        const Ran empty = Run(report, WithCondition(in.readWhen, {in.name + "="}));
        EXPECT_EQ(empty.status, 2);
        EXPECT_EQ(empty.err, "Не все данные введены!\n");
        if (in.readWhen.empty())
            continue;
        // The first condition with another value of its switch: not read.
        ReportCondition unread = in.readWhen;
        const ReportInput& sw = *table.find(unread[0].first);
        for (const ReportChoice& c : sw.choices)
            if (c.value != in.readWhen[0].second)
                unread[0].second = c.value;
        const Ran ignored = Run(report, WithCondition(unread, {in.name + "="}));
        EXPECT_EQ(ignored.status, 0) << ignored.err;
    }
    const Ran unknown = Run(report, {"NoSuchInput=1"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "tracauto: неизвестное исходное данное «NoSuchInput» (все имена: tracauto --report " +
                               table.name + " --help)\n");
}

// Every input has its line in the help, with its meaning and its default.
inline void ExpectHelpListsItsTable(const ReportTable& table, const Report& report)
{
    const Ran help = Run(report, {"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    const ReportValues defaults(table);
    for (const ReportInput& in : table.inputs) {
        const std::string head = "\n  " + in.name + (in.kind == ReportKind::Switch ? "=" : " ");
        const std::size_t at = help.out.find(head);
        ASSERT_NE(at, std::string::npos) << in.name;
        const std::string line = help.out.substr(at + 1, help.out.find('\n', at + 1) - at - 1);
        EXPECT_NE(line.find(in.meaning), std::string::npos) << line;
        EXPECT_NE(line.find("По умолчанию " + defaults.text(in.name)), std::string::npos) << line;
    }
}

// ---------------------------------------------------------------------------
// The same calculation in either unit

inline bool ShownNumber(std::string text, double& value, int& decimals)
{
    for (char& c : text)
        if (c == ',')
            c = '.';
    const auto end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (text.empty() || read.ec != std::errc() || read.ptr != end)
        return false;
    const auto point = text.find('.');
    decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return true;
}

inline std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');)
        cells.push_back(cell);
    return cells;
}

// Two shown numbers are the same quantity (a speed times its unit factor)
// when they differ by no more than their roundings, the demonstration's
// converted speeds and the rounded unit factors of the formulas (1e-4 of
// the value), and by `loose` of `scale` more.
inline bool SameQuantity(const std::string& a, const std::string& b, double loose, double scale)
{
    double x = 0, y = 0;
    int dx = 0, dy = 0;
    if (!ShownNumber(a, x, dx) || !ShownNumber(b, y, dy))
        return false;
    for (const double factor : {1.0, 30 / M_PI, 3.6}) {
        const double tolerance = 0.5 * std::pow(10.0, -dx) + 0.5 * factor * std::pow(10.0, -dy) +
                                 1e-4 * std::fabs(x) + loose * std::max(std::fabs(x), scale) + 1e-12;
        if (std::fabs(x - factor * y) <= tolerance)
            return true;
    }
    return false;
}

inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The same lines and cells; numbers the same quantity, "∞" and "-" where
// the other has them; other texts (the units' captions) may differ. In the
// grids `looseGrids`, whose points are whole speeds of the unit (a step of
// 1 rad/s is 9.5 min⁻¹), a number may differ by 5 % of the largest in its
// column more: on a diesel's governor branch that is what such a step makes.
inline void ExpectSameInEitherUnit(const std::string& kmh, const std::string& ms,
                                   const std::set<std::string>& looseGrids = {})
{
    const std::vector<std::string> a = Lines(kmh), b = Lines(ms);
    ASSERT_EQ(a.size(), b.size());
    std::string block;
    std::vector<double> scale; // largest magnitude of each column of a loose grid
    for (std::size_t l = 0; l < a.size(); ++l) {
        if (a[l].rfind("# ", 0) == 0 || a[l].rfind("## ", 0) == 0) {
            block = a[l].substr(a[l].find(' ') + 1);
            scale.clear();
            for (std::size_t k = l + 1; looseGrids.count(block) && k < a.size() && !a[k].empty(); ++k) {
                const std::vector<std::string> cells = Cells(a[k]);
                scale.resize(std::max(scale.size(), cells.size()), 0.0);
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    double v = 0;
                    int d = 0;
                    if (ShownNumber(cells[c], v, d))
                        scale[c] = std::max(scale[c], std::fabs(v));
                }
            }
        }
        const std::vector<std::string> ca = Cells(a[l]), cb = Cells(b[l]);
        ASSERT_EQ(ca.size(), cb.size()) << a[l] << " | " << b[l];
        for (std::size_t c = 0; c < ca.size(); ++c) {
            double ignored = 0;
            int decimals = 0;
            const bool numberA = ShownNumber(ca[c], ignored, decimals);
            const bool numberB = ShownNumber(cb[c], ignored, decimals);
            const bool loose = looseGrids.count(block) != 0;
            if (ca[c] == "∞" || ca[c] == "-" || cb[c] == "∞" || cb[c] == "-") {
                EXPECT_EQ(ca[c], cb[c]) << a[l] << " | " << b[l];
            } else if (numberA || numberB) {
                EXPECT_TRUE(SameQuantity(ca[c], cb[c], loose ? 0.05 : 0, c < scale.size() ? scale[c] : 0))
                    << block << ": " << a[l] << " | " << b[l];
            }
        }
    }
}

} // namespace report_checks
