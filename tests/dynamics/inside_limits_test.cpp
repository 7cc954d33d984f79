// Random engines with every number inside its stated limits: whatever the
// report shows is physically possible.
#include "inside_limits.h"

#include "dynamics/dynamics_report.h"
#include "dynamics/dynamics_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(DynamicsInsideLimits, NothingShownIsAbsurd)
{
    EXPECT_GT(inside_limits::NothingAbsurdInside(DynamicsReportTable(), DynamicsReport, 20270203, 400), 100);
}

} // namespace
