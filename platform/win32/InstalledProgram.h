#pragma once
// Where the installer put the main program: the folder it records as "InstallLocation" in the
// program's entry among the system's installed programs, under HKEY_CURRENT_USER for a per-user
// install and under HKEY_LOCAL_MACHINE for one per machine. Win32 and the standard library only.

#include <optional>
#include <string>

namespace cv::platform::win32 {

// The installer's entry, the same subkey under either root.
inline constexpr const wchar_t* InstalledProgramKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Lumivara";

// The folder without a closing backslash: the per-user install's first, else the per-machine
// one's; nothing when neither entry names a folder.
std::optional<std::wstring> InstalledProgramFolder();

} // namespace cv::platform::win32
