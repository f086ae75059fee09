#include "view/ImageList.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QString>

#include <algorithm>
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

// A picture drawn at one, two and three times its size, each copy a size of its own, so that a
// larger request or a denser screen takes the sharper copy instead of a stretched one. A copy is
// read when a size first needs it: most screens never ask for more than the first.
class TPictureEngine : public QIconEngine {
public:
    explicit TPictureEngine(std::string_view name) : Name(name) {}

    // The copies' own engine asked for `size` in pixels as it is: at a ratio of 1, so that it does
    // not scale the request by the application's ratio a second time.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return CopiesFor(size).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }
    // A square picture fitted into `size`, never larger than its largest copy; nothing read.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), ScaleCount * TImageList::PictureSize});
        return side > 0 ? QSize(side, side) : QSize();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int scale = 1; scale <= ScaleCount; ++scale)
            sizes.append(QSize(TImageList::PictureSize, TImageList::PictureSize) * scale);
        return sizes;
    }
    QIconEngine* clone() const override { return new TPictureEngine(*this); }
    QString key() const override { return QStringLiteral("TPictureEngine"); }

private:
    static constexpr int ScaleCount = 3;

    // The copies read so far, up to the smallest that is at least `size` across (or the largest),
    // among which Qt's own engine picks and greys as it does for any icon.
    const QIcon& CopiesFor(const QSize& size) {
        const int side = std::max(size.width(), size.height());
        const int wanted = std::clamp((side + TImageList::PictureSize - 1) / TImageList::PictureSize, 1, ScaleCount);
        constexpr std::array<std::string_view, ScaleCount> suffixes{"", "-x2", "-x3"};
        for (; Read < wanted; ++Read)
            Copies.addPixmap(ReadPicture(IconPath(Name + std::string(suffixes[static_cast<std::size_t>(Read)]))));
        return Copies;
    }

    std::string Name;
    QIcon Copies;
    int Read = 0;
};

QIcon Picture(std::string_view name) {
    return QIcon(new TPictureEngine(name));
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
