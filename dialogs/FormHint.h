#pragma once
// The hint window: one picture of the main window with four places circled and labelled with the
// kind of tip found there. Its only logic is drawing the labels in the current language; Escape
// or the close box closes it.

#include "canvas/Canvas.h"
#include "model/Language.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;

namespace cv {

class TSettingsStore;

class TFormHint : public QDialog {
    Q_OBJECT
public:
    // The picture: the main window with its menu bar (805 x 570) at 0.8 of its size.
    static constexpr int PictureWidth = 644;
    static constexpr int PictureHeight = 456;
    // The circles, in the picture's pixels, in drawing order: a row's tip icon, the shown time on
    // the ruler, a lucky point marker and a meridian indicator.
    static constexpr std::array<TRect, 4> MarkBoxes{
        TRect{5, 310, 45, 350}, TRect{110, 40, 150, 80}, TRect{235, 115, 275, 155}, TRect{600, 130, 640, 170}};

    explicit TFormHint(QWidget* parent = nullptr);

    // The English setting chooses the picture and the labels at every paint; until a store is
    // set the window is English. settings must outlive the window.
    void SetSettings(const TSettingsStore& settings);

    // The marks and labels, drawn over the picture.
    void ImageHintPaint(TCanvas& canvas) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    class TImageHint;

    TLanguage Language() const;
    void RetranslateUi();

    const TSettingsStore* Settings = nullptr;
    TImageHint* ImageHint = nullptr;
    QLabel* LabelNotice = nullptr;
    static constexpr int NoticeMargin = 6;
};

} // namespace cv
