#include "shell/windows1251.h"

#include "shell/utf8_text.h"

#include <iterator>

namespace {

// Bytes 0x80…0xBF; 0xC0…0xFF are А…я in order (U+0410…U+044F).
constexpr char16_t kUpper[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

struct StandIn {
    char32_t code;
    // Appended as raw bytes of the code page, not UTF-8: "\xB7" is one finished byte.
    const char* text;
};

// The signs of the program's captions and messages that the code page lacks.
constexpr StandIn kStandIns[] = {
    {U'α', "alpha"}, {U'β', "beta"},   {U'γ', "gamma"}, {U'δ', "delta"}, {U'ε', "epsilon"}, {U'ζ', "zeta"},
    {U'η', "eta"},   {U'θ', "theta"},  {U'λ', "lambda"}, {U'μ', "mu"},   {U'ν', "nu"},      {U'ξ', "xi"},
    {U'π', "pi"},    {U'ρ', "rho"},    {U'σ', "sigma"}, {U'τ', "tau"},   {U'φ', "phi"},     {U'χ', "chi"},
    {U'ψ', "psi"},   {U'ω', "omega"},  {U'Δ', "Delta"}, {U'Σ', "Sigma"}, {U'Φ', "Phi"},     {U'Ψ', "Psi"},
    {U'Ω', "Omega"}, {U'∞', "inf"},    {U'≤', "<="},    {U'≥', ">="},    {U'≠', "<>"},      {U'−', "-"},
    {U'×', "x"},     {U'∙', "\xB7"},   {U'º', "\xB0"},  {U'¹', "1"},     {U'²', "2"},       {U'³', "3"},
    {U'⁻', "-"},
};

// Returns 0 for a character the table lacks; found ones give 0x80 or more, so 0 is free to mean
// this.
char fromTable(char32_t code)
{
    // Ж, U+0416, is 6 past U+0410 and gives 0xC6.
    if (code >= 0x0410 && code <= 0x044F)
        return static_cast<char>(0xC0 + (code - 0x0410));
    // U+0098 is passed over, so it comes out as "?" and not as the unassigned byte.
    for (std::size_t k = 0; k < std::size(kUpper); ++k)
        if (kUpper[k] == code && code != 0x0098)
            return static_cast<char>(0x80 + k);
    return 0;
}

} // namespace

std::string Windows1251ToUtf8(std::string_view bytes)
{
    std::string text;
    // Twice the size fits Cyrillic; signs of three bytes, such as €, may still make the string
    // grow.
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += c;
        else if (byte >= 0xC0)
            AppendUtf8(text, 0x0410 + (byte - 0xC0));
        else
            AppendUtf8(text, kUpper[byte - 0x80]);
    }
    return text;
}

std::string Utf8ToWindows1251(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(text, at, code);
        // A byte that is not UTF-8 becomes one "?" and is stepped over alone, so decoding resumes
        // at the next byte.
        if (length == 0) {
            length = 1;
            code = U'?';
        }
        at += length;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
            continue;
        }
        if (const char byte = fromTable(code)) {
            bytes += byte;
            continue;
        }
        const char* standIn = "?";
        for (const StandIn& s : kStandIns)
            if (s.code == code)
                standIn = s.text;
        bytes += standIn;
    }
    return bytes;
}
