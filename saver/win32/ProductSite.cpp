/*
 * Picks one string to stand for the site, a build-time web address or a help folder found on disk,
 * and derives the page to open and the label to show from it. The later functions tell the two
 * kinds apart by the http prefix alone. They append page names directly, so the string must keep
 * its closing separator.
 */
#include "saver/win32/ProductSite.h"

#include "platform/win32/InstalledProgram.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/WideText.h"

#include <cwctype>
#include <filesystem>
#include <system_error>

namespace cv::saver {

namespace {

bool IsWebAddress(const std::wstring& site) {
    return site.rfind(L"http://", 0) == 0 || site.rfind(L"https://", 0) == 0;
}

} // namespace

std::wstring ProductSite() {
    std::wstring web = platform::win32::Wide(LUMIVARA_SITE_ADDRESS);
    if (!web.empty())
        return web.back() == L'/' ? web : web + L'/';
    return HelpSite(platform::win32::ProgramFolder());
}

std::wstring HelpSite(const std::wstring& saverFolder) {
    // The Russian index page alone decides whether a folder counts as having help. The error_code
    // form makes a failed file query mean "no help" instead of throwing.
    const auto helpIn = [](const std::wstring& folder) {
        const std::wstring help = folder + L"\\help\\";
        std::error_code error;
        return std::filesystem::is_regular_file(SitePage(help, TLanguage::Russian), error) ? help : std::wstring();
    };
    if (std::wstring beside = helpIn(saverFolder); !beside.empty())
        return beside;
    const std::optional<std::wstring> installed = platform::win32::InstalledProgramFolder();
    return installed ? helpIn(*installed) : std::wstring();
}

std::wstring SitePage(const std::wstring& site, TLanguage language) {
    if (language != TLanguage::English)
        return site + L"index.html";
    return site + (IsWebAddress(site) ? L"english/" : L"english\\") + L"index.html";
}

std::wstring SiteLabel(const std::wstring& site) {
    if (!IsWebAddress(site))
        return L"Lumivara";
    const std::size_t start = site.find(L"//") + 2;
    return site.substr(start, site.find(L'/', start) - start);
}

std::string SiteCornerText(const std::wstring& site) {
    std::wstring label = SiteLabel(site);
    for (wchar_t& c : label)
        c = static_cast<wchar_t>(std::towupper(c));
    return platform::win32::Utf8(label);
}

std::wstring ContactAddress() {
    return platform::win32::Wide(LUMIVARA_EMAIL);
}

} // namespace cv::saver
