#pragma once
// The product web site of the settings dialog's link and the picture's corner. A distributor with
// a web site sets its address at build time (LUMIVARA_SITE_ADDRESS, and LUMIVARA_EMAIL for a
// contact address); without one the "site" is the help folder beside the program, laid out like
// the site: index.html in Russian, english\index.html in English.

#include "model/Language.h"

#include <string>

namespace cv::saver {

// The site's address ending in "/", or the help folder ending in "\".
std::wstring ProductSite();
// The page the link opens: the site, then "english/" in English, then "index.html".
std::wstring SitePage(const std::wstring& site, TLanguage language);
// What the link shows: the web site's host name, or "Lumivara" for the help pages.
std::wstring SiteLabel(const std::wstring& site);
// The bottom-right corner of the picture: the label in capitals, UTF-8.
std::string SiteCornerText(const std::wstring& site);
// The build's contact address; empty when it has none.
std::wstring ContactAddress();

} // namespace cv::saver
