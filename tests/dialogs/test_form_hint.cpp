// The hint window: the four circles and labels over the picture in the current language, the
// large-tip label flush with the picture's right edge, the window as large as the picture, the
// picture of the language shown, and Escape.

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
