// The course document written as an A4 PDF: a title page, the inputs and
// each page's fields as tidy rows with units, tables with borders that go on
// over the next page with their header repeated, every graph on a page of
// its own in its orientation, drawn as lines and text like the graphs' own
// PDF; numbered pages, the document's title and author set.
#pragma once

#include "app/course_document.h"

#include <QByteArray>

// The PDF's bytes, made in memory; empty when it could not be drawn.
QByteArray CoursePdfBytes(const CourseDocument& document);
