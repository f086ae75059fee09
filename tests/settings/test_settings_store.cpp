// The settings store: its first values, the limits its setters keep, and the announcements that
// make a change act at once, sent once per real change and in a fixed order.

#include "settings/SettingsStore.h"
#include "tests/Language.h"
#include "tests/settings/PeriodRows.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace cv;

using StoreAction = std::function<void(TSettingsStore&)>;
// QTest moves table cells through Qt's meta-type system, so the std::function has to be known
// there before announcements_data() can use it as a column and announcements() can fetch it.
Q_DECLARE_METATYPE(StoreAction)

namespace {

// The lowest byte holds red and the next one green, as in Red = 0x0000FF and Yellow = 0x00FFFF.
// These three are also the first values of Good, Soso and Bad, which the "equal" rows below rely
// on.
constexpr TColor Green = 0x008000;
constexpr TColor Yellow = 0x00FFFF;
constexpr TColor Red = 0x0000FF;

// Every announcement the store makes, in order, with its argument.
QStringList Announcements(TSettingsStore& store, const StoreAction& action) {
    // The connections are made before the action runs and call straight into the lambdas, so the
    // list is complete when the action returns. The lambdas refer to this local list, so a store
    // passes through here once and is not changed afterwards.
    QStringList calls;
    QObject::connect(&store, &TSettingsStore::LanguageChanged, [&](cv::TLanguage language) {
        calls << (language == cv::TLanguage::English ? QStringLiteral("English on")
                                                     : QStringLiteral("English off"));
    });
    QObject::connect(&store, &TSettingsStore::AppearanceChanged, [&] { calls << QStringLiteral("Appearance"); });
    QObject::connect(&store, &TSettingsStore::NamesChanged, [&](const QString& names) {
        calls << QStringLiteral("Names ") + names;
    });
    // Changed goes into the same list as the specific signals, so a row checks their order as well
    // as their number.
    QObject::connect(&store, &TSettingsStore::Changed, [&] { calls << QStringLiteral("Changed"); });
    action(store);
    return calls;
}

} // namespace

// QTest runs each test slot once for every row its _data partner adds. Every run builds its own
// store, so each row starts from the values that firstValues() pins and no row can affect another.
class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void firstValues();
    void periodClamped_data();
    void periodClamped();
    void namesCut_data();
    void namesCut();
    void birthClamped_data();
    void birthClamped();
    void announcements_data();
    void announcements();
};

void TestSettingsStore::firstValues() {
    // Other tests lean on these values: a Period of 15, all flags on, English and a birth of
    // 2000-01-01 are what the "equal" rows set again and expect silence for.
    const TSettingsStore store;
    QCOMPARE(store.Minimize(), true);
    QCOMPARE(store.Tips(), true);
    QCOMPARE(store.Period(), 15);
    QCOMPARE(store.Colors(), true);
    QCOMPARE(store.Times(), true);
    QCOMPARE(IsEnglish(store.Language()), true);
    QCOMPARE(store.Good(), Green);
    QCOMPARE(store.Soso(), Yellow);
    QCOMPARE(store.Bad(), Red);
    QCOMPARE(store.Names(), QString());
    QCOMPARE(store.Birth(), EncodeDateTime(2000, 1, 1));
    // The limits are part of the contract as well. The upper one is the last whole minute of year
    // 9999, not its last second.
    QCOMPARE(TSettingsStore::MinBirth(), EncodeDateTime(1752, 10, 1));
    QCOMPARE(TSettingsStore::MaxBirth(), EncodeDateTime(9999, 12, 31, 23, 59));
}

// The rows come from a shared helper, which has to add the int columns "value" and "expected" that
// periodClamped() fetches.
void TestSettingsStore::periodClamped_data() { AddPeriodRows(); }

void TestSettingsStore::periodClamped() {
    QFETCH(int, value);
    QFETCH(int, expected);
    TSettingsStore store;
    // Moving away from the first value of 15 makes the second call prove itself: a row that
    // expects 15 would otherwise pass even if SetPeriod() did nothing.
    store.SetPeriod(40);
    store.SetPeriod(value);
    QCOMPARE(store.Period(), expected);
}

void TestSettingsStore::namesCut_data() {
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("expected");
    // Forty characters, mostly Cyrillic, which take two bytes each in UTF-8. The limit counts
    // characters: left(30) ends just after the first letter that follows the hyphen, while a cut
    // at thirty bytes would stop far earlier.
    const QString forty = QStringLiteral("Александра Сергеевна Петрова-Водкина Jr.");
    QTest::newRow("forty characters") << forty << forty.left(30);
    // One over the limit loses exactly one character, and the next row, exactly at the limit,
    // loses none.
    QTest::newRow("thirty-one") << QString(31, QLatin1Char('x')) << QString(30, QLatin1Char('x'));
    QTest::newRow("thirty") << QString(30, QLatin1Char('y')) << QString(30, QLatin1Char('y'));
    QTest::newRow("short") << QStringLiteral("Anna") << QStringLiteral("Anna");
    QTest::newRow("empty") << QString() << QString();
}

void TestSettingsStore::namesCut() {
    QFETCH(QString, names);
    QFETCH(QString, expected);
    TSettingsStore store;
    // A name is set first so that the "empty" row shows that an empty string really clears it.
    store.SetNames(QStringLiteral("before"));
    store.SetNames(names);
    QCOMPARE(store.Names(), expected);
}

void TestSettingsStore::birthClamped_data() {
    QTest::addColumn<TDateTime>("birth");
    QTest::addColumn<TDateTime>("expected");
    const TDateTime first = EncodeDateTime(1752, 10, 1);
    const TDateTime last = EncodeDateTime(9999, 12, 31, 23, 59);
    // The first value of Birth, which has to survive an input that is not finite.
    const TDateTime kept = EncodeDateTime(2000, 1, 1);
    QTest::newRow("before the range") << EncodeDateTime(1752, 9, 30, 23, 59) << first;
    QTest::newRow("long before") << EncodeDateTime(100, 1, 1) << first;
    QTest::newRow("first moment") << first << first;
    QTest::newRow("before 1899") << EncodeDateTime(1850, 6, 15, 6, 45) << EncodeDateTime(1850, 6, 15, 6, 45);
    QTest::newRow("inside") << EncodeDateTime(1985, 3, 31, 2, 30) << EncodeDateTime(1985, 3, 31, 2, 30);
    QTest::newRow("last moment") << last << last;
    // A day counts as 1, so 0.25 adds six hours and lands at 05:59 on the first day of year 10000.
    QTest::newRow("after the range") << last + 0.25 << last;
    // NaN compares false with both limits, so clamping alone would let it through. The infinities
    // are refused in the same way: they leave the old value instead of moving to the nearest
    // limit.
    QTest::newRow("not a number") << std::numeric_limits<TDateTime>::quiet_NaN() << kept;
    QTest::newRow("infinite") << std::numeric_limits<TDateTime>::infinity() << kept;
    QTest::newRow("minus infinite") << -std::numeric_limits<TDateTime>::infinity() << kept;
}

void TestSettingsStore::birthClamped() {
    QFETCH(TDateTime, birth);
    QFETCH(TDateTime, expected);
    TSettingsStore store;
    store.SetBirth(birth);
    QCOMPARE(store.Birth(), expected);
}

void TestSettingsStore::announcements_data() {
    QTest::addColumn<StoreAction>("action");
    QTest::addColumn<QStringList>("expected");

    using S = TSettingsStore;
    const QStringList none;
    const QStringList changed{"Changed"};
    // The specific announcement comes before the general one.
    const QStringList appearance{"Appearance", "Changed"};
    const TDateTime birth = EncodeDateTime(1990, 1, 1);
    QTest::newRow("Minimize cleared") << StoreAction([](S& s) { s.SetMinimize(false); }) << changed;
    QTest::newRow("Minimize equal") << StoreAction([](S& s) { s.SetMinimize(true); }) << none;
    QTest::newRow("Tips cleared") << StoreAction([](S& s) { s.SetTips(false); }) << changed;
    QTest::newRow("Tips equal") << StoreAction([](S& s) { s.SetTips(true); }) << none;
    QTest::newRow("Period changed") << StoreAction([](S& s) { s.SetPeriod(40); }) << changed;
    QTest::newRow("Period equal") << StoreAction([](S& s) { s.SetPeriod(15); }) << none;
    // 3 is raised to 15, which is already stored. The comparison must therefore use the clamped
    // value, not the argument.
    QTest::newRow("Period clamped to the same") << StoreAction([](S& s) { s.SetPeriod(3); }) << none;
    // Both values end at the same upper limit, so only the first call is a change.
    QTest::newRow("Period above, twice") << StoreAction([](S& s) {
        s.SetPeriod(61);
        s.SetPeriod(99);
    }) << changed;
    QTest::newRow("Colors cleared") << StoreAction([](S& s) { s.SetColors(false); }) << appearance;
    QTest::newRow("Colors equal") << StoreAction([](S& s) { s.SetColors(true); }) << none;
    QTest::newRow("Times cleared") << StoreAction([](S& s) { s.SetTimes(false); }) << appearance;
    QTest::newRow("Times equal") << StoreAction([](S& s) { s.SetTimes(true); }) << none;
    QTest::newRow("Good changed") << StoreAction([](S& s) { s.SetGood(0x123456); }) << appearance;
    QTest::newRow("Good equal") << StoreAction([](S& s) { s.SetGood(Green); }) << none;
    // Red is already the value of Bad. A setter compares only with its own field, so two fields
    // may share a colour.
    QTest::newRow("Soso changed") << StoreAction([](S& s) { s.SetSoso(Red); }) << appearance;
    QTest::newRow("Soso equal") << StoreAction([](S& s) { s.SetSoso(Yellow); }) << none;
    QTest::newRow("Bad changed") << StoreAction([](S& s) { s.SetBad(Green); }) << appearance;
    QTest::newRow("Bad equal") << StoreAction([](S& s) { s.SetBad(Red); }) << none;
    QTest::newRow("English cleared") << StoreAction([](S& s) { s.SetLanguage(cv::TLanguage::Russian); })
                                     << QStringList{"English off", "Changed"};
    QTest::newRow("English equal") << StoreAction([](S& s) { s.SetLanguage(cv::TLanguage::English); })
                                   << none;
    // Going back to the first value does not cancel the earlier announcements: each step is a
    // change of its own.
    QTest::newRow("English back") << StoreAction([](S& s) {
        s.SetLanguage(cv::TLanguage::Russian);
        s.SetLanguage(cv::TLanguage::English);
    }) << QStringList{"English off", "Changed", "English on", "Changed"};
    QTest::newRow("Names changed") << StoreAction([](S& s) { s.SetNames(QStringLiteral("Anna")); })
                                   << QStringList{"Names Anna", "Changed"};
    QTest::newRow("Names equal") << StoreAction([](S& s) { s.SetNames(QString()); }) << none;
    // The 35 characters are cut to the 30 already stored, so the second call stays silent, and the
    // announcement carries the stored text.
    QTest::newRow("Names cut to the same") << StoreAction([](S& s) {
        s.SetNames(QString(30, QLatin1Char('n')));
        s.SetNames(QString(35, QLatin1Char('n')));
    }) << QStringList{"Names " + QString(30, QLatin1Char('n')), "Changed"};
    // The date is captured by value because the action runs after this function has returned.
    QTest::newRow("Birth changed") << StoreAction([birth](S& s) { s.SetBirth(birth); }) << changed;
    QTest::newRow("Birth equal") << StoreAction([](S& s) { s.SetBirth(EncodeDateTime(2000, 1, 1)); })
                                 << none;
    // NaN differs from everything, itself included, so a bare "is it different" test would
    // announce a change here.
    QTest::newRow("Birth not a number") << StoreAction([](S& s) {
        s.SetBirth(std::numeric_limits<TDateTime>::quiet_NaN());
    }) << none;
    // The first call moves the birth from 2000 to the lower limit and announces it. The second is
    // clamped to that same limit and is silent.
    QTest::newRow("Birth clamped to the same") << StoreAction([](S& s) {
        s.SetBirth(EncodeDateTime(1000, 1, 1));
        s.SetBirth(EncodeDateTime(1200, 1, 1));
    }) << changed;
}

void TestSettingsStore::announcements() {
    QFETCH(StoreAction, action);
    QFETCH(QStringList, expected);
    TSettingsStore store;
    QCOMPARE(Announcements(store, action), expected);
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
