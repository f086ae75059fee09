#pragma once
// One running copy of a program per user, so that two copies never show two tray icons nor write
// over each other's settings. A later start finds the running copy, may ask it to show its
// window, and ends. On Linux the first copy listens on a local socket whose name holds the
// program's and the user's (SingleInstance.cpp); on Windows it holds a named mutex and waits on a
// named event (SingleInstanceWin.cpp, over win32/FirstCopy.h).

#include <QObject>
#include <QString>

#include <memory>

namespace cv::platform {

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // program: a name of the program's own ("Chronovital").
    explicit TSingleInstance(const QString& program, QObject* parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is now the running copy. False when another copy runs: where show,
    // it has been asked to show its window; this process should end.
    bool Claim(bool show);

signals:
    // A later start asked the running copy to show its window.
    void ShowRequested();

private:
    struct TChannel;
    QString Program;
    std::unique_ptr<TChannel> Channel;
};

} // namespace cv::platform
