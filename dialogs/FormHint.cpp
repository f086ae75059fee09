#include "dialogs/FormHint.h"

#include "canvas/qt/QtCanvas.h"
#include "platform/qt/Fonts.h"
#include "settings/InterfaceLanguage.h"
#include "settings/SettingsStore.h"

#include <QEvent>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

// The pictures live in a static library, whose resources are registered only on request.
static void RegisterHintPictures() {
    Q_INIT_RESOURCE(hint);
}

namespace cv {

// The picture with the marks painted over it. Each language's picture is read once, when first
// shown: the language may change between two paints. A device with more pixels than the picture
// (a screen at a device pixel ratio above 1) gets the picture made at twice the density, so that
// its texts stay sharp.
class TFormHint::TImageHint : public QWidget {
public:
    explicit TImageHint(TFormHint& form) : QWidget(&form), Form(form) {
        setObjectName(QStringLiteral("ImageHint"));
        setFixedSize(PictureWidth, PictureHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // What is painted on: the window's backing store, or an image the widget is rendered into.
        const QPaintDevice* target = painter.paintEngine()->paintDevice();
        const bool dense = std::max(devicePixelRatioF(), target->devicePixelRatioF()) > 1.0;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(0, 0, Picture(Form.Language(), dense));
        TQtCanvas canvas(painter);
        Form.ImageHintPaint(canvas);
    }

private:
    const QPixmap& Picture(TLanguage language, bool dense) {
        auto found = Pictures.find({language, dense});
        if (found == Pictures.end()) {
            QPixmap picture(QStringLiteral(":/hint/hint.") + LanguageCode(language) +
                            (dense ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
            // Drawn at the picture's size in the window's own pixels.
            picture.setDevicePixelRatio(dense ? 2.0 : 1.0);
            found = Pictures.emplace(std::pair{language, dense}, std::move(picture)).first;
        }
        return found->second;
    }

    const TFormHint& Form;
    std::map<std::pair<TLanguage, bool>, QPixmap> Pictures;
};

TFormHint::TFormHint(QWidget* parent) : QDialog(parent) {
    RegisterHintPictures();
    setObjectName(QStringLiteral("FormHint"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // A fixed dialog border: no resizing, no minimize or maximize box.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::TahomaFont(13));

    ImageHint = new TImageHint(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ImageHint);
    // Under the picture, as wide as it: the window opens by itself at the first start, before the
    // user has read any tip.
    LabelNotice = new QLabel(this);
    LabelNotice->setObjectName(QStringLiteral("LabelNotice"));
    LabelNotice->setWordWrap(true);
    LabelNotice->setFixedWidth(PictureWidth);
    LabelNotice->setContentsMargins(NoticeMargin, NoticeMargin, NoticeMargin, NoticeMargin);
    layout->addWidget(LabelNotice);
    // The window is exactly as large as its picture and the notice.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    RetranslateUi();
}

void TFormHint::SetSettings(const TSettingsStore& settings) {
    Settings = &settings;
    ImageHint->update();
}

TLanguage TFormHint::Language() const { return Settings == nullptr ? TLanguage::English : Settings->Language(); }

void TFormHint::ImageHintPaint(TCanvas& canvas) const {
    canvas.Font.Color = clWhite;
    canvas.Font.SetSize(20);

    // Hatched circles with a thick outline: between the hatch lines the picture shows.
    canvas.Brush.Color = clBlack;
    canvas.Brush.Style = TBrushStyle::BDiagonal;
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = 5;
    for (const TRect& mark : MarkBoxes)
        canvas.Ellipse(mark.Left, mark.Top, mark.Right, mark.Bottom);

    // White text on opaque black boxes.
    canvas.Brush.Style = TBrushStyle::Solid;
    canvas.TextOut(10, 355, tr(" Short tip ").toStdString());
    canvas.TextOut(110, 85, "TM");
    canvas.TextOut(200, 160, tr(" Lucky point ").toStdString());
    // Ends at the picture's right edge, however long it is in the language.
    const std::string largeTip = tr(" Large tip ").toStdString();
    canvas.TextOut(ImageHint->width() - canvas.TextWidth(largeTip), 175, largeTip);
}

void TFormHint::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

void TFormHint::RetranslateUi() {
    setWindowTitle(tr("Hint"));
    LabelNotice->setText(tr("The tips retell the traditional lore of the organ clock. They are not medical "
                            "advice and do not replace a doctor."));
}

} // namespace cv
