// Every window of the program, created once at start in a fixed order and
// kept for the whole run.
#pragma once

#include <QStringList>

// arguments: the command line, the program name first.
void CreateForms(const QStringList& arguments);
void DestroyForms();
