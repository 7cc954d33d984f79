// A folder of its own for each batch test, and the batch run in process.
#pragma once

#include "app/class_batch.h"
#include "app/class_results.h"
#include "shell/csv_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace batch_test {

namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

struct Ran {
    int status = 0;
    std::string out, err;
};

class BatchFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("class_batch_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = dir / fs::u8path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static Ran batch(const BatchRequest& request, const BatchSettings& settings = {})
    {
        std::ostringstream out, err;
        Ran r;
        r.status = RunBatch(request, settings, out, err);
        r.out = out.str();
        r.err = err.str();
        return r;
    }

    static Rows rowsOf(const std::string& sheet)
    {
        const CsvTable t = ReadCsv(sheet);
        EXPECT_EQ(t.problem.what, "");
        Rows rows;
        for (const CsvRow& r : t.rows)
            rows.push_back(r.cells);
        return rows;
    }

    fs::path dir;
};

// Whether a header's text is the column: a list's column by its name, a
// result's by its title in either unit of speed.
inline bool IsColumn(const std::string& header, const std::string& column)
{
    if (header == column)
        return true;
    for (const std::set<int>& measures : {std::set<int>{0}, std::set<int>{1}, std::set<int>{0, 1}})
        if (header == ResultColumnTitle(column, measures))
            return true;
    return false;
}

// Where a column stands in the header; the header's size without it.
inline std::size_t ColumnAt(const std::vector<std::string>& header, const std::string& column)
{
    std::size_t k = 0;
    while (k < header.size() && !IsColumn(header[k], column))
        ++k;
    return k;
}

// The cell of a sheet's row under a column's name; "<none>" without the column.
inline std::string Cell(const Rows& sheet, std::size_t row, const std::string& column)
{
    const std::size_t k = ColumnAt(sheet.at(0), column);
    if (k == sheet.at(0).size())
        return "<none>";
    return k < sheet.at(row).size() ? sheet.at(row)[k] : "<short row>";
}

} // namespace batch_test
