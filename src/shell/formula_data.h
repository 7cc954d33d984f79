// A formula of the calculation note as data: what a model's expression
// (shell/formula.h) leaves behind when a note is recorded, and what the
// renderers (shell/formula_text.h) write as symbols or as numbers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

enum class FormulaOp : unsigned char {
    Quantity, // a named value: its symbol and its value as the window shows it
    Number,   // a constant as written: "9,81", "1000", "π"
    TenPower, // the constant 10^exponent
    Add,
    Sub,
    Mul,
    Div,
    Neg,
    Power, // base^exponent, computed as exp(exponent·ln base)
    Sqrt,
    Exp,
    Ln,
    Sin,
    Cos,
    Arcsin,
    Group, // parentheses the author wants where precedence needs none
};

struct FormulaNode {
    FormulaOp op = FormulaOp::Number;
    int a = -1;           // operands: indices of earlier nodes
    int b = -1;
    int exponent = 0;     // TenPower
    std::string symbol;   // Quantity: base, "_", index ("T_к", "γ_г", "P'_i")
    std::string text;     // Quantity, Number: the number as shown
};

// The nodes in the order of evaluation, every operator after its operands:
// the last node is the whole formula.
struct Formula {
    std::vector<FormulaNode> nodes;

    bool empty() const { return nodes.empty(); }
    int root() const { return static_cast<int>(nodes.size()) - 1; }
    int push(FormulaNode node);
};

// How a window writes a value: fixed decimals (StrFix), rounded without
// trailing zeros (RoundToStr), a text it already has (an edit's text, which
// must outlive the formulas that show it), or an angle held in radians and
// shown in degrees with fixed decimals ("30°").
struct Shown {
    enum Kind : unsigned char { Fixed, Rounded, Typed, Degrees };
    Kind kind = Fixed;
    int decimals = 0;
    std::string_view text; // Typed

    static constexpr Shown fixed(int decimals) { return {Fixed, decimals, {}}; }
    static constexpr Shown rounded(int decimals) { return {Rounded, decimals, {}}; }
    static constexpr Shown typed(std::string_view text) { return {Typed, 0, text}; }
    static constexpr Shown degrees(int decimals) { return {Degrees, decimals, {}}; }
};

// A quantity as the windows show it: what a note says of a value.
struct Quantity {
    std::string_view name;    // as the report prints it: "Ta", "txtNen"
    std::string_view symbol;  // base, "_", index: "T_a", "γ_г", "P'_i"
    std::string_view caption; // in words, as the window says it
    std::string_view unit;    // "К"; "" for none
    Shown shown;
};

// The value as written, with the decimal separator of the windows. A typed
// text that is no plain decimal number ("1e3") gives way to the value's own
// shortest text, so that a substitution stays numbers only.
std::string ShownText(const Shown& shown, double value);

// The values a note has written so far: each value shown one way is
// formatted once, however many formulas it stands in.
class ShownTexts {
public:
    std::string text(const Shown& shown, double value);

private:
    std::map<std::tuple<std::uint64_t, int, int>, std::string> texts_;
};

// A formula being recorded for a note.
struct FormulaRecording {
    Formula formula;
    ShownTexts& texts;
};

// A constant as written in the code: the shortest decimal text that reads
// back as the same double, never in exponent form, with the separator.
std::string ConstantText(double value);

// "123", "0,036", "-1,5": digits with at most one separator (DecSep, "." or
// ","), an optional leading "-".
bool IsPlainNumber(std::string_view text);
