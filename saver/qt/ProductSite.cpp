#include "saver/qt/ProductSite.h"

#include "platform/qt/ProgramFiles.h"
#include "saver/SaverTexts.h"

namespace cv::saver {

QUrl ProductSite() {
    const QString web = QStringLiteral(LUMIVARA_SITE_ADDRESS);
    if (!web.isEmpty())
        return QUrl(web.endsWith(QLatin1Char('/')) ? web : web + QLatin1Char('/'));
    return QUrl::fromLocalFile(HelpFolder() + QLatin1Char('/'));
}

QUrl SitePage(const QUrl& site, TLanguage language) {
    return site.resolved(
        QUrl(QString::fromUtf8(SaverTexts(language).SiteFolder) + QStringLiteral("index.html")));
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

} // namespace cv::saver
