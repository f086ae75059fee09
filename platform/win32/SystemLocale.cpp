#include "platform/SystemLocale.h"

#include "platform/win32/WideText.h"

#include <array>

#include <windows.h>

namespace cv::platform {

std::string SystemLanguageName() {
    // Room for "Belarusian" and "Ukrainian" and their closing zero; a longer name does not fit and
    // so is no Russian name either.
    std::array<wchar_t, 19> name{};
    const int length = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SENGLANGUAGE, name.data(),
                                      static_cast<int>(name.size()));
    // The length counts the closing zero; 0 is a failure.
    if (length <= 1)
        return {};
    return win32::Utf8(std::wstring_view(name.data(), static_cast<std::size_t>(length - 1)));
}

} // namespace cv::platform
