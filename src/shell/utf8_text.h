// UTF-8 read and written one character at a time, for the text files the
// program reads (variants, class lists) and the tables it writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the UTF-8 sequence at `at` and its code point; 0 when the
// bytes there are no well-formed sequence (overlong forms, surrogates and
// code points past U+10FFFF included).
std::size_t Utf8Sequence(std::string_view text, std::size_t at, char32_t& code);

// Every byte belongs to a well-formed sequence.
bool IsUtf8(std::string_view text);

void AppendUtf8(std::string& text, char32_t code);

// The characters of a UTF-8 text, as a terminal lines them up.
std::size_t Utf8Length(std::string_view text);
