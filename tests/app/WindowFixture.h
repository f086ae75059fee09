#pragma once
// The program's objects as main() makes them (app/Program.h), against the real database, with a settings
// file in a temporary folder, a clock the test sets, no clock thread unless asked, and a hint
// window that is only counted.

#include "app/FormChronovital.h"
#include "app/MainState.h"
#include "app/Program.h"
#include "db/DataModuleDB.h"
#include "db/MessageSink.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCardioids.h"
#include "dialogs/FormHint.h"
#include "settings/FormSettings.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/MomentText.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class TRecordingSink final : public cv::TMessageSink {
public:
    QStringList Messages;
    QStringList ErrorBoxes;
    // What went to the log while nobody could answer.
    QStringList Logged;
    bool Unattended = false;
    // What happens while a message is up, e.g. a termination request answered in its event loop.
    std::function<void()> WhileShown;

    void SetUnattended(bool unattended) override { Unattended = unattended; }
    void ShowMessage(const QString& text) override {
        if (Unattended) {
            Logged << text;
            return;
        }
        Messages << text;
        if (WhileShown)
            WhileShown();
    }
    void ShowErrorBox(const QString& caption, const QString& text) override {
        if (Unattended) {
            Logged << caption + QLatin1Char('|') + text;
            return;
        }
        ErrorBoxes << caption + QLatin1Char('|') + text;
    }
};

class TWindowFixture {
public:
    // ini: the content of Chronovital.ini before the start (no file when empty); iniPath: where the
    // settings file lives (empty: in the fixture's temporary folder).
    explicit TWindowFixture(cv::TDateTime now, const QByteArray& ini = {}, bool clockThread = false,
                            const QString& iniPath = {})
        : FakeNow(now), SettingsPath(iniPath.isEmpty() ? Dir.filePath(QStringLiteral("Chronovital.ini")) : iniPath) {
        if (!ini.isEmpty()) {
            QFile file(SettingsPath);
            if (file.open(QIODevice::WriteOnly))
                file.write(ini);
        }
        Main.SetSettingsFile(cv::TSettingsFile(SettingsPath, SettingsPath));
        Main.SetHintOpener([this](cv::TFormHint&) { ++HintOpened; });
        Main.SetClockThreadEnabled(clockThread);
    }

    QByteArray IniText() const {
        QFile file(SettingsPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    template <typename T>
    T* Find(const QString& name) const {
        return Main.findChild<T*>(name);
    }

    cv::TMainState& State() { return Main.State(); }

    QTemporaryDir Dir;
    cv::TDateTime FakeNow;
    QString SettingsPath;
    int HintOpened = 0;
    TRecordingSink Sink;
    cv::TProgram Program{QStringLiteral(LUMIVARA_DB_FILE), Sink, [this] { return FakeNow; }};
    cv::TSettingsStore& Settings = Program.Settings;
    cv::TDataModuleDB& Db = Program.Database;
    cv::TFormChronovital& Main = Program.Main();
    cv::TFormAbout& About = Program.About();
    cv::TFormCardioids& Cardioids = Program.Cardioids();
    cv::TFormHint& Hint = Program.Hint();
    cv::TFormSettings& SettingsDialog = Program.SettingsDialog();
};

