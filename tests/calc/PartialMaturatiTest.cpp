#include "calc/MaturatoGridTable.h"
#include "calc/PartialMaturati.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/db/StatementFailure.h"

namespace {

// Course 3001 under structure "S" with five closing items: 30.1 (code 1:
// 24000), 30.2 (code 2: 3600), 30.4 (code 4: one trainee at 1234.5678 euro),
// 30.5 (code 10: 3600), 30.6 (code 13: 300); all mapped to macro-items by
// CdC_Ms except those a test removes.
class PartialMaturatiTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        chiusureMaturatiParziali("1, 2, 4, 5, 6");
        for (int spesa = 1; spesa <= 11; ++spesa)
            for (const char* tabella : {"CdC_Ms", "CdC_Ms_Attivita", "Cdc_Ms_Azienda"})
                mappa(tabella, spesa, spesa <= 5 ? 11 : 12, 1);
    }
    void mappa(const QString& tabella, int spesa, int gruppoM, int spesaM) {
        sql(QStringLiteral("INSERT INTO %1 (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
                           "VALUES (60, '2009', %2, %3, 30, %4)")
                .arg(tabella)
                .arg(gruppoM)
                .arg(spesaM)
                .arg(spesa));
    }
    void togliMappa(const QString& tabella, int spesa) {
        sql(QStringLiteral("DELETE * FROM %1 WHERE Cod_Gruppo = 30 AND Cod_Spesa = %2").arg(tabella).arg(spesa));
    }
    QStringList parziali(const QString& tabella = QStringLiteral("TblMaturatiParziali")) {
        return righeMaturatiParziali(tabella);
    }
};

TEST_F(PartialMaturatiTest, TheClosingMaturatoOfEachItemWithItsMacroItemUnrounded) {
    EXPECT_TRUE(CaricaMaturatiParziali580(kCorso));
    EXPECT_EQ(parziali(), (QStringList{"3001|30|1|11|1|24000", "3001|30|2|11|1|3600", "3001|30|4|11|1|1234,5678",
                                       "3001|30|5|11|1|3600", "3001|30|6|12|1|300"}));
    // Loaders append: a second run doubles the rows.
    EXPECT_TRUE(CaricaMaturatiParziali580(kCorso));
    EXPECT_EQ(parziali().size(), 10);
}

TEST_F(PartialMaturatiTest, AMissingMappingStopsTheLoadKeepingTheRowsWritten) {
    togliMappa("CdC_Ms", 4);
    EXPECT_FALSE(CaricaMaturatiParziali580(kCorso));  // no message
    EXPECT_EQ(parziali(), (QStringList{"3001|30|1|11|1|24000", "3001|30|2|11|1|3600"}));
    dialogs.verify();
}

TEST_F(PartialMaturatiTest, AnActivityWithoutClosingRowsLoadsNothing) {
    EXPECT_TRUE(CaricaMaturatiParziali580(kAccorpato1));
    EXPECT_TRUE(parziali().isEmpty());
}

// An item whose maturato cannot be computed stops the load after its own
// message and the loader's: the rows the load wrote before it are taken
// back, and no row stands for the item with 0. The loader answers false,
// or lets the error through to a caller that does not look at its answer.
TEST_F(PartialMaturatiTest, AFailingItemLeavesTheTableAsItWasAfterItsOneMessage) {
    struct Caso {
        const char* caricatore;
        std::function<void()> carica;
    };
    const std::vector<Caso> casi{
        {"CaricaMaturatiParziali580", [] { EXPECT_FALSE(CaricaMaturatiParziali580(kCorso)); }},
        {"CaricaMaturatiParziali580",
         [] {
             EXPECT_EQ(errorNumberOf([] {
                           CaricaMaturatiParziali580(kCorso, MappaMancante::Silenziosa, nullptr,
                                                     DopoErrore::AlChiamante);
                       }),
                       kl::err::InvalidUseOfNull);
         }},
        {"CaricaMaturatiParziali", [] { EXPECT_FALSE(CaricaMaturatiParziali()); }},
    };
    ASSERT_TRUE(CaricaMaturatiParziali580(kCorso));
    const QStringList prima = parziali();
    ASSERT_EQ(prima.size(), 5);
    sql("UPDATE Val_Att_e_Ore SET Ore = Null WHERE IdAttivita = 3001 AND Quadrimestre = 99 AND Cod_Spesa = 5");
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.caricatore);
        // Told once, by the item, naming it: the loader does not tell it again.
        dialogs.expectMessage(erroreIntrappolato(kl::err::InvalidUseOfNull, 3001, 30, 5));
        caso.carica();
        dialogs.verify();
        EXPECT_EQ(parziali(), prima);
    }
}

TEST_F(PartialMaturatiTest, ThePlanLoaderSumsItsEditionsAndEmptiesTheTable) {
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    corso(3100, "P");
    corso(3101, "C", 3100);
    corso(3102, "C", 3100);
    corso(3103, "I", 3100);
    const auto griglia = [this](int id, int periodo, int spesa, const QString& importo) {
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR VALUES (%1, %2, 2009, 30, %3, 'Voce', 0, 0, 0, %4, Null)")
                .arg(id)
                .arg(periodo)
                .arg(spesa)
                .arg(importo));
    };
    griglia(3101, 99, 1, "10.5");
    griglia(3102, 99, 1, "20.25");
    griglia(3101, 99, 7, "5");     // mapped to 12.1
    griglia(3101, 1, 1, "1000");   // not the closing period
    griglia(3103, 99, 1, "1000");  // not an edition
    togliMappa("CdC_Ms", 2);
    griglia(3102, 99, 2, "1000");  // no mapping: left out
    sql("INSERT INTO TblMaturatiParziali VALUES (4711, 1, 1, 1, 1, 9)");
    g_IdAttivita = 3100;
    EXPECT_TRUE(CaricaMaturatiParziali_P82());
    EXPECT_EQ(parziali(), (QStringList{"3100|30|1|11|1|30,75", "3100|30|7|12|1|5"}));

    // A failure leaves the table as it was.
    const QStringList prima = parziali();
    g_IdAttivita = 3102;
    griglia(3102, 99, 4, "1");
    {
        kl::db::StatementFailure guasto("INSERT INTO TblMaturatiParziali", 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        g_IdAttivita = 3100;
        dialogs.expectMessage("CaricaMaturatiParziali_P82 - 3035 - Risorse di sistema esaurite.")
            .withTitle("Contattare il servizio di assistenza V.M.T.")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(CaricaMaturatiParziali_P82());
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(parziali(), prima);
    // A plan without editions: an empty table.
    g_IdAttivita = kCorso;
    EXPECT_TRUE(CaricaMaturatiParziali_P82());
    EXPECT_TRUE(parziali().isEmpty());
}

TEST_F(PartialMaturatiTest, TheBudgetLoaders) {
    // Items 30.1 to 30.5 approved; 30.1 also at stage 30; a group that does
    // not count in the calculation.
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 3001 AND Cod_Spesa > 5");
    approvata(kCorso, 30, 1, 10, 50.5, 0, 30);
    gruppo(33, "N", "N");
    voce(33, 1, "4");
    approvata(kCorso, 33, 1, 10, 77);
    mappa("CdC_Ms", 0, 11, 1);
    togliMappa("CdC_Ms", 3);
    togliMappa("CdC_Ms_Attivita", 3);
    togliMappa("Cdc_Ms_Azienda", 3);

    dialogs.expectMessage(messaggioMacrovociMancanti("3001"))
        .withTitle("Calcolo preventivi sulle macrovoci di spesa a rendiconto")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(CaricaPreventiviParziali());
    EXPECT_EQ(parziali(), (QStringList{"3001|30|1|11|0|50,5", "3001|30|1|11|0|1000", "3001|30|2|11|0|1000"}));
    dialogs.verify();

    // The sister tables skip the unmapped item; their key refuses the second
    // stage of 30.1 silently.
    EXPECT_TRUE(CaricaMaturatiParzialiAttivita());
    EXPECT_EQ(parziali("TblMaturatiParzialiAttivita"), (QStringList{"3001|30|1|11|0|1000", "3001|30|2|11|0|1000",
                                                                    "3001|30|4|11|0|1000", "3001|30|5|11|0|1000"}));
    EXPECT_TRUE(CaricaMaturatiParzialiAziende());
    EXPECT_EQ(parziali("TblMaturatiParzialiAziende").size(), 4);

    // An empty approved amount is an error of the loader.
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null WHERE IdAttivita = 3001 AND Cod_Spesa = 2");
    dialogs
        .expectMessage("CaricaMaturatiParzialiAttivita - 94 - " +
                       kl::standardErrorDescription(kl::err::InvalidUseOfNull))
        .withTitle("Contattare il servizio di assistenza V.M.T. riportando questo messaggio")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(CaricaMaturatiParzialiAttivita());
    dialogs.verify();
}

}  // namespace

namespace {

class PartialMaturatiCurrentTest : public PartialMaturatiTest {};

TEST_F(PartialMaturatiCurrentTest, TheCurrentActivityWithItsMessageForAMissingMapping) {
    EXPECT_TRUE(CaricaMaturatiParziali());
    EXPECT_EQ(parziali().size(), 5);
    sql("DELETE * FROM TblMaturatiParziali");
    togliMappa("CdC_Ms", 4);
    dialogs.expectMessage(messaggioMacrovociMancanti("3001"))
        .withTitle("Calcolo maturati sulle macrovoci di spesa a rendiconto")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(CaricaMaturatiParziali());
    EXPECT_EQ(parziali(), (QStringList{"3001|30|1|11|1|24000", "3001|30|2|11|1|3600"}));
    dialogs.verify();
}

TEST_F(PartialMaturatiCurrentTest, APrincipalCourseCountedWithItsMergedCoursesUnderL2LoadsNothing) {
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 60 AND AnnGest = "
        "'2009'");
    EXPECT_TRUE(CaricaMaturatiParziali());
    EXPECT_TRUE(parziali().isEmpty());
    EXPECT_TRUE(CaricaMaturatiParziali580(kCorso));
    EXPECT_EQ(parziali().size(), 5);
}

}  // namespace

namespace {

class PartialMaturatiReloadTest : public PartialMaturatiTest {};

// A reader that sums one activity's rows loads them afresh: the activity's
// rows left by an earlier load (a print's approved budget, the same load
// run before) go first, whatever loader comes next; other activities'
// rows stay. Into a sister table too.
TEST_F(PartialMaturatiReloadTest, TheActivitysEarlierRowsGoFirst) {
    sql("INSERT INTO TblMaturatiParziali VALUES (4711, 1, 1, 1, 1, 9)");
    ASSERT_TRUE(CaricaPreventiviParziali());
    ASSERT_TRUE(CaricaMaturatiParziali());
    EXPECT_TRUE(RicaricaParziali(CaricaMaturatiParziali));
    const QStringList chiusura = parziali();
    EXPECT_EQ(chiusura, (QStringList{"3001|30|1|11|1|24000", "3001|30|2|11|1|3600", "3001|30|4|11|1|1234,5678",
                                     "3001|30|5|11|1|3600", "3001|30|6|12|1|300", "4711|1|1|1|1|9"}));
    EXPECT_TRUE(RicaricaParziali(CaricaMaturatiParziali));
    EXPECT_EQ(parziali(), chiusura);

    // A load that stops on a missing mapping keeps only what it wrote.
    togliMappa("CdC_Ms", 4);
    dialogs.expectMessage(messaggioMacrovociMancanti("3001"))
        .withTitle("Calcolo maturati sulle macrovoci di spesa a rendiconto")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(RicaricaParziali(CaricaMaturatiParziali));
    dialogs.verify();
    EXPECT_EQ(parziali(), (QStringList{"3001|30|1|11|1|24000", "3001|30|2|11|1|3600", "4711|1|1|1|1|9"}));

    // The sister table's key would refuse the fresh rows behind stale ones.
    ASSERT_TRUE(CaricaMaturatiParzialiAttivita());
    const QStringList attivita = parziali("TblMaturatiParzialiAttivita");
    sql("UPDATE TblMaturatiParzialiAttivita SET Tot_Spesa = 1");
    EXPECT_TRUE(RicaricaParziali(CaricaMaturatiParzialiAttivita, TabellaParziali::Attivita));
    EXPECT_EQ(parziali("TblMaturatiParzialiAttivita"), attivita);
}

}  // namespace
