// "Записка (ODT)…": the course document as the calculation note, an
// OpenDocument text the student goes on editing in a word processor: the
// title page, the inputs, every page's steps (each result with its formula
// and the numbers put in, indices lowered and powers raised), its results
// and tables, and its graphs as 300 dpi pictures.
#pragma once

#include "app/course_document.h"

#include <QByteArray>

// The ODT's bytes, made in memory; empty when they could not be made.
QByteArray CourseNoteOdtBytes(const CourseDocument& document);
