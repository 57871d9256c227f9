#include "platform/net/HttpTransfer.h"

#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>

namespace kl {

namespace {

// Header text as lines "Name: value", each ended by CR LF (a lone LF is taken
// too). The value keeps its bytes after the blanks that follow the colon.
void setHeaders(QNetworkRequest& request, const QString& headers) {
    static const QRegularExpression lineEnd("\r?\n");
    for (const QString& line : headers.split(lineEnd, Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLatin1();
        QString value = line.mid(colon + 1);
        while (value.startsWith(' ') || value.startsWith('\t')) value.remove(0, 1);
        if (!name.isEmpty()) request.setRawHeader(name, value.toLatin1());
    }
}

}  // namespace

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
    timeout_.setSingleShot(true);
    connect(&timeout_, &QTimer::timeout, this, &HttpTransfer::onTimeout);
}

HttpTransfer::~HttpTransfer() { dropReply(); }

void HttpTransfer::Execute(const QString& url, const QString& operation, const QByteArray& body,
                           const QString& headers) {
    start(url, operation, body, headers, true);
}

void HttpTransfer::start(const QString& url, const QString& operation, const QByteArray& body, const QString& headers,
                         bool reportStates) {
    if (executing_)
        throw AppError(transfer::StillExecuting, QString::fromUtf8(transfer::StillExecutingText), "Execute");

    response_.clear();
    readPos_ = 0;
    failure_ = {};
    httpStatus_ = 0;
    timedOut_ = false;
    lastAnnounced_ = 0;
    reportStates_ = reportStates;
    executing_ = true;
    const quint64 serial = ++serial_;

    QNetworkRequest request{QUrl(url)};
    setHeaders(request, headers);
    const QByteArray verb = operation.trimmed().toUpper().toLatin1();
    reply_ = verb == "GET" ? network_->get(request) : network_->sendCustomRequest(request, verb, body);

    connect(reply_, &QNetworkReply::finished, this, &HttpTransfer::onFinished);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] { announceOnce(ReceivingResponse); });
    connect(reply_, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (total > 0 && sent == total) announceOnce(RequestSent);
    });
    if (timeoutLimit_.count() > 0) timeout_.start(timeoutLimit_);

    // States come from the event loop, as the caller's wait yields, never
    // from inside Execute itself.
    QMetaObject::invokeMethod(
        this,
        [this, serial] {
            if (executing_ && serial == serial_ && lastAnnounced_ == 0) announceOnce(Connecting);
        },
        Qt::QueuedConnection);
}

void HttpTransfer::announce(int state) {
    lastAnnounced_ = state;
    if (reportStates_) emit StateChanged(state);
}

void HttpTransfer::announceOnce(int state) {
    if (executing_ && state > lastAnnounced_ && state < Error) announce(state);
}

void HttpTransfer::onTimeout() {
    if (!reply_) return;
    timedOut_ = true;
    reply_->abort();  // ends the reply: onFinished runs from here
}

void HttpTransfer::onFinished() {
    timeout_.stop();
    QNetworkReply* reply = reply_;
    if (!reply) return;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    httpStatus_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();
    // A server that answers with an error status still answers: its page is
    // the reply (the callers look for HTML error pages in it).
    if (!timedOut_ && (error == QNetworkReply::NoError || (httpStatus_ > 0 && isHttpStatusError(error)))) {
        response_ = reply->readAll();
        finish(ResponseCompleted);
        return;
    }
    failure_ = transferFailureFor({error, timedOut_, false});
    finish(Error);
}

void HttpTransfer::finish(int finalState) {
    // The handlers of the final state run while the transfer still counts as
    // executing: they gather the reply before the caller's wait ends.
    announce(finalState);
    executing_ = false;
}

QByteArray HttpTransfer::GetChunk(int size) {
    if (size <= 0 || readPos_ >= response_.size()) return {};
    const QByteArray chunk = response_.mid(readPos_, size);
    readPos_ += chunk.size();
    return chunk;
}

void HttpTransfer::waitWhileExecuting() {
    // The time limit's timer guarantees an event, so waiting for more events
    // cannot block for good while a limit is set.
    // A handler that ended the program meanwhile ends the wait: the reply is
    // dropped and the caller stops.
    while (executing_) {
        kl::yieldToMessageLoop(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (programEnded()) {
            dropReply();
            throw ProgramEnded();
        }
    }
}

QByteArray HttpTransfer::OpenURL(const QString& url) {
    start(url, "GET", {}, {}, false);
    waitWhileExecuting();
    if (failure_.code != 0) throw AppError(failure_.code, failure_.text, "OpenURL");
    QByteArray page;
    for (QByteArray chunk = GetChunk(); !chunk.isEmpty(); chunk = GetChunk()) page += chunk;
    return page;
}

void HttpTransfer::dropReply() {
    timeout_.stop();
    if (!reply_) return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    executing_ = false;
}

}  // namespace kl

#include "moc_HttpTransfer.cpp"
