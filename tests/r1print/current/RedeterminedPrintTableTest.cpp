// The re-determined amounts table of the R/1: recognised amounts by
// macro-item with each activity's re-determined total on the rows of the
// group of its last item, the receipts database reopened exclusively, the
// table left by an earlier build, and the errors that end the program.

#include "r1print/current/RedeterminedPrintTable.h"

#include "core/DossierFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "support/ProgramEndReset.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class RedeterminedPrintTable : public DossierFixture {
protected:
    RedeterminedPrintTable() {
        dossier.addFinalReportSample();
        // Re-determined values of the course: teachers (group 2, macro 11),
        // indirect costs (group 5, macro 12); the private contribution
        // (group 17) is made to count towards the sources and is left out.
        dossier.addDeclaredValue(fx::kCorso, 0, 60, 2, 1, 60.0, 395);
        dossier.addDeclaredValue(fx::kCorso, 0, 60, 5, 1, 3900.0, 0);
        dossier.addDeclaredValue(fx::kCorso, 0, 60, 17, 1, 2000.0, 0);
    }
    ~RedeterminedPrintTable() override {
        ChiudiDbVX7310();
        kl::setRawCommandLine(QString());
        g_StrutturaProgetto.clear();
    }
    void prepara() {
        build();
        g_StrutturaProgetto = QStringLiteral("N");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N' WHERE Cod_Gruppo IN (2, 5)");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = '99' WHERE Cod_Gruppo IN (2, 5)");
        g_cnVX7310->close();
        g_cnVX7310.reset();
        ApriDbVX7310();
    }
    // "IdAttivita/Cod_Gruppo_M: Totale_Spesa_Euro | Totale_Spesa_EuroOriginale"
    QStringList righe() {
        QStringList out;
        for (auto rs = g_dbKL5500->openRecordset("SELECT * FROM RideterminatiStampaR1 ORDER BY IdAttivita, "
                                                 "Cod_Gruppo_M",
                                                 kl::RecordsetType::Snapshot);
             !rs->eof(); rs->moveNext())
            out.append(QStringLiteral("%1/%2: %3 | %4 | %5")
                           .arg(kl::CStr(rs->field("IdAttivita")), kl::CStr(rs->field("Cod_Gruppo_M")),
                                kl::CStr(rs->field("Totale_Spesa_Euro")),
                                kl::CStr(rs->field("Totale_Spesa_EuroOriginale")), kl::CStr(rs->field("Descrizione"))));
        return out;
    }
};

TEST_F(RedeterminedPrintTable, TwoGroupsLandOnTheLastItemsGroup) {
    prepara();
    // Counting code 99: each item accrues its approved amount, 36000 and
    // 4000; both land on the group of the last item read (12).
    const QString totale = QStringLiteral("40000");
    CaricaRideterminatiST_R1();
    const QStringList attese = {
        "1001/11: 0 | 27900 | Totale costi diretti",  "1001/12: " + totale + " | 3650 | Totale costi indiretti",
        "1001/17: 0 | 2000 | Contributo privato",     "1002/11: 0 | 13800 | Totale costi diretti",
        "1002/12: 0 | 1450 | Totale costi indiretti", "1003/11: 0 | 2300 | Totale costi diretti",
    };
    EXPECT_EQ(righe().join("\n").toStdString(), attese.join("\n").toStdString());
    EXPECT_EQ(kl::CDbl(SommaGruppoRideterminati(kl::Variant(), 12)), 40000);
    EXPECT_EQ(kl::CDbl(SommaGruppoRideterminati(kl::Variant(), 11)), 0);
    EXPECT_TRUE(SommaGruppoRideterminati(kl::Variant(), 99).isNull());
    // The receipts database: the shared connection closed, the whole-table
    // handle open again, exclusively.
    EXPECT_FALSE(g_cnVX7310);
    ASSERT_TRUE(g_dbVX7310);
    EXPECT_TRUE(g_dbVX7310->isOpen());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RedeterminedPrintTable, OneGroupAndARebuildReplacesTheTable) {
    prepara();
    sql("DELETE FROM Val_Att_e_Ore WHERE Quadrimestre = 60 AND Cod_Gruppo = 5");
    // Rounded to cents, halves to even, before it is written.
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = 10.125 WHERE IdAttivita = 1001 AND Cod_Gruppo = 2 AND Cod_Spesa = "
        "1");
    CaricaRideterminatiST_R1();
    // Built twice: the first table is dropped, nothing doubles.
    CaricaRideterminatiST_R1();
    const QStringList r = righe();
    ASSERT_EQ(r.size(), 6);
    // 10.125 plus the merged course's 12000 (code 99 adds the merged courses).
    EXPECT_EQ(r.at(0), "1001/11: 12010,12 | 27900 | Totale costi diretti");
    EXPECT_TRUE(r.at(1).startsWith("1001/12: 0 |"));
}

TEST_F(RedeterminedPrintTable, CancellaTabellaKLMatchesTheExactName) {
    prepara();
    sql("CREATE TABLE RideterminatiStampaR1 (IdAttivita LONG)");
    CancellaTabellaKL("rideterminatistampar1");
    EXPECT_TRUE(g_dbKL5500->tableDefs().contains("RideterminatiStampaR1"));
    CancellaTabellaKL("NessunaTabella");
    CancellaTabellaKL("RideterminatiStampaR1");
    EXPECT_FALSE(g_dbKL5500->tableDefs().contains("RideterminatiStampaR1"));
}

TEST_F(RedeterminedPrintTable, WithoutTheReceiptsHandleTheMessageAndTheEnd) {
    prepara();
    ChiudiDbVX7310();
    dialogs.expectMessageContaining("Si è verificato un errore in fase di caricamento dei dati di Rideterminato: ")
        .withTitle("CaricaRideterminatiST_R1")
        .withIcon(kl::Icon::Information);
    EXPECT_THROW(CaricaRideterminatiST_R1(), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_TRUE(dialogs.shown().front().text.endsWith(
        "\nL'applicativo deve essere terminato. Contattare l'assistenza tecnica riportando questo messaggio."));
    kl::test::forgetProgramEnd();
}

// An item whose re-determined maturato cannot be read ends the build after
// the item's message and the build's own: no activity's total is made up
// without it.
TEST_F(RedeterminedPrintTable, AnItemThatCannotBeValuedEndsTheBuild) {
    prepara();
    kl::db::StatementFailure guasto("\"Cod_Conteggio\" FROM \"Qry_Val_Att_e_Ore\"");
    dialogs.expectMessageContaining("CalcolaMaturatoPerTipo - attività ");
    dialogs
        .expectMessage(
            "Si è verificato un errore in fase di caricamento dei dati di Rideterminato: Risorse di sistema "
            "esaurite.\nL'applicativo deve essere terminato. Contattare l'assistenza tecnica riportando questo "
            "messaggio.")
        .withTitle("CaricaRideterminatiST_R1");
    EXPECT_THROW(CaricaRideterminatiST_R1(), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_TRUE(guasto.fired());
    kl::test::forgetProgramEnd();
}

// A table named in another letter case is found but never dropped (the
// drop matches the exact name): making the table fails with 3010, the drop
// and the one new attempt fail again, and the error ends the program; with
// the command line "DEBUG" the step is retried a bounded number of times.
TEST_F(RedeterminedPrintTable, The3010PathDropsOnceThenTheErrorEnds) {
    prepara();
    sql("CREATE TABLE rideterminatistampar1 (IdAttivita LONG)");
    for (const char* comando : {"", "DEBUG"}) {
        SCOPED_TRACE(comando);
        kl::setRawCommandLine(comando);
        const int volte = QString(comando).isEmpty() ? 1 : kl::DebugRetry::DefaultMaxAttempts;
        for (int i = 0; i < volte; ++i)
            dialogs.expectMessageContaining("Rideterminato: ").withTitle("CaricaRideterminatiST_R1");
        EXPECT_THROW(CaricaRideterminatiST_R1(), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
        EXPECT_TRUE(g_dbKL5500->tableDefs().contains("rideterminatistampar1"));
    }
}

}  // namespace
