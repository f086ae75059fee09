#pragma once
// The main window's commands: the actions with their pictures and short-cuts, the main menu and
// the view menu of the periods panel. What a command does is wired by the main window; this class
// only makes the commands, names them in the current language and shows the clock's state.

#include <QObject>
#include <QString>

class QAction;
class QMainWindow;
class QMenu;

namespace cv {

class TImageList;

class TCommands : public QObject {
    Q_OBJECT
public:
    // The actions belong to window (their short-cuts work while it is the active window) and the
    // menus to its menu bar; images must outlive the commands.
    TCommands(QMainWindow& window, const TImageList& images);

    // The captions and hints in the current language.
    void RetranslateCommands();
    // The stop/start command's picture and caption for the clock's state.
    void UpdateStartStop(bool running);
    // The picture of the stop/start command in the image list: 4 while running, 6 while stopped.
    int StopImageIndex() const { return StopImage; }
    // The view menu's caption of a view filter (1 good, 0 50/50, -1 bad).
    QString ViewCaption(int tag) const;
    // Puts the view menu's mark on the item of the view now shown, also when the view was reset
    // in code (a change of language goes back to the good view).
    void MarkView(int tag);

    QAction* ActionSettings = nullptr;
    QAction* ActionHint = nullptr;
    QAction* ActionScreensaver = nullptr;
    QAction* ActionExit = nullptr;
    QAction* ActionNow = nullptr;
    QAction* ActionStop = nullptr;
    QAction* ActionBirth = nullptr;
    QAction* ActionPoints = nullptr;
    QAction* ActionCardioids = nullptr;
    QAction* ActionHelp = nullptr;
    QAction* ActionAbout = nullptr;
    QAction* ActionShow = nullptr;
    QAction* ActionExportCalendar = nullptr;
    // Checkable; its mark shows whether the desktop starts the program at login.
    QAction* ActionStartAtLogin = nullptr;

    QMenu* MenuFile = nullptr;
    QMenu* MenuService = nullptr;
    QMenu* MenuHelp = nullptr;
    QMenu* PopupMenuView = nullptr;

signals:
    // An item of the view menu was chosen.
    void ViewChosen(int tag);

private:
    QAction* ViewItem(int tag) const;

    const TImageList& Images;
    int StopImage = 4;
    QAction* MenuItemGood = nullptr;
    QAction* MenuItemMedium = nullptr;
    QAction* MenuItemBad = nullptr;
};

} // namespace cv
