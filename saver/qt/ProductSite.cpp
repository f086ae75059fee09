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
    if (english)
        return {QStringLiteral("© 2026 Lumivara. All rights reserved."),
                QStringLiteral("Idea and method: Lumivara"), QStringLiteral("Programming: Lumivara")};
    return {QStringLiteral("© 2026 Lumivara. Все права защищены."), QStringLiteral("Идея и метод: Lumivara"),
            QStringLiteral("Программирование: Lumivara")};
}

} // namespace cv::saver
