#pragma once
// The about box of the saver's settings dialog: its version and texts, the same in every front end.

#include <string_view>

namespace cv::saver {

inline constexpr std::string_view SaverVersion = "1.0.0.1";

struct TAboutText {
    std::string_view Copyright;
    std::string_view Creator;
    std::string_view Programmer;
};

constexpr TAboutText AboutText(bool english) {
    if (english)
        return {"© 2026 Lumivara. All rights reserved.", "Idea and method: Lumivara", "Programming: Lumivara"};
    return {"© 2026 Lumivara. Все права защищены.", "Идея и метод: Lumivara", "Программирование: Lumivara"};
}

} // namespace cv::saver
