// Every window of the program: the main window made at start, each other
// one made once, when first reached, and kept for the whole run.
#pragma once

#include <QStringList>

// arguments: the command line, the program name first.
void CreateForms(const QStringList& arguments);
// Makes every window not made yet, in the start order (for a look at all).
void CreateEveryForm();
// Frees every window made.
void DestroyForms();
