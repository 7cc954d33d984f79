#include "app/forms.h"

#include "app/main_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
}

void DestroyForms()
{
    delete fmMiniAT;
    delete fmMotor;
    delete fmMain;
    fmMiniAT = nullptr;
    fmMotor = nullptr;
    fmMain = nullptr;
}
