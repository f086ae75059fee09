// The system language from the locale environment, and which languages start the programs in
// Russian.

#include "platform/SystemLocale.h"

#include <QLocale>
#include <QSysInfo>
#include <QtTest>

#include <array>
#include <optional>

namespace {

// Everything that decides the language; a row sets each of them or leaves it out.
constexpr std::array<const char*, 4> LocaleVariables{"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Asked at run time, so the test bodies are compiled on every platform and skipped where they do
// not apply.
bool IsWindows() { return QSysInfo::kernelType() == QLatin1String("winnt"); }

} // namespace

// Sets the locale variables row by row and compares the language name and the Russian default that
// the program derives from them. The variables belong to the whole process, so init() saves them
// and cleanup() restores them around every row. Saved runs parallel to LocaleVariables: the same
// index means the same variable.
class TestSystemLocale : public QObject {
    Q_OBJECT

    std::array<std::optional<QByteArray>, LocaleVariables.size()> Saved;

private slots:
    void init() {
        // An unset variable is stored as nullopt, apart from one that is set but empty, so that
        // cleanup() can unset it again.
        for (std::size_t i = 0; i < LocaleVariables.size(); ++i)
            Saved[i] = qEnvironmentVariableIsSet(LocaleVariables[i])
                           ? std::optional(qgetenv(LocaleVariables[i]))
                           : std::nullopt;
    }
    void cleanup() {
        for (std::size_t i = 0; i < LocaleVariables.size(); ++i) {
            if (Saved[i])
                qputenv(LocaleVariables[i], *Saved[i]);
            else
                qunsetenv(LocaleVariables[i]);
        }
    }

    // First, while the environment is still the one the test was started in: the widgets, which
    // take the language from Qt, and the program's own default must agree on Russian.
    void agreesWithQtInTheStartingEnvironment() {
        if (IsWindows())
            QSKIP("Qt follows the user's language on Windows, the program the system's");
        const QLocale::Language language = QLocale::system().language();
        // Qt's C and AnyLanguage stand for no language. They become an empty name, as the program
        // reports it, and not the text Qt has for them.
        const QString qtName = language == QLocale::C || language == QLocale::AnyLanguage
                                   ? QString()
                                   : QLocale::languageToString(language);
        QCOMPARE(cv::platform::IsRussianLocale(), cv::platform::IsRussianLanguageName(qtName.toStdString()));
        const std::string name = cv::platform::SystemLanguageName();
        // The program may give no name where Qt knows one; only a name it does give has to be
        // Qt's.
        if (!name.empty())
            QCOMPARE(QString::fromStdString(name), qtName);
    }

    void fromTheEnvironment_data() {
        QTest::addColumn<QByteArray>("environment"); // "NAME=value ..."; the others are not set
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("russian");
        const auto row = [](const char* title, const char* environment, const char* name, bool russian) {
            QTest::newRow(title) << QByteArray(environment) << QString::fromLatin1(name) << russian;
        };
        row("as the tests run", "LC_ALL=C.UTF-8", "", false);
        row("nothing set", "", "", false);
        row("Russian", "LANG=ru_RU.UTF-8", "Russian", true);
        row("Ukrainian", "LANG=uk_UA.UTF-8", "Ukrainian", true);
        row("Belarusian, Latin script", "LANG=be_BY@latin", "Belarusian", true);
        row("German", "LANG=de_DE.UTF-8", "German", false);
        row("English", "LANG=en_US.UTF-8", "English", false);
        row("language only", "LANG=ru", "Russian", true);
        row("code in capitals", "LANG=RU_ru.UTF-8", "Russian", true);
        row("unknown code", "LANG=xx_YY.UTF-8", "", false);
        row("LC_ALL before LANG", "LC_ALL=de_DE.UTF-8 LANG=ru_RU.UTF-8", "German", false);
        // C in LC_ALL is an answer, not a gap: the search ends there and the Russian LANG is not
        // used.
        row("C in LC_ALL before LANG", "LC_ALL=C LANG=ru_RU.UTF-8", "", false);
        row("POSIX", "LC_ALL=POSIX", "", false);
        row("LC_MESSAGES before LANG", "LC_MESSAGES=ru_RU.UTF-8 LANG=de_DE.UTF-8", "Russian", true);
        row("LC_ALL before LC_MESSAGES", "LC_ALL=uk_UA.UTF-8 LC_MESSAGES=en_US.UTF-8", "Ukrainian", true);
        // LANGUAGE is a list separated by colons, and its first entry decides.
        row("LANGUAGE before LANG", "LANG=en_US.UTF-8 LANGUAGE=ru:en", "Russian", true);
        row("English desktop, Russian formats", "LANG=ru_RU.UTF-8 LANGUAGE=en_GB:ru", "English", false);
        // An empty first entry hands over to LANG, not to the next entry of the list: Russian, not
        // German.
        row("LANGUAGE with an empty first entry", "LANG=ru_RU.UTF-8 LANGUAGE=:de", "Russian", true);
        // C.UTF-8 still lets LANGUAGE choose, while plain C in the next row switches it off.
        row("LANGUAGE over C.UTF-8", "LC_ALL=C.UTF-8 LANGUAGE=uk", "Ukrainian", true);
        row("LANGUAGE not over C", "LC_ALL=C LANGUAGE=ru", "", false);
    }
    void fromTheEnvironment() {
        if (IsWindows())
            QSKIP("Windows names the system's language itself");
        QFETCH(QByteArray, environment);
        QFETCH(QString, name);
        QFETCH(bool, russian);
        // Clears all four first, so that a variable from the machine running the tests cannot
        // decide a row.
        for (const char* variable : LocaleVariables)
            qunsetenv(variable);
        // "LANG=ru" has its = at index 4, giving the name LANG and the value from index 5. An
        // empty environment splits into one empty piece without an =, which is skipped, so nothing
        // is set.
        for (const QByteArray& setting : environment.split(' ')) {
            const qsizetype equals = setting.indexOf('=');
            if (equals > 0)
                qputenv(setting.left(equals).constData(), setting.mid(equals + 1));
        }
        QCOMPARE(QString::fromStdString(cv::platform::SystemLanguageName()), name);
        QCOMPARE(cv::platform::IsRussianLocale(), russian);
    }

    // The name must match exactly, including case and blanks. An empty name, which stands for no
    // known language, is not Russian.
    void russianGroup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("russian");
        QTest::newRow("Russian") << "Russian" << true;
        QTest::newRow("Belarusian") << "Belarusian" << true;
        QTest::newRow("Ukrainian") << "Ukrainian" << true;
        QTest::newRow("German") << "German" << false;
        QTest::newRow("lower case is another name") << "russian" << false;
        QTest::newRow("a trailing space is another name") << "Russian " << false;
        QTest::newRow("empty") << "" << false;
    }
    void russianGroup() {
        QFETCH(QString, name);
        QFETCH(bool, russian);
        QCOMPARE(cv::platform::IsRussianLanguageName(name.toStdString()), russian);
    }
};

QTEST_GUILESS_MAIN(TestSystemLocale)
#include "test_system_locale.moc"
