/*
 * Writes a recorded formula as text by descending from its last node. For each node, write()
 * produces the text while shapeOf() predicts how that text will look from outside: how loosely it
 * binds and whether it begins with a minus sign. operand() compares the prediction with what the
 * place demands and adds parentheses where it falls short. So a change to how write() lays out an
 * operator needs the matching change in shapeOf(), or parentheses go missing or appear needlessly.
 * One Writer serves one part and one style.
 */
#include "shell/formula_text.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

// Precedence of what a piece of text is at its top level.
enum Precedence { Sum = 1, Product = 2, Unary = 3, Power = 4, Atom = 5 };

// The default, an atom without a minus sign, is also the shape of anything already in parentheses.
struct Shape {
    int precedence = Atom;
    bool minus = false; // begins with a minus sign
};

const std::string kMinus = "−";
const std::string kDegree = "°";

bool startsWith(std::string_view text, std::string_view head)
{
    // substr clamps to the text's length, so a text shorter than the head simply compares unequal.
    return text.substr(0, head.size()) == head;
}

void appendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

void appendSymbol(std::string& out, std::string_view symbol, FormulaStyle style)
{
    // Without "_" the mark is npos, and substr(0, npos) gives the whole symbol as the base.
    const std::size_t mark = symbol.find('_');
    const std::string_view base = symbol.substr(0, mark);
    const bool rich = style == FormulaStyle::Rich;
    rich ? appendEscaped(out, base) : void(out += base);
    if (mark == std::string_view::npos)
        return;
    const std::string_view index = symbol.substr(mark + 1);
    if (!rich) {
        out += index;
        return;
    }
    out += "<sub>";
    appendEscaped(out, index);
    out += "</sub>";
}

// A number with its minus sign typeset ("-1,5" as "−1,5").
void appendNumber(std::string& out, std::string_view number, bool rich)
{
    if (startsWith(number, "-")) {
        out += kMinus;
        number.remove_prefix(1);
    }
    rich ? appendEscaped(out, number) : void(out += number);
}

void appendSuperscript(std::string& out, std::string_view whole)
{
    // The digit is an index into this table, so the caller must pass only digits and "-";
    // isWhole() or to_chars sees to that.
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (char c : whole)
        out += c == '-' ? "⁻" : digits[c - '0'];
}

bool isWhole(std::string_view text)
{
    if (startsWith(text, "-"))
        text.remove_prefix(1);
    // The emptiness test rejects a lone "-", for which all_of would be true.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The loosest operator outside parentheses in a symbol such as "S/D".
int symbolPrecedence(std::string_view symbol)
{
    // Operators inside parentheses do not count: "S/D" is a Product, "(a+b)/c" too, but "a+b/c" is
    // a Sum, which the later "/" cannot raise because of the min. A sign at the very start is no
    // binary operator, hence i > 0.
    int depth = 0;
    int precedence = Atom;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        const std::string_view rest = symbol.substr(i);
        if (rest[0] == '(')
            ++depth;
        else if (rest[0] == ')')
            --depth;
        else if (depth == 0 && i > 0 && (rest[0] == '+' || rest[0] == '-' || startsWith(rest, kMinus)))
            precedence = Sum;
        else if (depth == 0 && (rest[0] == '/' || rest[0] == '*' || startsWith(rest, "·")))
            precedence = std::min<int>(precedence, Product);
    }
    return precedence;
}

// A shown number: atomic, negative, or (not a plain number) to be grouped.
Shape numberShape(std::string_view text)
{
    // A degree sign does not loosen a number: "30°" is judged as "30" and stays an atom, "-30°" as
    // "-30".
    if (text.size() > kDegree.size() && text.substr(text.size() - kDegree.size()) == kDegree)
        text.remove_suffix(kDegree.size());
    // Text of unknown structure gets the loosest precedence, so it is parenthesised wherever more
    // than a Sum is asked for.
    if (!IsPlainNumber(text) && text != "π")
        return {Sum, false};
    return startsWith(text, "-") ? Shape{Unary, true} : Shape{};
}

// Writes a formula into one text: the shape of every node (its precedence
// and whether it begins with a minus sign) decides its operands' parentheses.
class Writer {
public:
    // Only a reference to the formula is kept, so it must outlive the Writer.
    Writer(const Formula& f, FormulaPart part, FormulaStyle style)
        : f_(f), part_(part), style_(style), shapes_(f.nodes.size()), known_(f.nodes.size())
    {
    }

    void write(int i, std::string& out)
    {
        const FormulaNode& n = f_.nodes[i];
        switch (n.op) {
        case FormulaOp::Quantity:
            if (part_ == FormulaPart::Symbols)
                appendSymbol(out, n.symbol, style_);
            else
                appendNumber(out, n.text, style_ == FormulaStyle::Rich);
            return;
        case FormulaOp::Number:
            appendNumber(out, n.text, style_ == FormulaStyle::Rich);
            return;
        case FormulaOp::TenPower:
            out += "10";
            exponentText(n.exponent, out);
            return;
        case FormulaOp::Add:
            // A sum on the right needs no parentheses here, so a + (b + c) comes out as "a + b +
            // c".
            binary(n, Sum, " + ", Sum, out);
            return;
        case FormulaOp::Sub:
            // The right side must bind tighter than a sum: a − (b + c) would change its value
            // without the parentheses.
            binary(n, Sum, " − ", Product, out);
            return;
        case FormulaOp::Mul:
            product(i, out);
            return;
        case FormulaOp::Div:
            // The divisor must be tighter than a product: a/(b·c) keeps its parentheses, while
            // a/x² needs none.
            binary(n, Product, "/", Unary, out);
            return;
        case FormulaOp::Neg:
            out += kMinus;
            // A product may follow the sign bare, "−a·b"; a sum or a second minus sign is
            // enclosed, as in "−(a + b)" and "−(−a)".
            operand(n.a, Product, true, out);
            return;
        case FormulaOp::Power:
            // Only an atom can be raised bare: a base that is itself a power is enclosed, as in
            // "(x²)" before its exponent.
            operand(n.a, Atom, true, out);
            exponentOf(n.b, out);
            return;
        case FormulaOp::Sqrt: call("√", n.a, out); return;
        case FormulaOp::Exp: call("exp", n.a, out); return;
        case FormulaOp::Ln: call("ln", n.a, out); return;
        case FormulaOp::Sin: call("sin", n.a, out); return;
        case FormulaOp::Cos: call("cos", n.a, out); return;
        case FormulaOp::Arcsin: call("arcsin", n.a, out); return;
        // With an empty name the call is just a pair of parentheses, and shapeOf() reports an
        // atom, so no second pair is added around it.
        case FormulaOp::Group: call("", n.a, out); return;
        }
    }

private:
    const Formula& f_;
    FormulaPart part_;
    FormulaStyle style_;
    std::vector<Shape> shapes_;
    std::vector<char> known_;
    // Used as a stack: a nested product pushes above its parent's factors and cuts back to where
    // it began, so the parent's entries stay intact.
    std::vector<int> factors_; // of the products being written, innermost last

    // Computed once per node. operandShape() asks for the same shape twice, so without the cache
    // the work could double with every level of nesting.
    Shape shape(int i)
    {
        if (!known_[i]) {
            shapes_[i] = shapeOf(i);
            known_[i] = true;
        }
        return shapes_[i];
    }

    // The same rules as write(), without the text.
    Shape shapeOf(int i)
    {
        const FormulaNode& n = f_.nodes[i];
        switch (n.op) {
        case FormulaOp::Quantity:
            if (part_ == FormulaPart::Symbols)
                return {symbolPrecedence(n.symbol), false};
            return numberShape(n.text);
        case FormulaOp::Number:
            return numberShape(n.text);
        case FormulaOp::TenPower:
        case FormulaOp::Power:
            return {Power, false};
        case FormulaOp::Add:
        case FormulaOp::Sub:
            // The text begins with its left operand, so it inherits that operand's minus sign
            // unless parentheses hide it.
            return {Sum, operandShape(n.a, Sum, false).minus};
        case FormulaOp::Mul: {
            // If the first factor is repeated, product() writes it as a power whose base may not
            // begin with a bare minus sign, so only a first factor standing alone can pass its
            // sign on.
            const auto [alone, another] = productShape(i);
            int leftmost = f_.nodes[i].a;
            while (f_.nodes[leftmost].op == FormulaOp::Mul)
                leftmost = f_.nodes[leftmost].a;
            const bool minus = alone && operandShape(leftmost, Product, false).minus;
            // A product of equal factors is written as a single power: x·x reads "x²" and so
            // stands bare as a divisor, where a·b would be enclosed.
            return {another ? int(Product) : int(Power), minus};
        }
        case FormulaOp::Div:
            return {Product, operandShape(n.a, Product, false).minus};
        case FormulaOp::Neg:
            // "−a·b" is only as tight as the product it shows, whereas "−x" and "−(a + b)" are
            // Unary.
            return {std::min<int>(Unary, operandShape(n.a, Product, true).precedence), true};
        default:
            return {};
        }
    }

    bool grouped(int i, int least, bool noMinus)
    {
        const Shape s = shape(i);
        return s.precedence < least || (noMinus && s.minus);
    }

    Shape operandShape(int i, int least, bool noMinus) { return grouped(i, least, noMinus) ? Shape{} : shape(i); }

    void operand(int i, int least, bool noMinus, std::string& out)
    {
        const bool parentheses = grouped(i, least, noMinus);
        if (parentheses)
            out += '(';
        write(i, out);
        if (parentheses)
            out += ')';
    }

    void binary(const FormulaNode& n, int leftLeast, const char* op, int rightLeast, std::string& out)
    {
        // The left operand may begin with a minus sign, "−a + b"; the right one may not, as two
        // operators would meet, so it becomes "a + (−b)".
        operand(n.a, leftLeast, false, out);
        out += op;
        operand(n.b, rightLeast, true, out);
    }

    void call(const char* name, int argument, std::string& out)
    {
        out += name;
        out += '(';
        write(argument, out);
        out += ')';
    }

    // A whole exponent: raised digits in plain text, <sup> in rich text,
    // "^" followed by the number (sign and all) in the machine's.
    void exponentText(std::string_view whole, std::string& out)
    {
        switch (style_) {
        case FormulaStyle::Plain:
            appendSuperscript(out, whole);
            return;
        case FormulaStyle::Rich:
            out += "<sup>";
            appendNumber(out, whole, false);
            out += "</sup>";
            return;
        case FormulaStyle::Machine:
            out += '^';
            appendNumber(out, whole, false);
            return;
        }
    }

    void exponentText(int whole, std::string& out)
    {
        // Room enough for a 32-bit int, whose longest text, "-2147483648", has 11 characters.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
        exponentText(std::string_view(digits, end - digits), out);
    }

    void exponentOf(int i, std::string& out)
    {
        const FormulaNode& n = f_.nodes[i];
        // Only a written constant takes this path. A quantity shown as "2" goes on to the branches
        // below, so in plain text it is written with "^" rather than as a raised digit.
        if (n.op == FormulaOp::Number && isWhole(n.text)) {
            exponentText(n.text, out);
        } else if (style_ == FormulaStyle::Rich) {
            // Rich text cannot lower an index inside a raised exponent: the
            // exponent is written plainly there.
            std::string plain;
            // A separate Writer is needed because the style is fixed per Writer. Its output is
            // unescaped, hence appendEscaped below, and it needs no outer parentheses because
            // <sup> already bounds the exponent.
            Writer(f_, part_, FormulaStyle::Plain).write(i, plain);
            out += "<sup>";
            appendEscaped(out, plain);
            out += "</sup>";
        } else {
            out += '^';
            operand(i, Atom, true, out);
        }
    }

    // Compares whole subtrees by content, since the same quantity used twice is two nodes. Absent
    // operands are -1: two of them match, one against a real node does not. Symbol and text must
    // both agree, so two different quantities that both show "2" stay "2·2" and are not merged
    // into a power.
    bool same(int i, int j) const
    {
        if (i == j)
            return true;
        if (i < 0 || j < 0)
            return false;
        const FormulaNode& x = f_.nodes[i];
        const FormulaNode& y = f_.nodes[j];
        return x.op == y.op && x.exponent == y.exponent && x.symbol == y.symbol && x.text == y.text && same(x.a, y.a) &&
               same(x.b, y.b);
    }

    // ((f1·f2)·f3)·…: the factors in order, pushed on factors_ above
    // those of an enclosing product; returns where they begin.
    std::size_t pushFactors(int i)
    {
        // For (a·b)·c the loop pushes c and b, then a follows, and the reversal gives a, b, c.
        // Only left operands are unrolled: in a·(b·c) the right product remains one factor.
        const std::size_t begin = factors_.size();
        for (; f_.nodes[i].op == FormulaOp::Mul; i = f_.nodes[i].a)
            factors_.push_back(f_.nodes[i].b);
        factors_.push_back(i);
        std::reverse(factors_.begin() + begin, factors_.end());
        return begin;
    }

    // Whether the product's first factor stands alone, and whether any other
    // factor differs from it.
    std::pair<bool, bool> productShape(int i)
    {
        const std::size_t begin = pushFactors(i);
        const int first = factors_[begin];
        // A Mul node yields at least two factors, so begin + 1 exists.
        const bool alone = !same(first, factors_[begin + 1]);
        bool another = alone;
        for (std::size_t k = begin + 2; k < factors_.size() && !another; ++k)
            another = !same(first, factors_[k]);
        factors_.resize(begin);
        return {alone, another};
    }

    // A factor repeated side by side is raised to its count.
    void product(int i, std::string& out)
    {
        // Positions are kept as indices, not iterators, because writing a factor may push a nested
        // product and reallocate factors_.
        const std::size_t begin = pushFactors(i);
        const std::size_t end = factors_.size();
        for (std::size_t k = begin; k < end;) {
            std::size_t count = 1;
            // Only neighbours are merged: c·x·x gives "c", then a count of 2 and "·x²", while
            // x·c·x is left as it is.
            while (k + count < end && same(factors_[k], factors_[k + count]))
                ++count;
            if (k > begin)
                out += "·";
            if (count == 1) {
                // The first factor may begin with a minus sign; a later one would put it right
                // after "·" and is enclosed.
                operand(factors_[k], Product, k > begin, out);
            } else {
                operand(factors_[k], Atom, true, out);
                exponentText(static_cast<int>(count), out);
            }
            k += count;
        }
        factors_.resize(begin);
    }
};

} // namespace

std::string FormulaText(const Formula& formula, FormulaPart part, FormulaStyle style)
{
    std::string out;
    // An empty formula has root -1, which must not reach write(); it gives an empty text.
    if (!formula.empty())
        Writer(formula, part, style).write(formula.root(), out);
    return out;
}

std::string SymbolText(std::string_view symbol, FormulaStyle style)
{
    std::string out;
    appendSymbol(out, symbol, style);
    return out;
}

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    appendEscaped(out, text);
    return out;
}
