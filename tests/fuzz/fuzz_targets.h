// The text readers of the core, each as a fuzz target: any bytes in, and
// nothing out but a refusal. An exception or a crash is a fault; so is a
// reader's answer that breaks its own promise (a number that is not one),
// which aborts. libFuzzer runs them for long (tools/fuzz.sh), the suite
// briefly and deterministically.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FuzzTarget {
    const char* name;
    void (*run)(std::string_view bytes);
    std::vector<std::string> (*seeds)();
};

// Numbers as an edit or a report argument holds them, and the number
// texts made from what they read.
void FuzzNumbers(std::string_view bytes);
// A variant file's text: its lines, then the whole variant checked.
void FuzzVariantText(std::string_view bytes);
// A class list's bytes as CSV, with and without a calculation given, every
// row turned into a variant.
void FuzzClassList(std::string_view bytes);
// A report's command line, one argument a line: the report run, and every
// NAME=VALUE checked against each report's table.
void FuzzReportArguments(std::string_view bytes);

// Inputs each target starts from: well formed ones and known hostile ones.
std::vector<std::string> FuzzNumberSeeds();
std::vector<std::string> FuzzVariantSeeds();
std::vector<std::string> FuzzClassListSeeds();
std::vector<std::string> FuzzReportSeeds();

const std::vector<FuzzTarget>& FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);
