#pragma once
// One open key of the registry, closed with its owner. Win32 and the standard library only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

namespace cv::platform::win32 {

struct TRegistryValue {
    DWORD Type = REG_NONE;
    std::vector<unsigned char> Bytes;

    // A REG_DWORD of exactly four bytes.
    std::optional<std::uint32_t> Dword() const;
    // A REG_SZ or REG_EXPAND_SZ (not expanded), without its closing zeros.
    std::optional<std::wstring> String() const;
};

class TRegistryKey {
public:
    // With full access, created when it is missing. Not open when neither works.
    static TRegistryKey Create(HKEY root, std::wstring_view subkey);
    static TRegistryKey OpenForReading(HKEY root, std::wstring_view subkey);

    TRegistryKey(TRegistryKey&& other) noexcept;
    TRegistryKey& operator=(TRegistryKey&& other) noexcept;
    TRegistryKey(const TRegistryKey&) = delete;
    TRegistryKey& operator=(const TRegistryKey&) = delete;
    ~TRegistryKey();

    bool IsOpen() const { return Key != nullptr; }
    HKEY Handle() const { return Key; }

    // Nothing when the value is missing or cannot be read.
    std::optional<TRegistryValue> Read(std::wstring_view name) const;
    // The system's error code; ERROR_SUCCESS when written.
    LSTATUS WriteDword(std::wstring_view name, std::uint32_t value);
    LSTATUS WriteString(std::wstring_view name, std::wstring_view value);
    LSTATUS Write(std::wstring_view name, DWORD type, const void* data, DWORD size);
    LSTATUS Delete(std::wstring_view name);

private:
    explicit TRegistryKey(HKEY key) : Key(key) {}
    HKEY Key = nullptr;
};

// Removes a key with all its values and subkeys (for tests and clean-ups).
LSTATUS DeleteRegistryTree(HKEY root, std::wstring_view subkey);

} // namespace cv::platform::win32
