/*
 * Records formulas as a list of nodes and makes the texts of the numbers in them. Operands are
 * pushed before their operator, whose node keeps what their record calls returned as a and b.
 * Texts of quantities come from ShownText by way of the ShownTexts cache, those of constants from
 * ConstantText or their own symbol. The values are computed separately, by the templates in the
 * header.
 */
#include "shell/formula.h"

#include <bit>
#include <charconv>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t digitsFrom(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// The length of the separator at `at`, 0 if there is none.
std::size_t separatorAt(std::string_view text, std::size_t at)
{
    if (at < text.size() && (text[at] == '.' || text[at] == ','))
        return 1;
    // The system's separator may be longer than one byte, so its size is returned for the caller
    // to skip.
    const std::string sep = DecSepOrDot();
    return text.substr(at, sep.size()) == sep ? sep.size() : 0;
}

} // namespace

int Formula::push(FormulaNode node)
{
    nodes.push_back(std::move(node));
    return root();
}

// Needs digits on both sides of a separator: "-0,5" and "12" pass, while "", ".5", "5." and "+2"
// do not.
bool IsPlainNumber(std::string_view text)
{
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    const std::size_t whole = digitsFrom(text, at);
    if (whole == 0)
        return false;
    at += whole;
    if (at == text.size())
        return true;
    const std::size_t sep = separatorAt(text, at);
    if (sep == 0)
        return false;
    at += sep;
    const std::size_t fraction = digitsFrom(text, at);
    return fraction > 0 && at + fraction == text.size();
}

std::string ConstantText(double value)
{
    // Fixed format gives the shortest digits that read back as the same double, without an
    // exponent. Even the extremes fit: 309 digits before the point, or some 325 after it.
    char buf[400];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return WithDecSep(std::string(buf, result.ptr));
}

std::string ShownText(const Shown& shown, double value)
{
    switch (shown.kind) {
    case Shown::Fixed:
        return StrFix(value, 0, shown.decimals);
    case Shown::Rounded:
        return RoundToStr(shown.decimals, value);
    case Shown::Degrees:
        // The value is held in radians: π/2 with 0 decimals gives "90°".
        return StrFix(value * 180 / M_PI, 0, shown.decimals) + "°";
    case Shown::Typed:
        break;
    }
    // A typed number keeps its digits, trailing zeros included, and changes only its separator;
    // any other text gives way to the value.
    return IsPlainNumber(shown.text) ? WithDecSep(std::string(shown.text)) : ConstantText(value);
}

std::string ShownTexts::text(const Shown& shown, double value)
{
    // Typed texts bypass the cache, as the key holds no text: "0.5" and "0.50" have one value and
    // would share an entry.
    if (shown.kind == Shown::Typed)
        return ShownText(shown, value);
    // Keyed by the bits of the value, so 0.0 and -0.0 stay apart and a NaN finds its entry again.
    const auto key = std::make_tuple(std::bit_cast<std::uint64_t>(value), int(shown.kind), shown.decimals);
    auto at = texts_.find(key);
    if (at == texts_.end())
        at = texts_.emplace(key, ShownText(shown, value)).first;
    return at->second;
}

int RecordFormulaNode(FormulaRecording& r, FormulaOp op, int a, int b)
{
    FormulaNode node;
    node.op = op;
    node.a = a;
    node.b = b;
    return r.formula.push(std::move(node));
}

int Var::record(FormulaRecording& r) const
{
    FormulaNode node;
    node.op = FormulaOp::Quantity;
    node.symbol = symbol_;
    // The variable is read now; changing it later leaves the recorded text as it was.
    node.text = r.texts.text(shown_, *value_);
    return r.formula.push(std::move(node));
}

int FormulaConst::record(FormulaRecording& r) const
{
    FormulaNode node;
    node.op = FormulaOp::Number;
    node.text = text.empty() ? ConstantText(v) : std::string(text);
    return r.formula.push(std::move(node));
}

int FormulaTenPower::record(FormulaRecording& r) const
{
    FormulaNode node;
    node.op = FormulaOp::TenPower;
    node.exponent = exponent;
    return r.formula.push(std::move(node));
}
