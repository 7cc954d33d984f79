// Windows-1251: what a Russian spreadsheet saves a CSV table in. Read into
// UTF-8 and written back, so that a table goes back in the encoding it came.
#pragma once

#include <string>
#include <string_view>

// Every byte has its character; the one unassigned byte (0x98) becomes the
// control character U+0098, which a reader refuses as no text.
std::string Windows1251ToUtf8(std::string_view bytes);

// UTF-8 in Windows-1251. A character the code page lacks is written as its
// usual stand-in (ψ as "psi", ∞ as "inf", ² as "2", ≤ as "<=") or else "?".
std::string Utf8ToWindows1251(std::string_view text);
