#pragma once
// The language of every text follows the store's language: for any language but English, our
// translation and Qt's own (for the buttons and dialogs Qt draws) are installed in the
// application; for English they are removed again.
//
// The program makes this object right after the store, so that its connection to
// LanguageChanged comes first: by the time any other listener of LanguageChanged runs (a window
// reloading texts from the database, say), tr() already answers in the new language.

#include "model/Language.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

namespace cv {

class TSettingsStore;

// The program's title in the interface's current language: the main window's title, the about
// window's and the caption of the program's plain messages.
QString ProgramTitle();

class TInterfaceLanguage : public QObject {
    Q_OBJECT

public:
    // Switches at once to the language the store holds.
    explicit TInterfaceLanguage(TSettingsStore& store, QObject* parent = nullptr);
    // Takes the translation out of the application, so that no one is left reading a freed one.
    ~TInterfaceLanguage() override;

private:
    void Follow(TLanguage language);
    void Remove();

    QTranslator Ours;
    QTranslator Qts;
    bool Installed = false;
};

// The locale of a language: month and day names, Qt's own texts.
QLocale LocaleOf(TLanguage language);
// Its two-letter code, as in the names of the translation and help files ("en", "ru").
QString LanguageCode(TLanguage language);
// A text marked with QT_TRANSLATE_NOOP in a language that need not be the one installed (the
// default of a setting that depends on the language the same file chose).
QString TranslatedInto(TLanguage language, const char* context, const char* source);

} // namespace cv
