#pragma once
// The product web site, as the main program's about window has it. A
// distributor with a web site sets its address at build time (LUMIVARA_SITE_ADDRESS, and
// LUMIVARA_EMAIL for a contact address); without one the "site" is the help pages shipped with
// the program, laid out like the site: index.html in Russian, english/index.html in English.

#include "model/Language.h"

#include <QString>
#include <QUrl>

#include <string>

namespace cv::saver {

// The site's address, ending in "/": the build's web site, else the help folder beside the
// program (or in its installed data folder).
QUrl ProductSite();
// The page the site link opens: the site, then "english/" in English, then "index.html".
QUrl SitePage(const QUrl& site, TLanguage language);
// What the link shows: the web site's host name, or "Lumivara" for the help pages.
QString SiteLabel(const QUrl& site);
// The bottom-right corner of the picture: the label in capitals.
std::string SiteCornerText(const QUrl& site);
// The build's contact address; empty when it has none (the about box then shows none).
QString ContactAddress();

} // namespace cv::saver
