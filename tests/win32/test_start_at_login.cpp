// Start at login on Windows: the value of the user's Run key, written and removed, and read back
// as Explorer reads it (the Task Manager's "Disable" switch beside the key turns it off). Plain
// C++ and Win32, so that the cross build runs it under Wine; the exit code is the number of
// failed checks.

#include "platform/StartAtLogin.h"

#include <cstdio>
#include <string>

#include <windows.h>

namespace {

const wchar_t* const RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const ApprovedKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

int Failures = 0;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::printf("FAIL: %s\n", what);
        ++Failures;
    } else {
        std::printf("PASS: %s\n", what);
    }
}

std::wstring RunValue(const std::wstring& name) {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_CURRENT_USER, RunKey, name.c_str(), RRF_RT_REG_SZ, nullptr, data, &size) != ERROR_SUCCESS)
        return L"(none)";
    return data;
}

void SetSwitch(const std::wstring& name, BYTE first) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ApprovedKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    const BYTE data[12] = {first};
    RegSetValueExW(key, name.c_str(), 0, REG_BINARY, data, sizeof data);
    RegCloseKey(key);
}

bool HasSwitch(const std::wstring& name) {
    return RegGetValueW(HKEY_CURRENT_USER, ApprovedKey, name.c_str(), RRF_RT_REG_BINARY, nullptr, nullptr, nullptr) ==
           ERROR_SUCCESS;
}

} // namespace

int main() {
    // A name of this run's own, so that the user's real entries are never touched.
    const std::string name = "ChronovitalTest" + std::to_string(GetCurrentProcessId());
    const std::wstring wideName(name.begin(), name.end());
    cv::platform::TLoginItem item;
    item.Id = "org.example.Test";
    item.Name = name;
    item.Program = L"C:\\Program Files\\Lumivara\\Chronovital.exe";
    item.Argument = "--autostart";

    Check(!cv::platform::IsStartAtLogin(item), "not started before");
    Check(cv::platform::SetStartAtLogin(item, true).empty(), "turned on");
    Check(cv::platform::IsStartAtLogin(item), "started when on");
    Check(RunValue(wideName) == L"\"C:\\Program Files\\Lumivara\\Chronovital.exe\" --autostart",
          "the command quotes the program and adds the argument");

    SetSwitch(wideName, 0x03);
    Check(!cv::platform::IsStartAtLogin(item), "the Task Manager's switch turns it off");
    SetSwitch(wideName, 0x02);
    Check(cv::platform::IsStartAtLogin(item), "the switch turned on again");
    SetSwitch(wideName, 0x03);
    Check(cv::platform::SetStartAtLogin(item, true).empty() && cv::platform::IsStartAtLogin(item),
          "turning it on clears the user's switch");
    Check(!HasSwitch(wideName), "no switch is left");

    Check(cv::platform::SetStartAtLogin(item, false).empty(), "turned off");
    Check(!cv::platform::IsStartAtLogin(item), "not started when off");
    Check(RunValue(wideName) == L"(none)", "the value is gone");
    Check(cv::platform::SetStartAtLogin(item, false).empty(), "turning off twice is no failure");
    return Failures;
}
