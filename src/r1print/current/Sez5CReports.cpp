#include "r1print/current/Sez5CReports.h"

#include "r1print/control/ExpenseItemTable.h"
#include "r1print/control/GeneralTraineeExpenseTable.h"
#include "r1print/control/IncomeStatementC.h"
#include "r1print/control/PrintWait.h"
#include "r1print/control/R1PrintGlobals.h"

#include "core/FailedRead.h"
#include "core/PrinterSetup.h"
#include "core/DatabaseHandles.h"
#include "core/DebugNotices.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/ReportPrinting.h"
#include "core/DossierKey.h"
#include "core/SqlLiterals.h"
#include "core/ValueConversions.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/SelectionFormula.h"
#include "platform/ui/Dialogs.h"
#include "receipts/AssociatedItems.h"
#include "receipts/CifSubTotals.h"
#include "receipts/PrintSums.h"
#include "receipts/ReceiptsDatabaseCheck.h"

#include <QStringList>

namespace {

const QString kStampa = QStringLiteral("Stampa");
const QString kTitoloQuoteParte = QStringLiteral("Stampa Quote Parte");
const QString kTitoloTabelle = QStringLiteral("Controllo tabelle VX7310");

std::unique_ptr<kl::Recordset> snapshotVX7310(const QString& sql) { return snapshotAperto(g_dbVX7310, sql); }

// The formula of one activity and partner: its paid quote shares.
QString formulaCoppia(const kl::Recordset& coppia) {
    return QStringLiteral("{QryRiepilogo.IdAttivita} = ") + QString::number(kl::CLng(coppia.field("IdAttivita"))) +
           QStringLiteral(" AND NOT IsNull({QryRiepilogo.DataQuietanza})") +
           QStringLiteral(" and {QryRiepilogo.PartnerCodFiscale} = ") +
           sqlTesto(VarianteInStringa(coppia.field("Partner")));
}

// The activities and partners of the dossier in a summary query, one row
// each, by activity. A share without its receipt row (the flat-rate CIF
// share) has no partner at all: it is the pair of the empty partner code,
// which its formula selects, so that no report is printed twice.
std::unique_ptr<kl::Recordset> coppie(const QString& query, bool soloQuietanzate) {
    return snapshotVX7310(
        QStringLiteral("SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, Nz(PartnerCodFiscale, '') AS "
                       "Partner FROM ") +
        query + QStringLiteral(" WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
        (soloQuietanzate ? QStringLiteral(" AND DataQuietanza IS NOT NULL") : QString()) +
        QStringLiteral(" GROUP BY IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, Nz(PartnerCodFiscale, '') "
                       "ORDER BY IdAttivita"));
}

// One run of the report per pair, each with the flag set again; the first
// failed run ends the loop.
void stampaCoppie(kl::Recordset& elenco, const QString& report, kl::ReportControl& crStampa) {
    // Set before the loop too, so that the closing message of an empty
    // list speaks of this print rather than of an earlier one.
    g_StampaInCorso = true;
    for (; !elenco.eof(); elenco.moveNext()) {
        g_StampaInCorso = true;
        StampaReport(report, formulaCoppia(elenco), crStampa, kStampa);
        if (!g_StampaInCorso) break;
    }
}

void messaggioQuoteParte() {
    if (g_StampaInCorso)
        MessaggioDiStampa(TestoStampaEffettuata(), kl::vbInformation, kTitoloQuoteParte);
    else
        MessaggioDiStampa(QStringLiteral("La stampa non è avvenuta correttamente, riprovare."), kl::vbCritical,
                          kTitoloQuoteParte);
}

// The end of a per-pair print: the normal pointer, one yield.
void fineCoppie(AttesaStampa& attesa) {
    attesa.Clessidra(false);
    kl::DoEvents();
}

// The summary "C": the four totals in euro as the report's parameters.
void stampaRiepilogoC(kl::ReportControl& crStampa) {
    if (!ImpostaParametriRiepilogoC()) {
        g_StampaInCorso = false;
        return;
    }
    StampaReportConParametri(QStringLiteral("StampaSez5C_RiepilogoC"), QString(), crStampa, kStampa, true);
}

}  // namespace

// serves: ContaQuoteParteQuietanzate, ContaGiustificativiQuietanzati
double ContaQuoteQuietanzate(AttesaStampa& attesa) {
    attesa.Clessidra(true);
    kl::DoEvents();
    const auto conteggio = snapshotVX7310(QStringLiteral("SELECT Count(*) AS NumRecord FROM QryRiepilogo WHERE ") +
                                          condizionePraticaCorrente() + QStringLiteral(" AND NumDetermina = ") +
                                          sqlTesto(g_NumDetermina) + QStringLiteral(" AND DataDetermina = ") +
                                          sqlTesto(g_DataDetermina) + QStringLiteral(" AND DataQuietanza IS NOT NULL"));
    if (conteggio->eof()) return 0;
    return kl::CDbl(conteggio->field("NumRecord"));
}

// serves: StampaQuoteParteSez5C, StampaQuoteParteAttivita
bool StampaSez5CQuoteParte(kl::ReportControl& crStampa, AttesaStampa& attesa, const OpzioniReportSez5C& opzioni) {
    attesa.Clessidra(true);
    kl::DoEvents();
    // The reports read the sums: after a failed rebuild (told by it) they
    // would print the sums of an earlier print.
    if (!CalcolaSommeVociCorsi(QStringLiteral("Quietanzati"))) {
        fineCoppie(attesa);
        return false;
    }
    try {
        const auto elenco = coppie(QStringLiteral("QryRiepilogo"), true);
        stampaCoppie(*elenco, QStringLiteral("StampaSez5C"), crStampa);
    } catch (const kl::AppError& e) {
        fineCoppie(attesa);
        if (!opzioni.erroreElencoQuoteSegnalato) throw;
        // The set stops here: what follows would print without the shares.
        g_StampaInCorso = false;
        MostraLetturaNonRiuscita(QStringLiteral("StampaSez5CQuoteParte"), e,
                                 QStringLiteral("elenco delle quote parte"));
        return false;
    }
    fineCoppie(attesa);
    messaggioQuoteParte();
    return true;
}

// serves: StampaQuoteParteSez5CAssoc, StampaQuoteParteAttivitaAssoc
bool StampaSez5CAssociate(kl::ReportControl& crStampa, AttesaStampa& attesa) {
    PreparaSottoVociAssociate();
    // From here on SottoVociSpesa holds the associated sub-items: the
    // receipts program's own rows go back whatever happens.
    const auto ripristina = [] {
        CopiaTabella(QStringLiteral("SottoVociSpesa"), QStringLiteral("SottoVociSpesaOriginale"));
    };
    // The reports read the sums: after a failed rebuild (told by it) they
    // would print the sums of an earlier print.
    bool somme = false;
    try {
        somme = CalcolaSommeVociCorsiAssoc();
        if (somme) {
            const auto elenco = coppie(QStringLiteral("QryRiepilogoAssoc"), false);
            int numero = 0;
            if (!elenco->eof()) {
                elenco->moveLast();
                numero = elenco->recordCount();
                elenco->moveFirst();
            }
            if (numero > 10)
                MsgDebug(QStringLiteral("Il numero di record è ") + QString::number(numero) +
                         QStringLiteral(" stampare 10 report alla volta (ovvero attendere che tutti i processi di "
                                        "stampa siano conclusi"));
            stampaCoppie(*elenco, QStringLiteral("StampaSez5Cassoc"), crStampa);
        }
        fineCoppie(attesa);
        if (somme) messaggioQuoteParte();
    } catch (...) {
        // Nothing that may yield (and so end the program) before the copy
        // back.
        ripristina();
        attesa.Clessidra(false);
        throw;
    }
    ripristina();
    if (EsistonoSottoVociAutoassociate()) return somme;
    kl::MsgBox(QStringLiteral("La tabella delle SottoVoci di Spesa di VX7310 utilizzata nella stampa risulta "
                              "danneggiata.") +
                   u'\n' +
                   QStringLiteral("Occorre uscire da KL5500 e riavviare VX7310 che correggerà in automatico la tabella "
                                  "o fornirà ulteriori indicazioni su come procedere."),
               kl::vbInformation, kTitoloTabelle);
    return false;
}

// serves: StampaRiepilogoQuoteParte
void StampaContoEconomicoR1(kl::ReportControl& crStampa, AttesaStampa& attesa, const OpzioniReportSez5C& opzioni) {
    const RiepilogoMnopq mnopq = opzioni.riepilogoMnopq;
    attesa.Clessidra(true);
    kl::DoEvents();
    g_StampaInCorso = true;
    if (DirettivaAssocMacrovoci()) {
        CaricaStampaContoEconomicoC();
        stampaRiepilogoC(crStampa);
    } else if (g_VociSpesaValide == QLatin1String("abcde")) {
        CaricaTotaliSpeseGeneraliAllievi();
        StampaReportDB(QStringLiteral("StampaSez5C_Riepilogo"), QString(), crStampa);
    } else if (g_VociSpesaValide == QLatin1String("fghil")) {
        CaricaTotaliSpeseGeneraliAllieviB(QStringLiteral("l"));
        StampaReportDB(QStringLiteral("StampaSez5C_RiepilogoB"), QString(), crStampa);
    } else if (g_VociSpesaValide == QLatin1String("mnopq") && mnopq == RiepilogoMnopq::TotaliB) {
        CaricaTotaliSpeseGeneraliAllieviB(QStringLiteral("q"));
        StampaReportDB(QStringLiteral("StampaSez5C_RiepilogoB"), QString(), crStampa);
    } else if (g_VociSpesaValide == QLatin1String("mnopq")) {
        CaricaStampaContoEconomicoCPratica();
        stampaRiepilogoC(crStampa);
    }
    attesa.Clessidra(false);
    if (!g_StampaInCorso) {
        if (!opzioni.riepilogoFallitoSegnalato) return;
        kl::DoEvents();
        MessaggioDiStampa(QStringLiteral("La stampa non è avvenuta correttamente, riprovare."), kl::vbCritical,
                          kTitoloQuoteParte);
        return;
    }
    kl::DoEvents();
    MessaggioDiStampa(TestoStampaEffettuata(), kl::vbInformation, QStringLiteral("Stampa Quote Parte Riepilogo"));
}

// serves: StampaQuoteParteCIFSede, StampaCIFAnnualita
void StampaQuoteCifSede(kl::ReportControl& crStampa, AnnualitaCifForfait forfait) {
    databaseAperto(g_dbVX7310).execute(QStringLiteral("DELETE * FROM SubTotaliQP"), kl::FailOnError);
    g_StampaInCorso = true;
    const auto annualita = snapshotVX7310(
        QStringLiteral("SELECT DISTINCT AnnualitaCIF FROM GiustifCorsi WHERE IdAttivita IN (SELECT IdAttivita FROM "
                       "Corsi WHERE NumPratica = ") +
        sqlTesto(g_NumPratica) + QStringLiteral(") AND AnnualitaCIF <> '9999' ORDER BY AnnualitaCIF"));
    for (; !annualita->eof(); annualita->moveNext()) {
        const QString anno = VarianteInStringa(annualita->field("AnnualitaCIF"));
        if (forfait == AnnualitaCifForfait::Esclusa && anno == QLatin1String("0000")) continue;
        CalcolaSubTotaliQP(anno);
        StampaReport2(QStringLiteral("StampaQP_CIFsede"),
                      QStringLiteral("{QryRiepilogoCifSede.AnnualitaCIF} = ") + sqlTesto(anno), crStampa, kStampa);
    }
}

// serves: StampaQuotaCIFForfait, StampaQuoteParteCIF, StampaCIFForfait
void StampaSez5CCif(kl::ReportControl& crStampa) {
    AggiornaSommeVociCorsiForfait(QStringLiteral("Quietanzati"));
    StampaReport(QStringLiteral("StR1Sez5C_CIF"),
                 QStringLiteral("{QryRiepilogo.ProgrGiustificativo} = '000000' and {QryRiepilogo.NumPratica} = ") +
                     sqlTesto(g_NumPratica),
                 crStampa, kStampa);
}

// serves: StampaReportQuoteParte
bool StampaReportSez5C(kl::ReportControl& crStampa, AttesaStampa& attesa, const OpzioniReportSez5C& opzioni) {
    // The boxes of a closed receipts database end the 5-C set inside the
    // print, saying which pages it goes without.
    if (!g_dbVX7310 || !g_dbVX7310->isOpen()) {
        MessaggioDiStampa(QStringLiteral("La base dati di VX7310 è stata chiusa: le stampe della Sez. 5-C non vengono "
                                         "eseguite."),
                          kl::vbInformation, kTitoloTabelle);
        return true;
    }
    if (ContaQuoteQuietanzate(attesa) > 1000 &&
        kl::MsgBox(QStringLiteral("Il numero di pagine da stampare è elevato.") + u'\n' +
                       QStringLiteral("Si desidera effettuare comunque la stampa?"),
                   kl::vbYesNo, QStringLiteral("Conferma stampa quote parte")) != kl::Answer::Yes) {
        attesa.Clessidra(false);
        return true;
    }
    if (EsistonoSottoVociAssociate()) {
        if (!StampaSez5CAssociate(crStampa, attesa)) {
            // A damaged sub-item table closed the receipts database: the
            // user reads which reports are left out. A failed rebuild of the
            // sums printed none.
            if (g_dbVX7310 && g_dbVX7310->isOpen()) return false;
            MessaggioDiStampa(QStringLiteral("La base dati di VX7310 è stata chiusa: le stampe successive della "
                                             "Sez. 5-C non vengono eseguite."),
                              kl::vbInformation, kTitoloTabelle);
            return g_StampaInCorso;
        }
    } else if (!StampaSez5CQuoteParte(crStampa, attesa, opzioni)) {
        return false;
    }
    // Each step goes on as its form has it; a step that failed (its message
    // shown) leaves the set without its pages.
    bool completo = g_StampaInCorso;
    StampaContoEconomicoR1(crStampa, attesa, opzioni);
    completo = completo && g_StampaInCorso;
    if (g_VociSpesaValide == QLatin1String("mnopq") || g_VociSpesaValide == QLatin1String("abcde")) {
        StampaQuoteCifSede(crStampa, opzioni.cifForfait);
        StampaSez5CCif(crStampa);
        completo = completo && g_StampaInCorso;
    }
    return completo;
}
