#include "app/forms.h"

#include "app/main_window.h"
#include "graphs/traction_graph.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
    fmTag = new TfmTag;
    fmGrTag = new TfmGrTag;
}

void DestroyForms()
{
    delete fmGrTag;
    delete fmTag;
    fmGrTag = nullptr;
    fmTag = nullptr;
    delete fmMiniAT;
    delete fmMotor;
    delete fmMain;
    fmMiniAT = nullptr;
    fmMotor = nullptr;
    fmMain = nullptr;
}
