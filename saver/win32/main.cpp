// Chronovital.scr, the Windows screen saver: a thin entry over SaverProgram.

#include "platform/win32/WideText.h"
#include "saver/win32/SaverProgram.h"

#include <shellapi.h>

#include <string>
#include <vector>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int k = 1; words != nullptr && k < count; ++k)
        arguments.push_back(cv::platform::win32::Utf8(words[k]));
    if (words != nullptr)
        LocalFree(words);
    return cv::saver::RunSaver(instance, arguments);
}
