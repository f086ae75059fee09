#include "platform/SystemLocale.h"

#include <array>

#include <windows.h>

namespace cv::platform {

std::string SystemLanguageName() {
    std::array<char, 128> name{};
    const int length = GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_SENGLANGUAGE, name.data(),
                                      static_cast<int>(name.size()));
    // The length counts the closing zero; 0 is a failure.
    if (length <= 1)
        return {};
    return std::string(name.data(), static_cast<std::size_t>(length - 1));
}

} // namespace cv::platform
