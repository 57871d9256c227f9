#include "MaturatoWindowFixture.h"

#include "platform/db/StatementFailure.h"

#include <QPushButton>

using namespace kl::test;

namespace {

const QString kConsuntivoCompilato =
    "Sono stati modificati dati di chiusura di un'attività per la quale è già stata compilata la Sez.1 - Dati di "
    "Consuntivo del mod. R/1 di rendiconto. I dati già inseriti non sono stati cancellati, ma sarà necessario "
    "riconfermarli.";

class DichiarazioneCostiConferTest : public MaturatoWindowFixture {
protected:
    static void confirm() { c<QPushButton>("CmdConfer")->click(); }
    QStringList savedMaturato(int periodo = 1) {
        return rows(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Tot_Spesa FROM TabGrdMaturatoQR WHERE IdAttivita = "
                                   "1001 AND Periodo = %1 ORDER BY Cod_Gruppo, Cod_Spesa")
                        .arg(periodo));
    }
};

TEST_F(DichiarazioneCostiConferTest, ANewDeclarationIsSavedWholeAndMustBePrintedAgain) {
    printed("2009", "1");
    g_RiapriConsuntivo = true;
    opened(fixture::kCorso);
    fill();
    confirm();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.messages().join("\n").toStdString();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), "1/1/3/0/3/0");
    EXPECT_EQ(savedMaturato(), (QStringList{"2|1|600", "2|2|150", "4|1|15"}));
    // The selector recomputes its list; no reopening.
    EXPECT_TRUE(g_PrimaAttivazioneSelCorso);
    EXPECT_FALSE(g_RiapriConsuntivo);
    // The work copies emptied at unload.
    EXPECT_EQ(number("SELECT Count(*) FROM TabGrdMaturatoQR_Provvi"), 0);
}

TEST_F(DichiarazioneCostiConferTest, AChangedClosingResetsTheConsuntivoOnceAnUnchangedOneNever) {
    period("C");
    declare(fixture::kCorsoAccorpato, 2009, 99);
    printed("2009", "C");
    sql("UPDATE Corsi SET Rendicontato = 'S', CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S' WHERE "
        "IdAttivita = 1001");
    opened(fixture::kCorso);
    fill();
    dialogs.expectMessage(kConsuntivoCompilato).withTitle("Dichiarazione Chiusura");
    confirm();
    dialogs.verify();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(rows("SELECT Rendicontato, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = "
                   "1001"),
              QStringList{"|N|N"});
    EXPECT_EQ(finalRows(99), "1/1/3/0/3/0");
    // The closing stores the private contribution the window shows.
    EXPECT_EQ(rows("SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = 1001 AND Quadrimestre = 99"),
              QStringList{"0"});

    // Opened again unchanged ("Esci") and confirmed: saved again, the print
    // record kept, no message, the flags as they are.
    printed("2009", "C");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    g_PrimaAttivazioneSelCorso = false;
    opened(fixture::kCorso);
    ASSERT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    confirm();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(finalRows(99), "1/1/3/0/3/1");
    EXPECT_FALSE(g_PrimaAttivazioneSelCorso);
    EXPECT_EQ(rows("SELECT Rendicontato FROM Corsi WHERE IdAttivita = 1001"), QStringList{"S"});
}

TEST_F(DichiarazioneCostiConferTest, ARefusedInsertLeavesEveryFinalTableAsItWasAndTheWindowOpen) {
    const char* const inserts[] = {"INSERT INTO Val_Att_e_Ore SELECT", "INSERT INTO AziendeCorsiDichiarazioni SELECT",
                                   "INSERT INTO TabGrdMaturatoQR SELECT"};
    printed("2009", "1");
    opened(fixture::kCorso);
    fill();
    for (const char* insert : inserts) {
        SCOPED_TRACE(insert);
        kl::db::StatementFailure guasto(insert, 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("3035").withIcon(kl::Icon::Critical);
        confirm();
        dialogs.verify();
        EXPECT_TRUE(guasto.fired());
        EXPECT_TRUE(DichiarazioneCosti::isLoaded());
        EXPECT_EQ(finalRows(), "0/0/0/0/0/1");
        EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_Provvi WHERE IdAttivita = 1001"), 3);
        EXPECT_FALSE(g_PrimaAttivazioneSelCorso);
    }
    // Once the database takes it, the same window confirms.
    confirm();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(finalRows(), "1/1/3/0/3/0");
}

TEST_F(DichiarazioneCostiConferTest, AnEmptyMaturatoWorkCopyLeavesThePeriodWithoutMaturatoRows) {
    sql("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, "
        "Tot_Spesa) VALUES (1001, 1, 2009, 2, 1, 'Docenti', 999)");
    // No declared item is of a group with its flag: none is computed.
    sql("UPDATE Centri_di_Costo SET Concorre_Fonti = Null WHERE Cod_Gruppo IN (2, 4)");
    opened(fixture::kCorso);
    fill();
    confirm();
    EXPECT_FALSE(DichiarazioneCosti::isLoaded());
    EXPECT_TRUE(savedMaturato().isEmpty());
}

}  // namespace
