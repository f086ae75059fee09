/*
 * Shows a message in a modal box or, while unattended, writes it to the log instead. Both kinds of
 * message meet in Show, which picks the way; switching to unattended also logs and closes the box
 * that is up.
 */
#include "app/MessageBoxSink.h"

#include <QGuiApplication>

#include <iostream>

namespace cv {

TMessageBoxSink::TMessageBoxSink(QWidget* parent, std::function<QString()> title, TLog log)
    : Parent(parent), Title(std::move(title)), LogLine(std::move(log)) {
    if (!LogLine)
        LogLine = [](const QString& line) { std::cerr << line.toStdString() << std::endl; };
}

void TMessageBoxSink::ShowMessage(const QString& text) {
    // A plain message carries the program's name as its caption, like any other box of ours.
    Show(QMessageBox::NoIcon, Title ? Title() : QGuiApplication::applicationDisplayName(), text);
}

void TMessageBoxSink::ShowErrorBox(const QString& caption, const QString& text) {
    Show(QMessageBox::Critical, caption, text);
}

void TMessageBoxSink::Show(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    if (Unattended) {
        Log(caption, text);
        return;
    }
    QMessageBox box(icon, caption, text, QMessageBox::Ok, Parent.data());
    // The box lives on the stack, and the QPointer clears itself when the box is destroyed on
    // return.
    Current = &box;
    box.exec();
}

void TMessageBoxSink::SetUnattended(bool unattended) {
    if (Unattended == unattended)
        return;
    Unattended = unattended;
    if (Unattended && Current) {
        Log(Current->windowTitle(), Current->text());
        // Ends the nested event loop of exec, so the Show that is waiting there returns to its
        // caller.
        Current->done(QMessageBox::Ok);
    }
}

void TMessageBoxSink::Log(const QString& caption, const QString& text) const {
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A plain message's caption is the program's name, which leads the line already.
    const QString name = QGuiApplication::applicationName();
    // With name N, caption C gives "N: C: text" and an empty caption gives "N: text".
    const QString head = caption.isEmpty() || caption == name ? name : name + QLatin1String(": ") + caption;
    LogLine(head + QLatin1String(": ") + line);
}

} // namespace cv
