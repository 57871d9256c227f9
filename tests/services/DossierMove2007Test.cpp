// The move of a directive-13 dossier to management year 2007, alone and at
// the end of the approved-expense load.

#include "ServicesFixture.h"
#include "platform/db/StatementFailure.h"
#include "services/ApprovedExpenseLoader.h"
#include "services/DossierMove2007.h"

namespace {

class DossierMove2007Test : public ServicesFixture {
protected:
    void SetUp() override {
        build();
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (13, '2007', 'Apprendistato')");
        sql("UPDATE Corsi SET CodDiret = 13, AnnGest = '2007' WHERE IdAttivita IN (1001, 1002)");
        sql("DELETE FROM Val_Att_e_Ore");
        valore(1001, 1, 57, 1, "10", "12");
        valore(1001, 2, 58, 1, "7.75", "13");
        valore(1001, 1, 2, 1, "500", "0");
        valore(1003, 1, 57, 1, "3", "2");  // the intervention: directive 60
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
            "IdCorsoPrincipale) VALUES (1001, 57, 1, 18, 1001)");
    }
    void valore(int id, int periodo, int gruppo, int voce, const QString& val, const QString& ore) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, 2007, %2, %3, %4, %5, %6)")
                .arg(id)
                .arg(periodo)
                .arg(gruppo)
                .arg(voce)
                .arg(val, ore));
    }
    QStringList valori() {
        return rows(
            "SELECT IdAttivita, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore ORDER BY "
            "IdAttivita, Quadrimestre, Cod_Gruppo, Cod_Spesa");
    }
};

TEST_F(DossierMove2007Test, Items57And58MoveToTheirSecondItem) {
    RibaltaSpese57_58("2009/1234");
    EXPECT_EQ(valori(), (QStringList{"1001|1|2|1|500|0", "1001|1|57|2|120|0", "1001|2|58|2|100,75|0", "1003|1|57|1|3|2",
                                     "1003|1|57|2|6|0"}))
        << "the intervention of another directive keeps its 57.1 row";
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 57"), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DossierMove2007Test, AFailureLeavesTheDeclaredValuesAsTheyWere) {
    const QString before = picture();
    dialogs.expectMessageContaining("3035 - ").withButtons(kl::Buttons::Ok);
    {
        kl::db::StatementFailure failure("DELETE", 1);  // the second delete
        RibaltaSpese57_58("2009/1234");
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
}

TEST_F(DossierMove2007Test, TheDossierTablesMoveTo2007AllOrNothing) {
    sql("UPDATE Impostazioni SET AnnGest = '2005'");
    SpostaPraticaAnnGest2007("2009/1234");
    EXPECT_EQ(rows("SELECT AnnGest FROM Impostazioni").value(0), "2007");

    sql("UPDATE Impostazioni SET AnnGest = '2005'");
    const QString before = picture();
    dialogs.expectMessageContaining("3035 - ");
    {
        kl::db::StatementFailure failure("Verbali");
        SpostaPraticaAnnGest2007("2009/1234");
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before) << "Impostazioni, updated before Verbali, is back too";
}

// At the end of the approved-expense load; the move's failure is told and
// the load still succeeds.
TEST_F(DossierMove2007Test, TheExpenseLoadRunsTheMoveOfAMovedDossier) {
    finestra.PraticaRibaltata = true;
    finestra.PraticaInAggiornamento = "2009/1234";
    const QString path = download("kl_spese.txt", {{"1001", "2", "1", "18", "1001", "10", "1", "10", "1", "E"}});
    ASSERT_TRUE(AggSpese(finestra, path, "Corsi_Spese_Approvate")) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(valori().value(1), "1001|1|57|2|120|0");
    EXPECT_EQ(rows("SELECT AnnGest FROM Impostazioni").value(0), "2007");

    // The intervention's 57.2 row is there now: a second move would fail on
    // it (merging is not done), so it goes.
    sql("DELETE FROM Val_Att_e_Ore WHERE IdAttivita = 1003");
    valore(1002, 1, 58, 1, "2", "2");
    dialogs.expectMessageContaining("3035 - ");
    kl::db::StatementFailure failure("INSERT INTO \"Val_Att_e_Ore\"");
    ASSERT_TRUE(AggSpese(finestra, path, "Corsi_Spese_Approvate"));
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE IdAttivita = 1002"), 1);
}

}  // namespace
