#include "app/ProgramHelp.h"

#include "db/MessageSink.h"
#include "platform/qt/Help.h"
#include "platform/qt/ProgramFiles.h"
#include "settings/InterfaceLanguage.h"

#include <QDir>
#include <QFileInfo>

namespace cv {

TProgramHelp::TProgramHelp() : OpenHelp(platform::OpenHelpFile), HelpFolder(cv::HelpFolder()) {}

void TProgramHelp::SetHelpOpener(std::function<bool(const QString&)> open) { OpenHelp = std::move(open); }
void TProgramHelp::SetHelpFolder(const QString& folder) { HelpFolder = folder; }

namespace {

// The help page of a language, by the same name in the folder and in the compiled help.
QString HelpPageName(TLanguage language) {
    return QStringLiteral("Chronovital.") + LanguageCode(language) + QStringLiteral(".html");
}

} // namespace

QString TProgramHelp::HelpPagePath(TLanguage language) const {
    return HelpFolder + QLatin1Char('/') + HelpPageName(language);
}

void TProgramHelp::ActionHelpExecute(TLanguage language, TMessageSink& messages) const {
    // A compiled help file beside a Windows installation comes first, at the same page; the pages
    // are the help everywhere else and its stand-in when it will not open.
    if (platform::HasCompiledHelpViewer()) {
        const QString compiled = ProgramFile(QStringLiteral(".chm"));
        if (QFileInfo::exists(compiled) && OpenHelp(platform::CompiledHelpPage(compiled, HelpPageName(language))))
            return;
    }
    const QString page = HelpPagePath(language);
    QString problem;
    if (!QFileInfo::exists(page))
        problem = tr("The help file was not found:\r\n");
    else if (!OpenHelp(page))
        problem = tr("No program could be started to show the help file:\r\n");
    if (!problem.isEmpty())
        messages.ShowMessage(problem + QDir::toNativeSeparators(page));
}

} // namespace cv
