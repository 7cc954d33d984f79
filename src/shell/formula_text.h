// A recorded formula written out: in the symbols of the windows or with the
// numbers put in, as plain text, as rich text or as the machine line's
// substitution (its grammar: shell/note_text.h).
#pragma once

#include "shell/formula_data.h"

#include <string>
#include <string_view>

enum class FormulaStyle {
    Plain,   // the window and the clipboard: "ε^(n1 − 1)", "Vз²"
    Rich,    // QTextDocument's HTML: indices in <sub>, powers in <sup>
    Machine, // the substitution of --steps: powers always with "^"
};

enum class FormulaPart { Symbols, Numbers };

// Parentheses stand only where precedence needs them and where the author
// grouped; a factor repeated side by side is written as a power (c·x·x as
// c·x²). Operators: " + ", " − ", "·", "/", minus signs "−".
std::string FormulaText(const Formula& formula, FormulaPart part, FormulaStyle style);

// "T_к" as the window writes it: "Tк", or "T<sub>к</sub>" in rich text.
std::string SymbolText(std::string_view symbol, FormulaStyle style);

// Text escaped for QTextDocument's HTML.
std::string HtmlEscaped(std::string_view text);
