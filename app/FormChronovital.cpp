#include "app/FormChronovital.h"

#include "app/PaintBox.h"
#include "app/TimeThread.h"
#include "app/TrayBalloon.h"
#include "app/UpDown.h"
#include "db/DataModuleDB.h"
#include "db/MessageSink.h"
#include "model/MeridianTables.h"
#include "platform/Fonts.h"
#include "platform/SystemLocale.h"
#include "platform/TerminationSignal.h"
#include "settings/FormSettings.h"
#include "view/Canvas.h"
#include "view/Colors.h"
#include "view/SpeedButton.h"
#include "windows/FormAbout.h"
#include "windows/FormCardioids.h"
#include "windows/FormHint.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace cv {

namespace {

// Long meridian tips stay up long enough to be read.
constexpr int HintHidePause = 50000;
constexpr int RowHeight = 40;

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename T>
T* Place(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* widget = new T(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* PlaceLabel(QWidget* parent, const QString& name, QPoint at, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->move(at);
    return label;
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void FillBackground(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TFormChronovital::TFormChronovital(platform::NowFunction now, QWidget* parent)
    : QMainWindow(parent), Now(std::move(now)), OpenHint([](TFormHint& hint) { hint.exec(); }) {
    setObjectName(QStringLiteral("FormChronovital"));
    // A fixed window: system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(DesignWidth, DesignHeight);
    setCentralWidget(client);

    CreateActions();
    CreateHeader(client);
    CreatePanels(client);
    CreateDrawing();
    CreateMenus();
    RetranslateUi();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();

    // Whatever ends the program (the desktop session, a termination request) must not lose what
    // the user set: the session end saves, a termination request closes the window, which saves.
    Termination = new platform::TTerminationSignal(this);
    connect(Termination, &platform::TTerminationSignal::TerminationRequested, this, [this] { close(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
        if (Shown)
            SaveSettings();
    });

    FormCreate();
}

TFormChronovital::~TFormChronovital() {
    if (TimeThread)
        TimeThread->Stop();
}

void TFormChronovital::Attach(TFormSettings& settings, TDataModuleDB& database, TFormAbout& about,
                              TFormCardioids& cardioids, TFormHint& hint, TMessageSink& messages) {
    Settings = &settings;
    Database = &database;
    About = &about;
    Cardioids = &cardioids;
    Hint = &hint;
    Messages = &messages;
    connect(Settings, &TFormSettings::EnglishChanged, this, [this] { LoadMeridians(); });
    connect(Settings, &TFormSettings::NamesChanged, this, [this] { UpdateCaption(); });
    connect(Settings, &TFormSettings::AppearanceChanged, PanelPeriod, qOverload<>(&QWidget::update));
}

void TFormChronovital::SetSettingsFile(TSettingsFile file) { SettingsFile = std::move(file); }
void TFormChronovital::SetHintOpener(std::function<void(TFormHint&)> open) { OpenHint = std::move(open); }
void TFormChronovital::SetClockThreadEnabled(bool enabled) { ClockThreadEnabled = enabled; }

TMeridian TFormChronovital::GetMeridian(int i) const { return Meridians.at(static_cast<std::size_t>(i)); }

bool TFormChronovital::IsRussianLocale() { return platform::IsRussianLocale(); }

bool TFormChronovital::English() const { return Settings == nullptr || Settings->English(); }

// ---------------------------------------------------------------------------------------------
// Building the window

void TFormChronovital::CreateHeader(QWidget* client) {
    PanelHeader = Place<QWidget>(client, QStringLiteral("PanelHeader"), {0, 0, DesignWidth, 40});

    // The frames come first so that the labels and arrows lie above them.
    Shape1 = Place<TPaintBox>(PanelHeader, QStringLiteral("Shape1"), {5, 4, 245, 33});
    Shape2 = Place<TPaintBox>(PanelHeader, QStringLiteral("Shape2"), {260, 4, 180, 33});
    for (TPaintBox* shape : {Shape1, Shape2})
        shape->SetPaintHandler([this, shape](QPainter& painter) { ShapePaint(painter, *shape); });

    ImageDate = Place<QLabel>(PanelHeader, QStringLiteral("ImageDate"), {10, 10, 16, 16});
    ImageTime = Place<QLabel>(PanelHeader, QStringLiteral("ImageTime"), {265, 10, 16, 16});

    const QFont big = platform::TahomaFont(24);
    LabelDay = PlaceLabel(PanelHeader, QStringLiteral("LabelDay"), {30, 5}, big);
    LabelMonth = PlaceLabel(PanelHeader, QStringLiteral("LabelMonth"), {90, 5}, big);
    LabelYear = PlaceLabel(PanelHeader, QStringLiteral("LabelYear"), {170, 5}, big);
    LabelHour = PlaceLabel(PanelHeader, QStringLiteral("LabelHour"), {285, 5}, big);
    LabelMinute = PlaceLabel(PanelHeader, QStringLiteral("LabelMinute"), {345, 5}, big);
    LabelSecond = PlaceLabel(PanelHeader, QStringLiteral("LabelSecond"), {405, 5}, big);

    const auto upDown = [this](const char* name, int left, void (TFormChronovital::*handler)(bool)) {
        auto* control = Place<TUpDown>(PanelHeader, QLatin1String(name),
                                       {left, 5, TUpDown::DesignWidth, TUpDown::DesignHeight});
        connect(control, &TUpDown::Changing, this, [this, handler](bool up) { (this->*handler)(up); });
        return control;
    };
    UpDownDay = upDown("UpDownDay", 60, &TFormChronovital::UpDownDayChangingEx);
    UpDownMonth = upDown("UpDownMonth", 140, &TFormChronovital::UpDownMonthChangingEx);
    UpDownYear = upDown("UpDownYear", 225, &TFormChronovital::UpDownYearChangingEx);
    UpDownHour = upDown("UpDownHour", 315, &TFormChronovital::UpDownHourChangingEx);
    UpDownMinute = upDown("UpDownMinute", 375, &TFormChronovital::UpDownMinuteChangingEx);

    // The six command buttons (Commands.cpp).
    CreateHeaderButtons();
}

void TFormChronovital::CreatePanels(QWidget* client) {
    PanelMain = Place<QWidget>(client, QStringLiteral("PanelMain"), {0, 40, 740, 510});

    PanelTime = Place<TPaintBox>(PanelMain, QStringLiteral("PanelTime"), {0, 0, 740, 30});
    PanelTime->SetPaintHandler([this](QPainter& painter) { PanelTimePaint(painter); });
    // The slider hangs at the bottom of the ruler; Recalculate moves it along.
    SpeedButtonTime = Place<TSpeedButton>(PanelTime, QStringLiteral("SpeedButtonTime"), {0, 10, 20, 20});
    SpeedButtonTime->setAutoRaise(true);
    SpeedButtonTime->setFocusPolicy(Qt::NoFocus);

    BevelLeft = Place<TPaintBox>(PanelMain, QStringLiteral("BevelLeft"), {0, 30, 10, 480});
    BevelRight = Place<TPaintBox>(PanelMain, QStringLiteral("BevelRight"), {730, 30, 10, 480});

    PanelPeriod = Place<TPaintBox>(PanelMain, QStringLiteral("PanelPeriod"), {10, 30, 720, 480});
    PanelPeriod->SetPaintHandler([this](QPainter& painter) { PanelPeriodPaint(painter); });
    for (int i = 0; i < MeridianCount; ++i) {
        QLabel* image = Place<QLabel>(PanelPeriod, QStringLiteral("Image%1").arg(i), {5, RowHeight * i, 16, 16});
        image->setCursor(Qt::WhatsThisCursor);
        image->setToolTipDuration(HintHidePause);
        Images[static_cast<std::size_t>(i)] = image;
    }

    PanelMeridians = Place<QWidget>(client, QStringLiteral("PanelMeridians"), {740, 40, 55, 510});
    FillBackground(PanelMeridians, cl3DLight);
    LabelCurrent = Place<QLabel>(PanelMeridians, QStringLiteral("LabelCurrent"), {0, 0, 55, 30});
    LabelCurrent->setFont(platform::TahomaFont(9));
    LabelCurrent->setAlignment(Qt::AlignCenter);
    LabelCurrent->setWordWrap(true);
    for (int i = 0; i < MeridianCount; ++i) {
        TPaintBox* box =
            Place<TPaintBox>(PanelMeridians, QStringLiteral("PaintBox%1").arg(i), {0, 30 + RowHeight * i, 55, 40});
        box->setCursor(Qt::WhatsThisCursor);
        box->setToolTipDuration(HintHidePause);
        box->SetPaintHandler([this, i](QPainter& painter) { PaintBox0Paint(painter, i); });
        PaintBoxes[static_cast<std::size_t>(i)] = box;
    }

    BevelRights = Place<TPaintBox>(client, QStringLiteral("BevelRights"), {795, 40, 10, 510});
    for (TPaintBox* bevel : {BevelLeft, BevelRight, BevelRights})
        bevel->SetPaintHandler([this, bevel](QPainter& painter) { BevelLeftPaint(painter, *bevel); });
}

void TFormChronovital::RetranslateUi() {
    // Menus, actions, header buttons and the view menu (Commands.cpp).
    RetranslateCommands();
    LabelCurrent->setText(tr("Current activity"));
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void TFormChronovital::FormCreate() {
    Dragging = false;
    for (std::size_t i = 0; i < PeakTimes.size(); ++i)
        PeakTimes[i] = EncodeDateTime(1899, 12, 30, PeakHours[i]);
    CurrentDate = Now();
    Running = true;
    Shown = false;
    UpdateStartStop();
}

void TFormChronovital::FormShow() {
    if (Shown)
        return;
    LoadSettings();
    RowTextHeight = PanelPeriod->fontMetrics().size(Qt::TextSingleLine, QStringLiteral("Тест")).height() + 3;
    HalfSlider = SpeedButtonTime->width() / 2;
    MinuteScale = static_cast<float>(PanelTime->width() - SpeedButtonTime->width()) / MinutesPerDay;
    LoadMeridians();
    if (ClockThreadEnabled) {
        TimeThread = std::make_unique<TTimeThread>([this] { TimeTick(); });
        TimeThread->start(QThread::HighestPriority);
    }
    Shown = true;
}

void TFormChronovital::FormActivate() {
    if (!Shown || HintShown || Hint == nullptr)
        return;
    HintShown = true;
    OpenHint(*Hint);
}

void TFormChronovital::FormClose() {
    if (Shown)
        SaveSettings();
    if (TimeThread)
        TimeThread->Stop();
}

bool TFormChronovital::event(QEvent* event) {
    // Opened from the event loop rather than inside the activation, so that a modal hint window
    // does not nest inside the window system's activation.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, [this] { FormActivate(); }, Qt::QueuedConnection);
    return QMainWindow::event(event);
}

void TFormChronovital::showEvent(QShowEvent* event) {
    FormShow();
    QMainWindow::showEvent(event);
}

void TFormChronovital::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program also when it was hidden to the tray (the tray's
    // "Exit"), where closing a hidden window would leave the program running.
    QCoreApplication::quit();
}

void TFormChronovital::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    else if (event->type() == QEvent::WindowStateChange)
        FormWindowStateChange();
    QMainWindow::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Settings file

void TFormChronovital::LoadSettings() {
    if (Settings == nullptr)
        return;
    const TIniFile ini = SettingsFile.Load();

    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    const QScreen* primaryScreen = QGuiApplication::primaryScreen();
    const QRect primary = primaryScreen != nullptr ? primaryScreen->geometry() : QRect();

    const TSettingsDefaults defaults{primary, frameGeometry().size(), Settings->Period(), !IsRussianLocale()};
    const TSettingsValues values = ReadSettings(ini, defaults);

    move(KeepOnScreen({values.MainLeft, values.MainTop}, frameGeometry().size(), screens, primary));
    ShowPoints = values.Points;
    if (Cardioids != nullptr)
        Cardioids->move(KeepOnScreen({values.CardioidsLeft, values.CardioidsTop},
                                     Cardioids->frameGeometry().size(), screens, primary));
    Settings->SetMinimize(values.Minimize);
    Settings->SetTips(values.Tips);
    Settings->SetPeriod(values.Period);
    Settings->SetColors(values.Colors);
    Settings->SetTimes(values.Times);
    // A change of language reloads the rows (EnglishChanged).
    Settings->SetEnglish(values.English);
    Settings->SetGood(values.Good);
    Settings->SetSoso(values.Soso);
    Settings->SetBad(values.Bad);
    Settings->SetNames(values.Names);
    Settings->SetBirth(values.Birth);
    BirthDate = Settings->Birth();
    HintShown = values.Hint;
}

TSettingsValues TFormChronovital::CurrentSettings() const {
    TSettingsValues values;
    values.MainLeft = pos().x();
    values.MainTop = pos().y();
    values.Points = ShowPoints;
    if (Cardioids != nullptr) {
        values.CardioidsLeft = Cardioids->pos().x();
        values.CardioidsTop = Cardioids->pos().y();
    }
    values.Minimize = Settings->Minimize();
    values.Tips = Settings->Tips();
    values.Period = Settings->Period();
    values.Colors = Settings->Colors();
    values.Times = Settings->Times();
    values.English = Settings->English();
    values.Good = Settings->Good();
    values.Soso = Settings->Soso();
    values.Bad = Settings->Bad();
    values.Names = Settings->Names();
    values.Birth = Settings->Birth();
    values.Hint = HintShown;
    return values;
}

bool TFormChronovital::SaveSettings() {
    if (Settings == nullptr)
        return false;
    // Keys this program does not know stay in the file.
    TIniFile ini = SettingsFile.Load();
    WriteSettings(ini, CurrentSettings());
    QString error;
    if (SettingsFile.Save(ini, &error))
        return true;
    if (Messages != nullptr)
        Messages->ShowMessage((English() ? QStringLiteral("The settings could not be saved.\r\n")
                                         : QStringLiteral("Не удалось сохранить настройки.\r\n")) +
                              error);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Meridian rows, caption, language

void TFormChronovital::LoadMeridians() {
    if (Database == nullptr)
        return;
    try {
        const bool english = English();
        Database->ReadMeridians(Meridians, english);
        AppTitle = english ? QStringLiteral("Lumivara") : QStringLiteral("Люмивара");
        UpdateCaption();
        TrayIconHint = AppTitle + (english ? QStringLiteral("\r\nLMB- good periods\r\nRMB- menu")
                                           : QStringLiteral("\r\nЛКМ- удачные периоды\r\nПКМ- меню"));
        BalloonTitle = english ? QStringLiteral("\r\nSuccessful periods") : QStringLiteral("\r\nУдачные периоды");
        UpdateTrayIcon();
        MenuItemGoodClick(1);
        UpdateStartStop();
        PanelTime->update();
    } catch (const std::exception& error) {
        Database->ReportError(QString::fromUtf8(error.what()));
    }
}

void TFormChronovital::UpdateCaption() {
    const QString names = Settings != nullptr ? Settings->Names() : QString();
    setWindowTitle(names.isEmpty() ? AppTitle : AppTitle + QStringLiteral(" - ") + names);
}

// ---------------------------------------------------------------------------------------------
// The refresh cycle

void TFormChronovital::Recalculate() {
    if (Database == nullptr || Settings == nullptr)
        return;
    try {
        MakeDate();

        const float dateAngle = DayAngle(CurrentDate);
        const float birthAngle = DayAngle(BirthDate);
        const int minute = MinuteOfTheDay(CurrentDate);

        for (int i = 0; i < MeridianCount; ++i) {
            TMeridian& meridian = Meridians[static_cast<std::size_t>(i)];
            meridian.Amplitude = Amplitude(i, dateAngle, birthAngle);
            meridian.Percent = ActivityAt(i, minute, meridian.Amplitude);
            PaintBoxes[static_cast<std::size_t>(i)]->setToolTip(QString::fromStdString(meridian.Title) +
                                                                QStringLiteral("\r\n") +
                                                                Database->GetHintText(i, meridian.Percent));
        }

        // The tick box "Tip every (min):" turns the periodic tips on.
        if (Settings->Tips() && MinuteOf(CurrentDate) % Settings->Period() == 0)
            ShowGoodPeriods();

        for (int i = 0; i < MeridianCount; ++i)
            Images[static_cast<std::size_t>(i)]->setToolTip(Database->GetShortText(i, ViewTag));
        Periods = ComputePeriods(dateAngle, birthAngle);

        PanelPeriod->update();
        PanelMeridians->update();
        RefreshCardioids();

        // While the slider is dragged it stays under the mouse, and the markers of the last cycle
        // stay too: the lucky point scan is the costly part of a cycle.
        if (!Dragging) {
            const auto left = static_cast<int>(std::trunc(static_cast<long double>(minute) * MinuteScale));
            SpeedButtonTime->move(left, SpeedButtonTime->y());
            RebuildPointMarkers();
        }
    } catch (const std::exception& error) {
        if (Messages != nullptr)
            Messages->ShowMessage(QStringLiteral("Ошибка функции пересчета данных: ") +
                                  QString::fromUtf8(error.what()));
    }
}

void TFormChronovital::MakeDate() {
    const DateTimeParts parts = DecodeDateTime(CurrentDate);
    SetLabelText(LabelDay, TwoDigits(parts.day));
    SetLabelText(LabelMonth, FromUtf8(MonthAbbreviation(parts.month, !English())));
    SetLabelText(LabelYear, QString::number(parts.year));
    SetLabelText(LabelHour, TwoDigits(parts.hour));
    SetLabelText(LabelMinute, TwoDigits(parts.minute));
    SetLabelText(LabelSecond, TwoDigits(parts.second));
}

void TFormChronovital::RefreshCardioids() {
    // The cardioids picture repaints from GetMeridian and GetCurrentDate.
    if (Cardioids != nullptr)
        Cardioids->update();
}

// ---------------------------------------------------------------------------------------------
// Stepping and the clock

void TFormChronovital::UpdateStartStop() {
    const bool english = English();
    StopImage = Running ? 4 : 6;
    ActionStop->setIcon(ImageListChronovital.Icon(StopImage));
    if (Running)
        ActionStop->setText(english ? QStringLiteral("Stop") : QStringLiteral("Стоп"));
    else
        ActionStop->setText(english ? QStringLiteral("Start") : QStringLiteral("Старт"));
}

void TFormChronovital::StepShownMoment(TDateTime (*step)(TDateTime, int), bool up) {
    Running = false;
    UpdateStartStop();
    try {
        CurrentDate = step(CurrentDate, up ? 1 : -1);
    } catch (const std::out_of_range&) {
        // The calendar ends at the years 1 and 9999: the shown moment stays where it is.
        QApplication::beep();
        return;
    }
    Recalculate();
}

void TFormChronovital::UpDownDayChangingEx(bool up) { StepShownMoment(IncDay, up); }
void TFormChronovital::UpDownMonthChangingEx(bool up) { StepShownMoment(IncMonth, up); }
void TFormChronovital::UpDownYearChangingEx(bool up) { StepShownMoment(IncYear, up); }
void TFormChronovital::UpDownHourChangingEx(bool up) { StepShownMoment(IncHour, up); }
void TFormChronovital::UpDownMinuteChangingEx(bool up) { StepShownMoment(IncMinute, up); }

void TFormChronovital::ActionNowExecute() {
    CurrentDate = Now();
    Recalculate();
    Running = true;
    UpdateStartStop();
}

void TFormChronovital::ActionStopExecute() {
    Running = !Running;
    UpdateStartStop();
    if (Running)
        ActionNowExecute();
}

void TFormChronovital::ActionBirthExecute() {
    Running = false;
    CurrentDate = BirthDate;
    UpdateStartStop();
    Recalculate();
}

void TFormChronovital::ActionSettingsExecute() {
    if (Settings == nullptr)
        return;
    Settings->exec();
    // The new birth date shows with the next recalculation, not now.
    BirthDate = Settings->Birth();
}

void TFormChronovital::ActionExitExecute() { close(); }

void TFormChronovital::TimeTick() {
    if (!Running)
        return;
    CurrentDate = Now();
    if (SecondOf(CurrentDate) == 0)
        Recalculate();
    else
        MakeDate();
}

// ---------------------------------------------------------------------------------------------
// Paint handlers: the header's frames. The panels' pictures are drawn in view/.

void TFormChronovital::ShapePaint(QPainter& painter, const QWidget& shape) {
    // A rounded frame with a silver outline and no fill; the corner ellipse is a quarter of the
    // shorter side.
    const int corner = std::min(shape.width(), shape.height()) / 4;
    TCanvas canvas(painter);
    canvas.Pen.Color = clSilver;
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.RoundRect(0, 0, shape.width(), shape.height(), corner, corner);
}

} // namespace cv
