#include "settings/InterfaceLanguage.h"

#include "settings/SettingsStore.h"

#include "platform/qt/ProgramFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace cv {

namespace {

const QString RussianTranslation = QStringLiteral(":/i18n/chronovital_ru.qm");
const QString QtRussianTranslation = QStringLiteral("qtbase_ru");

// Qt's own folder first, so that a system's Qt gets its own matching texts; else the copy that
// ships with the program.
void LoadQtRussian(QTranslator& translator) {
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), TranslationsFolder()})
        if (translator.load(QtRussianTranslation, folder))
            return;
}

} // namespace

TInterfaceLanguage::TInterfaceLanguage(TSettingsStore& store, QObject* parent) : QObject(parent) {
    // Loading can fail only in a build without translations; the program then stays in English.
    (void)Russian.load(RussianTranslation);
    // Without Qt's file the dialogs that Qt draws keep their English buttons; ours still switch.
    LoadQtRussian(QtRussian);
    connect(&store, &TSettingsStore::EnglishChanged, this, &TInterfaceLanguage::Follow);
    Follow(store.English());
}

TInterfaceLanguage::~TInterfaceLanguage() {
    if (RussianInstalled) {
        QCoreApplication::removeTranslator(&QtRussian);
        QCoreApplication::removeTranslator(&Russian);
    }
}

void TInterfaceLanguage::Follow(bool english) {
    if (english && RussianInstalled) {
        QCoreApplication::removeTranslator(&QtRussian);
        QCoreApplication::removeTranslator(&Russian);
        RussianInstalled = false;
    } else if (!english && !RussianInstalled) {
        RussianInstalled = QCoreApplication::installTranslator(&Russian);
        if (RussianInstalled && !QtRussian.isEmpty())
            QCoreApplication::installTranslator(&QtRussian);
    }
}

} // namespace cv
