#pragma once
// The language of every text follows the store's English setting: cleared, the Russian
// translation is installed in the application (ours, and Qt's own for the texts of its dialogs
// and message box buttons where the system has it); set, it is removed again.
//
// The program makes this object right after the store, so that its connection to
// EnglishChanged comes first: by the time any other listener of EnglishChanged runs (a window
// reloading texts from the database, say), tr() already answers in the new language.

#include <QObject>
#include <QTranslator>

namespace cv {

class TSettingsStore;

class TInterfaceLanguage : public QObject {
    Q_OBJECT

public:
    // Switches at once to the language the store holds.
    explicit TInterfaceLanguage(TSettingsStore& store, QObject* parent = nullptr);
    // Takes the translation out of the application, so that no one is left reading a freed one.
    ~TInterfaceLanguage() override;

private:
    void Follow(bool english);

    QTranslator Russian;
    QTranslator QtRussian;
    bool RussianInstalled = false;
    bool QtRussianInstalled = false;
};

} // namespace cv
