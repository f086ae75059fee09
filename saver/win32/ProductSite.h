#pragma once
// The product web site of the settings dialog's link and the picture's corner. A distributor with
// a web site sets its address at build time (LUMIVARA_SITE_ADDRESS, and LUMIVARA_EMAIL for a
// contact address); without one the "site" is the help folder, laid out like the site: index.html
// in Russian, english\index.html in English. The saver installed into the system folder has no
// help beside it: the installed main program's is taken then.

#include "model/Language.h"

#include <string>

namespace cv::saver {

// The site's address ending in "/", else the help folder ending in "\": beside the saver, else
// beside the installed main program; empty when neither has the help (the dialog shows no link).
std::wstring ProductSite();
// The help folder ("<folder>\help\") of the saver's folder when it has the help pages, else that
// of the installed main program's folder (InstalledProgram.h); empty when neither has them.
std::wstring HelpSite(const std::wstring& saverFolder);
// The page the link opens: the site, then "english/" in English, then "index.html".
std::wstring SitePage(const std::wstring& site, TLanguage language);
// What the link shows: the web site's host name, or "Lumivara" for the help pages (and for no
// site at all, in the picture's corner).
std::wstring SiteLabel(const std::wstring& site);
// The bottom-right corner of the picture: the label in capitals, UTF-8.
std::string SiteCornerText(const std::wstring& site);
// The build's contact address; empty when it has none.
std::wstring ContactAddress();

} // namespace cv::saver
