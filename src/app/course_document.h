// The whole course work as one document, in the order the student met it:
// the title page, the inputs, then every page of the calculation with its
// fields and tables, each of its graphs after it.
#pragma once

#include "app/page_reading.h"

#include <QDate>
#include <QList>
#include <QString>

class GraphWindow;
class QAbstractButton;

struct CourseGraph {
    GraphWindow* window = nullptr;
    QString title;
    // The page's "Показывать точки", which the graph takes when opened from it.
    const QAbstractButton* showPoints = nullptr;
};

struct CourseSection {
    QString title;
    PageContents contents;
    QList<CourseGraph> graphs;
};

struct CourseDocument {
    QString calculation; // what was calculated: "Тяговый расчет трактора"
    QString student;
    QString group;
    QDate date;
    QList<FieldRow> inputs;
    QList<CourseSection> sections;
};

// The course's title, on the title page and in the document's title.
extern const char* const kCourseTitle;
