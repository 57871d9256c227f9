#include "startup/ApprovedDataAlignment.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "startup/ModuleEndDate.h"
#include "startup/OperationTypeRepair.h"
#include "support/ErrorNumber.h"

namespace {

class ApprovedDataAlignmentTest : public StartupFixture {
protected:
    void SetUp() override { build(); }

    void corso(int id, const QString& tipo, const QString& altro = QString()) {
        sql(QStringLiteral("INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, CodDiret, AnnGest, "
                           "NumPratica, ProgrAccorp, "
                           "Rendicontato) VALUES (99, %1, '%2', 60, '2009', '2009/1234', 0, '')")
                .arg(id)
                .arg(tipo));
        if (!altro.isEmpty()) sql(QStringLiteral("UPDATE Corsi SET %1 WHERE IdAttivita = %2").arg(altro).arg(id));
    }
    void voce(int id, int gruppo, int spesa, int stato, const QString& ore, const QString& allievi = "0") {
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, Parametro_Spesa, Allievi_Valore, Ore_Spesa, Euro, Totale_Spesa) "
                           "VALUES (%1, %2, %3, %4, 5, %6, %5, 100, 100)")
                .arg(id)
                .arg(gruppo)
                .arg(spesa)
                .arg(stato)
                .arg(ore, allievi));
    }
    QStringList voci() {
        return rows(
            "SELECT IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, Parametro_Spesa, "
            "Allievi_Valore, Ore_Spesa, Euro FROM Corsi_Spese_Approvate ORDER BY IdAttivita, Cod_Gruppo, "
            "Cod_Spesa, StatoAvanzamentoSpesa");
    }
    QString voce(int id, int gruppo, int spesa, int stato = 18) {
        return rows(QStringLiteral("SELECT Parametro_Spesa, Allievi_Valore, Ore_Spesa, Euro FROM "
                                   "Corsi_Spese_Approvate WHERE IdAttivita = %1 AND Cod_Gruppo = %2 AND Cod_Spesa = "
                                   "%3 AND StatoAvanzamentoSpesa = %4")
                        .arg(id)
                        .arg(gruppo)
                        .arg(spesa)
                        .arg(stato))
            .value(0);
    }
};

// Counting codes: 2.1 code 1, 2.2 code 4, 17.1 code 99 in group 17
// (Concorre_Fonti "N"), 5.1 code 99 in group 5 ("S").
TEST_F(ApprovedDataAlignmentTest, ApprovedItemsFollowTheirCountingCode) {
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 1 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 4 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99 WHERE Cod_Gruppo IN (5, 17)");
    sql("UPDATE Corsi SET DurataAnnOre = 1200 WHERE IdAttivita = 1001");
    sql("DELETE * FROM Corsi_Spese_Approvate");
    voce(1001, 2, 1, 18, "0");
    voce(1001, 2, 1, 40, "0");  // another stage
    voce(1002, 2, 1, 18, "50");
    voce(9999, 2, 1, 18, "0");  // no such activity
    voce(1002, 2, 2, 18, "30");
    voce(1001, 17, 1, 18, "7", "3");
    voce(1001, 5, 1, 18, "7", "3");
    for (int volta = 1; volta <= 2; ++volta) {
        CorreggiSpese();
        SCOPED_TRACE(volta);
        const struct {
            int id, gruppo, spesa, stato;
            const char* valori;  // Parametro_Spesa, Allievi_Valore, Ore_Spesa, Euro
        } casi[] = {
            {1001, 2, 1, 18, "5|0|1200|100"}, {1001, 2, 1, 40, "5|0|0|100"}, {1002, 2, 1, 18, "5|0|50|100"},
            {9999, 2, 1, 18, "5|0|0|100"},    {1002, 2, 2, 18, "5|0|0|100"}, {1001, 17, 1, 18, "0|0|0|0"},
            {1001, 5, 1, 18, "5|3|7|100"},
        };
        for (const auto& c : casi)
            EXPECT_EQ(voce(c.id, c.gruppo, c.spesa, c.stato), c.valori) << c.id << " " << c.gruppo << "." << c.spesa;
    }
}

TEST_F(ApprovedDataAlignmentTest, AFailedCorrectionChangesNothing) {
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 4 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 99 WHERE Cod_Gruppo = 17");
    sql("UPDATE Corsi_Spese_Approvate SET Parametro_Spesa = 5 WHERE Cod_Gruppo = 17");
    const QStringList prima = voci();
    kl::db::StatementFailure guasto("Parametro_Spesa");  // the last pass
    EXPECT_EQ(errorNumberOf([] { CorreggiSpese(); }), 3035);
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(voci(), prima);
}

TEST_F(ApprovedDataAlignmentTest, InterventionsTakeTheirParentsHours) {
    // 1003: intervention on 1001 (fixture).
    sql("UPDATE Corsi SET DurataAnnOre = 800 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET DurataAnnOre = 0, AllieviPrevisti = 4 WHERE IdAttivita = 1003");
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = Null, Allievi_Valore = 0 WHERE IdAttivita = 1003");
    voce(1003, 2, 2, 40, "0", "9");           // hours 0, not Null: kept
    corso(1004, "I", "AllieviPrevisti = 6");  // no parent
    voce(1004, 2, 1, 18, "Null");
    corso(1005, "I", "IdCorsoPadre = 7777, DurataAnnOre = 0");  // parent missing
    voce(1005, 2, 1, 18, "Null");
    corso(1006, "I", "IdCorsoPadre = 1001, DurataAnnOre = 600, AllieviPrevisti = 2");
    voce(1006, 2, 1, 60, "Null");
    corso(1007, "C", "IdCorsoPadre = 1001, DurataAnnOre = 0");  // not an intervention
    voce(1007, 2, 1, 18, "Null");
    g_TipoAttivita = "C";
    for (int volta = 1; volta <= 2; ++volta) {
        AllineaSpeseApprovateCorsi();
        SCOPED_TRACE(volta);
        EXPECT_EQ(g_TipoAttivita, "I");
        // The fixture's parameter kept: 40 euro, in lire 77451.
        EXPECT_EQ(voce(1003, 2, 1), "77451|4|800|40");
        EXPECT_EQ(voce(1003, 2, 2, 40), "5|9|0|100");
        EXPECT_EQ(voce(1004, 2, 1), "5|0|<null>|100");
        EXPECT_EQ(voce(1005, 2, 1), "5|0|<null>|100");
        EXPECT_EQ(voce(1006, 2, 1, 60), "5|2|800|100");
        EXPECT_EQ(voce(1007, 2, 1), "5|0|<null>|100");
        EXPECT_EQ(rows("SELECT IdAttivita, DurataAnnOre FROM Corsi WHERE IdAttivita >= 1003 ORDER BY IdAttivita"),
                  (QStringList{"1003|800", "1004|<null>", "1005|0", "1006|600", "1007|0"}));
    }
}

TEST_F(ApprovedDataAlignmentTest, FailedAlignmentsChangeNothing) {
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    sql("UPDATE Corsi SET DurataAnnOre = 800 WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET DurataAnnOre = 0 WHERE IdAttivita = 1003");
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = Null WHERE IdAttivita = 1003");
    corso(2000, "P");
    corso(2001, "C", "IdCorsoPrincipale = 2000, DataFine = #06/30/2009#");
    corso(2100, "P");
    corso(2101, "C", "IdCorsoPrincipale = 2100, DataFine = #07/31/2009#");
    const auto stato = [this] {
        return voci() + rows("SELECT IdAttivita, DurataAnnOre, DataFine FROM Corsi ORDER BY IdAttivita");
    };
    const QStringList prima = stato();
    {
        kl::db::StatementFailure guasto("DurataAnnOre", 2);  // the intervention's own hours, after its items
        EXPECT_ANY_THROW(AllineaSpeseApprovateCorsi());
        EXPECT_TRUE(guasto.fired());
    }
    {
        kl::db::StatementFailure guasto("UPDATE", 1);  // the second project
        EXPECT_ANY_THROW(CorreggiDataFineProgetti());
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(stato(), prima);
}

TEST_F(ApprovedDataAlignmentTest, DeclaredTraineesBecomeOneTotal) {
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) VALUES "
        "(1001, 2009, 1, 7, 5)");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) VALUES "
        "(1001, 2009, 2, 3, 0)");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) VALUES "
        "(1002, 2009, 1, Null, 4)");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) VALUES "
        "(1002, 2009, 2, 8, Null)");
    const QString query =
        "SELECT IdAttivita, Quadrimestre, Allievi_Maschi, Allievi_Femmine FROM Spese_Sostenute "
        "ORDER BY IdAttivita, Quadrimestre";
    for (int volta = 1; volta <= 2; ++volta) {
        TotaleAllievi();
        EXPECT_EQ(rows(query), (QStringList{"1001|1|12|0", "1001|2|3|0", "1002|1|4|0", "1002|2|8|<null>"})) << volta;
    }
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) VALUES "
        "(1003, 2009, 1, 9, 1)");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Allievi_Maschi, Allievi_Femmine) VALUES "
        "(1003, 2009, 2, 30000, 2768)");
    const QStringList prima = rows(query);
    EXPECT_EQ(errorNumberOf([] { TotaleAllievi(); }), 6);  // 32768
    EXPECT_EQ(rows(query), prima);
}

TEST_F(ApprovedDataAlignmentTest, ProjectsTakeTheLatestEndOfTheirCourses) {
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, StrutturaProgetto) VALUES (61, '2009', 'N')");
    corso(2000, "P");
    corso(2001, "C", "IdCorsoPrincipale = 2000, DataFine = #06/30/2009#");
    corso(2002, "C", "IdCorsoPrincipale = 2000, DataFine = #09/15/2009#");
    corso(2003, "C", "IdCorsoPrincipale = 2000");
    corso(2100, "P");
    corso(2101, "C", "IdCorsoPrincipale = 2100");
    corso(2200, "P", "ProgrAccorp = 1");
    corso(2201, "C", "IdCorsoPrincipale = 2200, DataFine = #09/15/2009#");
    corso(2300, "P", "CodDiret = 61");
    corso(2301, "C", "IdCorsoPrincipale = 2300, DataFine = #09/15/2009#");
    corso(2400, "P", "DataFine = #01/31/2009#");  // has one already
    corso(2401, "C", "IdCorsoPrincipale = 2400, DataFine = #09/15/2009#");
    EXPECT_EQ(kl::CStr(UltimaDataFineModuli(2000)), "15/09/2009");
    EXPECT_TRUE(UltimaDataFineModuli(2100).isNull());
    for (int volta = 1; volta <= 2; ++volta) {
        CorreggiDataFineProgetti();
        EXPECT_EQ(rows("SELECT IdAttivita, DataFine FROM Corsi WHERE TipoAttivita = 'P' ORDER BY IdAttivita"),
                  (QStringList{"2000|15/09/2009", "2100|<null>", "2200|<null>", "2300|<null>", "2400|31/01/2009"}))
            << volta;
    }
}

TEST_F(ApprovedDataAlignmentTest, OperationTypeOfTheDirectives) {
    sql("UPDATE Direttiva SET TipoCreaOperazione = 'P'");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, TipoCreaOperazione) VALUES (13, '2008', 'M')");
    const QString query = "SELECT CodDiret, TipoCreaOperazione FROM Direttiva ORDER BY CodDiret";
    kl::setRawCommandLine("DEBUG");
    EXPECT_TRUE(CorreggiTipoCreaOperazione());  // complete: nothing written
    EXPECT_EQ(rows(query), (QStringList{"13|M", "60|P"}));
    for (const char* vuoto : {"''", "Null"}) {
        sql(QStringLiteral("UPDATE Direttiva SET TipoCreaOperazione = 'P' WHERE CodDiret = 60"));
        sql(QStringLiteral("UPDATE Direttiva SET TipoCreaOperazione = %1 WHERE CodDiret = 13").arg(vuoto));
        const QStringList prima = rows(query);
        for (const char* riga : {"", "debug", "FUNZIONARIO", "DEBUG "}) {
            kl::setRawCommandLine(riga);
            EXPECT_FALSE(CorreggiTipoCreaOperazione()) << riga;
            EXPECT_EQ(rows(query), prima) << riga;
        }
        kl::setRawCommandLine("DEBUG");
        dialogs
            .expectMessage(
                "La tabella delle direttive non è completa, ho forzato TipoCreaOperazione='M' su tutte "
                "le pratiche")
            .withButtons(kl::Buttons::Ok)
            .withIcon(kl::Icon::None)
            .withTitle(kl::applicationTitle());
        EXPECT_TRUE(CorreggiTipoCreaOperazione());
        EXPECT_EQ(rows(query), (QStringList{"13|M", "60|M"})) << vuoto;
    }
}

}  // namespace
