#include "TransmittedFiles.h"

#include "support/ServiceStandIn.h"

namespace sample_services {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

QList<QByteArray> righeDi(const QList<ContainerFile>& file, const QByteArray& nome) {
    for (const ContainerFile& f : file)
        if (f.name == nome) return f.records;
    return {};
}

QByteArray recordControllo(const QList<ContainerFile>& file, std::span<const char16_t* const> nomi) {
    QList<QByteArray> conteggi;
    for (const char16_t* nome : nomi) {
        const QByteArray chiamato = QString::fromUtf16(nome).toLatin1();
        conteggi << chiamato << QByteArray::number(righeDi(file, chiamato + ".txt").size());
    }
    return ScriptedReply::record(conteggi).body;
}

ScriptedReply rispostaControlloScarico(const DatiTrasmessi& dati, const kl::test::ReceivedRequest& richiesta) {
    if (richiesta.value("operazione") == QLatin1String("controllo"))
        return ScriptedReply::text("1#" +
                                   kl::test::replyContainer({ContainerFile{"PROVVI_CONTROLLO.txt", {dati.controllo}}}));
    return ScriptedReply::text("1#" + kl::test::replyContainer(dati.file));
}

}  // namespace sample_services
