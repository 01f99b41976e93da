#pragma once

// The error reports: slotted and single-text forms, titles and resources.

#include "Framework/Reports/Report.h"
#include "Framework/Reports/ReportBase.h"
#include "Framework/Reports/ReportOps.h"
#include "Framework/Reports/ReportResources.h"
#include "Framework/Reports/ReportTitles.h"
#include "Framework/Reports/TextReport.h"
