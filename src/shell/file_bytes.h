// A small file read whole, refused when it is larger than its kind can be.
#pragma once

#include <cstddef>
#include <string>

struct FileBytes {
    std::string bytes;
    std::string error; // Russian, "" when read; the bytes are empty then
    bool tooLarge = false; // over the limit: the caller names what it expected
};

// Reads at most maxBytes + 1 bytes, so a larger file is told without
// reading it all.
FileBytes ReadFileUpTo(const std::string& path, std::size_t maxBytes);
