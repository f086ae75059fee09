// chronovital-hint-pictures: renders the hint window's pictures of the main window, hint.en.png
// and hint.ru.png with their twice as dense hint.en@2x.png and hint.ru@2x.png, into a folder.
// scripts/hint-pictures runs it after a change of the main window's look and puts them into resources/hint/.
//
//   chronovital-hint-pictures <folder> [<Chronovital.dat>]
//
// The database is Chronovital.dat beside the tool unless given.

#include "app/hintpictures/HintPicture.h"
#include "platform/qt/Fonts.h"
#include "platform/qt/ProgramFiles.h"
#include "settings/InterfaceLanguage.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QTextStream>

#include <utility>

int main(int argc, char* argv[]) {
    // The pictures need no display and must not depend on the desktop's theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        err << "usage: chronovital-hint-pictures <folder> [<Chronovital.dat>]\n";
        return 2;
    }
    // The program's own font setup.
    QFont font(cv::platform::EnsureTahoma());
    font.setPixelSize(13);
    QApplication::setFont(font);

    const QDir folder(arguments[1]);
    const QString database = arguments.size() == 3 ? arguments[2] : cv::ProgramFile(QStringLiteral(".dat"));
    for (const cv::TLanguage language : {cv::TLanguage::English, cv::TLanguage::Russian}) {
        QString error;
        const std::optional<cv::THintPicture> picture = cv::RenderHintPicture(database, language, &error);
        if (!picture) {
            err << "chronovital-hint-pictures: " << error << '\n';
            return 1;
        }
        const QString name = QStringLiteral("hint.") + cv::LanguageCode(language);
        for (const auto& [path, image] :
             {std::pair{folder.filePath(name + QStringLiteral(".png")), picture->Image},
              std::pair{folder.filePath(name + QStringLiteral("@2x.png")), picture->Sharp}}) {
            if (!image.save(path)) {
                err << "chronovital-hint-pictures: cannot write " << path << '\n';
                return 1;
            }
            QTextStream(stdout) << path << '\n';
        }
    }
    return 0;
}
