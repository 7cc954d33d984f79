// Puts a table of texts (header row first) into a grid, every cell centred.
#pragma once

#include "shell/report_kit.h"

#include <QStringList>

class StringGrid;

// Row count follows the table; the header row is written too.
void ShowGridTexts(StringGrid* grid, const GridTexts& rows);

// The rows such a grid shows: the table, or its header alone when there is none.
GridTexts ShownRows(const GridTexts& rows, const QStringList& headers);
