#include "platform/qt/Help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifdef _WIN32
#include "platform/win32/HtmlHelp.h"
#endif

namespace cv::platform {

bool HasCompiledHelpViewer() {
#ifdef _WIN32
    return true;
#else
    return false;
#endif
}

namespace {

const QLatin1String PageInside("::/");

} // namespace

QString CompiledHelpPage(const QString& file, const QString& page) {
    return file + PageInside + page;
}

bool OpenHelpFile(const QString& path, const std::function<void()>& failedLater) {
#ifdef _WIN32
    (void)failedLater;
    const qsizetype inside = path.indexOf(PageInside);
    const QString file = inside < 0 ? path : path.left(inside);
    const QString page = inside < 0 ? QString() : path.mid(inside + PageInside.size());
    if (QFileInfo(file).suffix().compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0)
        return win32::OpenCompiledHelp(
            QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()).toStdWString(), page.toStdWString());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
#else
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The toolkit starts xdg-open and counts that as success, though xdg-open may find nothing
    // that shows the file: it is run here so that its answer is heard.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
    // Owned by the application: it lives as long as the viewer it starts may take to answer.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int code, QProcess::ExitStatus status) {
                         if ((status != QProcess::NormalExit || code != 0) && failedLater)
                             failedLater();
                         process->deleteLater();
                     });
    process->start(opener, {absolute});
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
#endif
}

} // namespace cv::platform
