#pragma once
// What a tool tip shows: its text as it stands when Qt takes it for plain text, else the text its
// rich-text layout gives (escapes undone, line breaks as LF).

#include <QString>
#include <QTextDocument>

inline QString ShownToolTip(const QString& toolTip) {
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}
