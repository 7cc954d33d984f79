#include "app/forms.h"

#include "app/main_window.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "graphs/dynamic_graph.h"
#include "graphs/economy_graph.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
    fmDin = new TfmDin;
    fmEcon = new TfmEcon;
    fmGrDin = new TfmGrDin;
    fmGrEcon = new TfmGrEcon;
}

void DestroyForms()
{
    delete fmGrEcon;
    delete fmGrDin;
    delete fmEcon;
    delete fmDin;
    delete fmMiniAT;
    delete fmMotor;
    delete fmMain;
    fmGrEcon = nullptr;
    fmGrDin = nullptr;
    fmEcon = nullptr;
    fmDin = nullptr;
    fmMiniAT = nullptr;
    fmMotor = nullptr;
    fmMain = nullptr;
}
