#include "settings/InterfaceLanguage.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QString>

namespace cv {

namespace {

const QString RussianTranslation = QStringLiteral(":/i18n/chronovital_ru.qm");

} // namespace

TInterfaceLanguage::TInterfaceLanguage(TSettingsStore& store, QObject* parent) : QObject(parent) {
    // Loading can fail only in a build without translations; the program then stays in English.
    (void)Russian.load(RussianTranslation);
    connect(&store, &TSettingsStore::EnglishChanged, this, &TInterfaceLanguage::Follow);
    Follow(store.English());
}

TInterfaceLanguage::~TInterfaceLanguage() {
    if (RussianInstalled)
        QCoreApplication::removeTranslator(&Russian);
}

void TInterfaceLanguage::Follow(bool english) {
    if (english && RussianInstalled) {
        QCoreApplication::removeTranslator(&Russian);
        RussianInstalled = false;
    } else if (!english && !RussianInstalled) {
        RussianInstalled = QCoreApplication::installTranslator(&Russian);
    }
}

} // namespace cv
