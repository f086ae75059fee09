// The lucky point markers on the periods panel: one per point of the shown day, where and with
// which hint, none with lucky points off, left alone while the slider is dragged.

#include "tests/ShownToolTip.h"
#include "tests/app/WindowFixture.h"

#include "canvas/Colors.h"
#include "platform/qt/Fonts.h"
#include "tests/Language.h"
#include "view/ImageList.h"
#include "view/PointMarkers.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace cv;

namespace {

const TDateTime MarchDay = EncodeDateTime(2024, 3, 15, 10, 7, 30);
const TDateTime Birth = EncodeDateTime(2000, 1, 1);

std::unique_ptr<TWindowFixture> Window(TDateTime now, bool points = true, bool inEnglish = true) {
    auto f = std::make_unique<TWindowFixture>(
        now, QByteArray("[Chronovital]\nHint=1\nBirth=01.01.2000 00:00:00\n") +
                 "Points=" + (points ? "1" : "0") + "\nEnglish=" + (inEnglish ? "1" : "0") + "\n");
    f->Main.show();
    return f;
}

QList<TPoints*> Markers(const TWindowFixture& f) {
    return f.Find<QWidget>(QStringLiteral("PanelPeriod"))->findChildren<TPoints*>(Qt::FindDirectChildrenOnly);
}

// The periods panel's children in their order, without the keyboard's focus mark.
QObjectList PanelChildren(const TWindowFixture& f) {
    QObjectList children = f.Find<QWidget>(QStringLiteral("PanelPeriod"))->children();
    children.removeIf([](const QObject* child) { return child->objectName() == QLatin1String("FocusMark"); });
    return children;
}

// What a marker shows, for comparing two sets.
QStringList Described(const QList<TPoints*>& markers) {
    QStringList described;
    for (const TPoints* m : markers)
        described << QStringLiteral("%1 %2 %3 %4 %5,%6 %7")
                         .arg(m->STime)
                         .arg(m->IDominate)
                         .arg(m->IMeridian)
                         .arg(m->IPercent)
                         .arg(m->x())
                         .arg(m->y())
                         .arg(m->toolTip());
    return described;
}

} // namespace

class TestPointMarkers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneMarkerPerPoint_data();
    void oneMarkerPerPoint();
    void noneWithPointsOff();
    void firstMarkers_data();
    void firstMarkers();
    void pictureOverThePanel();
    void untouchedWhileDragging();
    void togglingTwiceGivesTheSameMarkers();
};

void TestPointMarkers::initTestCase() {
    platform::EnsureTahoma();
}

void TestPointMarkers::oneMarkerPerPoint_data() {
    QTest::addColumn<TDateTime>("moment");
    QTest::newRow("15 March 2024") << MarchDay;
    QTest::newRow("1 January 2000") << EncodeDateTime(2000, 1, 1, 8, 0);
    QTest::newRow("2 July 2001") << EncodeDateTime(2001, 7, 2, 23, 59);
}

void TestPointMarkers::oneMarkerPerPoint() {
    QFETCH(TDateTime, moment);
    const auto f = Window(moment);
    const std::vector<TLuckyPoint> points = ComputeLuckyPoints(DayAngle(moment), DayAngle(Birth));
    QVERIFY(!points.empty());
    const QList<TPoints*> markers = Markers(*f);
    QCOMPARE(markers.size(), static_cast<qsizetype>(points.size()));
    const std::vector<TLuckyPointMark>& marks = f->State().Shown().Points;
    QCOMPARE(marks.size(), points.size());
    // In the order of the points, each in its dominant meridian's row at its minute.
    for (std::size_t k = 0; k < points.size(); ++k) {
        const TLuckyPoint& p = points[k];
        const TPoints& m = *markers[static_cast<qsizetype>(k)];
        const TLuckyPointMark& mark = marks[k];
        QCOMPARE(m.IDominate, p.Dominate);
        QCOMPARE(m.IMeridian, p.Meridian);
        QCOMPARE(m.IPercent, p.Percent);
        QCOMPARE(m.STime, QString::fromStdString(MinuteText(p.Minute)));
        QCOMPARE(m.size(), QSize(18, 18));
        QCOMPARE(m.y(), 40 * p.Dominate + 25);
        // Within half a pixel of x = minute / 2, less HalfSlider.
        QVERIFY(std::abs(m.x() + 10 - p.Minute / 2.0) <= 0.5);
        QVERIFY(m.isVisible());
        QCOMPARE(m.cursor().shape(), Qt::WhatsThisCursor);
        // The hint: the time, then the point's text for its two meridians, read under the code 2.
        QCOMPARE(QString::fromStdString(mark.Time), m.STime);
        const QString text = f->Db.GetPointText(p.Meridian, p.Dominate, 2);
        QVERIFY(!text.isEmpty());
        QCOMPARE(QString::fromStdString(mark.Text), text);
        // Shown on two lines: Qt breaks lines at LF alone.
        QCOMPARE(ShownToolTip(m.toolTip()), m.STime + QStringLiteral("\n") + text);
    }
    // The twelve row icons come first and stay.
    const QObjectList children = PanelChildren(*f);
    QCOMPARE(children.size(), 12 + markers.size());
    for (int i = 0; i < 12; ++i)
        QCOMPARE(children[i]->objectName(), QStringLiteral("Image%1").arg(i));
}

void TestPointMarkers::noneWithPointsOff() {
    const auto f = Window(MarchDay, false);
    QVERIFY(!f->State().IsShowPoints());
    QVERIFY(Markers(*f).isEmpty());
    f->State().UpDownDayChangingEx(true);
    QVERIFY(Markers(*f).isEmpty());
    QCOMPARE(PanelChildren(*f).size(), 12);
}

void TestPointMarkers::firstMarkers_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("meridian");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("at");

    // d 0, i 3 at 07:09 (54 %): Round(429 * 0.5) - 10 = 204, 0 * 40 + Round(40 / 1.6) = 25.
    QTest::newRow("first") << true << 0 << "07:09" << 3 << 54 << QPoint(204, 25);
    QTest::newRow("first, Russian") << false << 0 << "07:09" << 3 << 54 << QPoint(204, 25);
    // d 0, i 4 at 08:57 (33 %): 268.5 rounds to the even 268.
    QTest::newRow("second") << true << 1 << "08:57" << 4 << 33 << QPoint(258, 25);
}

void TestPointMarkers::firstMarkers() {
    QFETCH(bool, english);
    QFETCH(int, index);
    QFETCH(QString, time);
    QFETCH(int, meridian);
    QFETCH(int, percent);
    QFETCH(QPoint, at);
    const auto f = Window(MarchDay, true, english);
    const QList<TPoints*> markers = Markers(*f);
    QCOMPARE(markers.size(), 17);
    const TPoints& m = *markers[index];
    QCOMPARE(m.STime, time);
    QCOMPARE(m.IDominate, 0);
    QCOMPARE(m.IMeridian, meridian);
    QCOMPARE(m.IPercent, percent);
    QCOMPARE(m.pos(), at);
    // The point text is read under the code 2, in the language of the moment.
    const QString text = f->Db.GetPointText(meridian, 0, 2);
    QVERIFY(!text.isEmpty());
    QCOMPARE(QString::fromStdString(f->State().Shown().Points[static_cast<std::size_t>(index)].Text), text);
    QCOMPARE(ShownToolTip(m.toolTip()), time + QStringLiteral("\n") + text);
    QCOMPARE(IsEnglish(f->Settings.Language()), english);
    QVERIFY(text != f->Db.GetPointText(meridian, 0, percent) || percent == 2);
}

void TestPointMarkers::pictureOverThePanel() {
    const auto f = Window(MarchDay);
    TPoints& m = *Markers(*f).first();
    // The pin as the image list draws it, 2 pixels into the marker, over whatever lies beneath.
    QImage image(18, 18, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    m.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QImage expected(18, 18, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        TImageList().Draw(painter, 2, 0, imgLuckyPoint);
    }
    QCOMPARE(image, expected);
    QVERIFY(image.pixelColor(1, 8).alpha() == 0);
    QVERIFY(image.pixelColor(9, 8).alpha() > 0);
    // Above the panel's picture and its row icons.
    const QObjectList children = PanelChildren(*f);
    QCOMPARE(children.indexOf(&m), 12);
}

void TestPointMarkers::untouchedWhileDragging() {
    const auto f = Window(MarchDay);
    QList<QPointer<TPoints>> before;
    for (TPoints* m : Markers(*f))
        before << m;
    const QStringList described = Described(Markers(*f));
    auto& slider = *f->Find<QToolButton>(QStringLiteral("SpeedButtonTime"));

    QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(&slider, QPoint(40, 10));
    QTest::mouseMove(&slider, QPoint(-10, 10));
    f->State().UpDownDayChangingEx(true);
    // The same marker objects, where they were, although the day changed under them.
    for (const QPointer<TPoints>& m : before)
        QVERIFY(!m.isNull());
    QCOMPARE(Described(Markers(*f)), described);

    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(10, 10));
    f->State().Recalculate();
    for (const QPointer<TPoints>& m : before)
        QVERIFY(m.isNull());
    const std::vector<TLuckyPoint> points =
        ComputeLuckyPoints(DayAngle(f->State().GetCurrentDate()), DayAngle(Birth));
    QCOMPARE(Markers(*f).size(), static_cast<qsizetype>(points.size()));
}

void TestPointMarkers::togglingTwiceGivesTheSameMarkers() {
    const auto f = Window(MarchDay);
    auto* points = f->Find<QAction>(QStringLiteral("ActionPoints"));
    QVERIFY(points != nullptr);
    const QStringList described = Described(Markers(*f));
    QCOMPARE(described.size(), 17);
    points->trigger();
    QVERIFY(!f->State().IsShowPoints());
    QVERIFY(Markers(*f).isEmpty());
    points->trigger();
    QVERIFY(f->State().IsShowPoints());
    QCOMPARE(Described(Markers(*f)), described);
}

QTEST_MAIN(TestPointMarkers)
#include "test_point_markers.moc"
