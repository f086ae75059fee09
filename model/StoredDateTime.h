#pragma once
// A moment as the settings files keep it: one fixed form that no change of locale alters,
// "dd.MM.yyyy HH:mm:ss" (the form of the default birth moment, "01.01.2000 00:00:00"), and the
// forms that earlier versions wrote in the regional formats of the system they ran on.

#include "model/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace cv {

// "15.01.2000 19:08:00"; milliseconds are dropped.
std::string FormatStoredDateTime(TDateTime t);

// The fixed form, also with one-digit fields, without the seconds or without the time.
std::optional<TDateTime> ParseStoredDateTime(std::string_view text);

// The numeric forms common regional settings write: day first with ".", "/" or "-" (most of
// Europe), month first with "/" (the United States), year first (ISO), each with a four-digit
// year and an optional time with or without seconds, in 24 hours or with AM/PM. A text that these
// forms read as two different moments ("02/01/2000" is 2 January or 1 February) is read as none.
std::optional<TDateTime> ParseCommonDateTime(std::string_view text);

} // namespace cv
