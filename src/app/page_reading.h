// A calculation page read as the student sees it, for the course document:
// each result field with the caption left of it and the unit right of it,
// each table with the title above it, and the results that a page shows as a
// line of text. The captions and units are the windows' own labels, so the
// document says exactly what the windows say.
#pragma once

#include "app/course_document.h"

class QWidget;

// Reads the page (a window, embedded or not, or a wizard's own page) without
// showing it: only what is shown on it counts. A result field is a sunken
// framed label with a text; its line holds the labels beside it. A line of
// text is a named label ("l…") standing alone. Captions, units and titles
// are looked for in the panel of their field or table only.
SectionContents ReadPage(QWidget* page);
