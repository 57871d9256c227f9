#include "UnlockRequests.h"

#include "SampleRecordLines.h"

#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QDate>

namespace sample_services {

namespace {

namespace fixture = kl::test::fixture;
using kl::test::ReceivedRequest;
using kl::test::ScriptedReply;

// The latest request: its date, type, state, unlock date and motivation.
struct Richiesta {
    QByteArray data, tipo, stato, sblocco, motivo;
};

Richiesta ultimaDelCampione(const QString& folder) {
    Richiesta r;
    const auto db = kl::test::ProgramFolderBuilder(folder).openLocal();
    const auto rs = db->openRecordset(
        QStringLiteral("SELECT DataRichiestaSblocco, TipologiaSblocco, StatoSblocco, DataSbloccoPratica, Motivazione "
                       "FROM SbloccoPratica WHERE ConvChiaveUtente = '%1' ORDER BY DataRichiestaSblocco DESC")
            .arg(fixture::kNumPratica));
    if (rs->eof()) return r;
    r.data = campoScritto(rs->field(0));
    r.tipo = campoScritto(rs->field(1));
    r.stato = campoScritto(rs->field(2));
    r.sblocco = campoScritto(rs->field(3));
    r.motivo = campoScritto(rs->field(4));
    return r;
}

// The motivation as the service stores it: the form's "+" is a space, and
// an apostrophe doubled for its statement is one.
QByteArray motivazione(QString testo) {
    return testo.replace(u'+', u' ').replace(QLatin1String("''"), QLatin1String("'")).toLatin1();
}

QByteArray oggi() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1(); }

}  // namespace

kl::test::ServiceStandIn::Responder unlockRequestRead(const QString& folder, const QString& writePath) {
    return
        [campione = ultimaDelCampione(folder), writePath](const ReceivedRequest&, const QList<ReceivedRequest>& prima) {
            Richiesta r = campione;
            for (const ReceivedRequest& scrittura : prima) {
                if (QString::fromLatin1(scrittura.servicePath) != writePath) continue;
                const QString operazione = scrittura.value("operazione");
                if (operazione == QLatin1String("INSERT")) {
                    const QByteArray data = dataDaRichiesta(scrittura.value("data"));
                    r = {data.isEmpty() ? oggi() : data,
                         scrittura.value("tipo").toLatin1(),
                         scrittura.value("stato").toLatin1(),
                         {},
                         motivazione(scrittura.value("motivo"))};
                } else if (operazione == QLatin1String("UPDATE")) {
                    r.stato = scrittura.value("stato").toLatin1();
                    if (r.stato == "3") r.sblocco = oggi();
                }
            }
            return ScriptedReply::record(
                {fixture::kNumPratica.toLatin1(), r.data, r.tipo, r.stato, oggi(), r.sblocco, r.motivo});
        };
}

}  // namespace sample_services
