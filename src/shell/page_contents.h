// What a calculation page shows, as data: its result fields in the page's
// order, its tables, the results it shows as lines of text and the graphs it
// offers. A window keeps the contents it last showed; the course document
// prints them as they are, so that it says what the student saw.
#pragma once

#include "shell/report_kit.h"
#include "shell/result_quantity.h"

#include <string>
#include <vector>

struct ShownField {
    // How the value stands against its usual range: plain when it has none.
    enum class Tone { Plain, Usual, Unusual };

    std::string name;    // the field's name in its window: "txtmt", "S_Pa"
    std::string caption; // the label left of it
    std::string text;    // as shown, without the field's leading blank; "" before a calculation
    std::string unit;    // or what else stands right of it: a typical range; "" for none
    Tone tone = Tone::Plain;
};

struct ShownTable {
    std::string name;  // the grid's name: "sgTrans"
    std::string title; // "" when none stands above it
    GridTexts rows;    // header rows first
    int headerRows = 1;
};

struct GraphOffer {
    std::string name;  // the window that draws it: "TfmGrTag"
    std::string title;
};

struct PageContents {
    std::vector<ShownField> fields;
    std::vector<ShownTable> tables;
    std::vector<std::string> lines; // results shown as text: an equation
    std::vector<GraphOffer> graphs;
};

// A text as a label shows it: blanks at its ends dropped, runs of blanks
// inside one.
std::string ShownText(const std::string& text);

// A result's field: its caption and unit as its description has them.
ShownField ResultField(const ResultQuantity& result, int Measure, const std::string& text,
                       ShownField::Tone tone = ShownField::Tone::Plain);
// The same for the result of that name among results.
ShownField ResultField(const std::vector<ResultQuantity>& results, const std::string& name, int Measure,
                       const std::string& text);

// A calculation's grid as it shows: the header as it stands now over the rows
// last computed (their own header row dropped), the header over one empty row
// before any calculation.
ShownTable ComputedTable(std::string name, std::string title, std::vector<std::string> header,
                         const GridTexts& computed);

// A table of the grid's size: missing cells empty, rows and columns beyond it
// dropped.
GridTexts Shaped(GridTexts rows, int rowCount, int columnCount);
