// The cardioids window: the dial's figures at 300 x 300, the hand at the shown minute, each
// meridian's cardioid toward its peak hour and as large as its amplitude, the hour ring, and a
// hidden window left unpainted until it is shown.

#include "RecordingCanvas.h"

#include "canvas/qt/QtCanvas.h"
#include "model/ShownState.h"
#include "platform/qt/Fonts.h"
#include "tests/PaintCounter.h"
#include "dialogs/FormCardioids.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace cv;

namespace {

constexpr TColor Back = TFormCardioids::CardioidBackColor;
constexpr TColor LineColor = TFormCardioids::CardioidLineColor;

// A colour of its own per meridian, none of the dial's.
constexpr TColor MeridianColor(int i) { return RGBColor(250, 20 * i, 100); }

TShownState StateAt(int hour, int minute, float amplitude = 0.0f) {
    TShownState state;
    state.CurrentDate = EncodeDateTime(2024, 3, 15, hour, minute);
    for (int i = 0; i < MeridianCount; ++i) {
        state.Meridians[static_cast<std::size_t>(i)].Amplitude = amplitude;
        state.Meridians[static_cast<std::size_t>(i)].Color = MeridianColor(i);
    }
    return state;
}

QImage Picture(const TFormCardioids& form) {
    QImage image(TFormCardioids::ClientSize, TFormCardioids::ClientSize, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    {
        TQtCanvas canvas(painter);
        form.PaintBoxMeridiansPaint(canvas);
    }
    return image;
}

TRecordingCanvas::TRecord Recorded(const TFormCardioids& form) {
    TRecordingCanvas canvas(TFormCardioids::ClientSize, TFormCardioids::ClientSize);
    form.PaintBoxMeridiansPaint(canvas);
    return canvas.Record;
}

TColor At(const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); }

} // namespace

class TestFormCardioids : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platform::EnsureTahoma(); }
    void windowSize();
    void ring();
    void handEnd_data();
    void handEnd();
    void zeroAmplitudeStaysAtTheCentre_data();
    void zeroAmplitudeStaysAtTheCentre();
    void onePixelPerStep();
    void farPointTowardThePeakHour_data();
    void farPointTowardThePeakHour();
    void hourRing_data();
    void hourRing();
    void hiddenWindowIsNotPainted();
    void escapeHides();
};

void TestFormCardioids::windowSize() {
    TFormCardioids form;
    QCOMPARE(form.size(), QSize(300, 300));
    QCOMPARE(form.minimumSize(), QSize(300, 300));
    QCOMPARE(form.findChild<QWidget*>(QStringLiteral("PaintBoxMeridians"))->geometry(), QRect(0, 0, 300, 300));
}

void TestFormCardioids::ring() {
    const TShownState state = StateAt(12, 0);
    TFormCardioids form;
    form.SetState(state);
    // The ring first, then the 24 hour discs.
    const TRecordingCanvas::TRecord recorded = Recorded(form);
    QCOMPARE(recorded.Ellipses.size(), std::size_t{25});
    QVERIFY((recorded.Ellipses[0].Box == TRect{20, 20, 280, 280}));
    QCOMPARE(recorded.Ellipses[0].Pen.Color, LineColor);
    QCOMPARE(recorded.Ellipses[0].Brush.Color, Back);

    // Between two hour discs (row 133 lies between "00" and "01") the outline is the first and
    // the last coloured pixel of the row, from column 20 to column 279.
    const QImage image = Picture(form);
    const auto firstLine = [&](int from, int step) {
        for (int x = from; x >= 0 && x < 300; x += step)
            if (At(image, x, 133) != Back)
                return x;
        return -1;
    };
    QCOMPARE(At(image, 0, 0), Back);
    QCOMPARE(At(image, 299, 299), Back);
    const int left = firstLine(0, 1);
    const int right = firstLine(299, -1);
    QVERIFY2(left >= 20 && left <= 22, qPrintable(QString::number(left)));
    QVERIFY2(right >= 277 && right <= 279, qPrintable(QString::number(right)));
    QCOMPARE(At(image, left, 133), LineColor);
    QCOMPARE(left - 20, 279 - right);
}

void TestFormCardioids::handEnd_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QPoint>("end");
    // R = 115 from (150, 150); a diagonal ends 115 / sqrt(2) = 81.3 pixels off in x and y.
    QTest::newRow("00:00 left") << 0 << 0 << QPoint(35, 150);
    QTest::newRow("06:00 up") << 6 << 0 << QPoint(150, 35);
    QTest::newRow("12:00 right") << 12 << 0 << QPoint(265, 150);
    QTest::newRow("18:00 down") << 18 << 0 << QPoint(150, 265);
    QTest::newRow("03:00 up left") << 3 << 0 << QPoint(69, 69);
    QTest::newRow("21:00 down left") << 21 << 0 << QPoint(69, 231);
}

void TestFormCardioids::handEnd() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QPoint, end);
    const TShownState state = StateAt(hour, minute);
    TFormCardioids form;
    form.SetState(state);

    const TRecordingCanvas::TRecord recorded = Recorded(form);
    QCOMPARE(recorded.Lines.size(), std::size_t{1});
    QCOMPARE(QPoint(recorded.Lines[0].X1, recorded.Lines[0].Y1), QPoint(150, 150));
    QCOMPARE(QPoint(recorded.Lines[0].X2, recorded.Lines[0].Y2), end);
    QCOMPARE(recorded.Lines[0].Color, LineColor);

    // The line leaves out its end: the pixel before it is the hand's, the end the background's.
    const QImage image = Picture(form);
    const QPoint step((end.x() > 150) - (end.x() < 150), (end.y() > 150) - (end.y() < 150));
    QCOMPARE(At(image, end.x() - step.x(), end.y() - step.y()), LineColor);
    QCOMPARE(At(image, end.x(), end.y()), Back);
    const QPoint middle = QPoint(150, 150) + step * 40;
    QCOMPARE(At(image, middle.x(), middle.y()), LineColor);
}

void TestFormCardioids::zeroAmplitudeStaysAtTheCentre_data() {
    QTest::addColumn<int>("meridian");
    QTest::newRow("first") << 0;
    QTest::newRow("sixth") << 5;
    QTest::newRow("last") << 11;
}

void TestFormCardioids::zeroAmplitudeStaysAtTheCentre() {
    QFETCH(int, meridian);
    TShownState state = StateAt(9, 30, 1.5f);
    state.Meridians[static_cast<std::size_t>(meridian)].Amplitude = 0.0f;
    TFormCardioids form;
    form.SetState(state);

    int mine = 0;
    for (const auto& pixel : Recorded(form).PixelsSet) {
        if (pixel.Color != MeridianColor(meridian))
            continue;
        ++mine;
        QCOMPARE(QPoint(pixel.X, pixel.Y), QPoint(150, 150));
    }
    QCOMPARE(mine, 1257);

    // On the picture it is the centre pixel, which it paints at every step, and nothing else.
    const QImage image = Picture(form);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (At(image, x, y) == MeridianColor(meridian))
                QCOMPARE(QPoint(x, y), QPoint(150, 150));
    QCOMPARE(At(image, 150, 150), MeridianColor(meridian));
}

void TestFormCardioids::onePixelPerStep() {
    const TShownState state = StateAt(9, 30, 1.0f);
    TFormCardioids form;
    form.SetState(state);
    const TRecordingCanvas::TRecord recorded = Recorded(form);
    // phi = 0, 0.005, ..., 6.28 for each of the twelve.
    QCOMPARE(recorded.PixelsSet.size(), std::size_t{15084});
    for (int i = 0; i < MeridianCount; ++i)
        QCOMPARE(static_cast<int>(std::count_if(recorded.PixelsSet.begin(), recorded.PixelsSet.end(),
                                                [i](const auto& p) { return p.Color == MeridianColor(i); })),
                 1257);
}

void TestFormCardioids::farPointTowardThePeakHour_data() {
    QTest::addColumn<int>("meridian");
    for (int i = 0; i < MeridianCount; ++i)
        QTest::addRow("meridian %d", i) << i;
}

void TestFormCardioids::farPointTowardThePeakHour() {
    QFETCH(int, meridian);
    // Only this meridian has a curve: amplitude 2, the largest, whose far point lies 4a = 4 * 115 /
    // 4.1 = 112.2 pixels from the centre toward the meridian's peak hour on the dial.
    TShownState state = StateAt(3, 0);
    state.Meridians[static_cast<std::size_t>(meridian)].Amplitude = 2.0f;
    TFormCardioids form;
    form.SetState(state);
    const QImage image = Picture(form);

    QList<QPoint> mine;
    double farthest = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (At(image, x, y) == MeridianColor(meridian)) {
                mine << QPoint(x - 150, y - 150);
                farthest = std::max(farthest, std::hypot(x - 150, y - 150));
            }
    QVERIFY2(farthest >= 111 && farthest <= 113, qPrintable(QString::number(farthest)));

    // The far end is a flat arc across the axis: its middle gives the direction.
    QPointF far;
    int count = 0;
    for (const QPoint p : mine)
        if (std::hypot(p.x(), p.y()) >= farthest - 1) {
            far += p;
            ++count;
        }
    far /= count;
    // The hour h on the dial: 00 left, 06 up, 12 right, 18 down.
    const int peak = (2 * meridian + 2) % 24;
    const double angle = 2 * std::numbers::pi * peak / 24;
    const double toward = std::atan2(-std::sin(angle), -std::cos(angle));
    const double found = std::atan2(far.y(), far.x());
    const double off = std::abs(std::remainder(found - toward, 2 * std::numbers::pi));
    QVERIFY2(off < 1.5 * std::numbers::pi / 180,
             qPrintable(QStringLiteral("far end toward (%1, %2)").arg(far.x()).arg(far.y())));
}

void TestFormCardioids::hourRing_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("00 left") << QStringLiteral("00") << QPoint(20, 150);
    QTest::newRow("06 top") << QStringLiteral("06") << QPoint(150, 20);
    QTest::newRow("12 right") << QStringLiteral("12") << QPoint(280, 150);
    QTest::newRow("18 bottom") << QStringLiteral("18") << QPoint(150, 280);
}

void TestFormCardioids::hourRing() {
    QFETCH(QString, label);
    QFETCH(QPoint, centre);
    const TShownState state = StateAt(9, 30, 2.0f);
    TFormCardioids form;
    form.SetState(state);

    const TRecordingCanvas::TRecord recorded = Recorded(form);
    QCOMPARE(recorded.Texts.size(), std::size_t{24});
    QCOMPARE(recorded.Texts.front().Text, std::string("23"));
    QCOMPARE(recorded.Texts.back().Text, std::string("00"));
    const auto text = std::find_if(recorded.Texts.begin(), recorded.Texts.end(),
                                   [&](const auto& t) { return t.Text == label.toStdString(); });
    QVERIFY(text != recorded.Texts.end());
    // Centred on the disc's centre: two characters of 10 pixels, a cell of 13 + 3 pixels (10
    // points), in white without a background.
    QCOMPARE(QPoint(text->X, text->Y), centre - QPoint(10, 8));
    QCOMPARE(text->Font.Color, clWhite);
    QCOMPARE(text->Font.Height, 13);
    QVERIFY(text->BkMode == TBkMode::Transparent);
    const auto disc = std::find_if(recorded.Ellipses.begin(), recorded.Ellipses.end(), [&](const auto& e) {
        return e.Box == TRect{centre.x() - 12, centre.y() - 12, centre.x() + 12, centre.y() + 12};
    });
    QVERIFY(disc != recorded.Ellipses.end());

    // On the picture: the disc round the label and white letters inside it.
    const QImage image = Picture(form);
    for (const QPoint offset : {QPoint(-10, 0), QPoint(10, 0), QPoint(0, -10), QPoint(0, 10)})
        QCOMPARE(At(image, centre.x() + offset.x(), centre.y() + offset.y()), LineColor);
    // Off the disc and off the ring.
    QCOMPARE(At(image, centre.x() - 10, centre.y() - 10), Back);
    int white = 0;
    for (int y = centre.y() - 8; y < centre.y() + 8; ++y)
        for (int x = centre.x() - 8; x < centre.x() + 8; ++x)
            white += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
    QVERIFY(white > 10);
}

void TestFormCardioids::hiddenWindowIsNotPainted() {
    TShownState state = StateAt(0, 0, 1.0f);
    TFormCardioids form;
    form.SetState(state);
    auto* box = form.findChild<QWidget*>(QStringLiteral("PaintBoxMeridians"));
    TPaintCounter paints(box);

    state.CurrentDate = EncodeDateTime(2024, 3, 15, 12, 0);
    form.RefreshCardioids();
    QCoreApplication::processEvents();
    QCOMPARE(paints.Count, 0);

    // Shown, it paints what the state holds now: the hand at 12:00.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(paints.Count > 0);
    const QImage shown = box->grab().toImage();
    QCOMPARE(FromQColor(shown.pixelColor(264, 150)), LineColor);
    QCOMPARE(FromQColor(shown.pixelColor(36, 150)), Back);

    // While visible, a refresh repaints.
    const int before = paints.Count;
    form.RefreshCardioids();
    QTRY_VERIFY(paints.Count > before);

    // Hidden again, refreshes are left alone.
    form.hide();
    const int hidden = paints.Count;
    form.RefreshCardioids();
    QCoreApplication::processEvents();
    QCOMPARE(paints.Count, hidden);
}

void TestFormCardioids::escapeHides() {
    TFormCardioids form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::keyClick(&form, Qt::Key_A);
    QVERIFY(form.isVisible());
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(TestFormCardioids)
#include "test_form_cardioids.moc"
