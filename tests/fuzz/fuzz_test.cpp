// Every text reader of the core fed its seeds and thousands of inputs made
// from them by a seeded random mutator, the same ones on every run: no
// exception, no crash, no broken promise (tools/fuzz.sh runs them for long
// under libFuzzer).
#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Bytes that readers treat specially.
const std::vector<std::string> kTokens = {
    "1e400", "-1e400", "nan", "\xFF", "\xC3", "\xE2\x80\x8B", "\r", "\n", "\r\n", "\"", ";", ",", "\t", "=", std::string(1, '\0'),
    "--state", "--help", "calc", "sep=;", "\xEF\xBB\xBF", "# ", std::string(5000, 'x'), "１", "−", "٫"};

std::string Mutated(std::string text, const std::vector<std::string>& seeds, std::mt19937& rng)
{
    auto below = [&rng](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps; ++s) {
        const std::size_t at = below(text.size() + 1);
        switch (rng() % 6) {
        case 0: // one byte changed
            if (!text.empty())
                text[below(text.size())] = static_cast<char>(rng());
            break;
        case 1: // a byte put in
            text.insert(at, 1, static_cast<char>(rng()));
            break;
        case 2: // a run taken out
            text.erase(at, below(16) + 1);
            break;
        case 3: // a run repeated
            text.insert(at, text.substr(at, below(32) + 1));
            break;
        case 4: { // a piece of another seed
            const std::string& other = seeds[below(seeds.size())];
            const std::size_t from = below(other.size());
            text.insert(at, other.substr(from, below(64) + 1));
            break;
        }
        default:
            text.insert(at, kTokens[below(kTokens.size())]);
        }
    }
    return text;
}

std::string Printable(const std::string& bytes)
{
    std::string out;
    for (unsigned char c : bytes.substr(0, 200)) {
        static const char hex[] = "0123456789abcdef";
        if (c >= 0x20 && c < 0x7F && c != '\\')
            out += static_cast<char>(c);
        else
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    }
    return out;
}

class Fuzz : public ::testing::TestWithParam<FuzzTarget> {};

} // namespace

void PrintTo(const FuzzTarget& target, std::ostream* os)
{
    *os << target.name;
}

namespace {

TEST_P(Fuzz, SeedsAndMutantsAreReadWithoutAnExceptionOrACrash)
{
    const FuzzTarget& target = GetParam();
    const std::vector<std::string> seeds = target.seeds();
    ASSERT_FALSE(seeds.empty());
    std::mt19937 rng(20270301);
    // The report runs whole calculations: fewer of them.
    const int count = std::string(target.name) == "report_arguments" ? 1500 : 6000;
    std::vector<std::string> inputs = seeds;
    for (int n = 0; n < count; ++n)
        inputs.push_back(Mutated(seeds[rng() % seeds.size()], seeds, rng));
    int faults = 0;
    for (const std::string& input : inputs) {
        try {
            target.run(input);
        } catch (const std::exception& e) {
            if (++faults <= 5)
                ADD_FAILURE() << target.name << ": " << e.what() << " on \"" << Printable(input) << "\"";
        }
    }
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, Fuzz, ::testing::ValuesIn(FuzzTargets()),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) { return std::string(info.param.name); });

} // namespace
