// Random engines with every number inside its stated limits: whatever the
// report shows is physically possible.
#include "inside_limits.h"

#include "speed/speed_report.h"
#include "speed/speed_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeedInsideLimits, NothingShownIsAbsurd)
{
    EXPECT_GT(inside_limits::NothingAbsurdInside(SpeedReportTable(), SpeedReport, 20270202, 400), 100);
}

} // namespace
