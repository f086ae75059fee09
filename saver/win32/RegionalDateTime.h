#pragma once
// The user's regional date and time formats through the system's pictures: the birth moment is
// written with the short date (its year always in four digits, so that it reads back in the
// right century) and the long time, and read back by the same pictures.

#include "saver/SaverSettings.h"

#include <array>
#include <string>

#include <windows.h>

namespace cv::saver {

// The calendar parts as the system's date and time calls take them (milliseconds left out).
SYSTEMTIME SystemTimeOf(const DateTimeParts& p);

class TWin32RegionalDateTime final : public TRegionalDateTime {
public:
    // The user's own formats.
    TWin32RegionalDateTime();
    // Given pictures ("dd.MM.yyyy", "h:mm:ss tt"), with the user's names of months and of the
    // morning and afternoon.
    TWin32RegionalDateTime(std::wstring datePicture, std::wstring timePicture);

    std::string FormatBirth(TDateTime birth) const override;
    std::optional<TDateTime> ParseBirth(std::string_view text) const override;
    std::string TimeSeparator() const override;

    const std::wstring& DatePicture() const { return DatePictureValue; }
    const std::wstring& TimePicture() const { return TimePictureValue; }

private:
    std::wstring DatePictureValue;
    std::wstring TimePictureValue;
    std::wstring ShortTimePicture;
    std::array<std::wstring, 12> MonthNames;
    std::array<std::wstring, 12> MonthAbbreviations;
    std::wstring Am;
    std::wstring Pm;
};

// "M/d/yy" becomes "M/d/yyyy"; a picture with four year digits stays as it is.
std::wstring WithFullYear(const std::wstring& picture);

} // namespace cv::saver
