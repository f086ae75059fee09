/*
 * Looks for the installer's entry under the current user first and then under the local machine,
 * and cleans the folder recorded there before returning it.
 */
#include "platform/win32/InstalledProgram.h"

#include "platform/win32/Registry.h"

namespace cv::platform::win32 {

namespace {

std::optional<std::wstring> RecordedFolder(HKEY root) {
    const TRegistryKey key = TRegistryKey::OpenForReading(root, InstalledProgramKey);
    const std::optional<TRegistryValue> value = key.Read(L"InstallLocation");
    std::optional<std::wstring> folder = value ? value->String() : std::nullopt;
    if (!folder)
        return std::nullopt;
    // Some installers write the folder in quotes, or with a closing backslash.
    if (folder->size() >= 2 && folder->front() == L'"' && folder->back() == L'"')
        *folder = folder->substr(1, folder->size() - 2);
    // Runs after the quotes are gone, so a separator that stood inside them goes too: "C:\Apps\"
    // in quotes gives C:\Apps. A text of separators alone becomes empty and counts as no folder.
    while (!folder->empty() && (folder->back() == L'\\' || folder->back() == L'/'))
        folder->pop_back();
    if (folder->empty())
        return std::nullopt;
    return folder;
}

} // namespace

std::optional<std::wstring> InstalledProgramFolder() {
    if (auto folder = RecordedFolder(HKEY_CURRENT_USER))
        return folder;
    return RecordedFolder(HKEY_LOCAL_MACHINE);
}

} // namespace cv::platform::win32
