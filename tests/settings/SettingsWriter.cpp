// For the test of a writer killed while it saves: saves the settings file given as the argument
// over and over, the name "even" and "odd" in turn, until it is killed. Writes "<" to standard
// output before each save and ">" after it.

#include "settings/SettingsFile.h"

#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const cv::TSettingsFile file(path, path);
    const cv::TSettingsDefaults defaults{QRect(0, 0, 1920, 1080), QSize(805, 600), cv::TLanguage::English};
    for (long round = 0;; ++round) {
        cv::TSettingsLoad load = file.Load();
        cv::TSettingsValues values = cv::ReadSettings(load.Ini, defaults, QLocale::c());
        values.Names = round % 2 == 0 ? QStringLiteral("even") : QStringLiteral("odd");
        cv::WriteSettings(load.Ini, values);
        std::fputc('<', stdout);
        std::fflush(stdout);
        if (!file.Save(load))
            return 1;
        std::fputc('>', stdout);
        std::fflush(stdout);
    }
}
