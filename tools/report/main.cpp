// chronovital-report: the activity model in a terminal.

#include "platform/Clock.h"
#include "platform/SystemLocale.h"
#include "tools/report/ReportRunner.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const cv::report::ReportEnvironment environment{cv::platform::LocalNow, cv::platform::IsRussianLocale};
    const cv::report::RunResult result = cv::report::RunReport(args, environment);
    std::fwrite(result.Out.data(), 1, result.Out.size(), stdout);
    std::fwrite(result.Err.data(), 1, result.Err.size(), stderr);
    return result.ExitCode;
}
