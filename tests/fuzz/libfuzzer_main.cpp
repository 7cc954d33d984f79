// One target of fuzz_targets.h under libFuzzer (the FUZZ build). An empty
// corpus folder given on the command line gets the target's seeds first.
#include "fuzz_targets.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const FuzzTarget& target()
{
    static const FuzzTarget& t = *FindFuzzTarget(TRACAUTO_FUZZ_TARGET);
    return t;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    namespace fs = std::filesystem;
    for (int i = 1; i < *argc; ++i) {
        const fs::path folder = (*argv)[i];
        std::error_code error;
        if ((*argv)[i][0] == '-' || !fs::is_directory(folder, error) || !fs::is_empty(folder, error))
            continue;
        int n = 0;
        for (const std::string& seed : target().seeds())
            std::ofstream(folder / ("seed-" + std::to_string(n++)), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target().run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
