// The pages of each calculation as the course document knows them: the
// wizard's pages in order, each with the window it shows, its "Далее" and the
// graph it opens. Read as they stand they make the document; walked as a
// student walks them they bring a run without a user to the last page.
#pragma once

#include "app/course_document.h"
#include "shell/course_report.h"

#include <QStringList>

// The inputs the controls hold, then each page shown, read as the student
// sees it, with its graph.
CourseDocument CourseFromWindows(CourseWork work);

// From the page shown to the last one, as a student goes: the thermal
// calculation run on its page, a graph opened where "Далее" waits for it,
// then "Далее". "Готово" is not pressed. The messages of the step that did
// not go on; none when the last page was reached.
QStringList WalkToLastPage(CourseWork work);
