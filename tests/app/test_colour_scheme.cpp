// A dark colour scheme of the desktop: the program's own controls follow it, the painted pictures
// keep their designed colours, and every text stays readable on what lies under it.

#include "WindowFixture.h"

#include "view/Contrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {

const cv::TDateTime Noon = cv::EncodeDateTime(2024, 5, 10, 12);

// A dark scheme as desktops give one: light text on dark grey, a light blue for links.
QPalette Dark() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), text(0xEE, 0xEE, 0xEE);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, QColor(0x7F, 0xB8, 0xF0));
    p.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// What lies under a widget's text: its own filled background, else that of the nearest parent
// that fills one, else the window's.
QColor Background(const QWidget* widget) {
    if (qobject_cast<const QPushButton*>(widget))
        return widget->palette().color(QPalette::Button);
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return {};
}

QString Text(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// Every shown text of the window whose contrast is below what reads well.
QStringList Unreadable(const QWidget& window) {
    QStringList found;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || Text(widget).isEmpty())
            continue;
        const QColor text = widget->palette().color(widget->foregroundRole());
        const double ratio = cv::ContrastRatio(text, Background(widget));
        if (ratio < cv::ReadableContrast)
            found << QStringLiteral("%1 (%2): %3")
                         .arg(widget->objectName(), Text(widget))
                         .arg(ratio, 0, 'f', 2);
    }
    return found;
}

} // namespace

class TestColourScheme : public QObject {
    Q_OBJECT

private slots:
    void contrast() {
        QCOMPARE(cv::ContrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(cv::ContrastRatio(Qt::white, Qt::black), 21.0);
        QCOMPARE(cv::ContrastRatio(Qt::gray, Qt::gray), 1.0);
        QCOMPARE(cv::ReadableOn(Qt::white, Qt::darkBlue, Qt::cyan), QColor(Qt::darkBlue));
        QCOMPARE(cv::ReadableOn(Qt::black, Qt::darkBlue, Qt::cyan), QColor(Qt::cyan));
    }

    void textsReadable_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light scheme") << false;
        QTest::newRow("dark scheme") << true;
    }
    void textsReadable() {
        QFETCH(bool, dark);
        const QPalette original = QApplication::palette();
        if (dark)
            QApplication::setPalette(Dark());
        {
            TWindowFixture f(Noon, "[Chronovital]\nHint=1\n");
            f.Main.show();
            f.About.show();
            f.SettingsDialog.show();
            for (const QWidget* window :
                 std::initializer_list<const QWidget*>{&f.Main, &f.About, &f.SettingsDialog}) {
                const QStringList unreadable = Unreadable(*window);
                QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
            }
            if (dark) {
                // The program's own controls do follow the scheme.
                QCOMPARE(f.Main.palette().color(QPalette::Window), Dark().color(QPalette::Window));
                QCOMPARE(f.Find<QToolButton>(QStringLiteral("SpeedButton13"))
                             ->palette()
                             .color(QPalette::ButtonText),
                         Dark().color(QPalette::ButtonText));
            }
        }
        QApplication::setPalette(original);
    }

    // The pictures are painted in their designed colours whatever the scheme.
    void picturesKeepTheirColours() {
        const auto pictures = [] {
            TWindowFixture f(Noon, "[Chronovital]\nHint=1\n");
            f.Main.show();
            QList<QImage> images;
            for (const char* name : {"PanelTime", "PanelPeriod", "PanelMeridians", "BevelLeft"})
                images << f.Find<QWidget>(QLatin1String(name))->grab().toImage();
            return images;
        };
        const QList<QImage> light = pictures();
        const QPalette original = QApplication::palette();
        QApplication::setPalette(Dark());
        const QList<QImage> dark = pictures();
        QApplication::setPalette(original);
        QCOMPARE(dark.size(), light.size());
        for (qsizetype i = 0; i < light.size(); ++i)
            QVERIFY2(dark[i] == light[i], qPrintable(QString::number(i)));
    }
};

QTEST_MAIN(TestColourScheme)
#include "test_colour_scheme.moc"
