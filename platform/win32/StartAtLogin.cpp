#include "platform/StartAtLogin.h"

#include <array>
#include <vector>

#include <windows.h>

// The user's Run key starts its values' commands at login. Explorer keeps a switch per value
// beside it (StartupApproved\Run, set by the Task Manager's "Disable"): binary data whose first
// byte is odd when the user has turned the value off.

namespace cv::platform {

namespace {

const wchar_t* const RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const wchar_t* const ApprovedKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";

std::wstring Wide(const std::string& text) {
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string SystemError(LSTATUS status) {
    std::array<char, 512> text{};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        static_cast<DWORD>(status), 0, text.data(), static_cast<DWORD>(text.size()),
                                        nullptr);
    std::string message(text.data(), length);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return message.empty() ? "error " + std::to_string(status) : message;
}

class TKey {
public:
    TKey() = default;
    ~TKey() {
        if (Key != nullptr)
            RegCloseKey(Key);
    }
    TKey(const TKey&) = delete;
    TKey& operator=(const TKey&) = delete;
    HKEY* Out() { return &Key; }
    HKEY Get() const { return Key; }

private:
    HKEY Key = nullptr;
};

// The command of the value: the program in quotes, then its argument.
std::wstring Command(const TLoginItem& item) {
    std::wstring command = L"\"" + item.Program.wstring() + L"\"";
    if (!item.Argument.empty())
        command += L" " + Wide(item.Argument);
    return command;
}

bool TurnedOffByUser(const std::wstring& name) {
    std::vector<BYTE> data(64);
    DWORD size = static_cast<DWORD>(data.size());
    const LSTATUS status =
        RegGetValueW(HKEY_CURRENT_USER, ApprovedKey, name.c_str(), RRF_RT_REG_BINARY, nullptr, data.data(), &size);
    return status == ERROR_SUCCESS && size > 0 && (data[0] & 1) != 0;
}

// Forgets the user's switch, so that the value we write is the one that counts.
void ForgetSwitch(const std::wstring& name) {
    TKey approved;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, ApprovedKey, 0, KEY_SET_VALUE, approved.Out()) == ERROR_SUCCESS)
        RegDeleteValueW(approved.Get(), name.c_str());
}

} // namespace

bool IsStartAtLogin(const TLoginItem& item) {
    const std::wstring name = Wide(item.Name);
    // An expandable string counts too; asking for one needs RRF_NOEXPAND, else the call fails.
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, RunKey, name.c_str(),
                                        RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, nullptr, nullptr);
    return status == ERROR_SUCCESS && !TurnedOffByUser(name);
}

std::string SetStartAtLogin(const TLoginItem& item, bool enabled) {
    const std::wstring name = Wide(item.Name);
    TKey run;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, RunKey, 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                                     nullptr, run.Out(), nullptr);
    if (status != ERROR_SUCCESS)
        return SystemError(status);
    if (enabled) {
        // One call replaces the whole value: there is no half-written state to see.
        const std::wstring command = Command(item);
        status = RegSetValueExW(run.Get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                                static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    } else {
        status = RegDeleteValueW(run.Get(), name.c_str());
        if (status == ERROR_FILE_NOT_FOUND)
            status = ERROR_SUCCESS;
    }
    if (status != ERROR_SUCCESS)
        return SystemError(status);
    ForgetSwitch(name);
    return {};
}

} // namespace cv::platform
