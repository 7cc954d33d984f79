// A teacher's class in one run: a thousand rows calculated in this process
// (no PDFs), and a hundred rows with every student's course PDF made by the
// program itself, one run per row, on one core and on every core.
#include "app/child_runs.h"
#include "app/class_batch.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A Russian class: ";" with decimal commas, the three calculations mixed,
// each student's own numbers.
fs::path writeClass(int rows)
{
    const fs::path dir = fs::temp_directory_path() / ("class_batch_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ostringstream list;
    list << "calculation;student;group;Pn1;vn1;mg;vmax;PramUskor;motor\n";
    for (int k = 0; k < rows; ++k) {
        const std::string student = "Ученик " + std::to_string(k) + ";ТА-" + std::to_string(21 + k % 3);
        switch (k % 5) {
        case 0:
        case 1:
            list << "tractor;" << student << ";1" << 3 + k % 5 << "," << k % 10 << ";7," << k % 10 << ";;;;\n";
            break;
        case 2:
        case 3:
            list << "automobile;" << student << ";;;" << 1 + k % 3 << "," << k % 10 << ";" << 90 + k % 40 << ";"
                 << 2 + k % 2 << ";\n";
            break;
        default:
            list << "thermal;" << student << ";;;;;;" << (k % 2 ? "diesel" : "petrol") << "\n";
        }
    }
    const fs::path path = dir / "class.csv";
    std::ofstream(path, std::ios::binary) << list.str();
    return path;
}

void BM_ClassWithoutPdfs(benchmark::State& state)
{
    const fs::path list = writeClass(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ostringstream out, err;
        if (RunBatch({list.string(), "", "", "", false, ""}, {}, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str().size());
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    fs::remove_all(list.parent_path());
}
BENCHMARK(BM_ClassWithoutPdfs)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

// range(0): rows; range(1): PDFs made at once (0: every core).
void BM_ClassWithPdfs(benchmark::State& state)
{
    const fs::path list = writeClass(static_cast<int>(state.range(0)));
    const fs::path pdfs = list.parent_path() / "pdf";
    const int jobs = state.range(1) > 0 ? static_cast<int>(state.range(1)) : AvailableCores();
    for (auto _ : state) {
        fs::remove_all(pdfs);
        std::ostringstream out, err;
        if (RunBatch({list.string(), "", pdfs.string(), "", false, ""}, {TRACAUTO_PROGRAM, jobs, false}, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        const auto written = std::distance(fs::directory_iterator(pdfs), fs::directory_iterator());
        if (written != state.range(0)) {
            state.SkipWithError(("PDFs written: " + std::to_string(written) + "; " + err.str()).c_str());
            break;
        }
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    state.counters["jobs"] = jobs;
    fs::remove_all(list.parent_path());
}
BENCHMARK(BM_ClassWithPdfs)->Args({100, 1})->Args({100, 0})->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
