#include "platform/qt/PlainText.h"

#include <QStringList>
#include <QTextDocument>

#include <algorithm>

namespace cv::platform {

namespace {
// About the width of a tool tip that still reads as one.
constexpr qsizetype LongestUnwrappedLine = 80;
} // namespace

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
    // QToolTip shows plain text on one line however long it is (a meridian's description ran off
    // both sides of the screen), and wraps only rich text. Short plain lines stay as they are,
    // readable where the text is read back; the rest goes as rich text with every "<", ">" and
    // "&" escaped and every line end a line break, which Qt wraps.
    const QStringList split = lines.split(QLatin1Char('\n'));
    const bool longLine = std::any_of(split.begin(), split.end(),
                                      [](const QString& line) { return line.size() > LongestUnwrappedLine; });
    if (!longLine && !Qt::mightBeRichText(lines))
        return lines;
    return Qt::convertFromPlainText(lines, Qt::WhiteSpaceNormal);
}

} // namespace cv::platform
