// The version resource as the about boxes read it: the built saver carries 1.0.0.1; a program
// without a version resource, and a file that is not there, have none.

#include "platform/FileVersion.h"
#include "platform/win32/SystemLibrary.h"

#include <doctest/doctest.h>

using cv::platform::FileVersion;
using cv::platform::win32::ProgramFolder;
using cv::platform::win32::ProgramPath;

TEST_CASE("the built screen saver carries version 1.0.0.1") {
    CHECK(FileVersion(ProgramFolder() + L"\\Chronovital.scr") == "1.0.0.1");
}

TEST_CASE("a program without version information, and a missing file, have no version") {
    CHECK_FALSE(FileVersion(ProgramPath()).has_value());
    CHECK_FALSE(FileVersion(ProgramFolder() + L"\\missing.exe").has_value());
}
