#include "app/forms.h"

#include "app/course_report_dialog.h"
#include "app/main_window.h"
#include "app/user_guide.h"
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
    // The main window first: it reads the command line into the shared
    // state. Every other window is made when it is first reached.
    fmMain = new TfmMain(arguments);
    // "Отчет PDF…" of the calculations' last pages reads every window.
    SetCourseReportMaker(MakeCourseReportFromWindows);
    InstallUserGuide();
}

void CreateEveryForm()
{
    // The start order of the program's windows.
    fmMotor.get();
    fmMiniAT.get();
    fmAuto.get();
    fmTrac.get();
    fmSkor.get();
    fmTag.get();
    fmDin.get();
    fmEcon.get();
    fmGrSkor.get();
    fmGrTag.get();
    fmGrDin.get();
    fmGrEcon.get();
    fmMotorPV.get();
    fmGrMotorPV.get();
    fmMotorTZ.get();
    fmGrMotorTZ.get();
    fmMotorTsum.get();
    fmGrMotorTsum.get();
}

void DestroyForms()
{
    // The reverse of the start order; windows never reached were never made.
    fmGrMotorTsum.release();
    fmMotorTsum.release();
    fmGrMotorTZ.release();
    fmMotorTZ.release();
    fmGrMotorPV.release();
    fmMotorPV.release();
    fmGrEcon.release();
    fmGrDin.release();
    fmGrTag.release();
    fmGrSkor.release();
    fmEcon.release();
    fmDin.release();
    fmTag.release();
    fmSkor.release();
    fmTrac.release();
    fmAuto.release();
    fmMiniAT.release();
    fmMotor.release();
    delete fmMain;
    fmMain = nullptr;
}
