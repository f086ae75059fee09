#include "app/ProgramHelp.h"

#include "db/MessageSink.h"
#include "platform/qt/Help.h"
#include "platform/qt/ProgramFiles.h"
#include "settings/InterfaceLanguage.h"

#include <QDir>
#include <QFileInfo>

namespace cv {

TProgramHelp::TProgramHelp() : OpenHelp(platform::OpenHelpFile), HelpFolder(cv::HelpFolder()) {}

void TProgramHelp::SetHelpOpener(TOpener open) {
    OpenHelp = std::move(open);
}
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
        if (QFileInfo::exists(compiled) &&
            OpenHelp(platform::CompiledHelpPage(compiled, HelpPageName(language)), {}))
            return;
    }
    const QString page = HelpPagePath(language);
    const auto noViewer = [page, &messages] {
        messages.ShowMessage(tr("No program could be started to show the help file:\r\n") +
                             QDir::toNativeSeparators(page));
    };
    if (!QFileInfo::exists(page))
        messages.ShowMessage(tr("The help file was not found:\r\n") + QDir::toNativeSeparators(page));
    else if (!OpenHelp(page, noViewer))
        noViewer();
}

} // namespace cv
