// The table of the external speed characteristic as the speed
// characteristic window shows it: built from the regime values in the
// state, it leaves the points and the graph's scale values in the state and
// returns every text of the window.
#pragma once

#include "shell/note_step.h"
#include "shell/state.h"

#include <string>
#include <vector>

// Unit texts of the shaft speed by Measure.
std::string ShaftSpeedSymbol(int Measure);  // "n", "ω"
std::string ShaftSpeedUnit(int Measure);    // "мин-¹", "рад/с"
std::string ShaftSpeedHeader(int Measure);  // "nд, мин-¹", "ωд, рад/с"

// The title of the window, of lSkor and of the graph window, by iDiz.
std::string SkorTitle(int iDiz);

// Points of the table: 11 for a diesel, 7 for a petrol engine.
int SkorPointCount(bool bDiz);

struct SkorTexts {
    std::string title;
    // Speed labels (lno … lnx) and their unit labels, the same unit for all.
    std::string lno, lnMmax, lngemin, lnn, lnx, speedUnit;
    // Fields as shown: a blank, then the number.
    std::string txtno, txtnMmax, txtMmax, txtngemin, txtgemin, txtnn, txtNen, txtGtn, txtMn, txtgen, txtnx;
    bool showGtx = false; // lGtx, txtGtx, lGtxMeas: diesel only
    std::string txtGtx;   // "" for a petrol engine
    std::vector<std::vector<std::string>> grid; // header row, then one row a point
    int currentRow = 0;                         // the nominal point's row
};

struct SkorTableOutcome {
    bool ok = false;
    std::string refusal; // the warning to show; nothing was written then
    SkorTexts texts;
};

// Builds the table from Nen, nn, gen, the regime values, MotorType, bDiz,
// iDiz and Measure; writes nd, Ne, Md, Gt, ge (ge = -1 where Ne is zero),
// gemax, nmax, Gtmax, Mdo, Nex. A refusal leaves the state unchanged. The
// note gets the table's formulas, worked through for the nominal point.
SkorTableOutcome sgSkorFill(SharedState& st, Note note = {});
