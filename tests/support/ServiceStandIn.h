#pragma once

#include "support/ServiceStandInReply.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace kl::test {

// One request as the stand-in received it.
struct ReceivedRequest {
    QByteArray method;
    QByteArray path;  // the path posted to (the bridge's path for a bridge request)
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    bool viaBridge = false;
    QByteArray targetUrl;    // bridge request: the URL named in the body, before "?"
    QByteArray servicePath;  // the service that answered: the target URL's path for a bridge request
    QByteArray query;        // the query: after the first "?" of a bridge body, else the whole body

    // The value of a header, its name compared ignoring case; empty when absent.
    QByteArray header(const QByteArray& name) const;

    // The query's pairs as a service reads them: split at every "&", each
    // at its first "=", the value's "%XX" sequences decoded (Windows-1252).
    // A "+" stays a "+": the services that decode take it as it comes.
    QList<QPair<QByteArray, QString>> fields() const;
    // The keys of fields(), in order.
    QList<QByteArray> keys() const;
    // The decoded value of the first pair with that key; empty when absent.
    QString value(const QByteArray& key) const;
};

// The region's services played on 127.0.0.1, on a free port, by a server
// running on a thread of its own. Direct services answer at their path; the
// bridge (at bridgePath()) takes a body "URL?query" and answers with the
// reply of the service at the URL's path. Each test scripts the replies it
// needs; a path without a script answers with a 404 HTML page. Every request
// is recorded.
class ServiceStandIn {
public:
    ServiceStandIn();
    ~ServiceStandIn();
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    static QString bridgePath();

    int port() const;
    // "http://127.0.0.1:<port>", the start of every URL that fixtures write
    // into the settings.
    QString baseUrl() const;
    // baseUrl() followed by a path starting with "/".
    QString url(const QString& path) const;
    QString bridgeUrl() const;

    // Adds a reply for the service at `path`. Replies are given in the order
    // they were added; the last one keeps answering.
    void script(const QString& path, const ScriptedReply& reply);
    // Forgets the replies still scripted for `path`, then scripts this one.
    void rescript(const QString& path, const ScriptedReply& reply);

    // What a service answers to a request, given every request received
    // before it (oldest first): a service whose reply follows from what it
    // was sent.
    using Responder =
        std::function<ScriptedReply(const ReceivedRequest& request, const QList<ReceivedRequest>& before)>;
    // Answers the service at `path` with the responder, in place of any
    // script; it runs on the stand-in's thread, one request at a time.
    void respond(const QString& path, Responder responder);

    // Every reply waits this long more before it is sent (its own delay
    // added), as the replies of a distant server do.
    void setLatency(std::chrono::milliseconds latency);

    QList<ReceivedRequest> requests() const;
    void clearRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace kl::test
