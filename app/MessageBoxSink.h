#pragma once
// The message sink of the running program: modal Qt message boxes.

#include "db/MessageSink.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace cv {

class TMessageBoxSink final : public TMessageSink {
public:
    // parent only centres the boxes; it may be null or go away before the sink does. title gives
    // the caption of a plain message at the moment it is shown (the program's title in the
    // current language); without one, the application's name.
    explicit TMessageBoxSink(QWidget* parent = nullptr, std::function<QString()> title = {});

    void SetParent(QWidget* parent) { Parent = parent; }

    void ShowMessage(const QString& text) override;
    void ShowErrorBox(const QString& caption, const QString& text) override;

private:
    QPointer<QWidget> Parent;
    std::function<QString()> Title;
};

} // namespace cv
