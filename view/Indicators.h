#pragma once
// The column of meridian indicators beside the periods panel, one level with each row: the
// meridian's colour, its short name, its percent at the shown minute and a bar in the colour of
// its zone. Each indicator's hint gives the meridian's title and its tip for that percent.

#include <QWidget>

#include <array>

class QLabel;

namespace cv {

class TCanvas;
class TPaintBox;
class TSettingsStore;
struct TShownState;

class TIndicators : public QWidget {
    Q_OBJECT
public:
    // state and settings must outlive the column.
    TIndicators(const TShownState& state, const TSettingsStore& settings, QWidget* parent = nullptr);

    // The hints from the state, and a repaint.
    void Refresh();

    void PaintBox0Paint(TCanvas& canvas, int meridian) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    const TShownState& State;
    const TSettingsStore& Settings;
    // RowTextHeight, measured once in the font the column is made with.
    const int NameBoxHeight;
    QLabel* LabelCurrent = nullptr;
    std::array<TPaintBox*, 12> PaintBoxes{};
};

} // namespace cv
