#include "app/TrayBalloon.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace cv {

namespace {
// Distance from the corner of the screen's free area, where a taskbar or panel may sit.
constexpr int CornerMargin = 12;
constexpr int IconSize = 32;
} // namespace

TTrayBalloon::TTrayBalloon(QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("TrayBalloon"));
    // A tip must not take the keyboard from the window the user is working in, nor end the
    // program when it closes.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);

    Icon = new QLabel(this);
    Icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(IconSize, IconSize));
    TitleLabel = new QLabel(this);
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    TextLabel = new QLabel(this);
    TextLabel->setTextFormat(Qt::PlainText);
    for (QLabel* label : {TitleLabel, TextLabel})
        label->setForegroundRole(QPalette::ToolTipText);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 8, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->addWidget(Icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(TitleLabel, 0, 1);
    grid->addWidget(TextLabel, 1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    Timeout = new QTimer(this);
    Timeout->setObjectName(QStringLiteral("BalloonTimeout"));
    Timeout->setSingleShot(true);
    connect(Timeout, &QTimer::timeout, this, &QWidget::close);
}

void TTrayBalloon::ShowMessage(const QString& title, const QString& text, int timeoutMs) {
    // The tray balloon's title starts with a line break that keeps it off the icon; here the
    // layout does that.
    TitleLabel->setText(title.trimmed());
    TextLabel->setText(text);
    adjustSize();
    PlaceInCorner();
    show();
    raise();
    Timeout->start(timeoutMs);
}

QString TTrayBalloon::Title() const { return TitleLabel->text(); }
QString TTrayBalloon::Text() const { return TextLabel->text(); }

void TTrayBalloon::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Timeout->stop();
    close();
}

void TTrayBalloon::PlaceInCorner() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect free = screen->availableGeometry();
    move(free.right() + 1 - CornerMargin - width(), free.bottom() + 1 - CornerMargin - height());
}

} // namespace cv
