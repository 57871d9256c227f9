#include "services/SystemDate.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/RecordLines.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceGlobals.h"
#include "services/ServiceProtocol.h"

namespace system_date {

const QString kTitolo = QStringLiteral("Richiesta non effettuabile");

void erroreData() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di scarico della data di sistema."),
                               QStringLiteral("E' possibile uscire e ritentare l'operazione."),
                               QStringLiteral("Se il problema persiste contattare l'assistenza riportando questo "
                                              "messaggio.")}),
               kl::vbCritical, kTitolo);
}

}  // namespace system_date

std::optional<QString> AnnoDaRispostaDataSistema(QString risposta) {
    risposta.remove(QStringLiteral("\r\n"));
    if (!risposta.contains(u'#')) return std::nullopt;
    try {
        ScomponiRecord(risposta);
    } catch (const kl::AppError& e) {
        // More than 51 fields, or a last field left open: not the record
        // line the service sends.
        if (e.number() == kl::err::SubscriptOutOfRange || e.number() == kl::err::InvalidProcedureCall)
            return std::nullopt;
        throw;
    }
    return g_CampiRecord[2].right(4);
}

QString ScaricaDataSistema(FinestraServizi& finestra, const QString& annoGestione, const QString& pratica) {
    StatoTrasferimento stato = finestra.statoTrasferimento();
    stato.risposta.clear();
    // The service path of messages stays the one of the previous call.
    const QString servizioPrecedente = g_ServizioCorrente;
    const Destinazione destinazione =
        RisolviDestinazione({QStringLiteral("DATASISTEMA"), TipoServizio::Ponte, InterruttoreTest::SceltaDatabase},
                            finestra);
    g_ServizioCorrente = servizioPrecedente;
    if (destinazione.lettera == QLatin1String("P"))
        kl::MsgBox(QStringLiteral(
                       "E' necessario procedere ad una verifica sugli archivi centrali. Procedere solo con la "
                       "connessione ad internet attiva"),
                   kl::vbInformation, QStringLiteral("Data di sistema"));

    finestra.mostraAttesa(true);
    const bool inviata = InviaRichiesta(finestra, destinazione,
                                        {{QStringLiteral("gruppo"), g_GrupOpe},
                                         {QStringLiteral("codice"), QString::number(g_Operatore)},
                                         {QStringLiteral("annoGestione"), annoGestione},
                                         {QStringLiteral("v_pratica1"), pratica}});
    QString anno;
    if (!inviata) {
        // Already reported: nothing was posted.
    } else if (RispostaAccettata(stato.risposta, stato.esito, {false, true})) {
        const std::optional<QString> letto = AnnoDaRispostaDataSistema(stato.risposta);
        if (letto)
            anno = *letto;
        else
            system_date::erroreData();
    } else {
        kl::MsgBox(righeMessaggio({QStringLiteral("Si è verificato un errore in fase di scarico dei dati."),
                                   QStringLiteral("E' possibile ritentare l'operazione."),
                                   QStringLiteral("Se il problema persiste contattare l'assistenza riportando "
                                                  "questo messaggio.")}),
                   kl::vbCritical, system_date::kTitolo);
    }
    finestra.mostraAttesa(false);
    return anno;
}
