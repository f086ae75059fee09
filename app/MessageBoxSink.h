#pragma once
// The message sink of the running program: modal Qt message boxes.

#include "db/MessageSink.h"

#include <QPointer>
#include <QWidget>

namespace cv {

class TMessageBoxSink final : public TMessageSink {
public:
    // parent only centres the boxes; it may be null or go away before the sink does.
    explicit TMessageBoxSink(QWidget* parent = nullptr);

    void SetParent(QWidget* parent) { Parent = parent; }

    void ShowMessage(const QString& text) override;
    void ShowErrorBox(const QString& caption, const QString& text) override;

private:
    QPointer<QWidget> Parent;
};

} // namespace cv
