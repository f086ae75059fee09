#pragma once
// chronovital-report --ics: the good zones and lucky points of the chosen meridians as an
// iCalendar file, written a few weeks at a time so that a long stretch of dates is never held whole.

#include "tools/report/ReportOptions.h"
#include "tools/report/ReportRunner.h"

namespace cv::report {

// The events of options.Days dates from the date of `first` on; `stamp` is the moment of the
// export, local time. False at the first write that fails.
bool WriteCalendar(const ReportOptions& options, TDateTime first, TDateTime stamp, TLanguage language,
                   const ReportEnvironment& environment, TReportOutput& out);

} // namespace cv::report
