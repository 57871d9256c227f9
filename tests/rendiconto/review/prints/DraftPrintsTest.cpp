// The section 5C drafts of one activity: the runs as the report engine
// receives them (report, formula, data file, parameters), the partner loop
// and its failures, the summary by chart, and the sub-items put back.

#include "r1print/R1Fixture.h"
#include "r1print/ReportRunLog.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRun.h"
#include "platform/ui/RunMode.h"
#include "r1print/control/R1PrintGlobals.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/review/DraftPrints.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace fx = kl::test::fixture;

// The preview window, counting what it was shown.
class AnteprimaContata : public kl::report::ReportPreview {
public:
    void show(const kl::PrintJob&, const QString&) override { ++mostrate; }
    int mostrate = 0;
};

QString formula(int idAttivita, const QString& partner) {
    return QStringLiteral(
               "{QryRiepilogo.IdAttivita} = %1 AND {QryRiepilogo.PartnerCodFiscale} = %2 AND NOT "
               "IsNull({QryRiepilogo.DataQuietanza})")
        .arg(idAttivita)
        .arg(partner);
}
QString formulaAssoc(int idAttivita, const QString& partner) {
    return QStringLiteral(
               "{QryRiepilogo.IdAttivita} = %1 AND NOT IsNull({QryRiepilogo.DataQuietanza}) AND "
               "{QryRiepilogo.PartnerCodFiscale} = %2")
        .arg(idAttivita)
        .arg(partner);
}

class DraftPrints : public R1Fixture {
protected:
    ~DraftPrints() override {
        g_TipoStampa.clear();
        g_VociSpesaValide.clear();
        g_StampaInCorso = false;
        g_ParametriReport.clear();
        g_PathMdb.clear();
        g_ModoEsecuzione.clear();
        ChiudiDbVX7310();
    }

    // The sample dossier with its reports in the program folder, the
    // receipts database held through g_dbVX7310, the course chosen.
    void prepara(bool associati = false) {
        buildR1();
        copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
        if (!associati) sqlReceipts("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
        g_cnVX7310->close();
        g_cnVX7310.reset();
        ApriDbVX7310();
        g_PathMdb = g_dbKL5500->name();
        g_TipoStampa = QStringLiteral("Definitiva");
        g_VociSpesaValide = QStringLiteral("abcde");
        g_IdAttivita = fx::kCorso;
    }
    // A paid receipt of a partner with a share on an activity.
    void ricevutaPartner(const QString& progr, int idAttivita, const QString& partner) {
        vx(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                          "Descrizione, DataQuietanza, AnnualitaCif, PartnerCodFiscale, PartnerDenom, "
                          "ImportoTotaleEuro) VALUES ('A', 417, '%1', 1, 'Consulenza del partner', "
                          "#05/10/2009#, '9999', '%2', 'Partner di progetto', 300)")
               .arg(progr, QString(partner).replace("'", "''")));
        vx(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                          "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, "
                          "'%1', %2, 'b', 1, 300, '9999')")
               .arg(progr)
               .arg(idAttivita));
    }
    // SQL on the receipts database as the prints hold it.
    static void vx(const QString& statement) { g_dbVX7310->execute(statement, kl::FailOnError); }
    QStringList reports() const { return registro.reports(); }
    QStringList receipts(const QString& select) { return kl::test::rowLines(*g_dbVX7310, select); }

    kl::ReportControl crStampa;
    RegistroEsecuzioni registro;
    std::vector<Esecuzione>& runs = registro.runs;
    size_t& failAt = registro.failAt;
    size_t& crashAt = registro.crashAt;
    std::function<void()>& duringRun = registro.duringRun;
};

TEST_F(DraftPrints, OneDraftPerPartnerOfTheChosenActivity) {
    prepara();
    // A partner whose code holds a quote stays inside its literal.
    ricevutaPartner("000007", fx::kCorso, "RSS'MRA");
    ricevutaPartner("000008", fx::kCorsoAccorpato, "ALTRA");
    dialogs.expectMessage("Stampa effettuata.").withIcon(kl::Icon::Information).withTitle("Stampa Quote Parte");

    StampaBozzaSez5C(crStampa);
    dialogs.verify();

    ASSERT_EQ(runs.size(), 2u);
    const QStringList formule{runs[0].formula, runs[1].formula};
    EXPECT_TRUE(formule.contains(formula(fx::kCorso, "''")));
    EXPECT_TRUE(formule.contains(formula(fx::kCorso, "'RSS''MRA'")));
    for (const Esecuzione& r : runs) {
        EXPECT_EQ(r.report, "StampaSez5Cbozza");
        EXPECT_EQ(r.dataFile, g_PathMdbVX7310);
        EXPECT_TRUE(r.parameters.join("").isEmpty());
    }
    EXPECT_EQ(crStampa.destination(), 1) << "on the printer";
    EXPECT_TRUE(printed("Consulenza del partner"));
    EXPECT_TRUE(printed("BOZZA - Quote parte per voce di spesa"));

    // In the DEBUG run mode the drafts open in the preview window.
    runs.clear();
    AnteprimaContata anteprima;
    kl::report::ReportPreview* prima = kl::report::setReportPreview(&anteprima);
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessage("Stampa effettuata.");
    StampaBozzaSez5C(crStampa);
    kl::report::setReportPreview(prima);
    EXPECT_EQ(runs.size(), 2u);
    EXPECT_EQ(anteprima.mostrate, 2) << "in the preview";
}

TEST_F(DraftPrints, AFailedRunStopsTheLoopAndAnActivityWithoutPartnersSpeaksOfItsOwnPrint) {
    prepara();
    ricevutaPartner("000007", fx::kCorso, "RSSMRA");
    failAt = 1;
    dialogs.expectMessage("20545   Errore della stampante  20545");
    dialogs.expectMessage("La stampa non è avvenuta correttamente, riprovare.").withIcon(kl::Icon::Critical);
    StampaBozzaSez5C(crStampa);
    dialogs.verify();
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(g_StampaInCorso);

    // After that failure, an activity with no rows is told its own outcome.
    runs.clear();
    failAt = 0;
    g_IdAttivita = 987654;
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    StampaBozzaSez5C(crStampa);
    dialogs.verify();
    EXPECT_TRUE(runs.empty());
}

TEST_F(DraftPrints, TheAssociatedDraftPutsTheSubItemsBackOnEveryWayOut) {
    prepara(/*associati=*/true);
    vx("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
    vx("UPDATE SottoVociSpesa SET AssocVoceSpesa = 'd' WHERE CodVoceSpesa = 'b' AND CodSottoVoceSpesa = 2");
    const QString sottoVoci = QStringLiteral("SELECT * FROM SottoVociSpesa ORDER BY CodVoceSpesa, CodSottoVoceSpesa");
    const QStringList prima = receipts(sottoVoci);
    QStringList durante;
    duringRun = [&] { durante = receipts(sottoVoci); };
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");

    StampaBozzaSez5CAssoc(crStampa);
    dialogs.verify();

    ASSERT_EQ(reports(), QStringList({"StampaSez5CbozzaAssoc"}));
    EXPECT_EQ(runs[0].formula, formulaAssoc(fx::kCorso, "''"));
    EXPECT_NE(durante, prima);
    EXPECT_EQ(receipts(sottoVoci), prima);
    EXPECT_TRUE(printed("Tutoraggio d'aula marzo 2009"));

    // A failure half-way.
    runs.clear();
    duringRun = nullptr;
    crashAt = 1;
    EXPECT_THROW(StampaBozzaSez5CAssoc(crStampa), std::runtime_error);
    EXPECT_EQ(receipts(sottoVoci), prima);
}

// The drafts would print the sums of an earlier print: a failed rebuild
// (told by it) prints no draft and no closing message; the associated
// draft puts the sub-items back all the same.
TEST_F(DraftPrints, AFailedRebuildOfTheSumsPrintsNoDraft) {
    struct Caso {
        bool associati;
        const char* frammento;  // the rebuild's statement that fails
        int saltati;
    };
    const Caso casi[] = {
        {false, "SET TotDocVid = ", 1},
        {true, "DELETE * FROM SommaVociCorsi", 0},
    };
    prepara(/*associati=*/true);
    ricevutaPartner("000007", fx::kCorso, "RSSMRA");
    vx("UPDATE SottoVociSpesa SET AssocVoceSpesa = ''");
    vx("UPDATE SottoVociSpesa SET AssocVoceSpesa = 'd' WHERE CodVoceSpesa = 'b' AND CodSottoVoceSpesa = 2");
    const QString sottoVoci = QStringLiteral("SELECT * FROM SottoVociSpesa ORDER BY CodVoceSpesa, CodSottoVoceSpesa");
    const QStringList prima = receipts(sottoVoci);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.associati ? "associated" : "plain");
        kl::db::StatementFailure failure(c.frammento, c.saltati, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("3035 - ");

        if (c.associati)
            StampaBozzaSez5CAssoc(crStampa);
        else
            StampaBozzaSez5C(crStampa);

        dialogs.verify();
        EXPECT_TRUE(failure.fired());
        EXPECT_TRUE(runs.empty());
        EXPECT_EQ(receipts(sottoVoci), prima);
    }
}

TEST_F(DraftPrints, TheSummaryByChart) {
    prepara();
    struct Caso {
        const char* voci;
        bool assocMacrovoci;
        const char* report;  // empty: none
        bool sulLocale;
        const char* tipoStampa;
    };
    const Caso casi[] = {
        {"abcde", false, "StampaSez5C_Riepilogo", true, "Definitiva"},
        {"fghil", false, "StampaSez5C_RiepilogoB", true, "BOZZA"},
        {"mnopq", false, "StampaSez5C_RiepilogoB", true, "BOZZA"},
        {"abcde", true, "StampaSez5C_RiepilogoC", false, "Definitiva"},
        {"vwxyz", false, "", false, "Definitiva"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voci);
        runs.clear();
        g_TipoStampa = QStringLiteral("Definitiva");
        g_VociSpesaValide = c.voci;
        sql(QStringLiteral("UPDATE Direttiva SET AssocMacrovoci = '%1'").arg(c.assocMacrovoci ? "S" : "N"));
        dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte Riepilogo");
        StampaRiepilogoSez5C(crStampa);
        dialogs.verify();
        EXPECT_EQ(g_TipoStampa, c.tipoStampa);
        if (QString(c.report).isEmpty()) {
            EXPECT_TRUE(runs.empty());
            continue;
        }
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].report, c.report);
        EXPECT_EQ(runs[0].formula, "");
        EXPECT_EQ(runs[0].dataFile, c.sulLocale ? g_PathMdb : g_PathMdbVX7310);
        if (c.assocMacrovoci) {
            ASSERT_EQ(runs[0].parameters.size(), 5);
            EXPECT_EQ(runs[0].parameters[0], "TipoStampa;Definitiva;True");
            EXPECT_EQ(runs[0].parameters[4], "TotaleCostiProgetto;3.000,00 euro;True");
        }
    }
    // A failed summary ends without a message of its own.
    runs.clear();
    g_VociSpesaValide = "abcde";
    sql("UPDATE Direttiva SET AssocMacrovoci = 'N'");
    failAt = 1;
    dialogs.expectMessage("20545   Errore della stampante  20545");
    StampaRiepilogoSez5C(crStampa);
    dialogs.verify();
    EXPECT_FALSE(g_StampaInCorso);
}

}  // namespace
