#include "tools/report/ReportRunner.h"

#include "tools/report/ReportOptions.h"
#include "tools/report/ReportWriter.h"

#include "LumivaraVersion.h"

namespace cv::report {

namespace {

TDateTime Encode(const DateTimeParts& p) {
    return EncodeDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second, p.millisecond);
}

} // namespace

RunResult RunReport(const std::vector<std::string>& args, const ReportEnvironment& environment) {
    RunResult result;
    const ParseOutcome parsed = ParseReportArguments(args);
    if (!parsed.Ok()) {
        result.ExitCode = ExitBadArguments;
        result.Err = parsed.Error + "\n";
        return result;
    }
    const ReportOptions& options = parsed.Options;
    if (options.Help) {
        result.Out = UsageText();
        return result;
    }
    if (options.Version) {
        result.Out = "chronovital-report " LUMIVARA_VERSION "\n";
        return result;
    }

    const TDateTime at = options.At ? Encode(*options.At) : environment.Now();
    if (!options.At) {
        // A date given on the command line was checked while parsing; the present one is checked here.
        if (auto rangeError = CheckDateRange(DecodeDateTime(at), options.Days)) {
            result.ExitCode = ExitBadArguments;
            result.Err = *rangeError + "\n";
            return result;
        }
    }
    const TDateTime birth = Encode(options.Birth);
    const bool russian = options.Russian ? *options.Russian : environment.SystemIsRussian();

    const std::vector<DayReport> days = ComputeDays(at, options.Days, birth);
    result.Out = options.Json ? FormatJson(birth, days, russian) : FormatText(birth, days, russian);
    return result;
}

} // namespace cv::report
