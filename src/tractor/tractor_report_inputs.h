// The tractor report's table: every switch and edit of the tractor wizard's
// pages, with the wizard's demonstration as defaults and the ranges its
// pages enforce. The wizard types its demonstration from it too.
#pragma once

#include "shell/report_table.h"

const ReportTable& TractorReportTable();
