#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "platform/net/TransferFailure.h"

#include <chrono>

class QNetworkAccessManager;

namespace kl {

// One Internet transfer object, shaped as the transfer control the windows
// talk to the region's services with: Execute starts a request and returns at
// once; StateChanged reports its progress and its end (Error or
// ResponseCompleted); the reply is then read with GetChunk. Each window owns
// its own object, which runs one request at a time.
//
// The reply is kept as bytes (one service answers with a PDF): callers turn
// it into text at their boundary.
class HttpTransfer : public QObject {
    Q_OBJECT
public:
    // The state numbers StateChanged reports.
    enum State {
        Connecting = 3,
        RequestSent = 6,
        ReceivingResponse = 7,
        Error = 11,
        ResponseCompleted = 12,
    };
    static constexpr int ChunkSize = 1024;
    static constexpr std::chrono::milliseconds DefaultRequestTimeout{60000};

    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    // Starts a request: operation "GET", "POST" (or another verb), the body
    // bytes sent as they are, and the header text as lines "Name: value"
    // ended by CR LF. Throws AppError 35764 while a request is still running.
    // Every request ends with Error or ResponseCompleted, the time limit
    // included.
    void Execute(const QString& url, const QString& operation, const QByteArray& body = {},
                 const QString& headers = {});

    // True from Execute until the handlers of the final state have returned.
    bool StillExecuting() const { return executing_; }

    // The next `size` bytes of the reply; empty once it is all read.
    QByteArray GetChunk(int size = ChunkSize);

    // After Error: the transfer's failure code (12007, 12029, ...) and its text.
    // After ResponseCompleted: 0 and an empty text.
    int ResponseCode() const { return failure_.code; }
    QString ResponseInfo() const { return failure_.text; }

    // HTTP status of the last response (200, 404, 500, ...); 0 when none came.
    int httpStatus() const { return httpStatus_; }

    // Time limit of a request from Execute to its end; zero or less means none.
    void setRequestTimeout(std::chrono::milliseconds limit) { timeoutLimit_ = limit; }
    std::chrono::milliseconds requestTimeout() const { return timeoutLimit_; }

    // Yields to the event loop until the request in progress has ended.
    // ProgramEnded (the request dropped) when a handler ends the program
    // meanwhile.
    void waitWhileExecuting();

    // Fetches a page with GET, yielding until it arrives, and returns its
    // bytes read in chunks as a reply is. Reports no states; a failed transfer
    // throws AppError with the failure's code and text.
    QByteArray OpenURL(const QString& url);

signals:
    void StateChanged(int state);

private:
    void start(const QString& url, const QString& operation, const QByteArray& body, const QString& headers,
               bool reportStates);
    void announce(int state);
    void announceOnce(int state);
    void onFinished();
    void onTimeout();
    void finish(int finalState);
    void dropReply();

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QTimer timeout_;
    std::chrono::milliseconds timeoutLimit_ = DefaultRequestTimeout;

    bool executing_ = false;
    bool reportStates_ = true;
    bool timedOut_ = false;
    int lastAnnounced_ = 0;
    quint64 serial_ = 0;

    QByteArray response_;
    qsizetype readPos_ = 0;
    TransferFailure failure_;
    int httpStatus_ = 0;
};

}  // namespace kl
