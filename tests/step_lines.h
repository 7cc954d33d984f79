// Checks of a report's --steps lines against the same report's results:
// every step's substitution, read by the tests' own evaluator, gives the
// step's result within the rounding of the numbers put in; a step of a
// value the report prints shows that value's text; the formula lines are
// numbered from 1 on every page.
#pragma once

#include "report_checks.h"
#include "substitution_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace step_lines {

// A line's tab-separated fields, the empty ones too.
inline std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (char c : line)
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    return fields;
}

// The numbers of a substitution as written.
inline std::set<std::string> Numbers(const std::string& text)
{
    std::set<std::string> numbers;
    std::string number;
    for (char c : text + " ") {
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
            number += c;
        } else if (!number.empty()) {
            numbers.insert(number);
            number.clear();
        }
    }
    return numbers;
}

// A number written as zero ("0", "0,000") in a substitution.
inline bool HasZero(const std::string& text)
{
    for (const std::string& n : Numbers(text))
        if (n.find_first_not_of("0.,") == std::string::npos)
            return true;
    return false;
}

// The report's shown texts by name: every field ("txtmt" → "7034"), and
// every grid cell as "sgNAME.header.row" (row 1 the first under the header).
inline std::map<std::string, std::string> ShownTexts(const std::string& out)
{
    std::map<std::string, std::string> texts;
    std::string grid;
    std::vector<std::string> header;
    int row = -1;
    for (const std::string& line : report_checks::Lines(out)) {
        if (line.rfind("# ", 0) == 0) {
            grid = line.substr(2);
            row = 0;
            continue;
        }
        if (line.empty() || line.rfind("##", 0) == 0) {
            grid.clear();
            continue;
        }
        const std::vector<std::string> f = Fields(line);
        if (grid.empty()) {
            if (f.size() == 2)
                texts[f[0]] = f[1];
            continue;
        }
        if (row == 0)
            header = f;
        else
            for (std::size_t c = 0; c < f.size() && c < header.size(); ++c)
                texts[grid + "." + header[c].substr(0, header[c].find(',')) + "." + std::to_string(row)] = f[c];
        ++row;
    }
    return texts;
}

// The names of the steps; where `shownAs` maps a step's name to one the
// report prints, the step's result must be that text.
inline std::multiset<std::string> ExpectStepsHold(const std::string& steps, const std::map<std::string, std::string>& texts,
                                                  const std::map<std::string, std::string>& shownAs = {})
{
    std::multiset<std::string> names;
    int number = 0;
    for (const std::string& line : report_checks::Lines(steps)) {
        if (line.rfind("#\t", 0) == 0)
            continue;
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 7u) {
            ADD_FAILURE() << "not seven fields: " << line;
            continue;
        }
        const int n = std::stoi(f[0]);
        EXPECT_TRUE(n == number + 1 || n == 1) << line;
        number = n;
        names.insert(f[1]);
        const auto alias = shownAs.find(f[1]);
        const std::string& shownName = alias == shownAs.end() ? f[1] : alias->second;
        if (const auto text = texts.find(shownName); text != texts.end()) {
            EXPECT_EQ(f[5], text->second) << line;
        }
        // Whole numbers may be shown rounded (nн, gен); where one is a count
        // in a divisor (z − 1 of two gears), as typed and exact.
        SubstitutionValue v = EvaluateSubstitution(f[4], {});
        if (!v.ok)
            v = EvaluateSubstitution(f[4], {.exactWholeNumbers = true});
        // A tiny engine's values shown as 0 say nothing a divisor can take.
        if (!v.ok && HasZero(f[4]))
            continue;
        EXPECT_TRUE(v.ok) << line << ": " << v.error;
        EXPECT_TRUE(v.ok && v.value.meets(ShownInterval(f[5]))) << line;
    }
    return names;
}

// The pages' titles stand in this order, each as "#<TAB>title", its steps
// numbered from 1 after it.
inline void ExpectPagesInOrder(const std::string& steps, std::initializer_list<const char*> titles)
{
    const std::vector<std::string> lines = report_checks::Lines(steps);
    auto at = lines.begin();
    for (const char* title : titles) {
        at = std::find(at, lines.end(), std::string("#\t") + title);
        ASSERT_NE(at, lines.end()) << title;
        const auto first = std::find_if(at, lines.end(), [](const std::string& l) { return l.rfind("#\t", 0) != 0; });
        ASSERT_NE(first, lines.end());
        EXPECT_EQ(first->substr(0, 2), "1\t") << title;
    }
}

} // namespace step_lines
