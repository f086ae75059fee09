#pragma once
// The whole run of chronovital-report apart from the process itself, so that tests can give it a
// command line, a clock and a system language and read back what it would print.

#include "model/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace cv::report {

inline constexpr int ExitOk = 0;
inline constexpr int ExitBadArguments = 2;

struct ReportEnvironment {
    std::function<TDateTime()> Now;        // local date and time
    std::function<bool()> SystemIsRussian; // default of --lang
};

struct RunResult {
    int ExitCode = ExitOk;
    std::string Out; // for standard output; empty on an error
    std::string Err; // for standard error
};

// `args` without the program name.
RunResult RunReport(const std::vector<std::string>& args, const ReportEnvironment& environment);

} // namespace cv::report
