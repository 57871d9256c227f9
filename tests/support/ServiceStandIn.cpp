#include "support/ServiceStandIn.h"

#include "support/ServiceStandInHttplib.h"

#include "platform/base/Windows1252.h"

#include <QMap>
#include <QUrl>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace kl::test {

QByteArray ReceivedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

QList<QPair<QByteArray, QString>> ReceivedRequest::fields() const {
    QList<QPair<QByteArray, QString>> pairs;
    if (query.isEmpty()) return pairs;
    for (const QByteArray& pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        pairs.append({key, kl::windows1252::decode(QByteArray::fromPercentEncoding(value))});
    }
    return pairs;
}

QList<QByteArray> ReceivedRequest::keys() const {
    QList<QByteArray> names;
    for (const auto& [key, value] : fields()) names.append(key);
    return names;
}

QString ReceivedRequest::value(const QByteArray& key) const {
    for (const auto& [name, value] : fields())
        if (name == key) return value;
    return {};
}

struct ServiceStandIn::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    QMap<QByteArray, QList<ScriptedReply>> scripts;
    QMap<QByteArray, Responder> responders;
    QList<ReceivedRequest> received;
    std::chrono::milliseconds latency{0};

    void handle(const httplib::Request& req, httplib::Response& res);
    ReceivedRequest record(const httplib::Request& req);
    ScriptedReply nextReply(const QByteArray& path);
    bool waitOrStop(std::chrono::milliseconds delay);
    bool waitForRelease(const std::shared_future<void>& release);
    static void answer(const ScriptedReply& reply, httplib::Response& res);
};

namespace {

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

ReceivedRequest ServiceStandIn::Impl::record(const httplib::Request& req) {
    ReceivedRequest r;
    r.method = bytes(req.method);
    r.path = bytes(req.path);
    for (const auto& [name, value] : req.headers) r.headers.append({bytes(name), bytes(value)});
    r.body = bytes(req.body);
    r.viaBridge = r.path == bridgePath().toLatin1();
    if (r.viaBridge) {
        const qsizetype mark = r.body.indexOf('?');
        r.targetUrl = mark < 0 ? r.body : r.body.left(mark);
        r.query = mark < 0 ? QByteArray() : r.body.mid(mark + 1);
        r.servicePath = QUrl(QString::fromLatin1(r.targetUrl)).path().toLatin1();
    } else {
        r.servicePath = r.path;
        r.query = r.body;
    }
    return r;
}

ScriptedReply ServiceStandIn::Impl::nextReply(const QByteArray& path) {
    auto found = scripts.find(path);
    if (found == scripts.end() || found->isEmpty()) return ScriptedReply::serverErrorPage(404);
    return found->size() > 1 ? found->takeFirst() : found->first();
}

bool ServiceStandIn::Impl::waitOrStop(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex);
    return !stopping.wait_for(lock, delay, [this] { return stopped; });
}

bool ServiceStandIn::Impl::waitForRelease(const std::shared_future<void>& release) {
    using namespace std::chrono_literals;
    std::unique_lock lock(mutex);
    while (!stopped) {
        if (release.wait_for(0s) == std::future_status::ready) return true;
        // The release cannot wake the stop's condition: it is looked at
        // again after a short while.
        stopping.wait_for(lock, 5ms);
    }
    return false;
}

void ServiceStandIn::Impl::answer(const ScriptedReply& reply, httplib::Response& res) {
    res.status = reply.status;
    const std::string body(reply.body.constData(), static_cast<size_t>(reply.body.size()));
    const std::string type = reply.contentType.toStdString();
    if (!reply.dropConnection) {
        res.set_content(body, type);
        return;
    }
    // The length announced is the whole body; after half of it the provider
    // fails, which makes the server close the connection.
    res.set_content_provider(body.size(), type, [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

void ServiceStandIn::Impl::handle(const httplib::Request& req, httplib::Response& res) {
    ScriptedReply reply;
    std::chrono::milliseconds wait{0};
    {
        std::lock_guard lock(mutex);
        ReceivedRequest r = record(req);
        const auto responder = responders.constFind(r.servicePath);
        reply = responder != responders.cend() ? (*responder)(r, received) : nextReply(r.servicePath);
        received.append(std::move(r));
        wait = reply.delay + latency;
    }
    if (wait.count() > 0 && !waitOrStop(wait)) return;
    if (reply.release.valid() && !waitForRelease(reply.release)) return;
    answer(reply, res);
}

ServiceStandIn::ServiceStandIn() : d(std::make_unique<Impl>()) {
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) { d->handle(req, res); };
    d->server.Get(".*", handler);
    d->server.Post(".*", handler);
    d->port = d->server.bind_to_any_port("127.0.0.1");
    if (d->port <= 0) throw std::runtime_error("service stand-in: no free port on 127.0.0.1");
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    // stop() only acts on a running server: wait until it runs.
    while (!d->server.is_running()) std::this_thread::yield();
}

ServiceStandIn::~ServiceStandIn() {
    {
        std::lock_guard lock(d->mutex);
        d->stopped = true;
    }
    d->stopping.notify_all();
    d->server.stop();
    d->thread.join();
}

QString ServiceStandIn::bridgePath() { return "/servizi/ServizioPonte"; }

int ServiceStandIn::port() const { return d->port; }

QString ServiceStandIn::baseUrl() const { return QString("http://127.0.0.1:%1").arg(d->port); }

QString ServiceStandIn::url(const QString& path) const { return baseUrl() + path; }

QString ServiceStandIn::bridgeUrl() const { return url(bridgePath()); }

void ServiceStandIn::script(const QString& path, const ScriptedReply& reply) {
    std::lock_guard lock(d->mutex);
    d->scripts[path.toLatin1()].append(reply);
}

void ServiceStandIn::rescript(const QString& path, const ScriptedReply& reply) {
    std::lock_guard lock(d->mutex);
    d->scripts[path.toLatin1()] = {reply};
}

void ServiceStandIn::respond(const QString& path, Responder responder) {
    std::lock_guard lock(d->mutex);
    d->responders[path.toLatin1()] = std::move(responder);
}

void ServiceStandIn::setLatency(std::chrono::milliseconds latency) {
    std::lock_guard lock(d->mutex);
    d->latency = latency;
}

QList<ReceivedRequest> ServiceStandIn::requests() const {
    std::lock_guard lock(d->mutex);
    return d->received;
}

void ServiceStandIn::clearRequests() {
    std::lock_guard lock(d->mutex);
    d->received.clear();
}

}  // namespace kl::test
