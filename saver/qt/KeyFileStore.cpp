#include "saver/qt/KeyFileStore.h"

#include "platform/qt/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace cv::saver {

namespace {

constexpr std::string_view Heading =
    "# Settings of the screen saver Chronovital.scr; its settings dialog writes them (Chronovital.scr /c).";

TKeyFileText ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TKeyFileText(Heading);
    const QByteArray data = file.readAll();
    return TKeyFileText(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
}

} // namespace

TKeyFileStore::TKeyFileStore(QString path) : PathValue(std::move(path)), Text(ReadFile(PathValue)) {}

QString TKeyFileStore::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Lumivara/Chronovital/ChronovitalSaver.conf");
}

TStoredValue TKeyFileStore::Read(std::string_view name) const {
    return Text.Read(name);
}

void TKeyFileStore::WriteNumber(std::string_view name, std::uint32_t value) {
    Text.WriteNumber(name, value);
}

void TKeyFileStore::WriteText(std::string_view name, std::string_view value) {
    Text.WriteText(name, value);
}

void TKeyFileStore::Commit() {
    const auto fail = [this](const QString& cause) {
        throw TSaverStoreError(
            QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(PathValue), cause).toStdString());
    };
    if (!QDir().mkpath(QFileInfo(PathValue).absolutePath()))
        fail(QStringLiteral("the folder cannot be made"));
    QSaveFile file(PathValue);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    const std::string text = Text.Text();
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        fail(file.errorString());
    if (QString cause; !platform::CommitWhole(file, &cause))
        fail(cause);
}

std::string TKeyFileStore::Location() const {
    return QDir::toNativeSeparators(PathValue).toStdString();
}

} // namespace cv::saver
