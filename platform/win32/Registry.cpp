/*
 * Wraps the registry calls in a key object that owns one handle, and hands values out as raw bytes
 * with their type, which the value itself decodes on request. A key that cannot be opened or
 * created yields an object without a handle instead of an error. Read then gives nothing and the
 * writing calls give ERROR_INVALID_HANDLE, so a caller may go on without asking IsOpen. Names
 * arrive as views and are copied into strings first, because the system calls need a closing zero.
 */
#include "platform/win32/Registry.h"

#include <utility>

namespace cv::platform::win32 {

std::optional<std::uint32_t> TRegistryValue::Dword() const {
    if (Type != REG_DWORD || Bytes.size() != sizeof(std::uint32_t))
        return std::nullopt;
    // The first byte is the lowest one: 01 02 00 00 gives 0x0201, which is 513.
    return static_cast<std::uint32_t>(Bytes[0]) | static_cast<std::uint32_t>(Bytes[1]) << 8 |
           static_cast<std::uint32_t>(Bytes[2]) << 16 | static_cast<std::uint32_t>(Bytes[3]) << 24;
}

std::optional<std::wstring> TRegistryValue::String() const {
    if (Type != REG_SZ && Type != REG_EXPAND_SZ)
        return std::nullopt;
    // The division drops an odd last byte: five bytes give two characters.
    std::wstring text(Bytes.size() / sizeof(wchar_t), L'\0');
    for (std::size_t k = 0; k < text.size(); ++k)
        text[k] = static_cast<wchar_t>(Bytes[2 * k] | Bytes[2 * k + 1] << 8);
    // A value written without its closing zero, or with more than one, reads the same.
    while (!text.empty() && text.back() == L'\0')
        text.pop_back();
    return text;
}

TRegistryKey TRegistryKey::Create(HKEY root, std::wstring_view subkey) {
    const std::wstring name(subkey);
    HKEY key = nullptr;
    if (RegCreateKeyExW(root, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        key = nullptr;
    return TRegistryKey(key);
}

TRegistryKey TRegistryKey::OpenForReading(HKEY root, std::wstring_view subkey) {
    const std::wstring name(subkey);
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        key = nullptr;
    return TRegistryKey(key);
}

// The source is left without a handle, so its destructor does not close the key that now belongs
// here.
TRegistryKey::TRegistryKey(TRegistryKey&& other) noexcept : Key(std::exchange(other.Key, nullptr)) {}

TRegistryKey& TRegistryKey::operator=(TRegistryKey&& other) noexcept {
    // Assigning a key to itself would otherwise close the handle and then keep it.
    if (this != &other) {
        if (Key != nullptr)
            RegCloseKey(Key);
        Key = std::exchange(other.Key, nullptr);
    }
    return *this;
}

TRegistryKey::~TRegistryKey() {
    if (Key != nullptr)
        RegCloseKey(Key);
}

std::optional<TRegistryValue> TRegistryKey::Read(std::wstring_view name) const {
    if (Key == nullptr)
        return std::nullopt;
    const std::wstring value(name);
    TRegistryValue result;
    DWORD size = 0;
    // Without a buffer the call reports just the type and the size in bytes.
    if (RegQueryValueExW(Key, value.c_str(), nullptr, &result.Type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    // The value may grow between the two calls: ask again with the new size.
    for (;;) {
        result.Bytes.resize(size);
        const LSTATUS status =
            RegQueryValueExW(Key, value.c_str(), nullptr, &result.Type, result.Bytes.data(), &size);
        if (status == ERROR_SUCCESS) {
            // The value may also have shrunk since its size was asked, so the buffer is cut to the
            // bytes delivered.
            result.Bytes.resize(size);
            return result;
        }
        // With ERROR_MORE_DATA the call has put the size it needs into size, which the next round
        // allocates.
        if (status != ERROR_MORE_DATA)
            return std::nullopt;
    }
}

LSTATUS TRegistryKey::Write(std::wstring_view name, DWORD type, const void* data, DWORD size) {
    if (Key == nullptr)
        return ERROR_INVALID_HANDLE;
    const std::wstring value(name);
    return RegSetValueExW(Key, value.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

LSTATUS TRegistryKey::WriteDword(std::wstring_view name, std::uint32_t value) {
    const DWORD data = value;
    return Write(name, REG_DWORD, &data, sizeof data);
}

LSTATUS TRegistryKey::WriteString(std::wstring_view name, std::wstring_view value) {
    const std::wstring data(value);
    // The size is in bytes and includes the closing zero: "ab" is written as (2 + 1) * 2 = 6
    // bytes.
    return Write(name, REG_SZ, data.c_str(), static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

// A value that does not exist is reported as ERROR_FILE_NOT_FOUND, not as success.
LSTATUS TRegistryKey::Delete(std::wstring_view name) {
    if (Key == nullptr)
        return ERROR_INVALID_HANDLE;
    const std::wstring value(name);
    return RegDeleteValueW(Key, value.c_str());
}

LSTATUS DeleteRegistryTree(HKEY root, std::wstring_view subkey) {
    const std::wstring name(subkey);
    return RegDeleteTreeW(root, name.c_str());
}

} // namespace cv::platform::win32
