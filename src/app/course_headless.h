// The course work's PDF with no display and no user
// (`tracauto --report … --pdf FILE`, course_request.h): the program's own
// windows are made offscreen, given the inputs as a variant, walked through
// to the last page as a student would, and read; what they would refuse is
// told on stderr as the report tells it.
#pragma once

#include "app/course_document.h"
#include "app/course_request.h"

#include <QStringList>

#include <iosfwd>

// The windows of a run without a user: made, given the request's inputs and
// walked to the last page while it lives, freed when it ends. An application
// must exist; one such run at a time.
class HeadlessCourse {
public:
    explicit HeadlessCourse(const CoursePdfRequest& request);
    ~HeadlessCourse();
    HeadlessCourse(const HeadlessCourse&) = delete;
    HeadlessCourse& operator=(const HeadlessCourse&) = delete;

    // The messages that stopped the calculation; none when it reached its end.
    const QStringList& refusal() const { return refusal_; }
    // The pages as the student sees them, with the request's student and
    // group; its graphs live as long as this run.
    CourseDocument document() const;

private:
    const CoursePdfRequest& request_;
    QStringList refusal_;
};

// Makes every window, writes the PDF and frees the windows again; an
// application must exist. The main window reads and keeps its options in the
// program's settings: a caller points them where a run may keep them. The exit status: 0 written, 2 refused (the
// windows' messages on err), 1 not written.
int MakeCoursePdf(const CoursePdfRequest& request, std::ostream& err);

// The whole run: an offscreen application made, the PDF written. Returns
// the exit status.
int RunCoursePdf(const CoursePdfRequest& request, std::ostream& err);
