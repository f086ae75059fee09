#pragma once
// The header of the main window: the shown date and time with their step arrows inside two
// rounded frames, and the six command buttons. The arrows only say which way to step; whoever
// owns the shown moment moves it, and MakeDate shows the moment again.

#include <QWidget>

class QLabel;
class QToolButton;

namespace cv {

class TCanvas;
class TImageList;
class TPaintBox;
class TSettingsStore;
class TUpDown;
struct TShownState;

class THeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int DesignHeight = 40;

    // state, settings and images must outlive the header.
    THeader(const TShownState& state, const TSettingsStore& settings, const TImageList& images,
            QWidget* parent = nullptr);

    // Shows the shown moment: day, month abbreviation in the current language, year, hour,
    // minute and second.
    void MakeDate();

    // The command buttons, left to right; their owner gives each its action.
    QToolButton* SpeedButton13 = nullptr;     // "Now"
    QToolButton* SpeedButtonStop = nullptr;   // "Stop"/"Start"
    QToolButton* SpeedButtonAdvice = nullptr; // "Birth"
    QToolButton* SpeedButton16 = nullptr;     // "LP", the lucky points
    QToolButton* SpeedButtonView = nullptr;   // the view filter's menu
    QToolButton* SpeedButton18 = nullptr;     // "Help"

signals:
    // An arrow was clicked; up is true for the upper one.
    void UpDownDayChangingEx(bool up);
    void UpDownMonthChangingEx(bool up);
    void UpDownYearChangingEx(bool up);
    void UpDownHourChangingEx(bool up);
    void UpDownMinuteChangingEx(bool up);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    void ShapePaint(TCanvas& canvas, const QWidget& shape);

    const TShownState& State;
    const TSettingsStore& Settings;

    TPaintBox* Shape1 = nullptr; // the frame around the date
    TPaintBox* Shape2 = nullptr; // the frame around the time
    QLabel* ImageDate = nullptr;
    QLabel* ImageTime = nullptr;
    QLabel* LabelDay = nullptr;
    QLabel* LabelMonth = nullptr;
    QLabel* LabelYear = nullptr;
    QLabel* LabelHour = nullptr;
    QLabel* LabelMinute = nullptr;
    QLabel* LabelSecond = nullptr;
    TUpDown* UpDownDay = nullptr;
    TUpDown* UpDownMonth = nullptr;
    TUpDown* UpDownYear = nullptr;
    TUpDown* UpDownHour = nullptr;
    TUpDown* UpDownMinute = nullptr;
};

} // namespace cv
