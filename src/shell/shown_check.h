// Every value a calculation step computes is checked as a whole before any
// of it is shown or stored: a number that is not one, or a text that would
// not fit its field or table cell, refuses the step with a message that
// names the value. Typed values within their ranges may still combine into
// such results; the step then refuses rather than show a cut number.
#pragma once

#include "shell/report_kit.h"

#include <cstddef>
#include <string>
#include <vector>

// The characters a result field and a table cell hold; a number written in
// the exponent form ("1E300") never fits.
constexpr std::size_t kFieldChars = 9;
constexpr std::size_t kCellChars = 10;

// Whether a shown number text fits: no "inf" or "nan", no exponent form, at
// most `chars` characters (a field's leading blank not counted).
bool FitsShown(const std::string& text, std::size_t chars);

class ShownCheck {
public:
    // A result field; `symbol` as its caption names it ("mэ", "Nен").
    ShownCheck& field(const std::string& symbol, const std::string& text, std::size_t chars = kFieldChars);
    // Every cell below the header row from column `from` on (columns before
    // it hold words), named by its column's header.
    ShownCheck& grid(const GridTexts& rows, std::size_t from = 0, std::size_t chars = kCellChars);
    // A value handed on in the shared state (for the graphs and later pages).
    ShownCheck& value(const std::string& symbol, double v);
    ShownCheck& values(const std::string& symbol, const std::vector<double>& v);
    ShownCheck& values(const std::string& symbol, const std::vector<std::vector<double>>& v);

    bool ok() const { return refusal_.empty(); }
    // The first fault's message; "" when everything fits.
    const std::string& refusal() const { return refusal_; }

private:
    std::string refusal_;
};
