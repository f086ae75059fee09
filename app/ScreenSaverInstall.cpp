#include "app/ScreenSaverInstall.h"

#include "db/MessageSink.h"
#include "platform/XScreenSaverFile.h"
#include "platform/qt/ProgramFiles.h"
#include "platform/qt/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include <string>

namespace cv {

namespace {

// XScreenSaver runs the saver with this; the saver then draws into XScreenSaver's window.
constexpr const char* SaverArguments = "-root";
constexpr const char* SaverName = "Chronovital";

QString Error(const QString& what) {
    return TScreenSaverInstall::tr("Error!") + QStringLiteral("\r\n") + what;
}

std::optional<std::string> ReadText(const QString& path, QString& error) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// Written whole to a new file that then takes the old one's place: a failure on the way leaves
// the user's file as it was. A settings file that is a link (to a folder of the user's own
// settings, say) stays one: the file it points to is replaced.
bool WriteText(const QString& path, const std::string& text, QString& error) {
    const QFileInfo info(path);
    QSaveFile file(info.isSymLink() && info.exists() ? info.canonicalFilePath() : path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        error = file.errorString();
        return false;
    }
    return platform::CommitWhole(file, &error);
}

} // namespace

TScreenSaverInstall::TScreenSaverInstall(QWidget* parent)
    : Parent(parent), SaverPathValue(SaverProgram()),
      Ask([this](const QString& caption, const QString& text) {
          return QMessageBox::question(Parent.data(), caption, text, QMessageBox::Yes | QMessageBox::No) ==
                 QMessageBox::Yes;
      }),
      Start(platform::StartProgramDetached) {}

void TScreenSaverInstall::ActionScreensaverExecute(TMessageSink& messages) {
    const platform::TXScreenSaverPlaces places = Places ? *Places : platform::FindXScreenSaver();
    if (places.Daemon.isEmpty()) {
        messages.ShowMessage(
            tr("XScreenSaver, the screen saver of this system, is not installed.\r\n"
               "Install it with the system's package manager (on Debian and Ubuntu: "
               "sudo apt install xscreensaver), then choose \"Screen saver\" again.\r\n"
               "Without it, the command \"Chronovital.scr /s\" shows the screen saver at once."));
        return;
    }
    if (!QFileInfo(SaverPathValue).isFile()) {
        messages.ShowMessage(Error(tr("The screen saver program was not found:") + QStringLiteral("\r\n") +
                                   QDir::toNativeSeparators(SaverPathValue)));
        return;
    }

    const std::string program = QDir::cleanPath(QFileInfo(SaverPathValue).absoluteFilePath()).toStdString();
    const auto edit = [&]() -> std::optional<platform::TXScreenSaverEdit> {
        QString error;
        const std::optional<std::string> user = ReadText(places.UserFile, error);
        if (!error.isEmpty()) {
            messages.ShowMessage(
                Error(QDir::toNativeSeparators(places.UserFile) + QStringLiteral(": ") + error));
            return std::nullopt;
        }
        const std::optional<std::string> system = ReadText(places.SystemDefaults, error);
        return platform::AddXScreenSaverProgram(user, system.value_or(std::string()), program, SaverArguments,
                                                SaverName);
    };

    const std::optional<platform::TXScreenSaverEdit> before = edit();
    if (!before)
        return;
    if (before->AlreadyPresent) {
        messages.ShowMessage(tr("Screen saver is already installed!"));
        return;
    }
    if (!Ask(tr("Attention!"), tr("Install screen saver?")))
        return;

    // Read again: the file may have changed while the question was open.
    const std::optional<platform::TXScreenSaverEdit> after = edit();
    if (!after)
        return;
    if (after->AlreadyPresent) {
        messages.ShowMessage(tr("Screen saver is already installed!"));
        return;
    }
    QString error;
    if (!WriteText(places.UserFile, after->Text, error)) {
        messages.ShowMessage(Error(tr("The XScreenSaver settings could not be written:") +
                                   QStringLiteral("\r\n") + QDir::toNativeSeparators(places.UserFile) +
                                   QStringLiteral(": ") + error));
        return;
    }
    // As on Windows, the settings open with the new saver chosen; whether they start is not checked.
    if (!places.SettingsProgram.isEmpty())
        Start(places.SettingsProgram, {});
}

} // namespace cv
