#include "rendiconto/review/DraftPrints.h"

#include "core/PrinterSetup.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/ReportPrinting.h"
#include "core/ValueConversions.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/report/SelectionFormula.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "r1print/control/ExpenseItemTable.h"
#include "r1print/control/GeneralTraineeExpenseTable.h"
#include "r1print/control/IncomeStatementC.h"
#include "r1print/control/R1PrintGlobals.h"
#include "receipts/AssociatedItems.h"
#include "receipts/PrintSums.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "services/ServiceProtocol.h"

namespace draft_prints {

const QString kTitolo = QStringLiteral("Stampa Quote Parte");

// The partners of the chosen activity in the stored query. A share
// without its receipt row (the flat-rate CIF share) has no partner at all:
// it is grouped with the empty partner code, which selects it too, so that
// no draft is printed twice.
std::unique_ptr<kl::Recordset> partner(const QString& query) {
    return snapshotAperto(g_dbVX7310,
                          QStringLiteral("SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, "
                                         "Nz(PartnerCodFiscale, '') AS Partner FROM ") +
                              query + QStringLiteral(" WHERE IdAttivita = ") + QString::number(g_IdAttivita) +
                              QStringLiteral(" GROUP BY IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, "
                                             "Nz(PartnerCodFiscale, '') ORDER BY IdAttivita"));
}

QString formulaBozza(qint32 id, const QString& partner) {
    return QStringLiteral("{QryRiepilogo.IdAttivita} = ") + QString::number(id) +
           QStringLiteral(" AND {QryRiepilogo.PartnerCodFiscale} = ") + kl::report::formulaText(partner) +
           QStringLiteral(" AND NOT IsNull({QryRiepilogo.DataQuietanza})");
}

QString formulaBozzaAssoc(qint32 id, const QString& partner) {
    return QStringLiteral("{QryRiepilogo.IdAttivita} = ") + QString::number(id) +
           QStringLiteral(" AND NOT IsNull({QryRiepilogo.DataQuietanza})") +
           QStringLiteral(" AND {QryRiepilogo.PartnerCodFiscale} = ") + kl::report::formulaText(partner);
}

// The loop over the partners and the closing message of its own outcome.
void stampaPartner(kl::ReportControl& crStampa, const QString& query, const QString& report,
                   QString (*formula)(qint32, const QString&)) {
    // Set before the loop as well: an activity without partners is told
    // the outcome of this print, not of an earlier one.
    g_StampaInCorso = true;
    const QString modo =
        g_ModoEsecuzione == QLatin1String("DEBUG") ? QStringLiteral("ANTEPRIMA") : QStringLiteral("Stampa");
    const auto elenco = partner(query);
    for (; !elenco->eof(); elenco->moveNext()) {
        g_StampaInCorso = true;
        StampaReport(report,
                     formula(static_cast<qint32>(kl::CLng(elenco->field(u"IdAttivita"))),
                             VarianteInStringa(elenco->field(u"Partner"))),
                     crStampa, modo);
        if (!g_StampaInCorso) break;
    }
}

void messaggio() {
    PuntatoreNormale();
    kl::DoEvents();
    // A file that could not be written was told as the printer's error
    // when the draft failed on it: that is the draft's outcome.
    if (!g_StampaInCorso && FileDiStampaFallito()) return;
    if (g_StampaInCorso)
        MessaggioDiStampa(TestoStampaEffettuata(), kl::vbInformation, kTitolo);
    else
        MessaggioDiStampa(QStringLiteral("La stampa non è avvenuta correttamente, riprovare."), kl::vbCritical,
                          kTitolo);
}

// The end of a draft that printed nothing because its sums could not be
// rebuilt: the rebuild has told why, so no closing message.
void fineSenzaStampa() {
    PuntatoreNormale();
    kl::DoEvents();
}

}  // namespace draft_prints

using namespace draft_prints;

void StampaBozzaSez5C(kl::ReportControl& crStampa) {
    PuntatoreAttesa();
    kl::DoEvents();
    // The drafts read the sums: after a failed rebuild (told by it) they
    // would print the sums of an earlier print.
    if (!CalcolaSommeVociCorsi(QStringLiteral("Quietanzati"))) {
        fineSenzaStampa();
        return;
    }
    stampaPartner(crStampa, QStringLiteral("QryRiepilogo"), QStringLiteral("StampaSez5Cbozza"), formulaBozza);
    messaggio();
}

void StampaBozzaSez5CAssoc(kl::ReportControl& crStampa) {
    PuntatoreAttesa();
    kl::DoEvents();
    PreparaSottoVociAssociate();
    // From here on SottoVociSpesa holds the associated sub-items: the
    // receipts program's own rows go back however the print ends.
    // The drafts read the sums: after a failed rebuild (told by it) they
    // would print the sums of an earlier print.
    bool somme = false;
    try {
        somme = CalcolaSommeVociCorsiAssoc();
        if (somme)
            stampaPartner(crStampa, QStringLiteral("QryRiepilogoAssoc"), QStringLiteral("StampaSez5CbozzaAssoc"),
                          formulaBozzaAssoc);
    } catch (...) {
        CopiaTabella(QStringLiteral("SottoVociSpesa"), QStringLiteral("SottoVociSpesaOriginale"));
        PuntatoreNormale();
        throw;
    }
    CopiaTabella(QStringLiteral("SottoVociSpesa"), QStringLiteral("SottoVociSpesaOriginale"));
    if (somme)
        messaggio();
    else
        fineSenzaStampa();
}

void StampaRiepilogoSez5C(kl::ReportControl& crStampa) {
    PuntatoreAttesa();
    kl::DoEvents();
    g_StampaInCorso = true;
    bool stampato = true;
    if (DirettivaAssocMacrovoci()) {
        CaricaStampaContoEconomicoC();
        if (ImpostaParametriRiepilogoC())
            StampaReportConParametri(QStringLiteral("StampaSez5C_RiepilogoC"), QString(), crStampa,
                                     QStringLiteral("Stampa"), true);
        else
            g_StampaInCorso = false;
    } else if (g_VociSpesaValide == QLatin1String("abcde")) {
        CaricaTotaliSpeseGeneraliAllievi();
        StampaReportDB(QStringLiteral("StampaSez5C_Riepilogo"), QString(), crStampa);
    } else if (g_VociSpesaValide == QLatin1String("fghil") || g_VociSpesaValide == QLatin1String("mnopq")) {
        g_TipoStampa = QStringLiteral("BOZZA");
        CaricaTotaliSpeseGeneraliAllieviB(g_VociSpesaValide == QLatin1String("fghil") ? QStringLiteral("l")
                                                                                      : QStringLiteral("q"));
        StampaReportDB(QStringLiteral("StampaSez5C_RiepilogoB"), QString(), crStampa);
    } else {
        stampato = false;
    }
    PuntatoreNormale();
    if (stampato && !g_StampaInCorso) return;
    kl::DoEvents();
    MessaggioDiStampa(TestoStampaEffettuata(), kl::vbInformation, QStringLiteral("Stampa Quote Parte Riepilogo"));
}
