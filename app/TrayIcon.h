#pragma once
// The tray icon of the main program: its tooltip and menu, and the good-periods balloon. Where
// the desktop has no notification area the balloon comes as a small window of our own.

#include "model/ActivityModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace cv {

class TImageList;
class TTrayBalloon;

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    // The icon's menu holds help, show and exit; window owns the icon and the menu.
    TTrayIcon(QWidget& window, const TImageList& images, QAction* help, QAction* show, QAction* exit);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // The good-periods text of a balloon: the tips of the meridians between 30 and 70 percent in
    // index order, one a line (CR LF between them), or "Not".
    static QString GoodPeriodsText(const std::array<TMeridian, MeridianCount>& meridians);

    // The tooltip and the balloon's title in the current language.
    void SetTexts(const QString& applicationTitle);
    const QString& TrayHint() const { return Hint; }
    const QString& TrayBalloonTitle() const { return BalloonTitle; }

    // The balloon with the good-periods text of the meridians.
    void ShowGoodPeriods(const std::array<TMeridian, MeridianCount>& meridians);
    // A balloon with any title and text: the tray's, or one of our own where there is no tray.
    void ShowBalloon(const QString& title, const QString& text);

    // Whether the desktop has a notification area now; a seam for tests, which run without one.
    void SetTrayAvailability(std::function<bool()> available);
    bool HasTray() const;
    // The balloon of our own that stands in for the tray's where there is no tray; null until
    // first needed.
    const TTrayBalloon* GetBalloon() const { return Balloon.get(); }

signals:
    // A click on the icon with the left button.
    void TrayIconChronovitalClick();
    // The good-periods tip was shown, with its text.
    void GoodPeriodsShown(const QString& text);

private:
    QSystemTrayIcon* TrayIconChronovital = nullptr;
    QMenu* PopupMenuChronovital = nullptr;
    std::unique_ptr<TTrayBalloon> Balloon;
    std::function<bool()> TrayAvailable;
    QString Hint;
    QString BalloonTitle;
};

} // namespace cv
