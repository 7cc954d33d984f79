// The traction characteristic window: the table of every main gear's five
// load points, the rolling resistance, the scale coefficients and, for a
// diesel, the idle speed and consumption; opens the graph.
#pragma once

#include "shell/form_instance.h"
#include "shell/graph_page_window.h"
#include "tractor/traction_table.h"

class QCheckBox;
class QLabel;
class QPushButton;
class RadioGroup;
class StringGrid;

class TfmTag : public GraphPageWindow {
    Q_OBJECT
public:
    explicit TfmTag(QWidget* parent = nullptr);

    StringGrid* sgTag;
    StringGrid* sgAj;
    QLabel* txtPf;
    QLabel* lnx;
    QLabel* txtnx;
    QLabel* lnxMeas;
    QLabel* lGtx;
    QLabel* txtGtx;
    QLabel* lGtxMeas;
    QCheckBox* cbShowPoint;
    RadioGroup* rgGrZoom;
    QPushButton* bbtnGrTag;
    QPushButton* bbtnNote;

    // Computes the table from the shared state and shows it; false (after
    // telling the user why) when the state does not allow it.
    bool FormShow();
    void bbtnGrTagClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* caption(const QString& text, int x, int y);
    void keepContents(const TagTexts& texts, int columns);
    void keepRefused(const std::vector<std::string>& headers);
    QLabel* field(const char* name, int x, int y);
};

extern FormInstance<TfmTag> fmTag;
