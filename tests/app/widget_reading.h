// A page read from its widgets as the student sees it, to hold what the page
// hands over against what it shows: each result field with the caption left
// of it and the unit right of it, each table with the title above it, and
// the results that a page shows as a line of text. Only the tests read a
// window this way.
#pragma once

#include "app/course_document.h"

class QWidget;

// Reads the page (a window, embedded or not, or a wizard's own page) without
// showing it: only what is shown on it counts. A result field is a sunken
// framed label, empty or not; its line holds the labels beside it. A line of
// text is a named label ("l…") standing alone. Captions, units and titles
// are looked for in the panel of their field or table only.
SectionContents ReadWidgets(QWidget* page);
