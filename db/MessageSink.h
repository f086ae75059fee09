#pragma once
// Where the data module sends what it has to tell the user. The program shows message boxes;
// tests record the texts instead, so that every error path can run headless.

#include <QString>

namespace cv {

class TMessageSink {
public:
    virtual ~TMessageSink() = default;

    // A plain message box with an OK button and no icon.
    virtual void ShowMessage(const QString& text) = 0;
    // A modal box with the error icon and an OK button.
    virtual void ShowErrorBox(const QString& caption, const QString& text) = 0;
    // While nobody can answer a message (the program is asked to end, the session is ending),
    // messages go to the log instead, and one that is up is closed and logged.
    virtual void SetUnattended(bool unattended) { (void)unattended; }

protected:
    TMessageSink() = default;
    TMessageSink(const TMessageSink&) = default;
    TMessageSink& operator=(const TMessageSink&) = default;
};

} // namespace cv
