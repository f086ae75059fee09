#include "saver/qt/FormSettings.h"

#include "platform/qt/Fonts.h"
#include "saver/SaverTexts.h"
#include "saver/qt/ProductSite.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>

namespace cv::saver {

namespace {

constexpr int Border = 10;
constexpr int ClientWidth = 300;
constexpr int ClientHeight = 385;
constexpr int UserLength = 50;

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A label at its place, as wide as its text.
QLabel* Label(QWidget* parent, const char* name, int left, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void SetText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

// The site label opens the site when clicked.
class TLinkLabel final : public QObject {
public:
    TLinkLabel(QLabel* label, std::function<void()> clicked) : QObject(label), Clicked(std::move(clicked)) {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click is a left button released over the link.
        const auto* label = static_cast<QLabel*>(watched);
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
            label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
            Clicked();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> Clicked;
};

} // namespace

TFormSettings::TFormSettings(TSaverStore& store, QUrl site, QWidget* parent)
    : QDialog(parent), Store(store), Site(std::move(site)),
      OpenSite([](const QUrl& page) { return QDesktopServices::openUrl(page); }),
      ReportError([this](const QString& text) { QMessageBox::critical(this, windowTitle(), text); }) {
    setObjectName(QStringLiteral("FormSettings"));
    setFont(platform::TahomaFont(13));
    CreateControls();
    setFixedSize(Border + ClientWidth + Border, Border + ClientHeight + Border);
    CheckBoxEnglishClick();
}

void TFormSettings::CreateControls() {
    auto* client = new QWidget(this);
    client->setGeometry(Border, Border, ClientWidth, ClientHeight);

    CheckBoxEnglish =
        Place(new QCheckBox(QStringLiteral("English"), client), "CheckBoxEnglish", 0, 0, 117, 17);
    CheckBoxStar = Place(new QCheckBox(client), "CheckBoxStar", 0, 25, 117, 17);
    // The captions stand left of their boxes.
    CheckBoxEnglish->setLayoutDirection(Qt::RightToLeft);
    CheckBoxStar->setLayoutDirection(Qt::RightToLeft);

    LabelUser = Label(client, "LabelUser", 0, 55);
    EditUser = Place(new QLineEdit(client), "EditUser", 100, 50, 200, 24);
    EditUser->setMaxLength(UserLength);
    LabelDate = Label(client, "LabelDate", 0, 85);
    DateTimePickerDate = Place(new QDateEdit(client), "DateTimePickerDate", 100, 80, 200, 24);
    DateTimePickerDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePickerDate->setCalendarPopup(true);
    LabelTime = Label(client, "LabelTime", 0, 115);
    DateTimePickerTime = Place(new QTimeEdit(client), "DateTimePickerTime", 100, 110, 200, 24);
    DateTimePickerTime->setDisplayFormat(QStringLiteral("HH:mm"));

    GroupBoxAbout = Place(new QGroupBox(client), "GroupBoxAbout", 0, 140, 300, 205);
    LabelCopyright = Label(GroupBoxAbout, "LabelCopyright", 10, 25);
    LabelCopyright->setAlignment(Qt::AlignHCenter);
    LabelCreator = Label(GroupBoxAbout, "LabelCreator", 10, 50);
    LabelProgrammer = Label(GroupBoxAbout, "LabelProgrammer", 10, 75);
    LabelWare = Label(GroupBoxAbout, "LabelWare", 10, 100);
    LabelVersion = Label(GroupBoxAbout, "LabelVersion", 10, 125);
    SetText(LabelVersion, Text(SaverVersion));
    Label9 = Label(GroupBoxAbout, "Label9", 10, 150);
    SetText(Label9, ContactAddress());
    Label9->setVisible(!ContactAddress().isEmpty());
    LabelSite = Label(GroupBoxAbout, "LabelSite", 9, 175);
    SetText(LabelSite, SiteLabel(Site));
    QPalette navy = LabelSite->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    LabelSite->setPalette(navy);
    QFont underlined = LabelSite->font();
    underlined.setUnderline(true);
    LabelSite->setFont(underlined);
    LabelSite->setCursor(Qt::PointingHandCursor);
    new TLinkLabel(LabelSite, [this] { LabelSiteClick(); });

    BitBtnOk = Place(new QPushButton(QStringLiteral("OK"), client), "BitBtnOk", 220, 360, 80, 25);
    BitBtnOk->setDefault(true);
    connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(CheckBoxEnglish, EditUser);
    setTabOrder(EditUser, DateTimePickerDate);
    setTabOrder(DateTimePickerDate, DateTimePickerTime);
    setTabOrder(DateTimePickerTime, BitBtnOk);
    setTabOrder(BitBtnOk, CheckBoxStar);

    connect(CheckBoxEnglish, &QCheckBox::toggled, this, &TFormSettings::CheckBoxEnglishClick);
    connect(CheckBoxStar, &QCheckBox::toggled, this, &TFormSettings::CheckBoxEnglishClick);
}

void TFormSettings::Fill(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth) {
    CheckBoxEnglish->setChecked(ALanguage == TLanguage::English);
    CheckBoxStar->setChecked(AStar);
    EditUser->setText(QString::fromStdString(AUser));
    const DateTimeParts p = DecodeDateTime(ABirth);
    DateTimePickerDate->setDate(QDate(p.Year, p.Month, p.Day));
    DateTimePickerTime->setTime(QTime(p.Hour, p.Minute, p.Second));
}

void TFormSettings::SetParam(TLanguage ALanguage, bool AStar, const std::string& AUser, TDateTime ABirth) {
    Fill(ALanguage, AStar, AUser, ABirth);
    exec();
}

TSaverSettings TFormSettings::Values() const {
    const QDate date = DateTimePickerDate->date();
    const QTime time = DateTimePickerTime->time();
    return {Language(), CheckBoxStar->isChecked(), EditUser->text().toStdString(),
            EncodeDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second())};
}

QUrl TFormSettings::SitePage() const {
    return saver::SitePage(Site, Language());
}

void TFormSettings::SetSiteOpener(std::function<bool(const QUrl&)> open) {
    OpenSite = std::move(open);
}
void TFormSettings::SetErrorReporter(std::function<void(const QString&)> report) {
    ReportError = std::move(report);
}

void TFormSettings::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormSettings::done(int result) {
    if (result == QDialog::Accepted)
        FormClose();
    QDialog::done(result);
}

void TFormSettings::FormShow() {
    CheckBoxEnglishClick();
}

TLanguage TFormSettings::Language() const {
    return CheckBoxEnglish->isChecked() ? TLanguage::English : TLanguage::Russian;
}

void TFormSettings::CheckBoxEnglishClick() {
    const TSaverTexts& texts = SaverTexts(Language());
    setWindowTitle(Text(texts.Settings));
    CheckBoxStar->setText(Text(texts.Star));
    SetText(LabelUser, Text(texts.User));
    SetText(LabelDate, Text(texts.DayOfBirth));
    SetText(LabelTime, Text(texts.TimeOfBirth));
    GroupBoxAbout->setTitle(Text(texts.About));
    SetText(LabelCopyright, Text(texts.Copyright));
    // The rights notice stands in the middle of the box.
    LabelCopyright->move((GroupBoxAbout->width() - LabelCopyright->width()) / 2, LabelCopyright->y());
    SetText(LabelCreator, Text(texts.Creator));
    SetText(LabelProgrammer, Text(texts.Programmer));
    SetText(LabelWare, Text(texts.Ware));
}

void TFormSettings::LabelSiteClick() {
    OpenSite(SitePage());
}

void TFormSettings::FormClose() {
    try {
        WriteSaverSettings(Store, Values());
    } catch (const TSaverStoreError& error) {
        ReportError(Text(SaverTexts(Language()).NotSaved) + QString::fromStdString(error.what()));
    }
}

} // namespace cv::saver
