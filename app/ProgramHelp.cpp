#include "app/ProgramHelp.h"

#include "db/MessageSink.h"
#include "platform/qt/Help.h"
#include "platform/qt/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>

namespace cv {

namespace {

QString HelpPageName(bool english) {
    return english ? QStringLiteral("Chronovital.en.html") : QStringLiteral("Chronovital.ru.html");
}

} // namespace

TProgramHelp::TProgramHelp() : OpenHelp(platform::OpenHelpFile), HelpFolder(cv::HelpFolder()) {}

void TProgramHelp::SetHelpOpener(std::function<bool(const QString&)> open) { OpenHelp = std::move(open); }
void TProgramHelp::SetHelpFolder(const QString& folder) { HelpFolder = folder; }

QString TProgramHelp::HelpPagePath(bool english) const {
    return HelpFolder + QLatin1Char('/') + HelpPageName(english);
}

void TProgramHelp::ActionHelpExecute(bool english, TMessageSink& messages) const {
    // A compiled help file beside a Windows installation comes first, at the same page; the pages
    // are the help everywhere else and its stand-in when it will not open.
    if (platform::HasCompiledHelpViewer()) {
        const QString compiled = ProgramFile(QStringLiteral(".chm"));
        if (QFileInfo::exists(compiled) && OpenHelp(platform::CompiledHelpPage(compiled, HelpPageName(english))))
            return;
    }
    const QString page = HelpPagePath(english);
    QString problem;
    if (!QFileInfo::exists(page))
        problem = english ? QStringLiteral("The help file was not found:\r\n") : QStringLiteral("Файл справки не найден:\r\n");
    else if (!OpenHelp(page))
        problem = english ? QStringLiteral("No program could be started to show the help file:\r\n")
                          : QStringLiteral("Не удалось запустить программу для показа файла справки:\r\n");
    if (!problem.isEmpty())
        messages.ShowMessage(problem + QDir::toNativeSeparators(page));
}

} // namespace cv
