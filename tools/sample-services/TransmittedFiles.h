#pragma once

#include "SampleRecordLines.h"

#include "support/ServiceStandInReply.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <span>

namespace kl {
class Database;
}
namespace kl::test {
struct ReceivedRequest;
}

namespace sample_services {

// What the central archive keeps of one of the sample's sends, read once:
// the record of its control file and its record files.
struct DatiTrasmessi {
    QByteArray controllo;                 // the count of each file the control names
    QList<kl::test::ContainerFile> file;  // the record files
};

// The records of the file `nome` of `file`; none when it has no such file.
QList<QByteArray> righeDi(const QList<kl::test::ContainerFile>& file, const QByteArray& nome);

// The control record of `file`: each name of `nomi`, then the count of the
// records of its file (the name and ".txt").
QByteArray recordControllo(const QList<kl::test::ContainerFile>& file, std::span<const char16_t* const> nomi);

// The reply to a request of the send's download service: its operation
// "controllo" gets the control file PROVVI_CONTROLLO.txt, "scarico" the
// record files.
kl::test::ScriptedReply rispostaControlloScarico(const DatiTrasmessi& dati, const kl::test::ReceivedRequest& richiesta);

// The receipts that carry quote shares of the dossier's activities
// (ricevuteDellaPratica), those shares and their seat shares as the
// receipts database holds them, in the files named, by the layouts given.
// A receipt travels under its own number, which the load keeps as the
// transmitted one.
template <std::size_t G, std::size_t Q, std::size_t C>
QList<kl::test::ContainerFile> fileRicevute(kl::Database& ricevute, const std::array<QByteArray, 3>& nomi,
                                            const std::array<const char16_t*, G>& giustificativi,
                                            const std::array<const char16_t*, Q>& quote,
                                            const std::array<const char16_t*, C>& cif) {
    return {{nomi[0],
             lineeTracciato(ricevute, giustificativi,
                            QStringLiteral("ElencoGiustif WHERE") + ricevuteDellaPratica() +
                                QStringLiteral(" ORDER BY ProgrGiustificativo"),
                            {{QStringLiteral("ProgrGiustificativo_UT"), QStringLiteral("ProgrGiustificativo")}})},
            {nomi[1], lineeTracciato(ricevute, quote,
                                     QStringLiteral("GiustifCorsi WHERE IDAttivita IN ") + kCorsiPratica +
                                         QStringLiteral(" ORDER BY ProgrGiustificativo, IDAttivita, CodVoceSpesa, "
                                                        "CodSottoVoceSpesa"))},
            {nomi[2], lineeTracciato(ricevute, cif,
                                     QStringLiteral("GiustifSede WHERE") + ricevuteDellaPratica() +
                                         QStringLiteral(" ORDER BY ProgrGiustificativo, CodVoceSpesa, "
                                                        "CodSottoVoceSpesa"))}};
}

}  // namespace sample_services
