#include "app/forms.h"

#include "app/main_window.h"
#include "graphs/speed_graph.h"
#include "speed/speed_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "graphs/motor_pv_graph.h"
#include "graphs/motor_tsum_graph.h"
#include "graphs/motor_tz_graph.h"
#include "graphs/traction_graph.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"
#include "tractor/tag_window.h"
#include "tractor/trac_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
    fmTrac = new TfmTrac;
    fmSkor = new TfmSkor;
    fmTag = new TfmTag;
    fmGrSkor = new TfmGrSkor;
    fmGrTag = new TfmGrTag;
    fmMotorPV = new TfmMotorPV;
    fmGrMotorPV = new TfmGrMotorPV;
    fmMotorTZ = new TfmMotorTZ;
    fmGrMotorTZ = new TfmGrMotorTZ;
    fmMotorTsum = new TfmMotorTsum;
    fmGrMotorTsum = new TfmGrMotorTsum;
}

void DestroyForms()
{
    delete fmGrMotorTsum;
    delete fmMotorTsum;
    delete fmGrMotorTZ;
    delete fmMotorTZ;
    delete fmGrMotorPV;
    delete fmMotorPV;
    delete fmGrSkor;
    delete fmSkor;
    delete fmGrTag;
    delete fmTag;
    delete fmTrac;
    fmGrTag = nullptr;
    fmTag = nullptr;
    fmTrac = nullptr;
    delete fmMiniAT;
    delete fmMotor;
    delete fmMain;
    fmGrMotorTsum = nullptr;
    fmMotorTsum = nullptr;
    fmGrMotorTZ = nullptr;
    fmMotorTZ = nullptr;
    fmGrMotorPV = nullptr;
    fmMotorPV = nullptr;
    fmGrSkor = nullptr;
    fmSkor = nullptr;
    fmMiniAT = nullptr;
    fmMotor = nullptr;
    fmMain = nullptr;
}
