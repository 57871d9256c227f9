#include "rendiconto/unlock/UnlockRequestSend.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/unlock/UnlockAcquisition.h"
#include "rendiconto/unlock/UnlockMotivation.h"
#include "rendiconto/unlock/UnlockRecord.h"
#include "services/VersionCheck.h"

#include <QRegularExpression>

namespace unlock_request_send {

const QString kTitoloScarico = QStringLiteral("Sblocco pratica: Anomalia nel servizio di scarico dati.");

void letturaDiRitornoFallita() {
    kl::MsgBox(righeMessaggio({QStringLiteral("Lettura dei dati negli archivi centrali fallita."),
                               QStringLiteral("Non è possibile procedere con la registrazione sugli archivi locali."),
                               QStringLiteral("E' possibile ripetere l'operazione. Se il problema persisite "
                                              "contattare l'assisitenza tecnica.")}),
               kl::vbInformation);
}

// The central request copied into the local table, then the refresh;
// `testoErrore` is told when the copy fails.
void allinea(FinestraSblocco& finestra, const QString& testoErrore) {
    if (AggiornaSbloccoPratica(finestra.recordCentrale())) {
        finestra.aggiorna();
        return;
    }
    // A field of the record its row cannot take is named in the same box.
    const QString rifiuto = CampoSbloccoRifiutato(finestra.recordCentrale());
    kl::MsgBox(QStringLiteral("L'operazione di allineamento dei dati non è andata a buon fine. E' possibile "
                              "ritentare l'operazione. Se il ") +
               testoErrore + QStringLiteral(" persisite contattare l'assistenza tecnica riportando questo messaggio.") +
               (rifiuto.isEmpty() ? QString() : QStringLiteral("\r\n") + rifiuto + u'.'));
}

// Steps 5 and 9: a new request written, read back and recorded locally.
void nuovaRichiesta(FinestraSblocco& finestra, const QString& tipo, const QString& motivo,
                    const QString& testoScritturaFallita, const QString& testoAllineamento) {
    if (!ScriviRecordCentrale(finestra, QStringLiteral("INSERT"), QString(), tipo, QStringLiteral("1"), motivo)) {
        kl::MsgBox(QStringLiteral("Non è possibile procedere. E' possibile ritentare. Se il ") + testoScritturaFallita +
                       QStringLiteral(" persiste contattare l'assitenza tecnica riportando questo messaggio."),
                   kl::vbInformation, kTitoloScarico);
        return;
    }
    if (!LeggiRecordCentrale(finestra, finestra.recordCentrale())) {
        letturaDiRitornoFallita();
        return;
    }
    allinea(finestra, testoAllineamento);
}

// Steps 6 and 7: the open request the central archive already holds.
void richiestaAperta(const RecordSbloccoCentrale& c) {
    QStringList righe{QStringLiteral("Per la pratica ") + g_NumPratica,
                      QStringLiteral(" è già stata inviata una richiesta di sblocco"),
                      QStringLiteral("di tipo ") + c.Tipologia, QStringLiteral("con data ") + c.DataRichiesta};
    if (c.Stato == QLatin1String("1")) {
        righe << QStringLiteral(" (la richiesta deve essere ancora autorizzata).")
              << QStringLiteral("Verrà eseguito l'allineamento della base dati locale.");
    } else {
        righe << QStringLiteral(" (la richiesta è stata autorizzata).")
              << QStringLiteral("Verrà eseguito l'allineamento della base dati locale.")
              << QStringLiteral("In seguito sarà possibile eseguire lo scarico tramite l'apposito pulsante.");
    }
    kl::MsgBox(righeMessaggio(righe), kl::vbInformation, QStringLiteral("Allineamento dati centrali"));
}

}  // namespace unlock_request_send

bool RichiediSblocco(FinestraSblocco& finestra, const QString& tipo, const QString& motivazione) {
    if (tipo != QLatin1String("CO") && g_Autocertificato == QLatin1String("N")) {
        kl::MsgBox(righeMessaggio({QStringLiteral("La pratica selezionata non prevede la gestione dei dati di "
                                                  "Riconosciuto ma solo i dati di Consuntivo."),
                                   QStringLiteral("Utilizzare la funzione Sblocco Consuntivo (anche se è stato "
                                                  "stampato il modello R1 definitivo)") +
                                       (tipo == QLatin1String("RC") ? QStringLiteral(".") : QString())}),
                   kl::vbInformation, QStringLiteral("Solo dati Consuntivo."));
        return true;
    }
    QString testo = motivazione.trimmed();
    if (testo.isEmpty()) {
        kl::MsgBox(QStringLiteral("E' necessario inserire la motivazione."));
        return false;
    }
    testo.replace(QRegularExpression(QStringLiteral("ERRORE:"), QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral("ERRORE-"));
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Confermando l'operazione verrà effettuato l'invio della "
                                                  "richiesta di sblocco."),
                                   QStringLiteral("Procedere?")}),
                   kl::vbYesNo, QStringLiteral("Conferma invio richiesta.")) == kl::Answer::Yes)
        InviaRichiestaSblocco(finestra, tipo, testo);
    return true;
}

void InviaRichiestaSblocco(FinestraSblocco& finestra, const QString& tipo, const QString& motivazione) {
    using namespace unlock_request_send;
    if (!ConfermaCollegamento()) return;
    const QString motivo = PreparaMotivazione(motivazione);
    if (!ControllaVersioneApplicativo(finestra)) return;
    RecordSbloccoCentrale& c = finestra.recordCentrale();
    if (!LeggiRecordCentrale(finestra, c)) {
        kl::MsgBox(QStringLiteral("Non è possibile procedere. E' possibile ritentare. Se il problema persiste "
                                  "contattare l'assitenza tecnica riportando questo messaggio."),
                   kl::vbInformation, kTitoloScarico);
        return;
    }
    if (c.Tipologia.isEmpty()) {
        nuovaRichiesta(finestra, tipo, motivo, QStringLiteral("rpoblema"), QStringLiteral("problema"));
    } else if (c.Stato == QLatin1String("1") || c.Stato == QLatin1String("2")) {
        richiestaAperta(c);
        allinea(finestra, QStringLiteral("tpoblema"));
    } else if (c.Stato == QLatin1String("3") || c.Stato == QLatin1String("4") || c.Stato == QLatin1String("5")) {
        const QDate oggi = DataCentrale(c.DataOdierna);
        if (oggi.isValid() && oggi == DataCentrale(c.DataRichiesta)) {
            kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica,
                                       QStringLiteral(" risulta essere già stato effettuato lo sblocco"),
                                       QStringLiteral("di tipo ") + c.Tipologia,
                                       QStringLiteral("con data odierna (") + c.DataRichiesta + u')',
                                       QStringLiteral("Non è possibile inserire una nuova richiesta.")}),
                       kl::vbInformation, QStringLiteral("Verifica dati centrali"));
            return;
        }
        nuovaRichiesta(finestra, tipo, motivo, QStringLiteral("problema"), QStringLiteral("tpoblema"));
    } else {
        finestra.aggiorna();
    }
}
