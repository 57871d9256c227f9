#include "support/ServiceStandInReply.h"

namespace kl::test {

QByteArray replyContainer(const QList<ContainerFile>& files) {
    QByteArray out;
    for (const ContainerFile& file : files) {
        out += file.name + "\r\n";
        for (const QByteArray& record : file.records) out += record + "\r\n";
        out += "\r\n";
    }
    return out;
}

ScriptedReply ScriptedReply::text(const QByteArray& body) {
    ScriptedReply reply;
    reply.body = body;
    return reply;
}

ScriptedReply ScriptedReply::fields(const QList<QByteArray>& values) {
    QByteArray body;
    for (const QByteArray& v : values) body += v + "#";
    return text(body);
}

ScriptedReply ScriptedReply::record(const QList<QByteArray>& values) {
    QList<QByteArray> quoted;
    for (const QByteArray& v : values) quoted << "#" + v + "#";
    return text(quoted.join(','));
}

ScriptedReply ScriptedReply::container(const QList<ContainerFile>& files) { return text(replyContainer(files)); }

ScriptedReply ScriptedReply::refusal(const QByteArray& reason) { return text("ERRORE: " + reason); }

ScriptedReply ScriptedReply::serverErrorPage(int status) {
    ScriptedReply reply;
    reply.status = status;
    reply.contentType = "text/html";
    reply.body = "<HTML><HEAD><TITLE>Errore del server</TITLE></HEAD><BODY><H1>" + QByteArray::number(status) +
                 "</H1><P>Errore nell'esecuzione del servizio.</P></BODY></HTML>";
    return reply;
}

ScriptedReply ScriptedReply::pdf(const QByteArray& bytes) {
    ScriptedReply reply;
    reply.body = bytes;
    reply.contentType = "application/pdf";
    return reply;
}

ScriptedReply ScriptedReply::dropped(const QByteArray& body) {
    ScriptedReply reply = text(body.isEmpty() ? QByteArray(64, 'x') : body);
    reply.dropConnection = true;
    return reply;
}

}  // namespace kl::test
