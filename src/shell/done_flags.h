// A page's done flag (the thermal calculation run, a graph seen) stands for
// the data the page was done with. Once they change, the results beside the
// new inputs are no longer the student's: the page is to be done again.
#pragma once

#include "shell/state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using DoneFlag = bool SharedState::*;

// What a page's results are computed from, folded into one number: equal
// values and texts give equal numbers, any change another.
class Fingerprint {
public:
    Fingerprint& operator<<(double value);
    Fingerprint& operator<<(int value);
    Fingerprint& operator<<(bool value);
    Fingerprint& operator<<(std::uint64_t value);
    Fingerprint& operator<<(const std::string& text);

    template <class T, std::size_t N>
    Fingerprint& operator<<(const std::array<T, N>& values)
    {
        for (const T& v : values)
            *this << v;
        return *this;
    }

    template <class T>
    Fingerprint& operator<<(const std::vector<T>& values)
    {
        *this << static_cast<std::uint64_t>(values.size());
        for (const T& v : values)
            *this << v;
        return *this;
    }

    std::uint64_t value() const { return hash_; }

private:
    void add(const void* data, std::size_t size);
    std::uint64_t hash_ = 14695981039346656037ull;
};

// The flag set, and what the page was done with kept beside it.
void MarkDone(SharedState& st, DoneFlag flag, std::uint64_t basis);

// Whether the page is still done for this basis. A flag done with other data
// is cleared; in developer mode nothing is required, so nothing is cleared.
bool StillDone(SharedState& st, DoneFlag flag, std::uint64_t basis);
