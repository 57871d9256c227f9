#include "rendiconto/companies/RecognitionSaveChecks.h"

#include "calc/ClientCompanyShares.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/RiconosciutoChecks.h"
#include "rendiconto/companies/RecognisedAmountComparisons.h"
#include "rendiconto/companies/RecognitionMinimumPercentages.h"
#include "rendiconto/companies/RecognitionWorkCopies.h"

namespace recognition_save_checks {

const QString kACapoControlli = QStringLiteral("\r\n");
const QString kTitoloAziende = QStringLiteral("Verifica Dati Aziende Committenti.");

bool esiste(const QString& select) {
    return !g_dbKL5500->openRecordset(select.arg(g_IdAttivita), kl::RecordsetType::Snapshot)->eof();
}

bool si(const QString& domanda, int icona, const QString& titolo) {
    return kl::MsgBox(domanda, kl::vbYesNo + icona, titolo) == kl::Answer::Yes;
}

// A company at stage 60 with more trainees than approved for it (same key
// and name at stage 18).
bool allieviOltreIstruttoria() {
    return esiste(QStringLiteral(
        "SELECT P.IdAttivita FROM AziendeCorsi60_Provvi AS P INNER JOIN AziendeCorsi AS A ON (P.IdAttivita = "
        "A.IdAttivita) AND (P.AzIpAddress = A.AzIpAddress) AND (P.AzCodice = A.AzCodice) AND (P.AzCompSubCodice = "
        "A.AzCompSubCodice) AND (P.AzCompDenominazione = A.AzCompDenominazione) WHERE A.StatoAvanzamento = 18 AND "
        "P.IdAttivita = %1 AND P.NumAllievi > A.NumAllievi"));
}

bool quoteNonCalcolate() {
    return esiste(
        QStringLiteral("SELECT IdAttivita FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1 AND "
                       "(ContribPubblico Is Null Or ContribPrivato Is Null)"));
}

// The shares computed again from consuntivo on the work copies differ from
// those of the company copy (an empty value on either side is no
// difference).
bool quoteNonAggiornate() {
    AggTabQuoteRiconosciutoDaConsuntivo(g_IdAttivita, QStringLiteral("QuotePubblichePrivate60"),
                                        QStringLiteral("QuotePubblichePrivate40"), QStringLiteral("N"));
    return esiste(QStringLiteral(
        "SELECT P.IdAttivita FROM AziendeCorsi60_Provvi AS P INNER JOIN QuotePubblichePrivate60 AS Q ON "
        "(P.IdAttivita = Q.IdAttivita) AND (P.AzIpAddress = Q.AzIpAddress) AND (P.AzCodice = Q.AzCodice) AND "
        "(P.AzCompSubCodice = Q.AzCompSubCodice) WHERE P.IdAttivita = %1 AND (P.ContribPubblico <> "
        "Q.QuotaPubblicaRiconosciuta Or P.ContribPrivato <> Q.QuotaCofinanziamentoRiconosciuta)"));
}

QString confrontoSez1Variante() {
    const bool direttiva4del2013 = g_CodDiret == 4 && kl::Val(g_AnnGest) == 2013;
    return direttiva4del2013 ? VerificaTotaleComplessivoSez1() : VerificaTotaliPubbliciPrivatiSez1();
}

bool continuaSenzaRicalcolo(FinestraControlliRiconosciuto& finestra, const QString& primaRiga) {
    if (si(primaRiga + kACapoControlli +
               QStringLiteral("Tale ricalcolo potrà essere effettuato anche successivamente.") + kACapoControlli +
               QStringLiteral("Continuare con il salvataggio?"),
           kl::vbInformation, kTitoloAziende))
        return true;
    finestra.schedaRiconosciuto();
    return false;
}

const QString kRicalcoloImporto = QStringLiteral("Non è stato effettuato il Ricalcolo dell'importo Riconosciuto.");
const QString kRicalcoloQuote = QStringLiteral("Non è stato effettuato il Ricalcolo delle quote Pubbliche e Private");

}  // namespace recognition_save_checks

using namespace recognition_save_checks;

bool ControllaDatiRiconosciutoCommittenti(FinestraControlliRiconosciuto& finestra) {
    if (!EsisteRiconosciutoAttivita(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("Il riconosciuto della sezione 1 dell'attività non è stato registrato: non ci sono "
                                  "dati di riconosciuto delle aziende committenti da salvare."),
                   kl::vbExclamation, QStringLiteral("Salvataggio non effettuato."));
        return false;
    }
    // 1. The activity's totals entered.
    if (esiste(QStringLiteral("SELECT IdAttivita FROM RiconosciutiAttivita_Provvi WHERE IdAttivita = %1 AND "
                              "TotaleSpesa Is Null"))) {
        kl::MsgBox(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione RICONOSCIUTO "
                                  "dell'Attività.") +
                       kACapoControlli,
                   kl::vbExclamation, QStringLiteral("Salvataggio non effettuato."));
        finestra.fuocoInserimentoAziende();
        finestra.schedaRiconosciuto();
        return false;
    }
    // 2. The companies' totals entered, or the user goes on without them.
    if (esiste(QStringLiteral("SELECT IdAttivita FROM RiconosciutiAzienda_Provvi WHERE IdAttivita = %1 AND "
                              "TotaleSpesa Is Null")) &&
        !si(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione RICONOSCIUTO delle "
                           "'Aziende Committenti'.") +
                kACapoControlli + QStringLiteral("Procedere comunque con il salvataggio?"),
            0, QStringLiteral("Controllo Dati."))) {
        finestra.fuocoInserimentoAziende();
        finestra.schedaRiconosciuto();
        return false;
    }
    // 3. Trainees within the approval.
    if (allieviOltreIstruttoria()) {
        kl::MsgBox(QStringLiteral("Il numero di allievi di ciascuna committente non puo' superare quanto previsto per "
                                  "quell'azienda in istruttoria."),
                   kl::vbInformation, QStringLiteral("Verifica Dati"));
        finestra.schedaRiconosciuto();
        return false;
    }
    // 4. The companies' data complete.
    if (esiste(QStringLiteral("SELECT IdAttivita FROM AziendeCorsi60_Provvi WHERE IdAttivita = %1 AND (NumAllievi Is "
                              "Null Or PercMinPrivato Is Null Or CofRedditoAllievi Is Null Or AltroCof Is Null)"))) {
        kl::MsgBox(QStringLiteral("Per almeno un'azienda committente i dati degli allievi o gli importi del "
                                  "cofinanziamento non sono stati specificati.") +
                       kACapoControlli + QStringLiteral("é necessario procedere all'inserimento dei dati mancanti"),
                   kl::vbExclamation, QStringLiteral("Controllo Dati Bloccante."));
        return false;
    }
    // 5. Co-financing from trainees' income within its limit.
    const QString oltreMassimo = VerificaMassimoCofRedditoAllievi();
    if (!oltreMassimo.isEmpty() && !si(QStringLiteral("Per l'azienda ") + oltreMassimo + kACapoControlli +
                                           kACapoControlli + QStringLiteral("Procedere comunque nel salvataggio?"),
                                       0, QStringLiteral("Controllo dati.")))
        return false;
    // 6. The section-1 amounts to the cent, whatever follows.
    Bonifica538B(g_IdAttivita);
    // 7. Totals against section 1.
    const QString sez1 = confrontoSez1Variante();
    if (!sez1.isEmpty() && !si(sez1 + kACapoControlli + QStringLiteral("Procedere comunque nel salvataggio?"), 0,
                               QStringLiteral("Controllo dati.")))
        return false;
    // 8. Shares computed.
    if (quoteNonCalcolate() && !continuaSenzaRicalcolo(finestra, kRicalcoloImporto)) return false;
    // 9. Shares up to date: going on without them skips the checks that
    // read them.
    if (quoteNonAggiornate()) return continuaSenzaRicalcolo(finestra, kRicalcoloImporto);
    // 10. Minimum percentages applied.
    if (!VerificaPercentualiMinimeCofinanziamento(finestra) && !continuaSenzaRicalcolo(finestra, kRicalcoloQuote))
        return false;
    // 11. Recognised quote shares (the check tells why itself).
    if (!VerificaQuoteParteRiconCommittenti(g_IdAttivita)) return false;
    // 12. Public share within the rideterminato.
    const QString oltreRideterminato = VerificaPubblicoRiconosciutoRideterminato();
    if (!oltreRideterminato.isEmpty()) {
        kl::MsgBox(QStringLiteral(
                       "Per le seguenti aziende committenti l'importo pubblico riconosciuto supera l'importo "
                       "pubblico rideterminato.") +
                       kACapoControlli + oltreRideterminato,
                   kl::vbInformation, QStringLiteral("Verificare gli importi pubblici riconosciuti."));
        return false;
    }
    // 13. Co-financing within the activity's total.
    if (!VerificaSommaCofinanziamenti() &&
        !si(QStringLiteral("La somma degli importi delle voci") + kACapoControlli +
                QStringLiteral("'Cofinanziamento da reddito allievi' e 'Altro cofinanziamento'") + kACapoControlli +
                QStringLiteral("(calcolato su tutte le aziende)") + kACapoControlli +
                QStringLiteral("supera il Totale delle spese Riconosciute a livello attività.") + kACapoControlli +
                QStringLiteral("Continuare con il salvataggio?"),
            kl::vbInformation, kTitoloAziende)) {
        finestra.schedaRiconosciuto();
        return false;
    }
    return true;
}

bool VerificaCompletezzaRiconosciutoCommittenti(FinestraControlliRiconosciuto& finestra) {
    if (allieviOltreIstruttoria()) return false;
    if (!VerificaMassimoCofRedditoAllievi().isEmpty()) {
        // The limit's second amount is always 0: outside the test run mode
        // a company over it always leaves the sheet incomplete.
        if (g_ModoEsecuzione != QLatin1String("DEBUG")) return false;
        if (!si(QStringLiteral("Controllo numero 3") + kACapoControlli +
                    QStringLiteral("Il cofinanziamento da reddito allievi supera il minimo tra la somma delle "
                                   "macrovoci (a livello di azienda) che prevedono il cofinanziamento e quelle che non "
                                   "lo prevedono.") +
                    kACapoControlli +
                    QStringLiteral("Il secondo degli importi viene sempre 0. Così questo controllo non viene mai "
                                   "superato.") +
                    kACapoControlli + QStringLiteral("Ai fini del test considerare il controllo superato?"),
                0, QStringLiteral("Scelta operabile solo da Debug")))
            return false;
    }
    if (quoteNonCalcolate()) return false;
    if (quoteNonAggiornate()) return false;
    if (!VerificaPercentualiMinimeCofinanziamento(finestra)) return false;
    if (!confrontoSez1Variante().isEmpty()) return false;
    if (!VerificaSommaCofinanziamenti()) {
        finestra.schedaRiconosciuto();
        return false;
    }
    return VerificaQuoteParteRiconCommittenti(g_IdAttivita);
}

void Bonifica538B(qint32 IdAttivita) {
    kl::Transaction transazione(*g_dbKL5500);
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = %1")
                                      .arg(IdAttivita),
                                  kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant importo = rs->field(0);
        if (importo.isNull()) continue;
        const double valore = CampoInNumero(importo);
        const double arrotondato = kl::roundHalfEven(valore, 2);
        if (arrotondato == valore) continue;
        rs->edit();
        rs->setField(0, kl::Variant(arrotondato));
        rs->update();
    }
    rs->close();
    transazione.commit();
}
