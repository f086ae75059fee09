// Replacing a file whole on Windows: a new file and its folder are made, an old file is replaced,
// and a failure (a folder in the file's place) leaves the place as it was and no new file behind.
// Plain C++ and Win32, so that the cross build runs it under Wine; the exit code is the number of
// failed checks.

#include "platform/FileAccess.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include <windows.h>

namespace {

namespace fs = std::filesystem;

int Failures = 0;

void Check(bool condition, const char* what) {
    std::printf("%s: %s\n", condition ? "PASS" : "FAIL", what);
    if (!condition)
        ++Failures;
}

std::string Read(const fs::path& file) {
    return cv::platform::ReadRegularFile(file, 1 << 20).Bytes;
}

} // namespace

int main() {
    const fs::path root = fs::temp_directory_path() / ("replace-test-" + std::to_string(GetCurrentProcessId()));
    const fs::path file = root / "sub" / "entry.txt";

    Check(cv::platform::ReplaceFileContents(file, "first\n").empty(), "a new file in a new folder");
    Check(Read(file) == "first\n", "holds the text");
    Check(cv::platform::ReplaceFileContents(file, "second\n").empty(), "an old file replaced");
    Check(Read(file) == "second\n", "holds the new text");
    Check(std::distance(fs::directory_iterator(root / "sub"), fs::directory_iterator()) == 1,
          "nothing else left in the folder");

    const fs::path blocked = root / "blocked";
    fs::create_directories(blocked / "inside");
    Check(!cv::platform::ReplaceFileContents(blocked, "text").empty(), "a folder in the way is a failure");
    Check(fs::is_directory(blocked / "inside"), "the folder stays");
    Check(std::distance(fs::directory_iterator(root), fs::directory_iterator()) == 2, "no new file left behind");

    std::error_code ignored;
    fs::remove_all(root, ignored);
    return Failures;
}
