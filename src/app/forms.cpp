#include "app/forms.h"

#include "app/main_window.h"
#include "dynamics/motor_pv_window.h"
#include "dynamics/motor_tsum_window.h"
#include "dynamics/motor_tz_window.h"
#include "graphs/motor_pv_graph.h"
#include "graphs/motor_tsum_graph.h"
#include "graphs/motor_tz_graph.h"
#include "thermal/mini_at_window.h"
#include "thermal/motor_window.h"

void CreateForms(const QStringList& arguments)
{
    fmMain = new TfmMain(arguments);
    fmMotor = new TfmMotor;
    fmMiniAT = new TfmMiniAT;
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
    fmGrMotorTsum = nullptr;
    fmMotorTsum = nullptr;
    fmGrMotorTZ = nullptr;
    fmMotorTZ = nullptr;
    fmGrMotorPV = nullptr;
    fmMotorPV = nullptr;
    delete fmMiniAT;
    delete fmMotor;
    delete fmMain;
    fmMiniAT = nullptr;
    fmMotor = nullptr;
    fmMain = nullptr;
}
