#include "declaration/ConsuntivoCommittentiChecks.h"

#include "calc/ClientCompanyShares.h"
#include "core/CentsTolerance.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConsuntivoChecks.h"

#include <QString>

namespace consuntivo_committenti_checks {

const QString kVerificaDati = QStringLiteral("Verifica Dati");
const QString kNonBloccante = QStringLiteral("Controllo Dati non bloccante.");

bool haRighe(const QString& select) { return !g_dbKL5500->openRecordset(select, kl::RecordsetType::Snapshot)->eof(); }

// Companies whose work trainees exceed their approved ones (same name).
bool allieviSopraIstruttoria() {
    return haRighe(QStringLiteral(
        "SELECT S40.IdAttivita FROM AziendeCorsi40_Provvi AS S40 INNER JOIN AziendeCorsi AS S18 ON "
        "(S40.IdAttivita = S18.IdAttivita) AND (S40.AzIpAddress = S18.AzIpAddress) AND (S40.AzCodice = S18.AzCodice) "
        "AND (S40.AzCompSubCodice = S18.AzCompSubCodice) AND (S40.AzCompDenominazione = S18.AzCompDenominazione) "
        "WHERE S18.StatoAvanzamento = 18 AND S40.NumAllievi > S18.NumAllievi"));
}

// Companies whose work trainees differ from the closing declaration's.
bool allieviDiversiDaChiusura() {
    return haRighe(QStringLiteral(
        "SELECT S40.IdAttivita FROM AziendeCorsi40_Provvi AS S40 INNER JOIN AziendeCorsiDichiarazioni AS DPS ON "
        "(S40.IdAttivita = DPS.IdAttivita) AND (S40.AzIpAddress = DPS.AzIpAddress) AND (S40.AzCodice = DPS.AzCodice) "
        "AND (S40.AzCompSubCodice = DPS.AzCompSubCodice) WHERE DPS.Quadrimestre = 99 AND S40.NumAllievi <> "
        "DPS.NumAllievi"));
}

QString righe(std::initializer_list<const char*> testi) {
    QStringList r;
    for (const char* t : testi) r << QString::fromUtf8(t);
    return r.join(QStringLiteral("\r\n"));
}

}  // namespace consuntivo_committenti_checks

using namespace consuntivo_committenti_checks;

bool ControllaDatiBloccanti(qint32 IdAttivita, FinestraControlliCommittenti& finestra) {
    if (allieviSopraIstruttoria() &&
        kl::MsgBox(QStringLiteral("Il numero di allievi di ciascuna committente non puo' superare quanto previsto per "
                                  "quell'azienda in istruttoria. Continuare con il salvataggio?"),
                   kl::vbYesNo, kVerificaDati) == kl::Answer::No) {
        finestra.mostraAllievi();
        return false;
    }
    if (allieviDiversiDaChiusura()) {
        kl::MsgBox(QStringLiteral("Il numero di allievi di ciascuna committente deve coincidere con quello specificato "
                                  "nella dichiarazione di chiusura."),
                   kl::vbCritical, kVerificaDati);
        finestra.mostraAllievi();
        return false;
    }
    if (finestra.importiAttivitaVisibili() &&
        haRighe(QStringLiteral("SELECT IdAttivita FROM ConsuntiviAttivita_Provvi WHERE IdAttivita = %1 AND TotaleSpesa "
                               "Is Null")
                    .arg(IdAttivita))) {
        kl::MsgBox(righe(
                       {"Uno o più Totali di Spesa a livello di Attività non sono stati indicati nella sezione 'Spese' "
                        "della cartella CONSUNTIVO.",
                        "E' necessario procedere all'inserimento dei dati mancanti"}),
                   kl::vbExclamation, QStringLiteral("Nessun dato salvato."));
        finestra.mostraImportiAttivita();
        return false;
    }
    if (!VerificaSoloCofinanziamento(IdAttivita, QStringLiteral("_Provvi"), true) &&
        kl::MsgBox(QStringLiteral("Procedere comunque con il salvataggio?"), kl::vbYesNo,
                   QStringLiteral("Verifica dati")) == kl::Answer::No)
        return false;
    return VerificaQuoteParteConsuntivoCommittenti(IdAttivita);
}

bool ControllaDatiNonBloccanti(qint32 IdAttivita, FinestraControlliCommittenti& finestra) {
    bool esito = true;
    if (finestra.importiAttivitaVisibili()) {
        if (haRighe(QStringLiteral("SELECT IdAttivita FROM ConsuntiviAzienda_Provvi WHERE IdAttivita = %1 AND "
                                   "TotaleSpesa Is Null")
                        .arg(IdAttivita))) {
            kl::MsgBox(righe(
                           {"Uno o più Totali di Spesa non sono stati indicati nella sezione CONSUNTIVO delle 'Aziende "
                            "Committenti'.",
                            "I dati inseriti sono stati salvati ma affinchè la compilazione sia considerata completa "
                            "sarà necessario",
                            "procedere all'inserimento dei dati mancanti"}),
                       kl::vbExclamation, kNonBloccante);
            finestra.mostraImportiAttivita();
            return false;
        }
        if (allieviSopraIstruttoria()) {
            kl::MsgBox(
                righe({"Per almeno un'azienda committente il numero di allievi indicato a consuntivo supera quello "
                       "a preventivo.",
                       "I dati inseriti sono stati salvati ma affinchè la compilazione sia considerata completa ",
                       "sarà necessario rettificare il numero di allievi."}),
                kl::vbExclamation, kNonBloccante);
            return false;
        }
        if (haRighe(QStringLiteral("SELECT IdAttivita FROM AziendeCorsi40_Provvi WHERE IdAttivita = %1 AND NumAllievi "
                                   "Is Null")
                        .arg(IdAttivita))) {
            kl::MsgBox(righe(
                           {"Per almeno un'azienda committente non è stato indicato il numero di allievi a consuntivo.",
                            "I dati inseriti sono stati salvati ma affinchè la compilazione sia considerata completa ",
                            "sarà necessario procedere all'inserimento dei dati mancanti"}),
                       kl::vbExclamation, kNonBloccante);
            return false;
        }
        esito = VerificaRicalcoloQuote(IdAttivita);
        if (!esito)
            kl::MsgBox(righe({"Non è stato effettuato il ricalcolo delle Quote Pubbliche e Private",
                              "oppure i dati sono stati modificati successivamente al ricalcolo.",
                              "I dati sono stati salvati ma affinchè la compilazione sia considerata ",
                              "completa sarà necessario effettuare il ricalcolo."}),
                       kl::vbExclamation, kNonBloccante);
    }
    const bool quoteParte = VerificaQuoteParteConsuntivoCommittenti(IdAttivita);
    const bool soloCofinanziamento = VerificaSoloCofinanziamento(IdAttivita, QStringLiteral("_Provvi"), false);
    return esito && quoteParte && soloCofinanziamento;
}

bool VerificaRicalcoloQuote(qint32 IdAttivita) {
    if (haRighe(QStringLiteral("SELECT IdAttivita FROM AziendeCorsi40_Provvi WHERE ContribPubblico Is Null Or "
                               "ContribPrivato Is Null")))
        return false;
    AggTabQuoteConsuntivoChiusura(IdAttivita, QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("N"));
    const auto confronto = g_dbKL5500->openRecordset(
        QStringLiteral(
            "SELECT A.ContribPubblico, Q.QuotaPubblicaMaturata, A.ContribPrivato, "
            "Q.QuotaCofinanziamentoMaturata FROM QuotePubblichePrivate40 AS Q INNER JOIN AziendeCorsi40_Provvi "
            "AS A ON (Q.IdAttivita = A.IdAttivita) AND (Q.AzIpAddress = A.AzIpAddress) AND (Q.AzCodice = "
            "A.AzCodice) AND (Q.AzCompSubCodice = A.AzCompSubCodice)"),
        kl::RecordsetType::Snapshot);
    for (; !confronto->eof(); confronto->moveNext()) {
        for (int i : {0, 2}) {
            const kl::Variant salvata = confronto->field(i), calcolata = confronto->field(i + 1);
            if (salvata.isNull() || calcolata.isNull()) return false;
            // Exactly the calculated share, to the cent (the shares are
            // rounded to cents; only binary noise is no difference).
            if (!entroCentesimi(salvata.numberValue(), calcolata.numberValue(), 0)) return false;
        }
    }
    return true;
}
