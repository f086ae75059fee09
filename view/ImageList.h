#pragma once
// The main window's image list: the pictures that actions, buttons, menus and markers use by
// index, the row picture of the periods panel and the program icon. Each is compiled into the
// program drawn at one, two and three times its size, so that it stays sharp on high-density
// screens, and read at its first use (most lists are made for one or two of their pictures), each
// larger copy only when a size or a screen first asks for it.

#include <QIcon>

#include <array>
#include <optional>

class QPainter;

namespace cv {

// Indexes of the pictures in TImageList.
enum TImageIndex : int {
    imgSettings = 0,
    imgCalendar = 1,
    imgExit = 2,
    imgNow = 3,
    imgStop = 4,
    imgClock = 5,
    imgStart = 6,
    imgCardioids = 7,
    imgLuckyPoint = 8,
    imgBirth = 9,
    imgHelp = 10,
    imgAbout = 11,
    imgShow = 12,
    imgTimeSlider = 13,
    imgScreenSaver = 14,
    imgHint = 15,
    imgActivityPeriods = 16,
};

class TImageList {
public:
    static constexpr int Count = 17;
    // The size in logical pixels at which Draw paints a picture.
    static constexpr int PictureSize = 16;

    TImageList();

    // Picture index for 0..Count-1, an empty icon for any other index.
    QIcon Icon(int index) const;
    // The dark grey speech bubble of the periods panel's rows.
    QIcon SpeechBubble() const;
    // The program's own icon (windows, tray).
    QIcon ProgramIcon() const;

    // Paints picture index as a PictureSize square with its top left corner at (x, y), rendered
    // for the device pixel ratio of the painter's device; greyed out when not enabled. An index
    // outside 0..Count-1 paints nothing.
    void Draw(QPainter& painter, int x, int y, int index, bool enabled = true) const;

private:
    mutable std::array<std::optional<QIcon>, Count> Icons;
    mutable std::optional<QIcon> SpeechBubbleValue;
    mutable std::optional<QIcon> ProgramIconValue;
};

} // namespace cv
