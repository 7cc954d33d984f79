// Random automobiles with every number inside its stated limits: whatever the
// report shows is physically possible.
#include "inside_limits.h"

#include "automobile/auto_report.h"
#include "automobile/auto_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(AutomobileInsideLimits, NothingShownIsAbsurd)
{
    EXPECT_GT(inside_limits::NothingAbsurdInside(AutomobileReportTable(), AutomobileReport, 20270205, 400), 100);
}

} // namespace
