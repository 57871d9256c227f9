#include "rendiconto/auditor/AuditorServiceCalls.h"

#include "rendiconto/auditor/AuditorRequestWindow.h"

#include "core/Globals.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace {

ServizioCentrale descrizione(ServizioRevisore servizio) {
    ServizioCentrale s;
    s.test = InterruttoreTest::SceltaDatabase;
    switch (servizio) {
    case ServizioRevisore::StatoCentrale:
        s.chiave = QStringLiteral("ESTRAIDATAREVISORE");
        s.chiaveTest = QStringLiteral("DATASISTEMA");
        break;
    case ServizioRevisore::DataSistema:
        s.chiave = QStringLiteral("DATASISTEMA");
        s.tipo = TipoServizio::Ponte;
        break;
    case ServizioRevisore::Richiesta:
        s.chiave = QStringLiteral("RICHIESTAREVISORE");
        s.chiaveTest = QStringLiteral("RICHIESTAREVISORE");
        s.identita = true;
        break;
    }
    return s;
}

}  // namespace

QList<CampoQuery> QueryStatoCentrale() {
    return {{QStringLiteral("gruppo"), g_GrupOpe},
            {QStringLiteral("codice"), QString::number(g_Operatore)},
            {QStringLiteral("annoGestione"), g_AnnGest},
            {QStringLiteral("v_pratica1"), g_NumPratica}};
}

bool ChiamaServizioRevisore(FinestraRichiestaRevisore& finestra, ServizioRevisore servizio,
                            const QList<CampoQuery>& query) {
    const Destinazione destinazione = RisolviDestinazione(descrizione(servizio), finestra);
    if (!destinazione.pronta) {
        PuntatoreNormale();
        return false;
    }
    if (servizio == ServizioRevisore::Richiesta && destinazione.lettera == QLatin1String("P") &&
        g_ModoEsecuzione == QLatin1String("DEBUG"))
        kl::MsgBox(QStringLiteral("ATTENZIONE!!!!!!!!! stai per trasmettere la data di richiesta, dovrai cancallare "
                                  "DATA e SEDE_AMM su DB_CONVENZIONE !!.\r\nper la pratica ") +
                       g_NumPratica,
                   kl::vbCritical, QStringLiteral("Messaggio di DEBUG"));
    OpzioniRichiesta opzioni;
    opzioni.interrogativoInTesta = true;
    return InviaRichiesta(finestra, destinazione, query, opzioni);
}

bool RispostaRevisoreAccettata(FinestraRichiestaRevisore& finestra) {
    const StatoTrasferimento stato = finestra.statoTrasferimento();
    return RispostaAccettata(stato.risposta, stato.esito, kRifiutaPagineServer);
}

QString RispostaSenzaACapo(FinestraRichiestaRevisore& finestra) {
    return QString(finestra.statoTrasferimento().risposta).remove(u'\r').remove(u'\n');
}

std::optional<QString> RecordCentraleRevisore(FinestraRichiestaRevisore& finestra, ServizioRevisore servizio,
                                              const QString& titolo) {
    const QString fase = QStringLiteral("scarico dei dati");
    if (!ChiamaServizioRevisore(finestra, servizio, QueryStatoCentrale())) return std::nullopt;
    if (!RispostaRevisoreAccettata(finestra)) {
        MessaggioErroreRevisore(fase, false, titolo);
        return std::nullopt;
    }
    const QString risposta = RispostaSenzaACapo(finestra);
    if (!risposta.contains(u'#')) {
        MessaggioErroreRevisore(fase, true, titolo);
        return std::nullopt;
    }
    return risposta;
}

void MessaggioErroreRevisore(const QString& fase, bool uscire, const QString& titolo) {
    kl::MsgBox(QStringLiteral("Si è verificato un errore in fase di ") + fase + QStringLiteral(".\r\n") +
                   (uscire ? QStringLiteral("E' possibile uscire e ritentare l'operazione.")
                           : QStringLiteral("E' possibile ritentare l'operazione.")) +
                   QStringLiteral("\r\nSe il problema persiste contattare l'assistenza riportando questo messaggio."),
               kl::vbCritical, titolo);
}

void GestisciStatoTrasferimentoRevisore(FinestraRichiestaRevisore& finestra, int stato) {
    OpzioniStato opzioni;
    opzioni.etichettaStato = [&finestra](const QString& testo) { finestra.impostaStato(testo); };
    GestisciStatoTrasferimento(stato, finestra.trasferimento(), finestra.statoTrasferimento(), opzioni);
}
