#include "platform/qt/PlainText.h"

#include <QTextDocument>

namespace cv::platform {

QString PlainLines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString PlainToolTip(const QString& text) {
    QString lines = PlainLines(text);
    while (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    if (lines.trimmed().isEmpty())
        return {};
    // The same test QToolTip makes; what passes it is shown as plain text already, and stays
    // readable where the text is read back.
    if (!Qt::mightBeRichText(lines))
        return lines;
    // Every "<", ">" and "&" escaped, every line end a line break.
    return Qt::convertFromPlainText(lines, Qt::WhiteSpaceNormal);
}

} // namespace cv::platform
