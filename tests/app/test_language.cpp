// The Russian interface: every caption of the main window, the settings dialog and the other
// windows turns Russian when "English" is cleared and comes back exactly when it is ticked.

#include "WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QtTest>

using cv::EncodeDateTime;

namespace {

// The texts of every caption, hint and title of a window and its children, each under a key that
// says whose text it is.
using TTexts = QMap<QString, QString>;

QString KeyOf(const QObject* object, const char* what) {
    return QStringLiteral("%1 %2 %3 (%4)")
        .arg(QLatin1String(object->metaObject()->className()), object->objectName(), QLatin1String(what))
        .arg(reinterpret_cast<quintptr>(object), 0, 16);
}

void Collect(const QWidget& window, TTexts& texts) {
    texts.insert(KeyOf(&window, "title"), window.windowTitle());
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->isSeparator())
            continue;
        texts.insert(KeyOf(action, "text"), action->text());
        texts.insert(KeyOf(action, "hint"), action->toolTip());
    }
    for (const QMenu* menu : window.findChildren<QMenu*>())
        texts.insert(KeyOf(menu, "title"), menu->title());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts.insert(KeyOf(button, "text"), button->text());
        texts.insert(KeyOf(button, "hint"), button->toolTip());
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.insert(KeyOf(label, "text"), label->text());
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
        texts.insert(KeyOf(box, "title"), box->title());
}

TTexts AllTexts(const TWindowFixture& f) {
    TTexts texts;
    for (const QWidget* window :
         std::initializer_list<const QWidget*>{&f.Main, &f.SettingsDialog, &f.About, &f.Cardioids, &f.Hint})
        Collect(*window, texts);
    return texts;
}

// Texts that read the same in both languages. The about window's link to the help pages names the
// product in Latin letters in both (its title does not: the title is translated).
bool SameInBothLanguages(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    return text.isEmpty() || number.match(text).hasMatch() || text == QLatin1String("50/50") ||
           text == QLatin1String("50/50:") || text == QLatin1String("English") ||
           text == QLatin1String("Lumivara");
}

bool HasCyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void everyCaptionSwitchesAndComesBack();
    void viewButtonKeepsItsViewInTheNewLanguage();
};

void TestLanguage::everyCaptionSwitchesAndComesBack() {
    TWindowFixture f(EncodeDateTime(2024, 3, 15, 10, 20, 30));
    f.Main.show();
    const TTexts english = AllTexts(f);
    QVERIFY(english.size() > 100);

    f.Settings.SetLanguage(cv::TLanguage::Russian);
    // The design texts change at the language-change events, which the event loop delivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const TTexts russian = AllTexts(f);
    QCOMPARE(russian.keys(), english.keys());
    QStringList untranslated;
    int translated = 0;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (SameInBothLanguages(it.value()))
            continue;
        const QString now = russian.value(it.key());
        if (now == it.value() || !HasCyrillic(now))
            untranslated << it.key() + QStringLiteral(": ") + it.value() + QStringLiteral(" -> ") + now;
        else
            ++translated;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // The menus, actions, buttons and labels of the main window alone give more than fifty.
    QVERIFY(translated > 50);
    // Texts the program takes as they stand.
    QCOMPARE(f.Find<QAction>(QStringLiteral("ActionStop"))->text(), QStringLiteral("С&топ"));
    QCOMPARE(f.Find<QLabel>(QStringLiteral("LabelCurrent"))->text(), QStringLiteral("Текущая активность"));

    f.Settings.SetLanguage(cv::TLanguage::English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(AllTexts(f), english);
}

void TestLanguage::viewButtonKeepsItsViewInTheNewLanguage() {
    TWindowFixture f(EncodeDateTime(2024, 3, 15, 10, 20, 30));
    f.Main.show();
    auto* button = f.Find<QAbstractButton>(QStringLiteral("SpeedButtonView"));
    f.Find<QAction>(QStringLiteral("MenuItemBad"))->trigger();
    QCOMPARE(button->text(), QStringLiteral("Bad"));

    // A change of language goes back to the good view, named in the new language.
    f.Settings.SetLanguage(cv::TLanguage::Russian);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(f.State().GetViewTag(), 1);
    QCOMPARE(button->text(), QStringLiteral("Хорошо"));
    // The menu marks the view shown, not the one chosen before the switch.
    QVERIFY(f.Find<QAction>(QStringLiteral("MenuItemGood"))->isChecked());
    QVERIFY(!f.Find<QAction>(QStringLiteral("MenuItemBad"))->isChecked());
    f.Find<QAction>(QStringLiteral("MenuItemMedium"))->trigger();
    QCOMPARE(button->text(), QStringLiteral("50/50"));
    f.Find<QAction>(QStringLiteral("MenuItemBad"))->trigger();
    QCOMPARE(button->text(), QStringLiteral("Плохо"));
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
