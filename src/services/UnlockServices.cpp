#include "services/UnlockServices.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ReplyFields.h"
#include "core/TextProcedures.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

#include <functional>

namespace unlock_services {

// One call of an unlock service: `leggi` takes the accepted reply and gives
// the call's result.
bool chiama(FinestraServizi& finestra, const ServizioCentrale& servizio, const QList<CampoQuery>& query,
            const std::function<bool(const QString&)>& leggi) {
    bool esito = false;
    const auto concludi = [&finestra] {
        PuntatoreNormale();
        finestra.mostraAttesa(false);
    };
    kl::DebugRetry retry(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError([&concludi](const kl::AppError& e) {
        concludi();
        kl::MsgBox(QStringLiteral("Errore in 'LeggiRecordCentrale': ") + e.description() + QStringLiteral(" - ") +
                       QString::number(e.number()),
                   kl::vbCritical, QStringLiteral("Viduv KORAL55"));
    });
    retry.run([&] {
        esito = false;
        finestra.mostraAttesa(true);
        PuntatoreAttesa();
        StatoTrasferimento stato = finestra.statoTrasferimento();
        stato.risposta.clear();
        const Destinazione destinazione = RisolviDestinazione(servizio, finestra);
        OpzioniRichiesta opzioni;
        opzioni.valoriCodificati = CodificaValori::Delimitatori;
        if (!destinazione.pronta || !InviaRichiesta(finestra, destinazione, query, opzioni)) {
            concludi();
            return;
        }
        const QString risposta = stato.risposta;
        if (RispostaAccettata(risposta, stato.esito, kRifiutaPagineServer) &&
            !risposta.contains(QLatin1String("ERRORE nel collegamento."))) {
            esito = leggi(risposta);
        } else {
            PuntatoreNormale();
            RapportoFallimento(stato.codice, risposta);
        }
        concludi();
    });
    return esito;
}

QList<CampoQuery> chiavePratica() {
    return {{QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)},
            {QStringLiteral("pratica"), g_NumPratica}};
}

}  // namespace unlock_services

bool LeggiRecordCentrale(FinestraServizi& finestra, RecordSbloccoCentrale& record,
                         const OpzioniServiziSblocco& opzioni) {
    return unlock_services::chiama(finestra,
                                   {QStringLiteral("SBLOCCOR1LEGGI"), TipoServizio::Ponte,
                                    opzioni.sceltaDatabase ? InterruttoreTest::SceltaDatabase
                                                           : InterruttoreTest::Nessuno,
                                    true},
                                   unlock_services::chiavePratica(), [&record](const QString& risposta) {
                                       ScomponiRecord(risposta);
                                       record = {g_CampiRecord[1], g_CampiRecord[2], g_CampiRecord[3],
                                                 g_CampiRecord[4], g_CampiRecord[5], g_CampiRecord[6]};
                                       return true;
                                   });
}

bool ScriviRecordCentrale(FinestraServizi& finestra, const QString& operazione, const QString& data,
                          const QString& tipo, const QString& stato, const QString& motivo,
                          const OpzioniServiziSblocco& opzioni) {
    QList<CampoQuery> query = unlock_services::chiavePratica();
    query << CampoQuery{QStringLiteral("data"), data.isEmpty() ? QString() : FormattaDataPerServer(data)}
          << CampoQuery{QStringLiteral("operazione"), operazione} << CampoQuery{QStringLiteral("tipo"), tipo}
          << CampoQuery{QStringLiteral("stato"), stato};
    if (opzioni.conMotivo) query << CampoQuery{QStringLiteral("motivo"), motivo};
    return unlock_services::chiama(finestra,
                                   {QStringLiteral("SBLOCCOR1SCRIVI"), TipoServizio::Ponte,
                                    opzioni.sceltaDatabase ? InterruttoreTest::SceltaDatabaseStessaChiave
                                                           : InterruttoreTest::Nessuno,
                                    true},
                                   query, [](const QString& risposta) {
                                       return risposta.contains(QLatin1String("Scrittura effettuata"));
                                   });
}

CampoLetto<QString> StatoSbloccoLetto(const QString& testo) {
    CampoLetto<QString> stato = ChiaveDiRisposta(testo, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                         QStringLiteral("4"), QStringLiteral("5")});
    if (!stato && !testo.isEmpty()) stato.motivo = QStringLiteral("non è uno stato della richiesta");
    return stato;
}

QString RigaCampoSblocco(const QString& campo, const QString& testo, const QString& motivo) {
    return RigaCampoRifiutato(QStringLiteral("SBLOCCOR1LEGGI"), campo, testo, motivo);
}
