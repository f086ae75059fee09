// chronovital-report: the activity model in a terminal.

#include "platform/Clock.h"
#include "platform/FileAccess.h"
#include "platform/SystemLocale.h"
#include "tools/report/FileOutput.h"
#include "tools/report/ReportRunner.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The program name is skipped. With argc at 0 nothing is skipped, so the range is empty
    // instead of starting past its end.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    // RunReport gets the clock, language and zone lookups as functions, so it decides when each is
    // called.
    const cv::report::ReportEnvironment environment{cv::platform::LocalNow, cv::platform::DefaultLanguage,
                                                    cv::platform::UtcOfLocal,
                                                    [] { cv::platform::WriteBytesAsGiven(stdout); }};
    cv::report::TFileOutput out(stdout);
    cv::report::TFileOutput err(stderr);
    return cv::report::RunReport(args, environment, out, err);
}
