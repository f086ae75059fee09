/*
 * Decides whether a running saver may end by asking the system's password provider, and starts the
 * change of that password. The check reads the user's switch, loads the provider and calls its
 * verifier, in that order. If the switch is off or the provider does not load, the default result
 * goes back and the saver may end.
 */
#include "platform/win32/ScreenSaverPassword.h"

#include "platform/win32/Registry.h"
#include "platform/win32/SystemLibrary.h"

#include <cstdint>
#include <cstring>

namespace cv::platform::win32 {

namespace {

using VerifyFunction = BOOL(WINAPI*)(HWND);
using ChangeFunction = DWORD(WINAPI*)(LPCSTR provider, HWND window, DWORD reserved1, DWORD reserved2);

// The value is taken as four bytes whatever its registry type; longer data is no answer.
bool UsesPassword() {
    const TRegistryKey desktop = TRegistryKey::OpenForReading(HKEY_CURRENT_USER, L"Control Panel\\Desktop");
    if (!desktop.IsOpen())
        return false;
    const std::optional<TRegistryValue> value = desktop.Read(L"ScreenSaveUsePassword");
    if (!value || value->Bytes.size() > sizeof(std::int32_t))
        return false;
    // A shorter value is padded with zeros at its high end, so the single byte 01 reads as 1. The
    // number is signed: FF FF FF FF is -1 and counts as off.
    unsigned char bytes[sizeof(std::int32_t)] = {};
    std::memcpy(bytes, value->Bytes.data(), value->Bytes.size());
    std::int32_t number = 0;
    std::memcpy(&number, bytes, sizeof number);
    return number > 0;
}

} // namespace

TPasswordCheck CheckScreenSaverPassword(HWND saverWindow, const wchar_t* provider) {
    TPasswordCheck result;
    if (!UsesPassword())
        return result;
    const TSystemLibrary library(provider);
    if (!library.IsLoaded())
        return result;
    const auto verify = library.Function<VerifyFunction>("VerifyScreenSavePwd");
    // ShowCursor moves a counter, so this call must be matched by exactly one ShowCursor(FALSE) on
    // the way out.
    ShowCursor(TRUE);
    if (verify != nullptr)
        result.MayEnd = verify(saverWindow) != FALSE;
    ShowCursor(FALSE);
    result.ProviderAsked = true;
    return result;
}

void ChangeScreenSaverPassword(HWND window) {
    const TSystemLibrary library(L"MPR.DLL");
    if (const auto change = library.Function<ChangeFunction>("PwdChangePasswordA"))
        change("SCRSAVE", window, 0, 0);
}

} // namespace cv::platform::win32
