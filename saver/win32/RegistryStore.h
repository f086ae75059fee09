#pragma once
// The saver's settings in the registry, HKEY_CURRENT_USER\SOFTWARE\Chronovital: "English" and
// "Star" as REG_DWORD, "User" and "Birth" as REG_SZ (REG_EXPAND_SZ is read as a text too). The
// key is opened with full access and created when it is missing, also for reading; a key that
// cannot be opened reads as one without values.

#include "platform/win32/Registry.h"
#include "saver/SaverSettings.h"

#include <string>

namespace cv::saver {

inline constexpr const wchar_t* SaverRegistryKey = L"SOFTWARE\\Chronovital";

class TRegistryStore final : public TSaverStore {
public:
    explicit TRegistryStore(HKEY root = HKEY_CURRENT_USER, std::wstring subkey = SaverRegistryKey);

    TStoredValue Read(std::string_view name) const override;
    // Throw TSaverStoreError when the value cannot be written.
    void WriteNumber(std::string_view name, std::uint32_t value) override;
    void WriteText(std::string_view name, std::string_view value) override;
    void Commit() override;
    std::string Location() const override;

private:
    void Check(LSTATUS status, std::string_view name) const;

    std::wstring Subkey;
    platform::win32::TRegistryKey Key;
};

} // namespace cv::saver
