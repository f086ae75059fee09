#pragma once
// A message sink that keeps what would have been shown, for the tests to read.

#include "db/MessageSink.h"

#include <QList>
#include <QStringList>

struct TErrorBox {
    QString Caption;
    QString Text;
};

class TRecordingSink final : public cv::TMessageSink {
public:
    QStringList Messages;
    QList<TErrorBox> ErrorBoxes;

    void ShowMessage(const QString& text) override { Messages << text; }
    void ShowErrorBox(const QString& caption, const QString& text) override {
        ErrorBoxes.append({caption, text});
    }
};
