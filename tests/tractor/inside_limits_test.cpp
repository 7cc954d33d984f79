// Random tractors with every number inside its stated limits: whatever the
// report shows is physically possible.
#include "inside_limits.h"

#include "tractor/tractor_report.h"
#include "tractor/tractor_report_inputs.h"

#include <gtest/gtest.h>

namespace {

TEST(TractorInsideLimits, NothingShownIsAbsurd)
{
    EXPECT_GT(inside_limits::NothingAbsurdInside(TractorReportTable(), TractorReport, 20270204, 400), 100);
}

} // namespace
