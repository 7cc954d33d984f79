/*
 * Ties each completion flag to a 64-bit hash of the data behind it. MarkDone stores the hash with
 * the flag, and StillDone compares a fresh one and drops the flag when they differ. Both hashes
 * must be fed the same values in the same order and types.
 */
#include "shell/done_flags.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr DoneFlag kFlags[] = {&SharedState::bMotor,     &SharedState::bMotorPV, &SharedState::bMotorTZ,
                               &SharedState::bMotorTsum, &SharedState::bSkor,    &SharedState::bTag,
                               &SharedState::bDin,       &SharedState::bEcon};
static_assert(std::size(kFlags) == std::tuple_size_v<decltype(SharedState::DoneBasis)>);

std::uint64_t& basisOf(SharedState& st, DoneFlag flag)
{
    // The position in kFlags is the slot in DoneBasis; a flag absent from the table gives index 8,
    // and at() throws.
    const auto at = std::find(std::begin(kFlags), std::end(kFlags), flag);
    return st.DoneBasis.at(static_cast<std::size_t>(at - std::begin(kFlags)));
}

} // namespace

// FNV-1a over the bytes: the same doubles always give the same bits.
void Fingerprint::add(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

Fingerprint& Fingerprint::operator<<(double value)
{
    // Hashed by bits, so 0.0 and -0.0 differ though they compare equal.
    add(&value, sizeof value);
    return *this;
}

Fingerprint& Fingerprint::operator<<(int value)
{
    add(&value, sizeof value);
    return *this;
}

Fingerprint& Fingerprint::operator<<(bool value)
{
    const unsigned char byte = value ? 1 : 0;
    add(&byte, 1);
    return *this;
}

Fingerprint& Fingerprint::operator<<(std::uint64_t value)
{
    add(&value, sizeof value);
    return *this;
}

// The length first, so that "ab" + "c" and "a" + "bc" differ.
Fingerprint& Fingerprint::operator<<(const std::string& text)
{
    *this << static_cast<std::uint64_t>(text.size());
    add(text.data(), text.size());
    return *this;
}

void MarkDone(SharedState& st, DoneFlag flag, std::uint64_t basis)
{
    st.*flag = true;
    basisOf(st, flag) = basis;
}

bool StillDone(SharedState& st, DoneFlag flag, std::uint64_t basis)
{
    // Asking can clear the flag lastingly: marked with 5 and asked with 7 it turns false, and
    // asking with 5 again does not restore it. With bDevMode set a mismatch is ignored.
    if (st.*flag && !st.bDevMode && basisOf(st, flag) != basis)
        st.*flag = false;
    return st.*flag;
}
