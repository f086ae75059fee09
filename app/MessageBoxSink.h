#pragma once
// The message sink of the running program: modal Qt message boxes.

#include "db/MessageSink.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace cv {

class TMessageBoxSink final : public TMessageSink {
public:
    // Where unattended messages go: one text, caption and message, per call.
    using TLog = std::function<void(const QString&)>;

    // parent only centres the boxes; it may be null or go away before the sink does. title gives
    // the caption of a plain message at the moment it is shown (the program's title in the
    // current language); without one, the application's name. log is standard error unless a
    // test gives its own.
    explicit TMessageBoxSink(QWidget* parent = nullptr, std::function<QString()> title = {}, TLog log = {});

    void SetParent(QWidget* parent) { Parent = parent; }

    void ShowMessage(const QString& text) override;
    void ShowErrorBox(const QString& caption, const QString& text) override;
    void SetUnattended(bool unattended) override;

private:
    void Show(QMessageBox::Icon icon, const QString& caption, const QString& text);
    void Log(const QString& caption, const QString& text) const;

    QPointer<QWidget> Parent;
    std::function<QString()> Title;
    TLog LogLine;
    bool Unattended = false;
    // The box up now, closed when nobody can answer it any more.
    QPointer<QMessageBox> Current;
};

} // namespace cv
