#pragma once
// Tells the program, through a Qt signal on the GUI thread, that the system asks it to end
// (on Unix: SIGTERM, SIGINT or SIGHUP), so that it can save what the user set and close in order
// instead of being killed mid-way. A second request while the program is still closing ends it at
// once, as the system would: the user asking twice must never find a program that will not end.

#include <QObject>

#include <memory>

namespace cv::platform {

class TTerminationSignal : public QObject {
    Q_OBJECT
public:
    // Only one object may listen at a time: a second one while the first lives listens to nothing.
    explicit TTerminationSignal(QObject* parent = nullptr);
    ~TTerminationSignal() override;

    // False when the platform gives no such notice or another object already listens.
    bool IsListening() const;

signals:
    // signalNumber is the platform's number of the request (SIGTERM, ...), 0 where it has none.
    void TerminationRequested(int signalNumber);

private:
    struct TState;
    std::unique_ptr<TState> State;
};

} // namespace cv::platform
