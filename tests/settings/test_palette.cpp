// The zone palettes: the colour-blind one keeps its three zones apart for the two common kinds of
// red-green colour blindness, and the store paints with the user's own colours only in the
// designed one.

#include "settings/Palette.h"
#include "settings/SettingsStore.h"

#include <QSignalSpy>
#include <QtTest>

#include <array>
#include <cmath>

using cv::TColor;
using cv::TZone;

namespace {

using TMatrix = std::array<std::array<double, 3>, 3>;
using TVector = std::array<double, 3>;

// What a dichromat sees, in linear RGB (Viénot, Brettel and Mollon 1999).
const TMatrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const TMatrix Protanopia{{{0.11238, 0.88762, 0}, {0.11238, 0.88762, 0}, {0.00401, -0.00401, 1}}};
const TMatrix Deuteranopia{{{0.29275, 0.70725, 0}, {0.29275, 0.70725, 0}, {-0.02234, 0.02234, 1}}};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIELAB under D65 of the colour as seen through the matrix.
TVector Lab(TColor color, const TMatrix& vision) {
    // TColor is 0x00BBGGRR.
    const TVector rgb{Linear(color & 0xFF), Linear((color >> 8) & 0xFF), Linear((color >> 16) & 0xFF)};
    TVector seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(vision[i][0] * rgb[0] + vision[i][1] * rgb[1] + vision[i][2] * rgb[2], 0.0, 1.0);
    const double X = 0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2];
    const double Y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double Z = 0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2];
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The smallest colour difference (CIE76) between any two of the three zones.
double SmallestDifference(const std::array<TColor, 3>& zones, const TMatrix& vision) {
    double smallest = 1e9;
    for (std::size_t a = 0; a < 3; ++a)
        for (std::size_t b = a + 1; b < 3; ++b) {
            const TVector p = Lab(zones[a], vision), q = Lab(zones[b], vision);
            smallest = std::min(smallest, std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]));
        }
    return smallest;
}

// Colours a reader tells apart at a glance lie this far apart; green and red for a protanope
// (the designed palette) are much closer.
constexpr double Distinct = 30;

const std::array<TColor, 3> Designed{cv::RGBColor(0, 0x80, 0), cv::RGBColor(0xFF, 0xFF, 0),
                                     cv::RGBColor(0xFF, 0, 0)};

std::array<TColor, 3> ColourBlind() {
    return {cv::ColourBlindZone(TZone::Good).Color, cv::ColourBlindZone(TZone::SoSo).Color,
            cv::ColourBlindZone(TZone::Bad).Color};
}

} // namespace

Q_DECLARE_METATYPE(TMatrix)

class TestPalette : public QObject {
    Q_OBJECT

private slots:
    void zonesApartForEveryVision_data() {
        QTest::addColumn<TMatrix>("vision");
        QTest::newRow("normal vision") << Normal;
        QTest::newRow("protanopia") << Protanopia;
        QTest::newRow("deuteranopia") << Deuteranopia;
    }
    void zonesApartForEveryVision() {
        QFETCH(TMatrix, vision);
        const double difference = SmallestDifference(ColourBlind(), vision);
        QVERIFY2(difference >= Distinct, qPrintable(QString::number(difference)));
    }

    // The measure is one that the designed colours fail: it does see red-green confusion.
    void designedColoursConfuseAProtanope() {
        QVERIFY(SmallestDifference(Designed, Protanopia) < Distinct);
        QVERIFY(SmallestDifference(Designed, Normal) >= Distinct);
    }

    // Hatches on the two zones that are not good, each in a colour that stands out on its bar.
    void hatches() {
        QVERIFY(!cv::ColourBlindZone(TZone::Good).Hatched);
        for (const TZone zone : {TZone::SoSo, TZone::Bad}) {
            const cv::TZoneLook look = cv::ColourBlindZone(zone);
            QVERIFY(look.Hatched);
            const double lightness = std::abs(Lab(look.Color, Normal)[0] - Lab(look.HatchColor, Normal)[0]);
            QVERIFY2(lightness >= 50, qPrintable(QString::number(lightness)));
        }
    }

    void storeLooks() {
        cv::TSettingsStore store;
        store.SetGood(0x123456);
        QSignalSpy appearance(&store, &cv::TSettingsStore::AppearanceChanged);
        QCOMPARE(store.ZoneLook(TZone::Good), (cv::TZoneLook{0x123456}));
        QCOMPARE(store.ZoneLook(TZone::Bad), (cv::TZoneLook{cv::RGBColor(0xFF, 0, 0)}));

        store.SetPalette(cv::TPalette::ColourBlind);
        QCOMPARE(appearance.count(), 1);
        for (const TZone zone : {TZone::Good, TZone::SoSo, TZone::Bad})
            QCOMPARE(store.ZoneLook(zone), cv::ColourBlindZone(zone));
        // The user's own colours stay as they were, for the file and for the designed palette.
        QCOMPARE(store.Good(), TColor{0x123456});
        store.SetPalette(cv::TPalette::ColourBlind);
        QCOMPARE(appearance.count(), 1);
        store.SetPalette(cv::TPalette::Designed);
        QCOMPARE(store.ZoneLook(TZone::Good), (cv::TZoneLook{0x123456}));
    }

    void keys() {
        QCOMPARE(cv::PaletteKey(cv::TPalette::Designed), QStringLiteral("designed"));
        QCOMPARE(cv::PaletteKey(cv::TPalette::ColourBlind), QStringLiteral("colour-blind"));
        for (const cv::TPalette palette : {cv::TPalette::Designed, cv::TPalette::ColourBlind})
            QCOMPARE(cv::PaletteFromKey(cv::PaletteKey(palette)), palette);
    }
};

QTEST_APPLESS_MAIN(TestPalette)
#include "test_palette.moc"
