#pragma once
// The program's help, at the page of the current language (Chronovital.en.html or
// Chronovital.ru.html): inside the compiled help file beside a Windows installation when the
// system can show one, else in the help folder, in the desktop's viewer.

#include "model/Language.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace cv {

class TMessageSink;

class TProgramHelp {
    Q_DECLARE_TR_FUNCTIONS(cv::TProgramHelp)

public:
    // The help folder beside the program or in the installation; the platform's viewer.
    TProgramHelp();

    // How a help file is opened: false when no viewer could be started; the function it is given
    // is called when the viewer finds out only later that it cannot show the file.
    using TOpener = std::function<bool(const QString&, const std::function<void()>&)>;

    // Seams for tests: how a help file is opened and where the help pages are looked for.
    void SetHelpOpener(TOpener open);
    void SetHelpFolder(const QString& folder);

    QString HelpPagePath(TLanguage language) const;
    // Shows the help; a missing page or a viewer that will not start (also one that fails only
    // later) is told to messages, which must outlive the program's event loop.
    void ActionHelpExecute(TLanguage language, TMessageSink& messages) const;

private:
    TOpener OpenHelp;
    QString HelpFolder;
};

} // namespace cv
