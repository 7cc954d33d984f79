#include "app/forms.h"

#include "app/main_window.h"
#include "automobile/auto_wizard.h"
#include "automobile/din_window.h"
#include "automobile/econ_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "automobile/dynamic_graph.h"
#include "automobile/economy_graph.h"
#include "dynamics/motor_pv_graph.h"
#include "dynamics/motor_tsum_graph.h"
#include "dynamics/motor_tz_graph.h"
#include "speed/speed_graph.h"
#include "tractor/traction_graph.h"
#include "speed/speed_window.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
    fmAuto = new TfmAuto;
    fmTrac = new TfmTrac;
    fmSkor = new TfmSkor;
    fmTag = new TfmTag;
    fmDin = new TfmDin;
    fmEcon = new TfmEcon;
    fmGrSkor = new TfmGrSkor;
    fmGrTag = new TfmGrTag;
    fmGrDin = new TfmGrDin;
    fmGrEcon = new TfmGrEcon;
    fmMotorPV = new TfmMotorPV;
    fmGrMotorPV = new TfmGrMotorPV;
    fmMotorTZ = new TfmMotorTZ;
    fmGrMotorTZ = new TfmGrMotorTZ;
    fmMotorTsum = new TfmMotorTsum;
    fmGrMotorTsum = new TfmGrMotorTsum;
}

namespace {

// Deletes a window and forgets it.
template <class Form>
void release(Form*& form)
{
    delete form;
    form = nullptr;
}

} // namespace

void DestroyForms()
{
    // The reverse of the start order.
    release(fmGrMotorTsum);
    release(fmMotorTsum);
    release(fmGrMotorTZ);
    release(fmMotorTZ);
    release(fmGrMotorPV);
    release(fmMotorPV);
    release(fmGrEcon);
    release(fmGrDin);
    release(fmGrTag);
    release(fmGrSkor);
    release(fmEcon);
    release(fmDin);
    release(fmTag);
    release(fmSkor);
    release(fmTrac);
    release(fmAuto);
    release(fmMiniAT);
    release(fmMotor);
    release(fmMain);
}
