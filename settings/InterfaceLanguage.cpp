#include "settings/InterfaceLanguage.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace cv {

namespace {

const QString RussianTranslation = QStringLiteral(":/i18n/chronovital_ru.qm");

} // namespace

TInterfaceLanguage::TInterfaceLanguage(TSettingsStore& store, QObject* parent) : QObject(parent) {
    // Loading can fail only in a build without translations; the program then stays in English.
    (void)Russian.load(RussianTranslation);
    // Qt's own texts come from Qt's translations folder (on Debian the package
    // qt6-translations-l10n, on Windows the folder windeployqt puts beside the program); without
    // them Qt's buttons stay English.
    (void)QtRussian.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    connect(&store, &TSettingsStore::EnglishChanged, this, &TInterfaceLanguage::Follow);
    Follow(store.English());
}

TInterfaceLanguage::~TInterfaceLanguage() { Follow(true); }

void TInterfaceLanguage::Follow(bool english) {
    const auto follow = [english](QTranslator& translator, bool& installed) {
        if (english && installed) {
            QCoreApplication::removeTranslator(&translator);
            installed = false;
        } else if (!english && !installed) {
            installed = QCoreApplication::installTranslator(&translator);
        }
    };
    follow(QtRussian, QtRussianInstalled);
    // Ours last: the translator installed last is asked first.
    follow(Russian, RussianInstalled);
}

} // namespace cv
