// chronovital-report's command line: the arguments are the input's fields between NUL bytes.
// A line it accepts describes a report that can be made; a line it refuses gets one line of
// explanation.

#include "FuzzCheck.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/ReportWriter.h"

using cv::fuzz::Expect;

namespace {

cv::TDateTime Encoded(const cv::DateTimeParts& p) {
    return cv::EncodeDateTime(p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = cv::fuzz::Fields(cv::fuzz::Bytes(data, size));

    const cv::report::ParseOutcome outcome = cv::report::ParseReportArguments(args);
    if (!outcome.Ok()) {
        Expect(outcome.Error.starts_with("chronovital-report: "), "an error names the program");
        Expect(outcome.Error.find_first_of("\r\n") == std::string::npos, "an error is one line");
    } else {
        const cv::report::ReportOptions& options = outcome.Options;
        Expect(options.Days >= 1 && options.Days <= cv::report::MaxDays, "--days is in range");
        Expect(cv::TryEncodeDateTime(options.Birth).has_value(), "--birth is a real date");
        Expect(!options.AlarmMinutes ||
                   (*options.AlarmMinutes >= 0 && *options.AlarmMinutes <= cv::report::MaxAlarmMinutes),
               "--alarm is in range");
        Expect(options.Ics || (!options.AlarmMinutes && options.Meridians.all()),
               "--alarm and --meridian need --ics");
        Expect(!(options.Ics && options.Json), "one output format");
        if (options.At) {
            Expect(cv::TryEncodeDateTime(*options.At).has_value(), "--at is a real date");
            Expect(!cv::report::CheckDateRange(*options.At, options.Days), "the dates end by 9999-12-31");
        }
    }

    // Each field as a date: what is accepted prints as the same moment.
    for (const std::string& field : args) {
        const std::optional<cv::DateTimeParts> parts = cv::report::ParseDateTimeArgument(field);
        if (!parts)
            continue;
        Expect(cv::TryEncodeDateTime(*parts).has_value(), "a date read is a real date");
        const std::string iso = cv::report::IsoDateTime(Encoded(*parts));
        const std::optional<cv::DateTimeParts> again = cv::report::ParseDateTimeArgument(iso);
        Expect(again && Encoded(*again) == Encoded(*parts), "a date printed reads back the same");
    }
    return 0;
}
