#pragma once
// The screen saver's settings dialog in plain Win32: the language of the saver's texts, the
// stars, the user's name and birth moment, and a short about box. "OK" writes the four values to
// the settings store; the close box writes nothing. The saver reads them at its next start.

#include "model/DateTime.h"
#include "saver/SaverSettings.h"

#include <functional>
#include <string>

#include <windows.h>

namespace cv::saver {

class TFormSettings {
public:
    enum TControl : int {
        CheckBoxEnglish = 101,
        CheckBoxStar,
        LabelUser,
        EditUser,
        LabelDate,
        DateTimePickerDate,
        LabelTime,
        DateTimePickerTime,
        GroupBoxAbout,
        LabelCopyright,
        LabelCreator,
        LabelProgrammer,
        LabelWare,
        LabelVersion,
        Label9, // the maker's contact address
        LabelSite,
        BitBtnOk = IDOK,
    };

    // store must outlive the dialog; site is the product web site (ProductSite.h), and without one
    // the dialog has no link.
    TFormSettings(TSaverStore& store, std::wstring site);
    TFormSettings(const TFormSettings&) = delete;
    TFormSettings& operator=(const TFormSettings&) = delete;
    ~TFormSettings();

    // Fills the controls and shows the dialog modally; returns when it has closed.
    void SetParam(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth);
    // The parts of SetParam, for tests that drive the dialog themselves: the window is made and
    // shown by Fill, and Closed tells when it has gone.
    void Fill(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth);
    void RunModal();
    bool Closed() const { return Window == nullptr; }

    HWND Handle() const { return Window; }
    HWND Control(TControl control) const { return GetDlgItem(Window, control); }
    // What the controls hold now.
    TSaverSettings Values() const;
    std::wstring SitePage() const;

    // Seams for tests, each with the default the program runs with: how the site page is opened
    // (the shell's "open") and how a failed write is told (a message box).
    void SetSiteOpener(std::function<void(HWND owner, const std::wstring& page)> open);
    void SetErrorReporter(std::function<void(HWND owner, const std::wstring& text)> report);

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    HWND Add(const wchar_t* windowClass, TControl id, DWORD style, int left, int top, int width, int height,
             const wchar_t* text = L"", DWORD exStyle = 0);
    void SetText(TControl control, const std::wstring& text);
    // The language the English box chooses.
    TLanguage Language() const;

    void FormShow();
    void CheckBoxEnglishClick();
    void LabelSiteClick();
    void FormClose();

    TSaverStore& Store;
    std::wstring Site;
    std::function<void(HWND, const std::wstring&)> OpenSite;
    std::function<void(HWND, const std::wstring&)> ReportError;
    HWND Window = nullptr;
    HFONT Font = nullptr;
    HFONT LinkFont = nullptr;
};

} // namespace cv::saver
