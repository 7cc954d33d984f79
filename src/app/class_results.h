// What a teacher compares with each student's work, from the calculation's
// own report run in this process: the fields of its result pages and the
// cells of their tables that a student writes down, taken from what the
// report showed under the names it gives them. The sheet that repeats the
// class list with them.
#pragma once

#include "app/class_list.h"
#include "shell/report_kit.h"
#include "shell/result_quantity.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using NamedTexts = std::vector<std::pair<std::string, std::string>>;

// The results among the windows a report showed, texts as shown:
// - tractor: the fields of the page "Расчет" (txtmt …) and the gear table's
//   ratio and speed of every gear, sgTrans.iтр.1 … (a transport gear Т1 …);
// - automobile: the traction parameters (txtma …) and the gear table
//   (sgTrans.iк.1, sgTrans.iтр.1, sgTrans.v.1 …), the largest dynamic factor
//   of every gear and the top speed (sgDin.Dmax.1 …, sgDin.vmax), and for
//   every road line of the economy characteristic its ψ, its largest
//   consumption and the speed it reaches (sgEcon.psi.1, sgEcon.Qsmax.1,
//   sgEcon.vmax.1 …);
// - thermal: the main results (Pa, Ta … Pe, KPDe, geMot, D …).
NamedTexts ResultsOfReport(const std::string& calculation, const std::vector<ReportWindow>& windows);

struct RowOutcome {
    std::string calculation;
    int measure = 0;    // the unit of its speeds (Measure)
    NamedTexts results;
    std::string status; // "" when the variant calculated, else why not (Russian)
    std::string pdf;    // the course work's file, when one was written
};

// The row's variant run through its report in this process; a refused
// variant's status is its refusal, a blank row's outcome is blank.
RowOutcome CalculateRow(const RowVariant& row);

// Every result the sheet can have for a calculation, in its order: a grid's
// column stands for one column per gear or road line (NAME.1 …).
std::vector<ResultQuantity> SheetResults(const std::string& calculation);

// A result column's title: "caption, unit" as the window shows them, a
// gear's or a line's column with it ("…, 1-я передача"); the unit of a
// speed as the rows have it (`measures`: the Measure of each row).
std::string ResultColumnTitle(const std::string& name, const std::set<int>& measures);

// The class list's own columns and cells, then status (and pdf), then every
// result column any row has, titled by ResultColumnTitle: thermal, tractor, automobile, each in its
// report's (its pages') order, whatever the order of the rows. Blank rows
// above the list's header and among its rows stay where they were.
std::vector<std::vector<std::string>> ResultSheet(const ClassList& list, const std::vector<RowOutcome>& outcomes,
                                                  bool pdfColumn);
