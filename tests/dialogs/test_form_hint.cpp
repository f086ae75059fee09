// The hint window: the four circles and labels over the picture in the current language, the
// large-tip label flush with the picture's right edge, the window as large as the picture, the
// picture of the language shown, sharp at a device pixel ratio above 1, and Escape.

#include "RecordingCanvas.h"

#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "dialogs/FormHint.h"
#include "tests/Language.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QtTest>

#include <cstdlib>

using namespace cv;

namespace {

const TColor Grey = RGBColor(128, 128, 128);

std::vector<TRecordingCanvas::TText> Labels(const TFormHint& hint) {
    TRecordingCanvas canvas(TFormHint::PictureWidth, TFormHint::PictureHeight);
    hint.ImageHintPaint(canvas);
    return canvas.Record.Texts;
}

QString Described(const std::vector<TRecordingCanvas::TText>& texts) {
    QStringList described;
    for (const auto& t : texts)
        described << QStringLiteral("%1,%2 '%3'").arg(t.X).arg(t.Y).arg(QString::fromStdString(t.Text));
    return described.join(QStringLiteral(" | "));
}

// How far apart two images of one size are: the sum of their channels' differences.
qint64 Distance(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum;
}

} // namespace

class TestFormHint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::EnsureTahoma(); }
    void labelsFollowTheLanguage();
    void marksAndLabelStyle();
    void largeTipEndsAtTheRightEdge_data();
    void largeTipEndsAtTheRightEdge();
    void clientSizeOnceActive();
    void pictureOfTheLanguage_data();
    void pictureOfTheLanguage();
    void sharpAtTwiceTheDensity_data();
    void sharpAtTwiceTheDensity();
    void escapeCloses();
};

void TestFormHint::labelsFollowTheLanguage() {
    TSettingsStore settings;
    settings.SetLanguage(cv::TLanguage::Russian);
    // The labels are the translated texts, as in the program.
    const TInterfaceLanguage language(settings);
    TFormHint hint;
    hint.SetSettings(settings);
    // 10 pixels a character: the large tip starts its length in characters times 10 left of 644.
    QCOMPARE(Described(Labels(hint)), QStringLiteral("10,355 ' Короткий совет ' | 110,85 'TM' | "
                                                     "200,160 ' Точка удачи ' | 494,175 ' Длинный совет '"));
    settings.SetLanguage(cv::TLanguage::English);
    QCOMPARE(Described(Labels(hint)), QStringLiteral("10,355 ' Short tip ' | 110,85 'TM' | "
                                                     "200,160 ' Lucky point ' | 534,175 ' Large tip '"));
}

void TestFormHint::marksAndLabelStyle() {
    TFormHint hint;
    TRecordingCanvas canvas(TFormHint::PictureWidth, TFormHint::PictureHeight);
    hint.ImageHintPaint(canvas);

    const std::vector<TRect> expected{
        {5, 310, 45, 350}, {110, 40, 150, 80}, {235, 115, 275, 155}, {600, 130, 640, 170}};
    QCOMPARE(canvas.Record.Ellipses.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& mark = canvas.Record.Ellipses[i];
        QVERIFY(mark.Box == expected[i]);
        QCOMPARE(mark.Pen.Color, clBlack);
        QCOMPARE(mark.Pen.Width, 5);
        QCOMPARE(mark.Brush.Color, clBlack);
        QVERIFY(mark.Brush.Style == TBrushStyle::BDiagonal);
    }
    for (const auto& label : canvas.Record.Texts) {
        // White on opaque black boxes, 20 points (27 pixels) of Tahoma.
        QCOMPARE(label.Font.Color, clWhite);
        QCOMPARE(label.Font.Height, 27);
        QCOMPARE(label.Font.Name, std::string("Tahoma"));
        QCOMPARE(label.Brush.Color, clBlack);
        QVERIFY(label.Brush.Style == TBrushStyle::Solid);
        QVERIFY(label.BkMode == TBkMode::Opaque);
    }
}

void TestFormHint::largeTipEndsAtTheRightEdge_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("label");
    QTest::newRow("English") << true << QStringLiteral(" Large tip ");
    QTest::newRow("Russian") << false << QStringLiteral(" Длинный совет ");
}

void TestFormHint::largeTipEndsAtTheRightEdge() {
    QFETCH(bool, english);
    QFETCH(QString, label);
    TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    const TInterfaceLanguage language(settings);
    TFormHint hint;
    hint.SetSettings(settings);

    QImage image(TFormHint::PictureWidth, TFormHint::PictureHeight, QImage::Format_RGB32);
    image.fill(ToQColor(Grey));
    QPainter painter(&image);
    int width = 0;
    {
        TQtCanvas canvas(painter);
        hint.ImageHintPaint(canvas);
        canvas.Font.SetSize(20);
        width = canvas.TextWidth(label.toStdString());
    }
    painter.end();

    // The label's black box in a row above its letters: from 644 - width to the last column.
    const int y = 176;
    const int left = TFormHint::PictureWidth - width;
    QVERIFY(width > 0);
    QCOMPARE(FromQColor(image.pixelColor(left - 1, y)), Grey);
    for (int x = left; x < TFormHint::PictureWidth; x += 7)
        QCOMPARE(FromQColor(image.pixelColor(x, y)), clBlack);
    QCOMPARE(FromQColor(image.pixelColor(TFormHint::PictureWidth - 1, y)), clBlack);
}

void TestFormHint::clientSizeOnceActive() {
    TFormHint hint;
    hint.show();
    hint.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&hint));
    QCOMPARE(hint.findChild<QWidget*>(QStringLiteral("ImageHint"))->geometry(), QRect(0, 0, 644, 456));
    // Under the picture and as wide as it, the notice that the tips are not medical advice: the
    // window opens by itself at the first start.
    const auto* notice = hint.findChild<QLabel*>(QStringLiteral("LabelNotice"));
    QVERIFY(notice != nullptr);
    QVERIFY(notice->text().contains(QStringLiteral("not medical advice")));
    QCOMPARE(notice->geometry().top(), 456);
    QCOMPARE(notice->width(), 644);
    QCOMPARE(hint.size(), QSize(644, 456 + notice->height()));
}

void TestFormHint::pictureOfTheLanguage_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Russian") << false;
}

void TestFormHint::pictureOfTheLanguage() {
    QFETCH(bool, english);
    TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    TFormHint hint;
    hint.SetSettings(settings);
    const QImage shown = hint.findChild<QWidget*>(QStringLiteral("ImageHint"))->grab().toImage();
    const QImage own(english ? QStringLiteral(":/hint/hint.en.png") : QStringLiteral(":/hint/hint.ru.png"));
    const QImage other(english ? QStringLiteral(":/hint/hint.ru.png") : QStringLiteral(":/hint/hint.en.png"));
    QCOMPARE(own.size(), QSize(644, 456));
    // Above the first circle (its outline reaches up to y 38) the picture shows as it is: the menu
    // bar and the header, whose words differ between the languages.
    const QRect strip(0, 0, 644, 36);
    const auto pixels = [&](const QImage& image) { return image.copy(strip).convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(pixels(shown), pixels(own));
    QVERIFY(pixels(shown) != pixels(other));
}

void TestFormHint::sharpAtTwiceTheDensity_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("English at 2x") << true << qreal(2);
    QTest::newRow("Russian at 2x") << false << qreal(2);
    QTest::newRow("English at 1.5x") << true << qreal(1.5);
}

// On a screen at a device pixel ratio above 1 the picture is the one made at twice the density,
// not the plain one scaled up: at 2x the menu bar and the header show pixel for pixel as made.
void TestFormHint::sharpAtTwiceTheDensity() {
    QFETCH(bool, english);
    QFETCH(qreal, ratio);
    TSettingsStore settings;
    settings.SetLanguage(LanguageOf(english));
    TFormHint hint;
    hint.SetSettings(settings);
    const QString name = english ? QStringLiteral(":/hint/hint.en") : QStringLiteral(":/hint/hint.ru");
    const QImage plain(name + QStringLiteral(".png"));
    const QImage sharp(name + QStringLiteral("@2x.png"));
    QCOMPARE(sharp.size(), plain.size() * 2);

    QImage shown((plain.size() * ratio), QImage::Format_RGB32);
    shown.setDevicePixelRatio(ratio);
    hint.findChild<QWidget*>(QStringLiteral("ImageHint"))->render(&shown);
    shown.setDevicePixelRatio(1);
    // Above the first circle (its outline reaches up to y 38 of the plain picture).
    const QRect strip(0, 0, shown.width(), qRound(36 * ratio));
    const auto pixels = [&](const QImage& image) {
        return image.copy(strip).convertToFormat(QImage::Format_RGB32);
    };
    const auto scaled = [&](const QImage& image) {
        return image.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    if (ratio == 2) {
        QCOMPARE(pixels(shown), pixels(sharp));
        QVERIFY(pixels(shown) != pixels(scaled(plain)));
    } else {
        // Drawn from the dense picture: far nearer to it than to the plain one scaled up.
        QVERIFY(Distance(pixels(shown), pixels(scaled(sharp))) * 3 <
                Distance(pixels(shown), pixels(scaled(plain))));
    }
}

void TestFormHint::escapeCloses() {
    TFormHint hint;
    hint.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hint));
    QTest::keyClick(&hint, Qt::Key_A);
    QVERIFY(hint.isVisible());
    QTest::keyClick(&hint, Qt::Key_Escape);
    QVERIFY(!hint.isVisible());
}

QTEST_MAIN(TestFormHint)
#include "test_form_hint.moc"
