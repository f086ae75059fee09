// The program's message sink: what the boxes look like, read while they are open.

#include "app/MessageBoxSink.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

struct TSeenBox {
    bool Seen = false;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Caption;
    QString Text;
    QMessageBox::StandardButtons Buttons;
};

} // namespace

class TestMessageBoxSink : public QObject {
    Q_OBJECT

private slots:
    void boxes_data();
    void boxes();
    void unattendedMessagesGoToTheLog();
};

void TestMessageBoxSink::boxes_data() {
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("expectedCaption");

    QTest::newRow("plain message") << false << QString() << "Файл базы данных не найден!"
                                   << int(QMessageBox::NoIcon) << "Люмивара";
    QTest::newRow("error box") << true << "Внимание!"
                               << "Ошибка:\r\nno such table: meridian" << int(QMessageBox::Critical)
                               << "Внимание!";
}

void TestMessageBoxSink::boxes() {
    QFETCH(bool, errorBox);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFETCH(QString, expectedCaption);

    TSeenBox seen;
    // The box is modal: read it and press its OK button from the event loop it runs.
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&seen, &poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        seen = {true, box->icon(), box->windowTitle(), box->text(), box->standardButtons()};
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();

    // A plain message carries the program's title of the moment, not the application's name.
    QApplication::setApplicationName(QStringLiteral("Chronovital"));
    cv::TMessageBoxSink sink(nullptr, [] { return QStringLiteral("Люмивара"); });
    if (errorBox)
        sink.ShowErrorBox(caption, text);
    else
        sink.ShowMessage(text);

    QVERIFY(seen.Seen);
    QCOMPARE(int(seen.Icon), icon);
    QCOMPARE(seen.Caption, expectedCaption);
    QCOMPARE(seen.Text, text);
    QCOMPARE(seen.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A termination request while a box is up: the box closes at once and its text goes to the log,
// as does every message after it, until someone can answer again.
void TestMessageBoxSink::unattendedMessagesGoToTheLog() {
    QApplication::setApplicationName(QStringLiteral("Chronovital"));
    QStringList log;
    cv::TMessageBoxSink sink(nullptr, {}, [&log](const QString& line) { log << line; });
    bool wasUp = false;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr)
            return;
        poll.stop();
        wasUp = true;
        sink.SetUnattended(true);
    });
    poll.start();
    QElapsedTimer shown;
    shown.start();
    sink.ShowErrorBox(QStringLiteral("Attention!"), QStringLiteral("The settings could not be saved.\r\n/x"));
    QVERIFY(wasUp);
    QVERIFY(shown.elapsed() < 5000);
    QCOMPARE(log, QStringList{"Chronovital: Attention!: The settings could not be saved.\n/x"});

    // No box while unattended.
    sink.ShowMessage(QStringLiteral("second"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(log.size(), 2);
    QVERIFY(log.back().endsWith(QStringLiteral(": second")));

    // Attended again: a box, not the log.
    sink.SetUnattended(false);
    bool boxAgain = false;
    QTimer::singleShot(50, this, [&boxAgain] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxAgain = true;
            box->accept();
        }
    });
    sink.ShowMessage(QStringLiteral("third"));
    QVERIFY(boxAgain);
    QCOMPARE(log.size(), 2);
}

QTEST_MAIN(TestMessageBoxSink)
#include "test_message_box_sink.moc"
