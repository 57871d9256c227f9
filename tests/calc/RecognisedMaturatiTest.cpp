#include "calc/MaturatoGridTable.h"
#include "calc/RecognisedMaturati.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/ui/RunMode.h"

#include <functional>

namespace {

// Course 3001 under structure "S" with four closing items of 2009 (Euro 10,
// Val_Att 12, Ore 30, duration 200): 30.1 (code 1), 30.4 (code 4, one
// trainee at 1234.5678 euro), 30.5 (code 10), 30.6 (code 13); its merged
// course 3002 (duration 100) closes item 30.1 in 2010 with 5 trainees.
// Items 30.1-30.5 map to macro-item 11.1, the others to 12.1.
class RecognisedMaturatiTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        chiusureMaturatiParziali("1, 4, 5, 6");
        dichiarata(kAccorpato1, 2010, 99, 30, 1, "5", "8");
        for (int spesa = 1; spesa <= 11; ++spesa) mappa(spesa, spesa <= 5 ? 11 : 12);
    }
    void mappa(int spesa, int gruppoM) {
        sql(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
                           "VALUES (60, '2009', %1, 1, 30, %2)")
                .arg(gruppoM)
                .arg(spesa));
    }
    void togliMappa(int spesa) {
        sql(QStringLiteral("DELETE * FROM CdC_Ms WHERE Cod_Gruppo = 30 AND Cod_Spesa = %1").arg(spesa));
    }
    // The columns of a table as "name:type:size", and its index count.
    QStringList colonne(const QString& tabella) {
        QStringList elenco;
        const auto tabelle = g_dbKL5500->tableDefs();
        const auto def = tabelle[tabella];
        for (const auto& campo : def->fields())
            elenco << campo->name() + ":" + QString::number(campo->type()) + ":" + QString::number(campo->size());
        elenco << "indici:" + QString::number(def->indexes().count());
        return elenco;
    }
    static QString colonneSenzaIndici(QStringList elenco) {
        elenco.removeLast();
        return elenco.join(",");
    }
};

TEST_F(RecognisedMaturatiTest, TheRecognisedMaturatiUseTheReDeterminedTraineesAndHours) {
    // Three trainees, seven hours: code 1 and 10 Euro x 3 x 7, code 4
    // Euro x 3, code 13 Euro x 7.
    EXPECT_TRUE(CaricaMaturatiParzialiRiconosciuto(3, 7));
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParzialiRicon"),
              (QStringList{"3001|30|1|11|1|210", "3001|30|4|11|1|3703,7034", "3001|30|5|11|1|210",
                           "3001|30|6|12|1|70"}));
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturatiRicon"), 0);
    // The clones have their model's columns, types and sizes, and no key.
    EXPECT_EQ(colonneSenzaIndici(colonne("TblMaturatiParzialiRicon")),
              colonneSenzaIndici(colonne("TblMaturatiParziali")));
    EXPECT_EQ(colonne("TblMaturatiParzialiRicon").last(), "indici:0");
    EXPECT_EQ(colonneSenzaIndici(colonne("TblMaturatiRicon")), colonneSenzaIndici(colonne("TblMaturati")));
    EXPECT_EQ(colonne("TblMaturatiRicon").last(), "indici:0");
}

TEST_F(RecognisedMaturatiTest, EachRunReplacesBothTablesWhole) {
    ASSERT_TRUE(CaricaMaturatiParzialiRiconosciuto(3, 7));
    sql("INSERT INTO TblMaturatiRicon (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (3001, 11, 1, 630)");
    g_IdAttivita = kAccorpato1;
    EXPECT_TRUE(CaricaMaturatiParzialiRiconosciuto(2, 10));
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParzialiRicon"), QStringList{"3002|30|1|11|1|200"});
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturatiRicon"), 0);
    // An activity without closing rows: both empty, and true.
    g_IdAttivita = kAccorpato2;
    EXPECT_TRUE(CaricaMaturatiParzialiRiconosciuto(2, 10));
    EXPECT_TRUE(righeMaturatiParziali("TblMaturatiParzialiRicon").isEmpty());
}

TEST_F(RecognisedMaturatiTest, AMissingMappingStopsWithItsMessageKeepingTheRowsWritten) {
    togliMappa(4);
    dialogs.expectMessage(messaggioMacrovociMancanti("3001"))
        .withTitle("Calcolo maturati sulle macrovoci di spesa a rendiconto")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(CaricaMaturatiParzialiRiconosciuto(3, 7));
    dialogs.verify();
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParzialiRicon"), QStringList{"3001|30|1|11|1|210"});
}

TEST_F(RecognisedMaturatiTest, AFailureHalfWayLeavesBothTablesAsTheyWere) {
    ASSERT_TRUE(CaricaMaturatiParzialiRiconosciuto(3, 7));
    sql("INSERT INTO TblMaturatiRicon (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (3001, 11, 1, 630)");
    const QStringList prima = righeMaturatiParziali("TblMaturatiParzialiRicon");
    {
        kl::db::StatementFailure guasto("INSERT INTO TblMaturatiParzialiRicon", 2, 3035,
                                        kl::db::StatementFailure::Level::Program);
        dialogs.expectMessage("CaricaMaturatiParzialiRiconosciuto - 3035 - Risorse di sistema esaurite.")
            .withTitle("Contattare il servizio di assistenza V.M.T.")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(CaricaMaturatiParzialiRiconosciuto(4, 7));
        EXPECT_TRUE(guasto.fired());
    }
    dialogs.verify();
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParzialiRicon"), prima);
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturatiRicon"), 1);

    // In the "DEBUG" run mode the user runs it again, and it completes.
    g_ModoEsecuzione = "DEBUG";
    kl::db::StatementFailure guasto("INSERT INTO TblMaturatiParzialiRicon", 2, 3035,
                                    kl::db::StatementFailure::Level::Program);
    dialogs.expectMessage("CaricaMaturatiParzialiRiconosciuto - 3035 - Risorse di sistema esaurite.");
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok);
    EXPECT_TRUE(CaricaMaturatiParzialiRiconosciuto(4, 7));
    dialogs.verify();
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParzialiRicon").size(), 4);
    EXPECT_EQ(number("SELECT Count(*) FROM TblMaturatiRicon"), 0);
}

// A reported type "P" course of the dossier, not in the reported types list.
class ReDeterminedMaturatiTest : public RecognisedMaturatiTest {
protected:
    void SetUp() override {
        RecognisedMaturatiTest::SetUp();
        g_IdAttivita = 4711;
        sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita < 3000");  // the dossier's own activities
        corso(3100, "P");
        approvata(3100, 30, 1, 10, 1000, 40);
        dichiarata(3100, 2009, 99, 30, 1, "1", "1");
    }
    QStringList rideterminati() { return righeMaturatiParziali("TblRideterminatiParziali"); }
    void direttivaL2P() {
        sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P' WHERE CodDiret = 60 AND "
            "AnnGest = '2009'");
    }
    const QStringList kCorso3001{"3001|30|1|11|1|24000", "3001|30|4|11|1|1234,5678", "3001|30|5|11|1|3600",
                                 "3001|30|6|12|1|300"};
};

TEST_F(ReDeterminedMaturatiTest, EveryReportedCourseAddsItsClosingMaturato) {
    CaricaRideterminatiParziali();
    EXPECT_EQ(rideterminati(), kCorso3001 + QStringList{"3002|30|1|11|1|5000"});
    EXPECT_EQ(g_IdAttivita, 4711);
    // The table is rebuilt at each run, not appended to.
    CaricaRideterminatiParziali();
    EXPECT_EQ(rideterminati().size(), 5);
}

// Under structure "N" a course's closing maturato counts its merged
// courses' items: a merged course whose principal is a reported course of
// the dossier adds no rows of its own, so that the dossier's totals count it
// once; one whose principal is not among them keeps its own.
TEST_F(ReDeterminedMaturatiTest, UnderStructureNAMergedCourseCountsOnlyInItsPrincipalsRows) {
    g_StrutturaProgetto = "N";
    CaricaRideterminatiParziali();
    // 30.1 (code 1): Euro 10 x (12 trainees x 200 hours + the merged
    // course's 5 x 100).
    EXPECT_EQ(rideterminati(), (QStringList{"3001|30|1|11|1|29000", "3001|30|4|11|1|1234,5678", "3001|30|5|11|1|3600",
                                            "3001|30|6|12|1|300"}));
    sql("UPDATE Corsi SET IdCorsoPrincipale = 3100 WHERE IdAttivita = 3002");
    CaricaRideterminatiParziali();
    EXPECT_EQ(rideterminati(), kCorso3001 + QStringList{"3002|30|1|11|1|5000"});
}

// A course whose items cannot all be written stops the build after one
// message naming it (and the item, when its value failed): the totals read
// from the table would leave it out. The table stays as the last complete
// build left it.
TEST_F(ReDeterminedMaturatiTest, ACourseThatCannotBeWrittenWholeStopsTheBuildLeavingTheTableAsItWas) {
    ASSERT_TRUE(CaricaRideterminatiParziali());
    const QStringList prima = rideterminati();
    ASSERT_EQ(prima.size(), 5);
    struct Caso {
        const char* nome;
        std::function<void()> guasto;
        QString messaggio, titolo;
    };
    const Caso casi[] = {
        {"missing mapping", [this] { togliMappa(5); }, messaggioMacrovociMancanti("3001"),
         "Calcolo maturati sulle macrovoci di spesa a rendiconto"},
        {"approved item missing",
         [this] {
             sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 3001 AND Cod_Gruppo = 30 AND Cod_Spesa = 4");
         },
         "ScriviRecordTblRideterminatiParziali - attività 3001, voce 30.4 - 3021 - Nessun record corrente.",
         "Contattare il servizio di assistenza V.M.T."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kl::Transaction ripristino(*g_dbKL5500);
        c.guasto();
        dialogs.expectMessage(c.messaggio).withTitle(c.titolo).withIcon(kl::Icon::Critical);
        EXPECT_FALSE(CaricaRideterminatiParziali());
        dialogs.verify();
        EXPECT_EQ(rideterminati(), prima);
        ripristino.rollback();
    }
}

TEST_F(ReDeterminedMaturatiTest, UnderL2WithPlansThePrincipalCoursesRunThePlanLoader) {
    direttivaL2P();
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    sql("INSERT INTO TabGrdMaturatoQR VALUES (3002, 99, 2010, 30, 1, 'Voce', 0, 0, 0, 10.5, Null)");
    sql("INSERT INTO TabGrdMaturatoQR VALUES (3003, 99, 2010, 30, 1, 'Voce', 0, 0, 0, 20, Null)");
    CaricaRideterminatiParziali();
    EXPECT_EQ(rideterminati(), QStringList{"3002|30|1|11|1|5000"});
    EXPECT_EQ(g_IdAttivita, kCorso);
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParziali"), QStringList{"3001|30|1|11|1|30,5"});
}

TEST_F(ReDeterminedMaturatiTest, TheWriterAppendsAndRollsItsActivityBackOnAFailure) {
    CaricaRideterminatiParziali();
    EXPECT_TRUE(ScriviRecordTblRideterminatiParziali(kAccorpato1));
    EXPECT_EQ(rideterminati().size(), 6);  // deletes nothing
    const QStringList prima = rideterminati();
    {
        kl::db::StatementFailure guasto("INSERT INTO TblRideterminatiParziali", 1, 3035,
                                        kl::db::StatementFailure::Level::Program);
        dialogs
            .expectMessage("ScriviRecordTblRideterminatiParziali - attività 3001 - 3035 - Risorse di sistema esaurite.")
            .withTitle("Contattare il servizio di assistenza V.M.T.")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(ScriviRecordTblRideterminatiParziali(kCorso));
        EXPECT_TRUE(guasto.fired());
    }
    dialogs.verify();
    EXPECT_EQ(rideterminati(), prima);
    // A missing mapping names the activity given and keeps what it wrote.
    togliMappa(4);
    sql("DELETE * FROM TblRideterminatiParziali");
    dialogs.expectMessage(messaggioMacrovociMancanti("3001"));
    EXPECT_FALSE(ScriviRecordTblRideterminatiParziali(kCorso));
    EXPECT_EQ(rideterminati(), QStringList{"3001|30|1|11|1|24000"});
}

TEST_F(ReDeterminedMaturatiTest, AnErrorOfItsOwnStepsReachesTheCallerAndLeavesTheTableAsItWas) {
    CaricaRideterminatiParziali();
    const QStringList prima = rideterminati();
    g_TipoAttRendiconto = "";  // the reading of the courses fails
    EXPECT_NE(errorNumberOf([] { CaricaRideterminatiParziali(); }), 0);
    EXPECT_EQ(rideterminati(), prima);
}

}  // namespace
