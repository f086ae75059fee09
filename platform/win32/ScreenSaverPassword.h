#pragma once
// The screen saver password of the Windows 9x protocol: the close check that asks the password
// provider before a running saver may end, and the change of the password. Providers are loaded
// from the system directory only. Win32 and the standard library only.

#include <windows.h>

namespace cv::platform::win32 {

struct TPasswordCheck {
    // The saver may end.
    bool MayEnd = true;
    // The provider was loaded and asked (its dialog was shown, or it had no verifier).
    bool ProviderAsked = false;
};

// "ScreenSaveUsePassword" of HKEY_CURRENT_USER\Control Panel\Desktop above 0 asks the provider's
// VerifyScreenSavePwd with the saver's window, the pointer shown meanwhile; without the value,
// the provider or its export the saver may end. provider is the library's file name in the
// system directory (another one only in tests).
TPasswordCheck CheckScreenSaverPassword(HWND saverWindow, const wchar_t* provider = L"PASSWORD.CPL");

// PwdChangePasswordA("SCRSAVE", window, 0, 0) of MPR.DLL; nothing when it is missing.
void ChangeScreenSaverPassword(HWND window);

} // namespace cv::platform::win32
