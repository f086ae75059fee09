#include "saver/qt/ProductSite.h"

#include "platform/qt/ProgramFiles.h"

namespace cv::saver {

QUrl ProductSite() {
    const QString web = QStringLiteral(LUMIVARA_SITE_ADDRESS);
    if (!web.isEmpty())
        return QUrl(web.endsWith(QLatin1Char('/')) ? web : web + QLatin1Char('/'));
    return QUrl::fromLocalFile(HelpFolder() + QLatin1Char('/'));
}

QUrl SitePage(const QUrl& site, bool english) {
    return site.resolved(QUrl(english ? QStringLiteral("english/index.html") : QStringLiteral("index.html")));
}

QString SiteLabel(const QUrl& site) {
    return site.isLocalFile() || site.host().isEmpty() ? QStringLiteral("Lumivara") : site.host();
}

std::string SiteCornerText(const QUrl& site) {
    return SiteLabel(site).toUpper().toStdString();
}

QString ContactAddress() {
    return QStringLiteral(LUMIVARA_EMAIL);
}

TAboutTexts AboutTexts(bool english) {
    const TAboutText about = AboutText(english);
    const auto text = [](std::string_view utf8) {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    };
    return {text(about.Copyright), text(about.Creator), text(about.Programmer)};
}

} // namespace cv::saver
