#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <future>

namespace kl::test {

// One file of a reply container: its name line and its record lines ("#...").
struct ContainerFile {
    QByteArray name;
    QList<QByteArray> records;
};

// A reply container as the services send files back: per file, the name line,
// the record lines and a blank closing line, every line ended by CR LF.
QByteArray replyContainer(const QList<ContainerFile>& files);

// What the stand-in answers to one request.
struct ScriptedReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
    // Waited before answering (the stand-in gives up waiting when it stops).
    std::chrono::milliseconds delay{0};
    // The headers announce the whole body, half of it is sent, then the
    // connection closes.
    bool dropConnection = false;
    // When valid, the reply is sent only once this is made ready (after any
    // delay): a test that acts while the program waits for the reply holds
    // it until it has acted, however fast the machine runs (the stand-in
    // gives up waiting when it stops).
    std::shared_future<void> release{};

    // A plain text answer ("OK", fields separated by "#", a reply container...).
    static ScriptedReply text(const QByteArray& body);
    // Fields each closed by "#" ("2.9.0#2.10.0#"), as the version service
    // answers.
    static ScriptedReply fields(const QList<QByteArray>& values);
    // One record line: every field between "#", separated by ","
    // ("#a#,#b#,#c#").
    static ScriptedReply record(const QList<QByteArray>& values);
    // A reply container holding the files (replyContainer).
    static ScriptedReply container(const QList<ContainerFile>& files);
    // A service's refusal: "ERRORE: " and the reason.
    static ScriptedReply refusal(const QByteArray& reason);
    // A server failure: an HTML page with the given status.
    static ScriptedReply serverErrorPage(int status = 500);
    // A PDF document, bytes as given.
    static ScriptedReply pdf(const QByteArray& bytes);
    // A connection that breaks half-way through the given body.
    static ScriptedReply dropped(const QByteArray& body);

    ScriptedReply& after(std::chrono::milliseconds wait) {
        delay = wait;
        return *this;
    }
    ScriptedReply& heldUntil(std::shared_future<void> released) {
        release = std::move(released);
        return *this;
    }
    ScriptedReply& withStatus(int code) {
        status = code;
        return *this;
    }
};

}  // namespace kl::test
