/*
 * Keeps the saver's values under one registry key that is opened at construction and used until
 * the end. Reading sorts a value by its type and reports none of its failures, while every write
 * passes its status through one check that turns an error into an exception naming the value and
 * the cause.
 */
#include "saver/win32/RegistryStore.h"

#include "platform/win32/WideText.h"

#include <utility>

namespace cv::saver {

using platform::win32::Utf8;
using platform::win32::Wide;

// Key is created from the member Subkey, as the parameter has been moved from by then. This relies
// on Subkey being declared before Key in the class.
TRegistryStore::TRegistryStore(HKEY root, std::wstring subkey)
    : Subkey(std::move(subkey)), Key(platform::win32::TRegistryKey::Create(root, Subkey)) {}

TStoredValue TRegistryStore::Read(std::string_view name) const {
    TStoredValue result;
    const std::optional<platform::win32::TRegistryValue> value = Key.Read(Wide(name));
    if (!value)
        return result;
    if (const std::optional<std::uint32_t> number = value->Dword()) {
        result.Kind = TStoredValue::TKind::Number;
        result.Number = *number;
    } else if (const std::optional<std::wstring> text = value->String()) {
        result.Kind = TStoredValue::TKind::Text;
        result.Text = Utf8(*text);
    } else {
        // A value of another type is told apart from a missing one, for which the result goes back
        // untouched.
        result.Kind = TStoredValue::TKind::Other;
    }
    return result;
}

void TRegistryStore::Check(LSTATUS status, std::string_view name) const {
    if (status == ERROR_SUCCESS)
        return;
    // The system allocates the message buffer, so it must be released with LocalFree. If there is
    // no message, the pointer stays null and the number is given instead.
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = text != nullptr ? Utf8(text) : "error " + std::to_string(status);
    if (text != nullptr)
        LocalFree(text);
    // System messages end in a line break, which would split the text of the exception.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
        reason.pop_back();
    throw TSaverStoreError(Location() + "\\" + std::string(name) + ": " + reason);
}

void TRegistryStore::WriteNumber(std::string_view name, std::uint32_t value) {
    Check(Key.WriteDword(Wide(name), value), name);
}

void TRegistryStore::WriteText(std::string_view name, std::string_view value) {
    Check(Key.WriteString(Wide(name), Wide(value)), name);
}

void TRegistryStore::Commit() {
    // The registry keeps every write by itself; the values reach the disk when the system likes.
    if (!Key.IsOpen())
        Check(ERROR_INVALID_HANDLE, "");
}

std::string TRegistryStore::Location() const {
    return "HKEY_CURRENT_USER\\" + Utf8(Subkey);
}

} // namespace cv::saver
