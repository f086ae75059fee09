#include "tools/report/ReportRunner.h"

#include "tools/report/CalendarExport.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/ReportWriter.h"

#include "LumivaraVersion.h"

namespace cv::report {

namespace {

TDateTime Encode(const DateTimeParts& p) {
    return EncodeDateTime(p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.Millisecond);
}

class TStringOutput final : public TReportOutput {
public:
    explicit TStringOutput(std::string& text) : Text(text) {}
    bool Write(std::string_view text) override {
        Text += text;
        return true;
    }
    bool Finish() override { return true; }
    std::string Failure() const override { return {}; }

private:
    std::string& Text;
};

// Writes the report date by date; false at the first write that fails.
bool WriteReport(const ReportOptions& options, TDateTime at, TLanguage language, TReportOutput& out) {
    const TDateTime birth = Encode(options.Birth);
    const float birthAngle = DayAngle(birth);
    TReportFormat format(options.Json, language);
    if (!out.Write(format.Opening(birth)))
        return false;
    // Each date is stepped from the first one, so no rounding of the day number accumulates.
    for (int k = 0; k < options.Days; ++k) {
        if (!out.Write(format.Day(ComputeDay(IncDay(at, k), birthAngle))))
            return false;
    }
    return out.Write(format.Closing());
}

int Refuse(const std::string& error, TReportOutput& err) {
    err.Write(error + "\n");
    err.Finish();
    return ExitBadArguments;
}

} // namespace

int RunReport(const std::vector<std::string>& args, const ReportEnvironment& environment, TReportOutput& out,
              TReportOutput& err) {
    const ParseOutcome parsed = ParseReportArguments(args);
    if (!parsed.Ok())
        return Refuse(parsed.Error, err);
    const ReportOptions& options = parsed.Options;

    bool written = false;
    if (options.Help) {
        written = out.Write(UsageText());
    } else if (options.Version) {
        written = out.Write("chronovital-report " LUMIVARA_VERSION "\n");
    } else {
        const TDateTime at = options.At ? Encode(*options.At) : environment.Now();
        if (!options.At) {
            // A date given on the command line was checked while parsing; the present one is checked here.
            if (auto rangeError = CheckDateRange(DecodeDateTime(at), options.Days))
                return Refuse(*rangeError, err);
        }
        // Someone may well ask about a child not yet born; the numbers are computed all the same,
        // but the reader is told, since such a report is usually a typing slip.
        if (Encode(options.Birth) > at) {
            err.Write(ErrorLine("note: the birth date " + IsoDateTime(Encode(options.Birth)) +
                                " is after the " + (options.Days > 1 ? "first " : "") + "reported date " +
                                IsoDateTime(at) + "; reported all the same") +
                      "\n");
            err.Finish();
        }
        const TLanguage language = options.Language ? *options.Language : environment.SystemLanguage();
        if (options.Ics && environment.BinaryOutput)
            environment.BinaryOutput();
        written = options.Ics ? WriteCalendar(options, at, options.At ? environment.Now() : at, language,
                                              environment, out)
                              : WriteReport(options, at, language, out);
    }
    if (written && out.Finish())
        return ExitOk;

    const std::string failure = out.Failure();
    if (!failure.empty()) {
        err.Write(ErrorLine("cannot write the output: " + failure) + "\n");
        err.Finish();
    }
    return ExitWriteFailed;
}

RunResult RunReport(const std::vector<std::string>& args, const ReportEnvironment& environment) {
    RunResult result;
    TStringOutput out(result.Out);
    TStringOutput err(result.Err);
    result.ExitCode = RunReport(args, environment, out, err);
    return result;
}

} // namespace cv::report
