#include "app/MessageBoxSink.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace cv {

TMessageBoxSink::TMessageBoxSink(QWidget* parent, std::function<QString()> title)
    : Parent(parent), Title(std::move(title)) {}

void TMessageBoxSink::ShowMessage(const QString& text) {
    // A plain message carries the program's name as its caption, like any other box of ours.
    QMessageBox box(QMessageBox::NoIcon, Title ? Title() : QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, Parent.data());
    box.exec();
}

void TMessageBoxSink::ShowErrorBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, Parent.data());
    box.exec();
}

} // namespace cv
