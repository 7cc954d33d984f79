// Pieces the three engine dynamics windows share: tables shown centred and
// result fields.
#pragma once

#include "shell/report_kit.h"
#include "shell/result_quantity.h"

#include <QString>

class QLabel;
class QWidget;
class StringGrid;

// Every row of the texts into the grid (header row included), centred.
void ShowGrid(StringGrid* grid, const GridTexts& texts);

// A sunken result field.
QLabel* NewStaticText(const QString& name, QWidget* parent);

// A caption, the field and its unit on one line.
QWidget* FieldLine(const QString& caption, QLabel* field, const QString& unit, QWidget* parent);
// The same for a result of `results` shown in `field` (by its name).
QWidget* ResultLine(const std::vector<ResultQuantity>& results, QLabel* field, QWidget* parent);

// The tooltips of an engine dynamics page: its inputs and its results.
void ApplyDynamicsTooltips(QWidget* window, const std::vector<ResultQuantity>& results);

