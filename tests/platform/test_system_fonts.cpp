// The start reads the system's fonts on a worker thread before the window system is up; Wine's
// Tahoma, which Linux keeps outside fontconfig's folders, must then be among the families Qt's
// font database lists, so that the main thread never has to register it itself.

#include "platform/qt/Fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

#include <future>

class TestSystemFonts : public QObject {
    Q_OBJECT

private slots:
    void tahomaListedAfterTheWorkerPreparedTheFonts() {
        std::async(std::launch::async, cv::platform::PrepareSystemFonts).get();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive));
        QCOMPARE(QFontInfo(cv::platform::TahomaFont(13)).family(), QStringLiteral("Tahoma"));
    }
};

QTEST_MAIN(TestSystemFonts)
#include "test_system_fonts.moc"
