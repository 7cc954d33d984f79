// `tracauto --batch CLASS.csv [--out RESULTS.csv] [--pdf DIR] [--variants DIR] [--report NAME]`:
// a teacher's whole class in one run, without windows. Every row of the
// class list is a variant, calculated by its report in this process; the
// result sheet repeats the list with each row's results and status, in the
// list's own separator, decimal mark and encoding. With --pdf every
// calculated row's course work is also written as a PDF, by one run of the
// program per row, as many at once as there are cores. With --variants
// every row whose values are good is also written as a variant file, for
// the teacher to hand out.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

struct BatchRequest {
    std::string list;   // the class list
    std::string out;    // the result sheet; "" for stdout
    std::string pdfDir; // "" for no PDFs
    std::string report; // the calculation of every row; "" for the column calculation
    bool help = false;
    std::string variantsDir; // "" for no variant files
};

// The arguments after "--batch"; an error line ("tracauto: …") or "".
std::string ParseBatchArguments(const std::vector<std::string>& args, BatchRequest& request);

struct BatchSettings {
    std::string program;      // what makes a PDF: `program --report NAME … --pdf FILE`
    int jobs = 1;             // PDFs made at once
    bool progressBar = false; // stderr is a terminal
};

// Exit status 0 when the list was read and the sheet written (refused
// variants are results too), 1 when the sheet was written but a PDF was
// not (stderr names the rows), 2 when the list cannot be read, its header
// is wrong or the sheet cannot be written; then nothing is written.
int RunBatch(const BatchRequest& request, const BatchSettings& settings, std::ostream& out, std::ostream& err);

// The command line's `--batch …`: this program makes the PDFs, on every core.
int RunBatchCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `tracauto --batch --help`, in Russian.
std::string BatchHelp();

// A PDF's file name for a row: the row's number (as wide as the last one,
// at least two digits) and the student, without path separators, control
// characters or other signs a file name must not hold: "03_Иванов_И_И.pdf".
std::string CoursePdfName(std::size_t number, std::size_t count, const std::string& student);
