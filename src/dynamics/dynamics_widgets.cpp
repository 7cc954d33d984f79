/*
 * Fills the dynamics windows' grids and lays out their result fields. ResultLine finds a field's
 * caption and unit by its object name, so the field must be named as in the results list before
 * FieldLine builds the row.
 */
#include "dynamics/dynamics_widgets.h"

#include "dynamics/dynamics_report_inputs.h"
#include "shell/state.h"
#include "shell/string_grid.h"
#include "shell/tooltips.h"

#include <QHBoxLayout>
#include <QLabel>

void ShowGrid(StringGrid* grid, const GridTexts& texts)
{
    // The smaller size wins in both directions: five rows of texts in a three-row grid fill rows 0
    // to 2.
    for (int r = 0; r < static_cast<int>(texts.size()) && r < grid->rowCount(); ++r)
        for (int c = 0; c < static_cast<int>(texts[r].size()) && c < grid->columnCount(); ++c) {
            // setCell takes the column first, item the row first.
            grid->setCell(c, r, QString::fromStdString(texts[r][c]));
            grid->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
    grid->setCurrentCell(-1, -1); // no cell stands out as chosen
}

QLabel* NewStaticText(const QString& name, QWidget* parent)
{
    auto* text = new QLabel(parent);
    text->setObjectName(name);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setFixedSize(54, 17);
    return text;
}

QWidget* ResultLine(const std::vector<ResultQuantity>& results, QLabel* field, QWidget* parent)
{
    const ResultQuantity* r = FindResult(results, field->objectName().toStdString());
    return FieldLine(QString::fromStdString(r->caption), field, QString::fromStdString(r->unit), parent);
}

void ApplyDynamicsTooltips(QWidget* window, const std::vector<ResultQuantity>& results)
{
    ReportValues values(DynamicsReportTable());
    // The engine kind is read at this call, so a later change of bDiz needs another call.
    values.set("motor", state().bDiz ? "diesel" : "petrol");
    ApplyTooltips(window, {&values, &results, {}});
}

QWidget* FieldLine(const QString& caption, QLabel* field, const QString& unit, QWidget* parent)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* captionLabel = new QLabel(caption, line);
    captionLabel->setWordWrap(true);
    captionLabel->setFixedWidth(150);
    layout->addWidget(captionLabel);
    // The line takes the field over from its earlier parent and deletes it with itself.
    field->setParent(line);
    layout->addWidget(field);
    auto* unitLabel = new QLabel(unit, line);
    unitLabel->setFixedWidth(30);
    layout->addWidget(unitLabel);
    return line;
}
