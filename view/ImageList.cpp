#include "view/ImageList.h"

#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

// The pictures live in a static library, whose resources are registered only on request.
// Registering twice is harmless: Qt ignores a resource tree it already knows.
static void RegisterIconResources() {
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(program_icon);
}

namespace cv {

namespace {

// File names under :/icons/, in index order.
constexpr std::array<std::string_view, TImageList::Count> PictureNames{
    "settings",         // 0
    "calendar",         // 1
    "exit",             // 2
    "now",              // 3
    "stop",             // 4
    "clock",            // 5
    "start",            // 6
    "cardioids",        // 7
    "lucky-point",      // 8
    "birth",            // 9
    "help",             // 10
    "about",            // 11
    "show",             // 12
    "time-slider",      // 13
    "screen-saver",     // 14
    "hint",             // 15
    "activity-periods", // 16
};

QString IconPath(std::string_view name) {
    return QStringLiteral(":/icons/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
           QStringLiteral(".png");
}

// Read as PNG outright: left to find out the format itself, Qt would first load every image
// plugin to ask it about the file, which at the start costs more than the pictures.
QPixmap ReadPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The picture drawn at one, two and three times its size, each added as a size of its own, so that
// a larger request or a scaled screen takes the sharper copy instead of a stretched one.
QIcon Picture(std::string_view name) {
    QIcon icon;
    for (const char* scale : {"", "-x2", "-x3"})
        icon.addPixmap(ReadPicture(IconPath(std::string(name) + scale)));
    return icon;
}

} // namespace

TImageList::TImageList() { RegisterIconResources(); }

QIcon TImageList::Icon(int index) const {
    if (index < 0 || index >= Count)
        return {};
    const auto i = static_cast<std::size_t>(index);
    if (!Icons[i])
        Icons[i] = Picture(PictureNames[i]);
    return *Icons[i];
}

QIcon TImageList::SpeechBubble() const {
    if (!SpeechBubbleValue)
        SpeechBubbleValue = Picture("speech-bubble");
    return *SpeechBubbleValue;
}

QIcon TImageList::ProgramIcon() const {
    // One large picture, which also serves the desktop's biggest size as it is.
    if (!ProgramIconValue)
        ProgramIconValue = QIcon(ReadPicture(IconPath("chronovital")));
    return *ProgramIconValue;
}

void TImageList::Draw(QPainter& painter, int x, int y, int index, bool enabled) const {
    const QIcon icon = Icon(index);
    if (icon.isNull())
        return;
    const QPaintDevice* device = painter.device();
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    const QPixmap picture =
        icon.pixmap(QSize(PictureSize, PictureSize), ratio, enabled ? QIcon::Normal : QIcon::Disabled);
    painter.drawPixmap(QRect(x, y, PictureSize, PictureSize), picture);
}

} // namespace cv
