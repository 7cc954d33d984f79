// A formula written once in a model. The same object computes the value,
// with the double operations of the plain C++ expression it replaces in the
// same order, and, only when a note is recorded, leaves its data
// (shell/formula_data.h) for the renderers (shell/formula_text.h):
//
//   const Var Tk("T_к", r.Tk, Shown::fixed(1)), Yg("γ_г", r.Yg, Shown::fixed(3)), ...;
//   r.Ta = note.step(kTa, (Tk + dT + Yg * Tg) / (1 + Yg));   // shell/note_step.h
//
// Operators + − · / and unary −; PowerReal(exponent, base) as the numeric
// helper of that name; Pow(base, k) as std::pow with a whole k; Sqrt, Exp, Ln, Sin, Cos, Arcsin as the standard
// library computes them; Group(e) keeps parentheses that precedence does
// not need; Rounded(decimals, e) is RoundN shown as its operand; TenPower(k)
// is 10^k; kPi is π. A plain number (an int or a double) is a constant shown
// as written; Num(1) / 3 keeps a constant quotient as written. Formulas are
// built on the stack, by value: nothing is allocated, formatted or stored
// unless a note records them.
#pragma once

#include "shell/formula_data.h"
#include "shell/numeric_text.h"

#include <cfloat>
#include <cmath>
#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

// The value equals the plain expression's to the bit only when every
// operation rounds to double on its own: no wider intermediates (here) and
// no fused multiply-add (-ffp-contract=off, src/shell/CMakeLists.txt).
static_assert(FLT_EVAL_METHOD == 0, "formulas need every operation rounded to double");

template <class T>
concept FormulaExpr = requires { typename T::IsFormula; };

template <class T>
concept FormulaNumber = std::same_as<T, double> || (std::integral<T> && !std::same_as<T, bool>);

template <class T>
concept FormulaOperand = FormulaExpr<T> || FormulaNumber<T>;

// A named value, read where the formula is evaluated or recorded: declared
// once beside the variable it shows, used in every later formula. Formulas
// name it by address, so a Var outlives them; a temporary one is refused.
class Var {
public:
    using IsFormula = void;

    Var(std::string_view symbol, const double& value, Shown shown) : symbol_(symbol), value_(&value), shown_(shown) {}
    Var(const Quantity& q, const double& value) : Var(q.symbol, value, q.shown) {}
    // A temporary would be gone before the formula reads it.
    Var(std::string_view, const double&&, Shown) = delete;
    Var(const Quantity&, const double&&) = delete;

    double value() const { return *value_; }
    int record(FormulaRecording& r) const;

private:
    std::string_view symbol_;
    const double* value_;
    Shown shown_;
};

// A constant: a plain number of the formula, or π.
struct FormulaConst {
    using IsFormula = void;
    double v;
    std::string_view text; // empty: the number as written (ConstantText)

    constexpr double value() const { return v; }
    int record(FormulaRecording& r) const;
};

inline constexpr FormulaConst kPi{M_PI, "π"};

// A number as a formula where the language would compute it first:
// PowerReal(Num(1) / 3, x) is x^(1/3), not x^0,333….
constexpr FormulaConst Num(double value)
{
    return {value, {}};
}

struct FormulaTenPower {
    using IsFormula = void;
    int exponent;
    double v;

    constexpr double value() const { return v; }
    int record(FormulaRecording& r) const;
};

// 10^k as the literal 1ek: powers of ten are exact up to 10^22, and 1/10^k
// rounds once, to the literal's double.
constexpr FormulaTenPower TenPower(int k)
{
    double p = 1;
    for (int i = 0; i < (k < 0 ? -k : k); ++i)
        p *= 10;
    return {k, k < 0 ? 1 / p : p};
}

// A named Var in a formula, by address: a formula stays a few words
// however many quantities it names.
struct FormulaVarRef {
    using IsFormula = void;
    const Var* var;

    double value() const { return var->value(); }
    int record(FormulaRecording& r) const { return var->record(r); }
};

template <class T>
constexpr auto FormulaLift(T&& x)
{
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::same_as<Plain, Var>) {
        static_assert(std::is_lvalue_reference_v<T>, "a Var in a formula must be a named one, declared before");
        return FormulaVarRef{&x};
    } else if constexpr (FormulaExpr<Plain>) {
        return Plain(std::forward<T>(x));
    } else {
        return FormulaConst{static_cast<double>(x), {}};
    }
}

template <class T>
using FormulaLifted = decltype(FormulaLift(std::declval<T>()));

int RecordFormulaNode(FormulaRecording& r, FormulaOp op, int a, int b = -1);

template <FormulaOp Op, class A, class B>
struct FormulaBinary {
    using IsFormula = void;
    A a;
    B b;

    double value() const
    {
        if constexpr (Op == FormulaOp::Add)
            return a.value() + b.value();
        else if constexpr (Op == FormulaOp::Sub)
            return a.value() - b.value();
        else if constexpr (Op == FormulaOp::Mul)
            return a.value() * b.value();
        else if constexpr (Op == FormulaOp::Div)
            return a.value() / b.value();
        else
            return PowerReal(b.value(), a.value()); // a^b
    }
    int record(FormulaRecording& r) const
    {
        const int i = a.record(r);
        return RecordFormulaNode(r, Op, i, b.record(r));
    }
};

template <FormulaOp Op, class A>
struct FormulaUnary {
    using IsFormula = void;
    A a;

    double value() const
    {
        if constexpr (Op == FormulaOp::Neg)
            return -a.value();
        else if constexpr (Op == FormulaOp::Sqrt)
            return std::sqrt(a.value());
        else if constexpr (Op == FormulaOp::Exp)
            return std::exp(a.value());
        else if constexpr (Op == FormulaOp::Ln)
            return std::log(a.value());
        else if constexpr (Op == FormulaOp::Sin)
            return std::sin(a.value());
        else if constexpr (Op == FormulaOp::Cos)
            return std::cos(a.value());
        else if constexpr (Op == FormulaOp::Arcsin)
            return std::asin(a.value());
        else
            return a.value(); // Group
    }
    int record(FormulaRecording& r) const { return RecordFormulaNode(r, Op, a.record(r)); }
};

template <class A>
struct FormulaRounded {
    using IsFormula = void;
    int decimals;
    A a;

    double value() const { return RoundN(decimals, a.value()); }
    int record(FormulaRecording& r) const { return a.record(r); }
};

template <FormulaOp Op, class A, class B>
constexpr auto MakeFormulaBinary(A&& a, B&& b)
{
    return FormulaBinary<Op, FormulaLifted<A>, FormulaLifted<B>>{FormulaLift(std::forward<A>(a)),
                                                                 FormulaLift(std::forward<B>(b))};
}

template <FormulaOp Op, class A>
constexpr auto MakeFormulaUnary(A&& a)
{
    return FormulaUnary<Op, FormulaLifted<A>>{FormulaLift(std::forward<A>(a))};
}

template <class T>
concept FormulaArgument = FormulaOperand<std::remove_cvref_t<T>>;

template <class T>
concept FormulaTerm = FormulaExpr<std::remove_cvref_t<T>>;

// A formula with at least one side a formula: int 1 + Var is a formula,
// 1 + 2 stays the language's own arithmetic.
template <class A, class B>
concept FormulaOperands = FormulaArgument<A> && FormulaArgument<B> && (FormulaTerm<A> || FormulaTerm<B>);

template <class A, class B>
    requires FormulaOperands<A, B>
constexpr auto operator+(A&& a, B&& b)
{
    return MakeFormulaBinary<FormulaOp::Add>(std::forward<A>(a), std::forward<B>(b));
}

template <class A, class B>
    requires FormulaOperands<A, B>
constexpr auto operator-(A&& a, B&& b)
{
    return MakeFormulaBinary<FormulaOp::Sub>(std::forward<A>(a), std::forward<B>(b));
}

template <class A, class B>
    requires FormulaOperands<A, B>
constexpr auto operator*(A&& a, B&& b)
{
    return MakeFormulaBinary<FormulaOp::Mul>(std::forward<A>(a), std::forward<B>(b));
}

template <class A, class B>
    requires FormulaOperands<A, B>
constexpr auto operator/(A&& a, B&& b)
{
    return MakeFormulaBinary<FormulaOp::Div>(std::forward<A>(a), std::forward<B>(b));
}

template <FormulaTerm A>
constexpr auto operator-(A&& a)
{
    return MakeFormulaUnary<FormulaOp::Neg>(std::forward<A>(a));
}

// base^exponent as exp(exponent·ln base), the argument order of the numeric helper.
template <class E, class B>
    requires FormulaOperands<E, B>
constexpr auto PowerReal(E&& exponent, B&& base)
{
    return MakeFormulaBinary<FormulaOp::Power>(std::forward<B>(base), std::forward<E>(exponent));
}

// base^k with a whole k as std::pow computes it, written as the same power.
template <class A>
struct FormulaWholePower {
    using IsFormula = void;
    A base;
    int exponent;

    double value() const { return std::pow(base.value(), exponent); }
    int record(FormulaRecording& r) const
    {
        const int i = base.record(r);
        return RecordFormulaNode(r, FormulaOp::Power, i, FormulaConst{double(exponent), {}}.record(r));
    }
};

template <FormulaTerm A>
constexpr auto Pow(A&& base, int exponent)
{
    return FormulaWholePower<FormulaLifted<A>>{FormulaLift(std::forward<A>(base)), exponent};
}

// Sqrt(x), Exp(x) … as the standard library computes them.
template <FormulaOp Op>
struct FormulaFunction {
    template <FormulaArgument A>
    constexpr auto operator()(A&& a) const
    {
        return MakeFormulaUnary<Op>(std::forward<A>(a));
    }
};

inline constexpr FormulaFunction<FormulaOp::Sqrt> Sqrt;
inline constexpr FormulaFunction<FormulaOp::Exp> Exp;
inline constexpr FormulaFunction<FormulaOp::Ln> Ln;
inline constexpr FormulaFunction<FormulaOp::Sin> Sin;
inline constexpr FormulaFunction<FormulaOp::Cos> Cos;
inline constexpr FormulaFunction<FormulaOp::Arcsin> Arcsin;
inline constexpr FormulaFunction<FormulaOp::Group> Group;

template <FormulaTerm A>
constexpr auto Rounded(int decimals, A&& a)
{
    return FormulaRounded<FormulaLifted<A>>{decimals, FormulaLift(std::forward<A>(a))};
}

// The formula's data, for a note.
template <FormulaExpr E>
Formula RecordFormula(const E& e, ShownTexts& texts)
{
    FormulaRecording r{{}, texts};
    e.record(r);
    return std::move(r.formula);
}

template <FormulaExpr E>
Formula RecordFormula(const E& e)
{
    ShownTexts texts;
    return RecordFormula(e, texts);
}
