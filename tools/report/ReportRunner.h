#pragma once
// The whole run of chronovital-report apart from the process itself, so that tests can give it a
// command line, a clock, a system language and outputs of their own, and read back what it
// would print.

#include "model/DateTime.h"
#include "model/Language.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv::report {

inline constexpr int ExitOk = 0;
inline constexpr int ExitWriteFailed = 1;
inline constexpr int ExitBadArguments = 2;

struct ReportEnvironment {
    std::function<TDateTime()> Now;        // local date and time
    std::function<TLanguage()> SystemLanguage; // default of --lang
    // The calendar's times in UTC; unset, or std::nullopt for a time, gives floating local times.
    std::function<std::optional<TDateTime>(TDateTime)> UtcOfLocal = nullptr;
    // Called before the calendar is written: its CR LF line ends must reach the file as they are.
    std::function<void()> BinaryOutput = nullptr;
};

// Where the printed text goes, piece by piece.
class TReportOutput {
public:
    virtual ~TReportOutput() = default;
    // False when the text could not be written (a full disk, a reader that has gone away).
    virtual bool Write(std::string_view text) = 0;
    // Pushes out whatever is still held back; false as above.
    virtual bool Finish() = 0;
    // Why writing failed, for the user; empty when the reader has gone away (a closed pipe),
    // which is no failure worth a word: whoever read the first lines wanted no more.
    virtual std::string Failure() const = 0;

protected:
    TReportOutput() = default;
    TReportOutput(const TReportOutput&) = default;
    TReportOutput& operator=(const TReportOutput&) = default;
};

// Runs the tool: the report, the help or the version to out; a line about bad arguments or about
// an output that could not be written to err. Each date is written as soon as it is computed,
// and the run ends at the first write that fails. `args` without the program name. Returns the
// exit code.
int RunReport(const std::vector<std::string>& args, const ReportEnvironment& environment, TReportOutput& out,
              TReportOutput& err);

struct RunResult {
    int ExitCode = ExitOk;
    std::string Out; // for standard output; empty on an error
    std::string Err; // for standard error
};

// The same run with both outputs collected in memory.
RunResult RunReport(const std::vector<std::string>& args, const ReportEnvironment& environment);

} // namespace cv::report
