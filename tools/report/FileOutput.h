#pragma once
// A C stream (standard output, standard error) as the report's output, with every write checked:
// a full disk or a failing device is reported, a reader that has gone away is not.

#include "tools/report/ReportRunner.h"

#include <cstdio>

namespace cv::report {

class TFileOutput final : public TReportOutput {
public:
    explicit TFileOutput(std::FILE* file) : File(file) {}

    bool Write(std::string_view text) override;
    bool Finish() override;
    std::string Failure() const override;

private:
    bool Failed();

    std::FILE* File;
    int Error = 0; // errno of the first failure
    bool Broken = false;
};

} // namespace cv::report
