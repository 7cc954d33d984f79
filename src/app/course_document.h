// The whole course work as one document, in the order the student met it:
// the title page, the inputs, then every page of the calculation with its
// steps (each result with its formula), fields and tables, each of its
// graphs after it.
#pragma once

#include "shell/note_step.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class GraphWindow;
class QAbstractButton;

struct FieldRow {
    QString caption;
    QString value;
    QString unit; // or what else stands right of the field: a typical range
    QColor color; // of the value's text; black when invalid
};

struct PageTable {
    QString title; // "" when none stands above it
    QList<QStringList> rows;
    int headerRows = 1;
};

// A page's contents as the document prints them.
struct SectionContents {
    QList<FieldRow> fields;
    QStringList lines;
    QList<PageTable> tables;
};

struct CourseGraph {
    GraphWindow* window = nullptr;
    QString title;
    // The page's "Показывать точки", which the graph takes when opened from it.
    const QAbstractButton* showPoints = nullptr;
};

struct CourseSection {
    QString title;
    std::vector<NoteStep> steps; // none for a page without a note
    SectionContents contents;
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

// The documents' serif text, the same in the PDF and the note.
QFont DocumentFont(double points, bool bold = false, bool italic = false);
// Fields as table rows: caption, value, unit.
QList<QStringList> Rows(const QList<FieldRow>& fields);
