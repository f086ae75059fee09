#include "app/hintpictures/HintPicture.h"

#include "app/FormChronovital.h"
#include "app/Program.h"
#include "db/DataModuleDB.h"
#include "db/MessageSink.h"
#include "dialogs/FormHint.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "view/PointMarkers.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTransform>

namespace cv {

namespace {

// The moment and the birth date of the example, chosen so that the things the hint window
// circles lie under its marks: the time slider at 05:05 under the second, a lucky point of the
// second row at 10:17 under the third (the first and the fourth, a row icon and an indicator, do
// not move).
const TDateTime ExampleMoment = EncodeDateTime(2024, 1, 1, 5, 5);
constexpr const char* ExampleBirth = "15.12.1980 00:00:00";
constexpr int MenuBarHeight = 20;

class TCollectingSink final : public TMessageSink {
public:
    QStringList Texts;
    void ShowMessage(const QString& text) override { Texts << text; }
    void ShowErrorBox(const QString& caption, const QString& text) override {
        Texts << caption + QStringLiteral(": ") + text;
    }
};

QRectF Placed(const QWidget& widget, const QWidget& window, const QTransform& scale) {
    return scale.mapRect(QRectF(widget.mapTo(&window, QPoint(0, 0)), widget.size()));
}

} // namespace

std::optional<THintPicture> RenderHintPicture(const QString& databaseFile, TLanguage language,
                                              QString* error) {
    const auto fail = [error](const QString& why) -> std::optional<THintPicture> {
        if (error != nullptr)
            *error = why;
        return std::nullopt;
    };
    if (!QFile::exists(databaseFile))
        return fail(QStringLiteral("no database at ") + databaseFile);

    // A settings file of its own: the example's birth date and language, every option on, and the
    // hint window marked as shown so that nothing opens over the window.
    QTemporaryDir folder;
    const QString settingsPath = folder.filePath(QStringLiteral("Chronovital.ini"));
    QFile ini(settingsPath);
    if (!folder.isValid() || !ini.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("no temporary settings file"));
    ini.write(QByteArray("[Chronovital]\nPoints=1\nHint=1\nBirth=") + ExampleBirth +
              "\nEnglish=" + (language == TLanguage::English ? "1" : "0") + "\n");
    ini.close();

    TCollectingSink sink;
    TProgram program(databaseFile, sink, [] { return ExampleMoment; });
    if (!program.HasWindows())
        return fail(QStringLiteral("no database at ") + databaseFile);
    TFormChronovital& window = program.Main();
    window.SetSettingsFile(TSettingsFile(settingsPath, settingsPath));
    window.SetClockThreadEnabled(false);
    // The menu bar at its height on Windows (desktops here make it 18 pixels): the window is then
    // 805 x 570, and the picture exactly 0.8 of it.
    window.menuBar()->setFixedHeight(MenuBarHeight);
    window.show();
    QApplication::processEvents();
    if (!sink.Texts.isEmpty())
        return fail(sink.Texts.join(u'\n'));

    const QImage full = window.grab().toImage();
    const QTransform scale = QTransform::fromScale(static_cast<qreal>(TFormHint::PictureWidth) / full.width(),
                                                   static_cast<qreal>(TFormHint::PictureHeight) / full.height());
    THintPicture picture;
    picture.Image = full.scaled(TFormHint::PictureWidth, TFormHint::PictureHeight, Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    // Texts and lines drawn anew at the higher density, at the same 0.8 of the window's size.
    picture.Sharp = QImage(TFormHint::PictureWidth * 2, TFormHint::PictureHeight * 2, QImage::Format_RGB32);
    picture.Sharp.setDevicePixelRatio(2);
    {
        QPainter painter(&picture.Sharp);
        painter.setTransform(scale);
        window.render(&painter);
    }
    picture.Sharp.setDevicePixelRatio(1);
    for (int i = 0; i < MeridianCount; ++i) {
        picture.RowIcons << Placed(*window.findChild<QWidget*>(QStringLiteral("Image%1").arg(i)), window, scale);
        picture.Indicators << Placed(*window.findChild<QWidget*>(QStringLiteral("PaintBox%1").arg(i)), window, scale);
    }
    picture.Slider = Placed(*window.findChild<QWidget*>(QStringLiteral("SpeedButtonTime")), window, scale);
    for (const TPoints* marker : window.findChildren<TPoints*>())
        picture.Markers << Placed(*marker, window, scale);
    window.hide();
    return picture;
}

} // namespace cv
