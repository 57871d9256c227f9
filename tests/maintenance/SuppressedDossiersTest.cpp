#include "maintenance/SuppressedDossiers.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/StatementFailure.h"
#include "startup/StartupFixture.h"

namespace {

const QString kTitolo = QStringLiteral("KL5500");
const QString kPratiche = QStringLiteral(
    "ATTENZIONE: le seguenti pratiche non sono più presenti nella base dati in quanto tutte le loro attività "
    "formative risultavano soppresse e sono state eliminate:\r\n\r\n");
const QString kNessuna = QStringLiteral(
    "Nessuna pratica è più presente nella base dati. Riavviare l'applicativo per scaricare una pratica valida per la "
    "rendicontazione.");

// The tables emptied of a suppressed activity's rows.
const char* const kTabelle[] = {"Corsi_Spese_Approvate", "Spese_Sostenute",     "Spese_Sostenute_SEDEGIUST",
                                "Val_Att_e_Ore",         "Consuntivi",          "Riconosciuti",
                                "TblMaturati",           "TblMaturatiParziali", "TblStMaturati",
                                "AllieviIscrizioni",     "DocentiCorsi"};

// The fixture dossier 2009/1234 (1001, 1002, 1003) is the working context;
// tests add activities of other dossiers of the same operator.
class SuppressedDossiersTest : public StartupFixture {
protected:
    void SetUp() override { build(); }

    void corso(int id, const QString& pratica, const QString& causale, int codDiret = 60) {
        sql(QStringLiteral("INSERT INTO Corsi (IdAttivita, TipoAttivita, GrupOpe, Operatore, CodDiret, AnnGest, "
                           "NumPratica, CausaleSoppressione, Rendicontato) VALUES (%1, 'C', 'A', 417, %2, '2009', "
                           "'%3', %4, '')")
                .arg(id)
                .arg(codDiret)
                .arg(pratica, causale));
        righeDi(id);
    }
    // One row in each activity-level table.
    void righeDi(int id) {
        const QString i = QString::number(id);
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) VALUES (" +
            i + ", 1, 1, 18)");
        sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre) VALUES (" + i + ", 2009, 1)");
        sql("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre) VALUES (" + i + ", 2009, 1)");
        sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa) VALUES (" + i +
            ", 2009, 1, 1, 1)");
        for (const char* t : {"Consuntivi", "Riconosciuti", "TblMaturati", "TblStMaturati"})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (%2, 1, 1)")
                    .arg(QLatin1String(t), i));
        sql("INSERT INTO TblMaturatiParziali (IdAttivita, Cod_Gruppo, Cod_Spesa) VALUES (" + i + ", 1, 1)");
        sql("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (" + i + ", 'RSSMRA80A01L219X')");
        sql("INSERT INTO DocentiCorsi (IdAttivita, CodFiscale) VALUES (" + i + ", 'VRDLGI70A01L219X')");
    }
    int righe(const char* tabella, int id) {
        return number(
            QStringLiteral("SELECT Count(*) FROM %1 WHERE IdAttivita = %2").arg(QLatin1String(tabella)).arg(id));
    }
    QStringList contesto() {
        return rows(
            "SELECT GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica, Valuta "
            "FROM Impostazioni");
    }
    // A snapshot of everything the operation may change.
    QStringList stato() {
        QStringList s = rows("SELECT IdAttivita, NumPratica FROM Corsi ORDER BY IdAttivita");
        for (const char* t : kTabelle)
            s << rows(QStringLiteral("SELECT IdAttivita FROM %1 ORDER BY IdAttivita").arg(QLatin1String(t)));
        s << contesto() << rows("SELECT * FROM Operatore") << rows("SELECT * FROM Componenti");
        return s;
    }
};

TEST_F(SuppressedDossiersTest, WithoutSuppressedActivitiesNothingChanges) {
    corso(2001, "2009/0002", "NULL");  // an empty cause is never removed
    corso(2002, "2009/0002", "1");
    const QStringList prima = stato();
    EliminaPraticheSoppresse();
    EXPECT_EQ(stato(), prima);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SuppressedDossiersTest, SuppressedActivitiesGoWithTheirRowsAndOnlyThem) {
    corso(2001, "2009/0002", "0");
    corso(2002, "2009/0002", "2");
    corso(2003, "2009/0002", "NULL");
    EliminaPraticheSoppresse();  // the dossier keeps activities: no message
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi WHERE NumPratica = '2009/0002' ORDER BY IdAttivita"),
              (QStringList{"2002", "2003"}));
    for (const char* t : kTabelle) {
        EXPECT_EQ(righe(t, 2001), 0) << t;
        EXPECT_EQ(righe(t, 2002), 1) << t;
        EXPECT_EQ(righe(t, 2003), 1) << t;
    }
}

TEST_F(SuppressedDossiersTest, VanishedDossiersAreListedAndTheContextKept) {
    corso(2001, "2009/0002", "0");
    corso(2002, "2009/0002", "0");
    corso(3001, "2009/0003", "0", 13);
    corso(3002, "2009/0004", "5");
    const QStringList impostazioni = contesto();
    // In the order of the dossier keys: directive 13 before 60.
    dialogs.expectMessage(kPratiche + "- 2009/0003\r\n- 2009/0002\r\n")
        .withTitle(kTitolo)
        .withIcon(kl::Icon::Information)
        .withButtons(kl::Buttons::Ok);
    EliminaPraticheSoppresse();
    EXPECT_EQ(contesto(), impostazioni);
    EXPECT_EQ(number("SELECT Count(*) FROM Corsi WHERE CausaleSoppressione = 0"), 0);
}

TEST_F(SuppressedDossiersTest, AVanishedContextDossierIsReplacedByTheFirstRemainingOne) {
    sql("UPDATE Impostazioni SET AnnoSolare = '2010', Quadrimestre = 'C', Valuta = 'LIRE'");
    sql("UPDATE Corsi SET CausaleSoppressione = 0 WHERE NumPratica = '2009/1234'");
    corso(2001, "2009/0009", "1");
    corso(2002, "2009/0008", "1", 61);  // a later directive comes after in the order
    corso(2003, "2009/0007", "1", 61);
    dialogs.expectMessage(kPratiche + "- 2009/1234\r\n");
    EliminaPraticheSoppresse();
    EXPECT_EQ(contesto(), (QStringList{"A|417|2010|C|60|2009|2009/0009|LIRE"}));
    EXPECT_EQ(g_NumPratica, "2009/1234");  // the globals wait for the next load
}

TEST_F(SuppressedDossiersTest, NoDossierLeftEmptiesTheOperatorAndEndsTheProgram) {
    sql("UPDATE Corsi SET CausaleSoppressione = 0");
    dialogs.expectMessage(kPratiche + "- 2009/1234\r\n").withTitle(kTitolo).withIcon(kl::Icon::Information);
    dialogs.expectMessage(kNessuna).withTitle(kTitolo).withIcon(kl::Icon::Information);
    EXPECT_THROW(EliminaPraticheSoppresse(), kl::ProgramEnded);
    // Written before the program ended.
    for (const char* t : {"Corsi", "Impostazioni", "Operatore", "Componenti", "Corsi_Spese_Approvate"})
        EXPECT_EQ(number(QStringLiteral("SELECT Count(*) FROM %1").arg(QLatin1String(t))), 0) << t;
}

TEST_F(SuppressedDossiersTest, WithoutAContextRowTheProgramGoesOn) {
    sql("DELETE * FROM Impostazioni");
    sql("UPDATE Corsi SET CausaleSoppressione = 0");
    dialogs.expectMessage(kPratiche + "- 2009/1234\r\n");
    EliminaPraticheSoppresse();
    EXPECT_EQ(number("SELECT Count(*) FROM Impostazioni"), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM Operatore"), 1);
}

TEST_F(SuppressedDossiersTest, AFailureLeavesTheDatabaseAsItWas) {
    sql("UPDATE Corsi SET CausaleSoppressione = 0 WHERE NumPratica = '2009/1234'");
    corso(2001, "2009/0009", "1");
    const QStringList prima = stato();
    // The second activity's teachers, the deletion of the courses, the
    // deletion of the working context.
    for (const char* frammento : {"DocentiCorsi", "CausaleSoppressione", "Impostazioni"}) {
        kl::db::StatementFailure guasto(QString::fromLatin1(frammento), 1);
        EXPECT_ANY_THROW(EliminaPraticheSoppresse()) << frammento;
        EXPECT_TRUE(guasto.fired()) << frammento;
        EXPECT_EQ(stato(), prima) << frammento;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
