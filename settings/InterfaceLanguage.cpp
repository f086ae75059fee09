#include "settings/InterfaceLanguage.h"

#include "settings/SettingsStore.h"

#include "platform/qt/ProgramFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace cv {

namespace {

// One line per language: its translation files are ":/i18n/chronovital_<code>.qm" (compiled from
// translations/chronovital_<code>.ts) and Qt's "qtbase_<code>". English is the source language.
struct TLanguageFiles {
    TLanguage Language;
    const char* Code;
    QLocale::Language Locale;
};
constexpr TLanguageFiles Languages[] = {
    {TLanguage::English, "en", QLocale::English},
    {TLanguage::Russian, "ru", QLocale::Russian},
};

const TLanguageFiles& FilesOf(TLanguage language) {
    for (const TLanguageFiles& files : Languages)
        if (files.Language == language)
            return files;
    return Languages[0];
}

bool LoadOurs(QTranslator& translator, TLanguage language) {
    return translator.load(QStringLiteral(":/i18n/chronovital_") + QLatin1String(FilesOf(language).Code));
}

// Qt's own folder first, so that a system's Qt gets its own matching texts; else the copy that
// ships with the program.
void LoadQts(QTranslator& translator, TLanguage language) {
    const QString name = QStringLiteral("qtbase_") + QLatin1String(FilesOf(language).Code);
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), TranslationsFolder()})
        if (translator.load(name, folder))
            return;
}

} // namespace

QString ProgramTitle() {
    return QCoreApplication::translate("cv::TInterfaceLanguage", "Lumivara");
}

QLocale LocaleOf(TLanguage language) {
    return QLocale(FilesOf(language).Locale);
}

QString LanguageCode(TLanguage language) {
    return QLatin1String(FilesOf(language).Code);
}

QString TranslatedInto(TLanguage language, const char* context, const char* source) {
    QTranslator translator;
    if (language != TLanguage::English && LoadOurs(translator, language))
        if (const QString text = translator.translate(context, source); !text.isEmpty())
            return text;
    return QString::fromUtf8(source);
}

TInterfaceLanguage::TInterfaceLanguage(TSettingsStore& store, QObject* parent) : QObject(parent) {
    connect(&store, &TSettingsStore::LanguageChanged, this, &TInterfaceLanguage::Follow);
    Follow(store.Language());
}

TInterfaceLanguage::~TInterfaceLanguage() {
    Remove();
}

void TInterfaceLanguage::Remove() {
    if (!Installed)
        return;
    QCoreApplication::removeTranslator(&Qts);
    QCoreApplication::removeTranslator(&Ours);
    Installed = false;
}

void TInterfaceLanguage::Follow(TLanguage language) {
    Remove();
    if (language == TLanguage::English)
        return;
    // Loading can fail only in a build without translations; the program then stays in English.
    if (!LoadOurs(Ours, language))
        return;
    Installed = QCoreApplication::installTranslator(&Ours);
    // Without Qt's file the dialogs that Qt draws keep their English buttons; ours still switch.
    LoadQts(Qts, language);
    if (Installed && !Qts.isEmpty())
        QCoreApplication::installTranslator(&Qts);
}

} // namespace cv
