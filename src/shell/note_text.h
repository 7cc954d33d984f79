// The steps of the calculation note written out: plain text for the window
// and the clipboard, rich text for QTextDocument, and the lines of
// `--report NAME --steps`. Numbers carry the separator they were recorded
// with (DecSep, the report's too).
//
// A formula step reads, in plain text,
//   Температура в конце впуска:
//   Ta = (Tк + ΔT + γг·Tг)/(1 + γг) = (293 + 20 + 0,036·750)/(1 + 0,036) = 328,3 К — в пределах 310…350  (5)
// where the numbers are left out when they say no more than the result.
//
// The --steps lines (UTF-8, "\n" after each line), one per step in the
// order of the note:
//
//   line         = formula-line | note-line
//   formula-line = NUMBER TAB NAME TAB caption TAB formula TAB substitution TAB result TAB unit
//   note-line    = "#" TAB words
//
// NUMBER is the step's number (1, 2 …), NAME the name under which the report
// prints the value (its state name where the report prints none), caption
// the quantity in words, formula "symbol = right side" in the windows'
// symbols as plain text, result the window's text of the value, unit empty
// for none; no field holds a TAB or a line break. A branch of the
// calculation is a note line; a table is a note line naming the row worked
// through, that row's formula lines and a note line naming the table.
//
// The substitution is the right side with the numbers put in:
//
//   expr      = term { ("+" | "−" | "-") term }
//   term      = signed { ("·" | "×" | "/") signed }
//   signed    = ("−" | "-") signed | power
//   power     = primary [ "^" signed ]
//   primary   = number [ "°" ] | "π" | "(" expr ")" | function "(" expr ")"
//   function  = "√" | "exp" | "ln" | "sin" | "cos" | "arcsin"
//   number    = digits [ separator digits ]
//   separator = "," | "."
//   digits    = digit { digit }
//
// Blanks may stand between tokens. "^" binds to the right (a^b^c is
// a^(b^c)) and before a minus sign (−a^2 is −(a^2)). A number stands for
// every value its decimals round to, half a unit of its last decimal either
// way; exact are π, a whole number written right after "^", signed or
// not (x^2), and a power of ten with such an exponent (10^−6). "°" turns degrees into radians, the argument of sin,
// cos and the value of arcsin; ln is the natural logarithm.
#pragma once

#include "shell/note_step.h"

#include <string>
#include <vector>

std::string NotePlainText(const std::vector<NoteStep>& steps);

// A fragment of QTextDocument's HTML: indices in <sub>, powers in <sup>, a
// step's number at the right of its formula.
std::string NoteRichText(const std::vector<NoteStep>& steps);
// The same in blocks that a page may end between: a formula step with its
// caption, a line of words.
std::vector<std::string> NoteRichBlocks(const std::vector<NoteStep>& steps);

std::string NoteStepLines(const std::vector<NoteStep>& steps);

// "в пределах 0,085…0,088", "выше типичных значений", "ниже типичных значений".
std::string RangeText(const StepRange& range);
