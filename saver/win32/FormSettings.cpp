/*
 * Builds the settings dialog from plain Win32 controls, fills it, runs it until it closes and
 * saves its values on OK. SetParam leads through Fill, which creates the window when there is
 * none, to a message loop that lasts while Window is set. Messages reach the object through the
 * pointer stored in the window's user data, and Handle turns them into saving, relabelling or
 * opening the site. The controls themselves hold the edited values until Values reads them. Window
 * is set by the first creation message and cleared by the last destruction message, so it also
 * tells whether the dialog is still open.
 */
#include "saver/win32/FormSettings.h"

#include "platform/win32/WideText.h"
#include "saver/SaverTexts.h"
#include "saver/win32/ProductSite.h"
#include "saver/win32/RegionalDateTime.h"

#include <commctrl.h>
#include <shellapi.h>

#include <utility>

namespace cv::saver {

namespace {

using platform::win32::Utf8;
using platform::win32::Wide;

constexpr const wchar_t* FormClass = L"ChronovitalSettingsDialog";
constexpr int Border = 10;
constexpr int ClientWidth = 300;
// The OK button ends exactly here: its top of 360 plus its height of 25.
constexpr int ClientHeight = 385;
// Counted in UTF-16 units, without the terminating zero; both the edit box's limit and the buffer
// in Values rest on it.
constexpr int UserLength = 50;
// The group box's labels are placed in the group, which starts here in the client area.
constexpr int GroupLeft = 0;
// Must equal the top given to the group box in CreateControls. A label 25 below it lands at 165,
// and at 175 in the client area once Add puts in the border.
constexpr int GroupTop = 140;
constexpr COLORREF Navy = RGB(0, 0, 128);

// A negative height asks for characters 13 pixels high without the internal leading; a positive
// one would mean the whole cell. The caller owns the font and must delete it.
HFONT Tahoma(bool underline) {
    LOGFONTW log{};
    log.lfHeight = -13;
    log.lfWeight = FW_NORMAL;
    log.lfUnderline = underline ? TRUE : FALSE;
    log.lfCharSet = DEFAULT_CHARSET;
    wcscpy(log.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&log);
}

} // namespace

// Creates no window or font yet; that waits for Fill. The two actions that reach outside the
// dialog, opening a page and showing an error, are held as functions so that the setters below can
// replace them.
TFormSettings::TFormSettings(TSaverStore& store, std::wstring site)
    : Store(store), Site(std::move(site)),
      OpenSite([](HWND owner, const std::wstring& page) {
          ShellExecuteW(owner, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
      }),
      ReportError([](HWND owner, const std::wstring& text) {
          MessageBoxW(owner, text.c_str(), L"Chronovital.scr", MB_OK | MB_ICONERROR);
      }) {}

// The window goes before the fonts, because its controls use them until they are destroyed. A
// dialog the user has closed has already set Window to null and is not destroyed twice.
TFormSettings::~TFormSettings() {
    if (Window != nullptr)
        DestroyWindow(Window);
    if (Font != nullptr)
        DeleteObject(Font);
    if (LinkFont != nullptr)
        DeleteObject(LinkFont);
}

void TFormSettings::SetSiteOpener(std::function<void(HWND, const std::wstring&)> open) {
    OpenSite = std::move(open);
}
void TFormSettings::SetErrorReporter(std::function<void(HWND, const std::wstring&)> report) {
    ReportError = std::move(report);
}

void TFormSettings::SetParam(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth) {
    Fill(ALanguage, AStar, AUser, ABirth);
    RunModal();
}

// Shows the dialog without waiting for it. The language box must be set before FormShow, which
// reads it to choose the texts; setting a check box from code sends no click that would do so.
void TFormSettings::Fill(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth) {
    if (Window == nullptr)
        CreateControls();
    CheckDlgButton(Window, CheckBoxEnglish, ALanguage == TLanguage::English ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(Window, CheckBoxStar, AStar ? BST_CHECKED : BST_UNCHECKED);
    SetWindowTextW(Control(EditUser), Wide(AUser).c_str());
    // Both pickers get the full moment, though one shows only the date and the other only the
    // time; Values later takes each half from its own picker.
    SYSTEMTIME birth = SystemTimeOf(DecodeDateTime(ABirth));
    SendMessageW(Control(DateTimePickerDate), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&birth));
    SendMessageW(Control(DateTimePickerTime), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&birth));
    ShowWindow(Window, SW_SHOW);
    FormShow();
}

// Window is tested before each GetMessageW: once a handler has destroyed the dialog, the loop ends
// at once instead of waiting for a message that may not come. IsDialogMessageW handles Tab, Enter
// and Escape, so only what it leaves is translated and dispatched here.
void TFormSettings::RunModal() {
    MSG message{};
    while (Window != nullptr && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(Window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

// Takes positions inside the border and adds it: a left of 118 becomes 128. For a child window the
// menu argument carries the control's id, by which it is found later and named in WM_COMMAND.
HWND TFormSettings::Add(const wchar_t* windowClass, TControl id, DWORD style, int left, int top, int width,
                        int height, const wchar_t* text, DWORD exStyle) {
    const HWND control = CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, Border + left,
                                         Border + top, width, height, Window,
                                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                         GetModuleHandleW(nullptr), nullptr);
    // A new control would otherwise draw in the old system font. Both fonts must therefore exist
    // before the first call.
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(id == LabelSite ? LinkFont : Font), FALSE);
    return control;
}

void TFormSettings::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSW formClass{};
    // A window class may be registered once in a process, so a later dialog reuses the one it
    // finds.
    if (!GetClassInfoW(instance, FormClass, &formClass)) {
        formClass.lpfnWndProc = Procedure;
        formClass.hInstance = instance;
        formClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        formClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        formClass.lpszClassName = FormClass;
        RegisterClassW(&formClass);
    }
    Font = Tahoma(false);
    LinkFont = Tahoma(true);

    // The window's size for a client area of the designed size with its border, in the middle of
    // the screen.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD exStyle = WS_EX_DLGMODALFRAME;
    RECT frame{0, 0, Border + ClientWidth + Border, Border + ClientHeight + Border};
    // Grows the client rectangle of 320 by 405 (300 and 385 plus 10 on each side) by the caption
    // and frame. Left and top become negative, so the size is taken from differences.
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The last argument hands this object to Procedure, which sets Window before CreateWindowExW
    // returns.
    Window = CreateWindowExW(exStyle, FormClass, L"Settings", style, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                             (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr, nullptr, instance,
                             this);

    // The fields start where the longest Russian label ("Время рождения") ends in the system's
    // dialog font; at 100 pixels the Russian labels were cut.
    constexpr int ControlLeft = 118;
    // Created in the order of the tab stops.
    Add(WC_BUTTONW, CheckBoxEnglish, BS_AUTOCHECKBOX | BS_LEFTTEXT | WS_TABSTOP | WS_GROUP, 0, 0, 117, 17, L"English");
    const HWND edit = Add(WC_EDITW, EditUser, ES_AUTOHSCROLL | WS_TABSTOP, ControlLeft, 50, 300 - ControlLeft, 24, L"", WS_EX_CLIENTEDGE);
    SendMessageW(edit, EM_SETLIMITTEXT, UserLength, 0);
    const HWND date = Add(DATETIMEPICK_CLASSW, DateTimePickerDate, DTS_SHORTDATEFORMAT | WS_TABSTOP, ControlLeft, 80, 300 - ControlLeft, 24);
    SendMessageW(date, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(L"dd.MM.yyyy"));
    const HWND time = Add(DATETIMEPICK_CLASSW, DateTimePickerTime, DTS_TIMEFORMAT | WS_TABSTOP, ControlLeft, 110, 300 - ControlLeft, 24);
    SendMessageW(time, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(L"HH:mm"));
    Add(WC_BUTTONW, BitBtnOk, BS_DEFPUSHBUTTON | WS_TABSTOP, 220, 360, 80, 25, L"OK");
    Add(WC_BUTTONW, GroupBoxAbout, BS_GROUPBOX, 0, 140, 300, 205);
    // Stands second from the top, at 25, but is created after OK and so comes last in the tab
    // order.
    Add(WC_BUTTONW, CheckBoxStar, BS_AUTOCHECKBOX | BS_LEFTTEXT | WS_TABSTOP, 0, 25, 117, 17);

    Add(WC_STATICW, LabelUser, SS_LEFTNOWORDWRAP, 0, 55, ControlLeft - 3, 16);
    Add(WC_STATICW, LabelDate, SS_LEFTNOWORDWRAP, 0, 85, ControlLeft - 3, 16);
    Add(WC_STATICW, LabelTime, SS_LEFTNOWORDWRAP, 0, 115, ControlLeft - 3, 16);
    // The labels of the about box, each a line of the group's width less its margins.
    const auto groupLabel = [&](TControl id, int left, int top, DWORD align, const std::wstring& text) {
        Add(WC_STATICW, id, align, GroupLeft + left, GroupTop + top, 300 - 2 * left, 16, text.c_str());
    };
    // These texts depend on the language and stay empty until CheckBoxEnglishClick fills them; the
    // version and the contact address are the same in both.
    groupLabel(LabelCopyright, 10, 25, SS_CENTER, L"");
    groupLabel(LabelCreator, 10, 50, SS_LEFT, L"");
    groupLabel(LabelProgrammer, 10, 75, SS_LEFT, L"");
    groupLabel(LabelWare, 10, 100, SS_LEFT, L"");
    groupLabel(LabelVersion, 10, 125, SS_LEFT, Wide(SaverVersion));
    groupLabel(Label9, 10, 150, SS_LEFT, ContactAddress());
    // The link is as wide as its text, so that only the text is clicked. Without a site (neither
    // a web address nor help pages anywhere) there is nothing it could open.
    if (!Site.empty()) {
        const std::wstring label = SiteLabel(Site);
        const HDC dc = GetDC(Window);
        // A fresh device context has the system font, so the link's font is selected for a true
        // width. The previous font goes back before the context is released.
        const HGDIOBJ previous = SelectObject(dc, LinkFont);
        SIZE size{};
        GetTextExtentPoint32W(dc, label.c_str(), static_cast<int>(label.size()), &size);
        SelectObject(dc, previous);
        ReleaseDC(Window, dc);
        // Without SS_NOTIFY a static control sends no STN_CLICKED and lets the mouse through to
        // the dialog, so neither the click nor the hand cursor would work.
        Add(WC_STATICW, LabelSite, SS_LEFT | SS_NOTIFY, GroupLeft + 9, GroupTop + 175, size.cx, 16, label.c_str());
    }
    SetFocus(Control(CheckBoxEnglish));
}

// Read from the check box, not from the stored settings: captions, site page and error text follow
// the choice before it is saved.
TLanguage TFormSettings::Language() const {
    return IsDlgButtonChecked(Window, CheckBoxEnglish) == BST_CHECKED ? TLanguage::English
                                                                      : TLanguage::Russian;
}

void TFormSettings::SetText(TControl control, const std::wstring& text) {
    SetWindowTextW(Control(control), text.c_str());
}

void TFormSettings::FormShow() {
    CheckBoxEnglishClick();
}

// Rewrites every text that depends on the language. It only reads the check box and sets captions,
// so calling it again does no harm; Handle does so for a click on the star box too.
void TFormSettings::CheckBoxEnglishClick() {
    const TSaverTexts& texts = SaverTexts(Language());
    SetWindowTextW(Window, Wide(texts.Settings).c_str());
    SetText(CheckBoxStar, Wide(texts.Star));
    SetText(LabelUser, Wide(texts.User));
    SetText(LabelDate, Wide(texts.DayOfBirth));
    SetText(LabelTime, Wide(texts.TimeOfBirth));
    SetText(GroupBoxAbout, Wide(texts.About));
    SetText(LabelCopyright, Wide(texts.Copyright));
    SetText(LabelCreator, Wide(texts.Creator));
    SetText(LabelProgrammer, Wide(texts.Programmer));
    SetText(LabelWare, Wide(texts.Ware));
}

std::wstring TFormSettings::SitePage() const {
    return saver::SitePage(Site, Language());
}

void TFormSettings::LabelSiteClick() {
    OpenSite(Window, SitePage());
}

// Needs a live window, since it reads the controls. A date and time that cannot be encoded
// together give the default birth.
TSaverSettings TFormSettings::Values() const {
    SYSTEMTIME date{};
    SYSTEMTIME time{};
    SendMessageW(Control(DateTimePickerDate), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
    SendMessageW(Control(DateTimePickerTime), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time));
    wchar_t user[UserLength + 1] = {};
    GetWindowTextW(Control(EditUser), user, UserLength + 1);
    DateTimeParts birth;
    birth.Year = date.wYear;
    birth.Month = date.wMonth;
    birth.Day = date.wDay;
    birth.Hour = time.wHour;
    birth.Minute = time.wMinute;
    birth.Second = time.wSecond;
    return {Language(), IsDlgButtonChecked(Window, CheckBoxStar) == BST_CHECKED, Utf8(user),
            TryEncodeDateTime(birth).value_or(DefaultBirth())};
}

// A store that cannot be written is reported and not passed on, so the dialog still closes and the
// changes are lost.
void TFormSettings::FormClose() {
    try {
        WriteSaverSettings(Store, Values());
    } catch (const TSaverStoreError& error) {
        ReportError(Window, Wide(SaverTexts(Language()).NotSaved) + Wide(error.what()));
    }
}

LRESULT CALLBACK TFormSettings::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows sends some messages, such as WM_GETMINMAXINFO, before this one; the object is not
    // known then, and they take the default handling below.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<TFormSettings*>(create->lpCreateParams)->Window = window;
    }
    auto* form = reinterpret_cast<TFormSettings*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

LRESULT TFormSettings::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // Copied because destroying the window clears the member, while the default handling at the
    // end still needs the handle.
    const HWND window = Window;
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        if (id == BitBtnOk && code == BN_CLICKED) {
            // Saving comes before destroying: the values are read from the controls, and an error
            // message needs the dialog as its owner.
            FormClose();
            DestroyWindow(window);
            return 0;
        }
        // Escape in the dialog: closed without saving, like the close box.
        if (id == IDCANCEL) {
            DestroyWindow(window);
            return 0;
        }
        if ((id == CheckBoxEnglish || id == CheckBoxStar) && code == BN_CLICKED) {
            CheckBoxEnglishClick();
            return 0;
        }
        if (id == LabelSite && code == STN_CLICKED) {
            LabelSiteClick();
            return 0;
        }
        break;
    }
    case WM_CTLCOLORSTATIC:
        // The other labels send this message too and keep the default colours. The link's text is
        // drawn without a background of its own over the returned brush, which belongs to the
        // system and must not be deleted.
        if (reinterpret_cast<HWND>(lParam) == Control(LabelSite)) {
            const auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, Navy);
            SetBkMode(dc, TRANSPARENT);
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == Control(LabelSite)) {
            // A child offers this message to its parent first; TRUE stops it there, or the child
            // would set its own class cursor again.
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_NCDESTROY:
        // The last message of the window. With the pointer gone, anything later takes the default
        // handling; the null Window ends RunModal and lets Fill create a new dialog.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace cv::saver
