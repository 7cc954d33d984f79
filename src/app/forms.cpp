#include "app/forms.h"

#include "app/main_window.h"
#include "graphs/speed_graph.h"
#include "speed/speed_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
    fmSkor = new TfmSkor;
    fmGrSkor = new TfmGrSkor;
}

void DestroyForms()
{
    delete fmGrSkor;
    delete fmSkor;
    delete fmMiniAT;
    delete fmMotor;
    delete fmMain;
    fmGrSkor = nullptr;
    fmSkor = nullptr;
    fmMiniAT = nullptr;
    fmMotor = nullptr;
    fmMain = nullptr;
}
