// Random engines with every number inside its stated limits: whatever the
// report shows is physically possible.
#include "inside_limits.h"

#include "thermal/thermal_report.h"
#include "thermal/thermal_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(ThermalInsideLimits, NothingShownIsAbsurd)
{
    EXPECT_GT(inside_limits::NothingAbsurdInside(ThermalReportTable(), ThermalReport, 20270201, 400), 100);
}

} // namespace
