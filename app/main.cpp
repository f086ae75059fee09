// Chronovital: creates the program's objects, hands each the others it needs and runs the event
// loop until the main window closes.

#include "app/FormChronovital.h"
#include "app/LoginStart.h"
#include "app/ProgramUsage.h"
#include "app/MessageBoxSink.h"
#include "db/DataModuleDB.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/ProgramFiles.h"
#include "settings/FormSettings.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"
#include "view/ImageList.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormCardioids.h"
#include "dialogs/FormHint.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    if (cv::AskedForUsage(argc, argv))
        return cv::PrintUsage(argc, argv);
    QApplication application(argc, argv);
    // Where the settings go when the program's folder cannot be written.
    QApplication::setOrganizationName(QStringLiteral("Lumivara"));
    QApplication::setApplicationName(QStringLiteral("Chronovital"));
    QFont font(cv::platform::EnsureTahoma());
    font.setPixelSize(13);
    QApplication::setFont(font);
    // The program's icon on every window it opens, dialogs included.
    QApplication::setWindowIcon(cv::TImageList().ProgramIcon());

    // The settings and the language come first: the translator follows the English setting
    // before anything else that listens to it.
    cv::TSettingsStore settings;
    cv::TInterfaceLanguage language(settings);
    cv::TMessageBoxSink messages;
    // A missing database has been told to the user: the program ends.
    cv::TDataModuleDB dataModuleDB(cv::ProgramFile(QStringLiteral(".dat")), [&settings] { return settings.Language(); },
                                   messages);
    if (dataModuleDB.IsMissing())
        return 1;

    cv::TFormChronovital formChronovital(settings, dataModuleDB, messages);
    messages.SetParent(&formChronovital);
    cv::TFormAbout formAbout;
    cv::TFormCardioids formCardioids;
    cv::TFormHint formHint;
    cv::TFormSettings formSettings(settings);
    formChronovital.Attach(formAbout, formCardioids, formHint, formSettings);
    if (QApplication::arguments().contains(QLatin1String(cv::StartedAtLoginArgument)))
        formChronovital.ShowAtLogin();
    else
        formChronovital.show();
    // Closed during its first show (a termination request while a message of the start was up):
    // the quit it asked for came before the event loop, which would otherwise wait for ever.
    if (formChronovital.IsClosed())
        return 0;
    return QApplication::exec();
}
