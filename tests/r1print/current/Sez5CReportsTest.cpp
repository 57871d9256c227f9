// The section 5-C reports on the sample dossier: the runs as the report
// engine receives them (report, formula, data file, parameters), the
// per-pair loops and their failures, the 1000-row rule, the summary
// variants, the CIF years, the sub-item switch and its restore, and the
// "DEBUG" snapshots of the associated print sums.

#include "r1print/PaidQuoteShares.h"
#include "r1print/R1Fixture.h"
#include "r1print/ReportRunLog.h"

#include "r1print/control/PrintWait.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/Sez5CReports.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintRun.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace fx = kl::test::fixture;

// The pointer changes, in order.
class PointerLog : public AttesaStampa {
public:
    void Clessidra(bool attesa) override { changes.append(attesa ? "clessidra" : "normale"); }
    void PannelloAttesa(bool) override {}
    QStringList changes;
};

const char* const kPaidPairFormula =
    "{QryRiepilogo.IdAttivita} = %1 AND NOT IsNull({QryRiepilogo.DataQuietanza}) and "
    "{QryRiepilogo.PartnerCodFiscale} = %2";

QString pairFormula(int idAttivita, const QString& partner) {
    return QString::fromLatin1(kPaidPairFormula).arg(idAttivita).arg(partner);
}

class Sez5CReports : public R1Fixture {
protected:
    ~Sez5CReports() override {
        g_TipoStampa.clear();
        g_VociSpesaValide.clear();
        g_StampaInCorso = false;
        g_ParametriReport.clear();
        g_PathMdb.clear();
    }

    // The sample dossier built with its reports in the program folder, the
    // receipts database open as the definitive print's opener leaves it,
    // sub-items not associated with any item (unless `associati`), a
    // definitive print of the chart "abcde".
    void prepara(bool associati = false) {
        buildR1();
        copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
        if (!associati) sqlReceipts("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
        ApriDbVX7310();
        g_PathMdb = g_dbKL5500->name();  // the summaries' data file
        g_TipoStampa = QStringLiteral("Definitiva");
        g_VociSpesaValide = QStringLiteral("abcde");
    }

    // A paid receipt of a partner with a share on an activity.
    void addPartnerReceipt(const QString& progr, int idAttivita, const QString& partner, double euro) {
        sqlReceipts(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                                   "Descrizione, DataQuietanza, AnnualitaCif, PartnerCodFiscale, PartnerDenom, "
                                   "ImportoTotaleEuro) VALUES ('A', 417, '%1', 1, 'Consulenza del partner', "
                                   "#05/10/2009#, '9999', '%2', 'Partner di progetto', %3)")
                        .arg(progr, partner)
                        .arg(euro));
        addShare(progr, "9999", idAttivita, euro);
    }
    void addShare(const QString& progr, const QString& annualita, int idAttivita, double euro) {
        sqlReceipts(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                   "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, "
                                   "'%1', %2, 'b', 1, %3, '%4')")
                        .arg(progr)
                        .arg(idAttivita)
                        .arg(euro)
                        .arg(annualita));
    }

    // Tutoring is printed under item "d"; no sub-item under its own item,
    // and the table of the receipts program has its 200 rows.
    void tutoraggioSottoD() {
        sqlReceipts("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
        sqlReceipts(
            "UPDATE SottoVociSpesa SET AssocVoceSpesa = 'd' WHERE CodVoceSpesa = 'b' AND CodSottoVoceSpesa = 2");
        for (int i = 0; i < 200; ++i)
            sqlReceipts(QStringLiteral("INSERT INTO SottoVociSpesa (CodVoceSpesa, CodSottoVoceSpesa, Descrizione, "
                                       "AssocVoceSpesa) VALUES ('z', %1, 'Riempitivo', '')")
                            .arg(i % 250));
    }

    QStringList reports() const { return registro.reports(); }
    QStringList receipts(const QString& select) { return kl::test::rowLines(*g_dbVX7310, select); }

    kl::ReportControl crStampa;
    PointerLog pointer;
    RegistroEsecuzioni registro;
    std::vector<Esecuzione>& runs = registro.runs;
    size_t& failAt = registro.failAt;
    size_t& crashAt = registro.crashAt;
    std::function<void()>& duringRun = registro.duringRun;
};

TEST_F(Sez5CReports, OneRunPerActivityAndPartnerOfThePaidQuoteShares) {
    prepara();
    addPartnerReceipt("000007", fx::kCorso, "RSSMRA70A01H501U", 300);
    // An unpaid receipt's pair gets no run.
    sqlReceipts(
        "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, AnnualitaCif, "
        "PartnerCodFiscale) VALUES ('A', 417, '000008', 1, '9999', 'NONPAGATO')");
    addShare("000008", "9999", fx::kCorsoAccorpato, 50);
    dialogs.expectMessage("Stampa effettuata.").withIcon(kl::Icon::Information).withTitle("Stampa Quote Parte");

    StampaSez5CQuoteParte(crStampa, pointer);

    ASSERT_EQ(runs.size(), 3u);
    // By activity; the course's two partners in either order.
    const QStringList corso{runs[0].formula, runs[1].formula};
    EXPECT_TRUE(corso.contains(pairFormula(fx::kCorso, "''")));
    EXPECT_TRUE(corso.contains(pairFormula(fx::kCorso, "'RSSMRA70A01H501U'")));
    EXPECT_EQ(runs[2].formula, pairFormula(fx::kCorsoAccorpato, "''"));
    for (const Esecuzione& r : runs) {
        EXPECT_EQ(r.report, "StampaSez5C");
        EXPECT_EQ(r.dataFile, g_PathMdbVX7310);
        EXPECT_TRUE(r.parameters.join("").isEmpty());
    }
    EXPECT_EQ(crStampa.destination(), 1);
    // Each run a job of its own, with the pair's own receipts.
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_TRUE(printed("Consulenza del partner"));
    EXPECT_TRUE(printed("Docenza modulo di cucina"));
    EXPECT_FALSE(printed("NONPAGATO"));
    EXPECT_EQ(pointer.changes, QStringList({"clessidra", "normale"}));
    EXPECT_TRUE(g_StampaInCorso);
}

TEST_F(Sez5CReports, AFailedSecondRunStopsTheLoop) {
    prepara();
    addPartnerReceipt("000007", fx::kCorso, "RSSMRA70A01H501U", 300);
    failAt = 2;
    dialogs.expectMessage("20545   Errore della stampante  20545");
    dialogs.expectMessage("La stampa non è avvenuta correttamente, riprovare.")
        .withIcon(kl::Icon::Critical)
        .withTitle("Stampa Quote Parte");

    StampaSez5CQuoteParte(crStampa, pointer);

    EXPECT_EQ(runs.size(), 2u);
    EXPECT_FALSE(g_StampaInCorso);
}

// The reports would print the sums of an earlier print: a failed rebuild
// (told by it) ends the whole set before its first report.
TEST_F(Sez5CReports, AFailedRebuildOfThePrintSumsStopsTheSet) {
    prepara();
    kl::db::StatementFailure failure("SET TotDocVid = ", 1, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessageContaining("3035 - ");

    EXPECT_FALSE(StampaReportSez5C(crStampa, pointer));

    dialogs.verify();
    EXPECT_TRUE(failure.fired());
    EXPECT_TRUE(runs.empty());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(pointer.changes, QStringList({"clessidra", "clessidra", "normale"}));
}

// The same for the associated sums: the sub-items are put back all the
// same.
TEST_F(Sez5CReports, AFailedRebuildOfTheAssociatedSumsStopsTheSet) {
    prepara(/*associati=*/true);
    tutoraggioSottoD();
    const QString sottoVoci = QStringLiteral("SELECT * FROM SottoVociSpesa ORDER BY CodVoceSpesa, CodSottoVoceSpesa");
    const QStringList prima = receipts(sottoVoci);
    kl::db::StatementFailure failure("DELETE * FROM SommaVociCorsi", 0, 3035, kl::db::StatementFailure::Level::Program);
    dialogs.expectMessageContaining("3035 - ");

    EXPECT_FALSE(StampaReportSez5C(crStampa, pointer));

    dialogs.verify();
    EXPECT_TRUE(failure.fired());
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(receipts(sottoVoci), prima);
    EXPECT_EQ(pointer.changes.last(), "normale");
}

TEST_F(Sez5CReports, NoPairToPrintSpeaksOfThisPrint) {
    prepara();
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null");
    g_StampaInCorso = false;  // an earlier print failed
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");

    StampaSez5CQuoteParte(crStampa, pointer);

    EXPECT_TRUE(runs.empty());
}

TEST_F(Sez5CReports, TheCountTakesThePaidRowsOfAllSevenKeyValues) {
    prepara();
    // The course's docenza, tutor and credit note, the merged course's
    // docenza; the flat-rate CIF share has no receipt.
    EXPECT_EQ(ContaQuoteQuietanzate(pointer), 4);
    sqlReceipts("UPDATE Corsi SET DataDetermina = '16/01/2009' WHERE IdAttivita = 1002");
    EXPECT_EQ(ContaQuoteQuietanzate(pointer), 3);
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null WHERE ProgrGiustificativo = '000002'");
    EXPECT_EQ(ContaQuoteQuietanzate(pointer), 2);
    // The hourglass stays for the reports that follow.
    EXPECT_EQ(pointer.changes.last(), "clessidra");
}

TEST_F(Sez5CReports, TheWholeSetInItsOrderWithItsFormulasAndDataFiles) {
    prepara();
    // Two CIF years of the dossier's quote shares besides "0000" and "9999".
    sqlReceipts(
        "INSERT INTO GiustifSede (GrupOpe, Operatore, ProgrGiustificativo, AnnualitaCif, CodVoceSpesa, "
        "CodSottoVoceSpesa, QuotaParteEuro) VALUES ('A', 417, '000009', '2008', 'e', 1, 80)");
    addShare("000004", "2009", fx::kCorso, 120);
    addShare("000009", "2008", fx::kCorso, 80);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.")
        .withIcon(kl::Icon::Information)
        .withTitle("Stampa Quote Parte Riepilogo");

    EXPECT_TRUE(StampaReportSez5C(crStampa, pointer));

    ASSERT_EQ(reports(), QStringList({"StampaSez5C", "StampaSez5C", "StampaSez5C_Riepilogo", "StampaQP_CIFsede",
                                      "StampaQP_CIFsede", "StR1Sez5C_CIF"}));
    EXPECT_EQ(runs[0].formula, pairFormula(fx::kCorso, "''"));
    EXPECT_EQ(runs[1].formula, pairFormula(fx::kCorsoAccorpato, "''"));
    EXPECT_EQ(runs[2].formula, "");
    EXPECT_EQ(runs[2].dataFile, g_PathMdb);
    EXPECT_EQ(runs[3].formula, "{QryRiepilogoCifSede.AnnualitaCIF} = '2008'");
    EXPECT_EQ(runs[4].formula, "{QryRiepilogoCifSede.AnnualitaCIF} = '2009'");
    EXPECT_EQ(runs[5].formula,
              "{QryRiepilogo.ProgrGiustificativo} = '000000' and {QryRiepilogo.NumPratica} = "
              "'2009/1234'");
    for (size_t i : {0, 1, 3, 4, 5}) EXPECT_EQ(runs[i].dataFile, g_PathMdbVX7310) << i;
    ASSERT_EQ(device->endedJobs().size(), 6u);
    // The year's page lists the seat's CIF share of that year only.
    EXPECT_TRUE(printed("Affitto locali"));
    EXPECT_TRUE(printed("1.500,00"));  // the flat-rate CIF share
    EXPECT_EQ(pointer.changes.last(), "normale");
}

// The flat-rate CIF year "0000" gets its seat report on the forms that
// list it as a CIF year, not on the current M form; "9999" never does.
TEST_F(Sez5CReports, TheFlatRateCifYearBySeatAsTheFormSays) {
    prepara();
    addShare("000004", "2009", fx::kCorso, 120);
    for (const auto& [forfait, anni] : {std::pair{AnnualitaCifForfait::Esclusa, QStringList{"2009"}},
                                        std::pair{AnnualitaCifForfait::Stampata, QStringList{"0000", "2009"}}}) {
        SCOPED_TRACE(anni.join(' ').toStdString());
        runs.clear();
        g_StampaInCorso = true;
        StampaQuoteCifSede(crStampa, forfait);
        QStringList formule;
        for (const auto& r : runs) formule << r.formula;
        QStringList attese;
        for (const QString& anno : anni) attese << "{QryRiepilogoCifSede.AnnualitaCIF} = '" + anno + "'";
        EXPECT_EQ(reports(), QStringList(anni.size(), "StampaQP_CIFsede"));
        EXPECT_EQ(formule, attese);
    }
}

TEST_F(Sez5CReports, AFailedCifYearSilencesTheLaterYearsAndTheFlatRateReport) {
    prepara();
    addShare("000004", "2009", fx::kCorso, 120);
    addShare("000009", "2008", fx::kCorso, 80);
    g_StampaInCorso = true;
    failAt = 1;
    dialogs.expectMessage("20545   Errore della stampante  20545");

    StampaQuoteCifSede(crStampa);
    StampaSez5CCif(crStampa);

    EXPECT_EQ(reports(), QStringList({"StampaQP_CIFsede"}));
}

// A failed summary: the report routine's message, then, on the form that
// says so, the print's own failure message; no "Stampa effettuata.".
TEST_F(Sez5CReports, AFailedSummaryIsToldAsTheFormSays) {
    prepara();
    for (const bool segnalato : {false, true}) {
        SCOPED_TRACE(segnalato);
        runs.clear();
        failAt = 1;
        dialogs.expectMessage("20545   Errore della stampante  20545");
        if (segnalato)
            dialogs.expectMessage("La stampa non è avvenuta correttamente, riprovare.")
                .withIcon(kl::Icon::Critical)
                .withTitle("Stampa Quote Parte");
        StampaContoEconomicoR1(crStampa, pointer, {.riepilogoFallitoSegnalato = segnalato});
        dialogs.verify();
        EXPECT_EQ(reports(), QStringList({"StampaSez5C_Riepilogo"}));
        EXPECT_FALSE(g_StampaInCorso);
        EXPECT_EQ(pointer.changes.last(), "normale");
    }
}

// A database error while the quote-share reports are listed: on the form
// that tells it itself, it is told naming the list and nothing follows (no
// summary without the shares); otherwise the error reaches the caller and
// nothing follows.
TEST_F(Sez5CReports, ADatabaseErrorOfTheQuoteShareListAsTheFormSays) {
    prepara();
    g_VociSpesaValide = QStringLiteral("fghil");  // no CIF reports
    // The summary query without the column the list groups by: the sums
    // still read it, the list fails.
    kl::Database& vx = *g_dbVX7310;
    vx.createQueryDef(QStringLiteral("QryRiepilogoIntera"), vx.queryDefs()[QStringLiteral("QryRiepilogo")]->sql());
    QStringList colonne;
    {
        auto rs = vx.openRecordset(QStringLiteral("SELECT * FROM QryRiepilogoIntera"), kl::RecordsetType::Snapshot);
        for (int i = 0; i < rs->fieldCount(); ++i)
            if (rs->fieldName(i) != QLatin1String("ProgrAccorp")) colonne << "[" + rs->fieldName(i) + "]";
    }
    vx.queryDefs()[QStringLiteral("QryRiepilogo")]->setSql("SELECT " + colonne.join(", ") + " FROM QryRiepilogoIntera");

    EXPECT_THROW(StampaReportSez5C(crStampa, pointer), kl::AppError);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(pointer.changes.last(), "normale");

    dialogs.expectMessageContaining("StampaSez5CQuoteParte - elenco delle quote parte - ");
    // The set stops there, and says it is not whole.
    EXPECT_FALSE(StampaReportSez5C(crStampa, pointer, {.erroreElencoQuoteSegnalato = true}));
    dialogs.verify();
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(g_StampaInCorso);
    EXPECT_EQ(pointer.changes.last(), "normale");
}

TEST_F(Sez5CReports, ThousandPaidRowsPrintWithoutAskingAThousandAndOneAsk) {
    prepara();
    sqlReceipts("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
    // 996 more paid rows: 1000 with the sample's four.
    AggiungiQuoteQuietanzate(*g_cnVX7310, 996);
    g_VociSpesaValide = QStringLiteral("fghil");  // no CIF reports
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
    EXPECT_TRUE(StampaReportSez5C(crStampa, pointer));
    EXPECT_EQ(reports(), QStringList({"StampaSez5C", "StampaSez5C", "StampaSez5C_RiepilogoB"}));
    dialogs.verify();

    addPartnerReceipt("000007", fx::kCorso, "RSSMRA70A01H501U", 300);
    runs.clear();
    pointer.changes.clear();
    dialogs.expectMessage("Il numero di pagine da stampare è elevato.\nSi desidera effettuare comunque la stampa?")
        .withTitle("Conferma stampa quote parte")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    StampaReportSez5C(crStampa, pointer);
    EXPECT_TRUE(runs.empty());
    // Declined: the normal pointer is back.
    EXPECT_EQ(pointer.changes, QStringList({"clessidra", "normale"}));
}

TEST_F(Sez5CReports, TheSummaryByDirective) {
    prepara();
    struct Caso {
        const char* voci;
        bool assocMacrovoci;
        const char* report;  // empty: none
        bool sulLocale;
    };
    const Caso casi[] = {
        {"abcde", false, "StampaSez5C_Riepilogo", true},
        {"fghil", false, "StampaSez5C_RiepilogoB", true},
        {"mnopq", false, "StampaSez5C_RiepilogoC", false},
        {"abcde", true, "StampaSez5C_RiepilogoC", false},
        {"vwxyz", false, "", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voci);
        runs.clear();
        device->clear();
        g_VociSpesaValide = c.voci;
        sql(QStringLiteral("UPDATE Direttiva SET AssocMacrovoci = '%1'").arg(c.assocMacrovoci ? "S" : "N"));
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
        StampaContoEconomicoR1(crStampa, pointer);
        dialogs.verify();
        if (QString(c.report).isEmpty()) {
            EXPECT_TRUE(runs.empty());
            continue;
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].report, c.report);
        EXPECT_EQ(runs[0].formula, "");
        EXPECT_EQ(runs[0].dataFile, c.sulLocale ? g_PathMdb : g_PathMdbVX7310);
        EXPECT_EQ(device->endedJobs().size(), 1u);
    }
}

TEST_F(Sez5CReports, TheIncomeStatementsFiveParameters) {
    prepara();
    g_VociSpesaValide = QStringLiteral("mnopq");
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");

    StampaContoEconomicoR1(crStampa, pointer);

    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].parameters.size(), 5);
    EXPECT_EQ(runs[0].parameters[0], "TipoStampa;Definitiva;True");
    EXPECT_TRUE(runs[0].parameters[1].startsWith("TotaleRicavi18;")) << runs[0].parameters[1].toStdString();
    // Paid shares of items other than "e" less the paid credit note: 2000 +
    // 500 + 600 - 100; no paid indirect cost.
    EXPECT_EQ(runs[0].parameters[2], "TotaleCostiSpeso;3.000,00 euro;True");
    EXPECT_EQ(runs[0].parameters[3], "TotaleCostiIndiretti;0,00 euro;True");
    EXPECT_EQ(runs[0].parameters[4], "TotaleCostiProgetto;3.000,00 euro;True");
    // The report printed them; its fields are emptied after the run.
    EXPECT_TRUE(printed("3.000,00 euro"));
    EXPECT_TRUE(crStampa.parameterFieldList().join("").isEmpty());
}

TEST_F(Sez5CReports, AssociatedSubItemsAreSwitchedForThePrintAndPutBack) {
    prepara(/*associati=*/true);
    tutoraggioSottoD();
    const QString sottoVoci = QStringLiteral("SELECT * FROM SottoVociSpesa ORDER BY CodVoceSpesa, CodSottoVoceSpesa");
    const QStringList prima = receipts(sottoVoci);
    QStringList durante;
    duringRun = [&] { durante = receipts(sottoVoci); };
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");

    EXPECT_TRUE(StampaSez5CAssociate(crStampa, pointer));

    ASSERT_EQ(reports(), QStringList({"StampaSez5Cassoc", "StampaSez5Cassoc"}));
    EXPECT_EQ(runs[0].formula, pairFormula(fx::kCorso, "''"));
    EXPECT_EQ(runs[1].formula, pairFormula(fx::kCorsoAccorpato, "''"));
    EXPECT_NE(durante, prima);
    EXPECT_EQ(receipts(sottoVoci), prima);
    ASSERT_TRUE(g_dbVX7310);
    // Tutoring under the associated item.
    EXPECT_TRUE(printed("Tutoraggio d'aula marzo 2009"));
}

TEST_F(Sez5CReports, TheSubItemsArePutBackAfterAFailure) {
    prepara(/*associati=*/true);
    const QString sottoVoci = QStringLiteral("SELECT * FROM SottoVociSpesa ORDER BY CodVoceSpesa, CodSottoVoceSpesa");
    const QStringList prima = receipts(sottoVoci);
    crashAt = 1;

    EXPECT_THROW(StampaSez5CAssociate(crStampa, pointer), std::runtime_error);

    EXPECT_EQ(receipts(sottoVoci), prima);
    EXPECT_EQ(pointer.changes.last(), "normale");
}

TEST_F(Sez5CReports, ADamagedSubItemTableEndsTheSetAndTheCopysSet) {
    // The sample's sub-items are each under its own item, five rows.
    prepara(/*associati=*/true);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    dialogs
        .expectMessage(
            "La tabella delle SottoVoci di Spesa di VX7310 utilizzata nella stampa risulta danneggiata.\n"
            "Occorre uscire da KL5500 e riavviare VX7310 che correggerà in automatico la tabella o fornirà "
            "ulteriori indicazioni su come procedere.")
        .withIcon(kl::Icon::Information)
        .withTitle("Controllo tabelle VX7310");
    dialogs
        .expectMessage(
            "La base dati di VX7310 è stata chiusa: le stampe successive della Sez. 5-C non vengono "
            "eseguite.")
        .withTitle("Controllo tabelle VX7310");

    StampaReportSez5C(crStampa, pointer);

    EXPECT_EQ(reports(), QStringList({"StampaSez5Cassoc", "StampaSez5Cassoc"}));
    EXPECT_FALSE(g_dbVX7310);
    dialogs.verify();

    // The copy's set finds the receipts database closed.
    dialogs.expectMessage("La base dati di VX7310 è stata chiusa: le stampe della Sez. 5-C non vengono eseguite.")
        .withTitle("Controllo tabelle VX7310");
    StampaReportSez5C(crStampa, pointer);
    EXPECT_EQ(runs.size(), 2u);
}

// A receipts database already closed (its sub-item check closed it) is
// told: the 5-C set prints nothing, and its box says so.
TEST_F(Sez5CReports, AClosedReceiptsDatabaseIsToldWithTheReportsLeftOut) {
    prepara();
    g_dbVX7310->close();
    g_dbVX7310.reset();
    dialogs.expectMessage("La base dati di VX7310 è stata chiusa: le stampe della Sez. 5-C non vengono eseguite.");
    EXPECT_TRUE(StampaReportSez5C(crStampa, pointer));
    dialogs.verify();
    EXPECT_TRUE(runs.empty());
}

TEST_F(Sez5CReports, TheDebugCommandLineKeepsSnapshotsOfTheAssociatedSums) {
    prepara(/*associati=*/true);
    // The snapshots numbered from 1 without a gap.
    const auto copie = [] {
        int n = 0;
        const auto tabelle = g_dbVX7310->tableDefs();
        while (tabelle.contains(QStringLiteral("SommaVociCorsi%1").arg(n + 1))) ++n;
        return n;
    };
    dialogs.expectMessage("Stampa effettuata.");
    dialogs.expectMessageContaining("danneggiata");
    StampaSez5CAssociate(crStampa, pointer);
    ApriDbVX7310();
    EXPECT_EQ(copie(), 0);
    dialogs.verify();

    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessage("Stampa effettuata.");
    dialogs.expectMessageContaining("danneggiata");
    StampaSez5CAssociate(crStampa, pointer);
    ApriDbVX7310();
    EXPECT_GE(copie(), 3);
    // The first after the paid shares' sums by item, before the credit
    // note is subtracted.
    EXPECT_EQ(receipts("SELECT IdAttivita, CodVoceSpesa, SommaVoceCorso FROM SommaVociCorsi1 ORDER BY IdAttivita"),
              QStringList({"1001\t'b'\t2600", "1002\t'b'\t500"}));
}

}  // namespace
