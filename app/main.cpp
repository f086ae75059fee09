// Chronovital: creates the top-level objects in their order, hands each the others it needs and
// runs the event loop until the main window closes.

#include "app/FormChronovital.h"
#include "app/MessageBoxSink.h"
#include "app/ProgramFiles.h"
#include "platform/Fonts.h"
#include "db/DataModuleDB.h"
#include "settings/FormSettings.h"
#include "view/ImageList.h"
#include "windows/FormAbout.h"
#include "windows/FormCardioids.h"
#include "windows/FormHint.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Where the settings go when the program's folder cannot be written.
    QApplication::setOrganizationName(QStringLiteral("Lumivara"));
    QApplication::setApplicationName(QStringLiteral("Chronovital"));
    QFont font(cv::platform::EnsureTahoma());
    font.setPixelSize(13);
    QApplication::setFont(font);
    // The program's icon on every window it opens, dialogs included.
    QApplication::setWindowIcon(cv::TImageList().ProgramIcon());

    cv::TFormChronovital formChronovital;
    cv::TFormAbout formAbout;
    cv::TFormCardioids formCardioids;
    cv::TFormHint formHint;
    cv::TFormSettings formSettings;
    cv::TMessageBoxSink messages(&formChronovital);
    cv::TDataModuleDB dataModuleDB(cv::ProgramFile(QStringLiteral(".dat")),
                                   [&formSettings] { return formSettings.English(); }, messages);
    // The data module has told the user that the file is missing.
    if (dataModuleDB.IsMissing())
        return 1;

    formChronovital.Attach(formSettings, dataModuleDB, formAbout, formCardioids, formHint, messages);
    formChronovital.show();
    return QApplication::exec();
}
