// Pass 2 of the checks of an import's staged rows: the codes of the staged
// activity values, alone or for the whole period. The course 1001 has the
// approved items 2.1 and 2.2 (expected value 0), 4.1 (15 expected trainees)
// and 5.1; items 2.1 and 4.1 count toward the expected value, 2.1 and 2.2
// (600 hours) toward the total hours.

#include "ImportFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace {

using namespace kl::test;

class ActivityValueChecksTest : public ImportFixture {
protected:
    ActivityValueChecksTest() { build(); }

    void corso(int allievi = 10) { stagePeriodo({.id = fixture::kCorso, .allievi = allievi}); }
    QStringList valori() { return codiciValori(fixture::kCorso); }
};

TEST_F(ActivityValueChecksTest, AValueWithoutItsExpenseRowOrItsItemIsRejectedAlone) {
    corso();
    stageValore(fixture::kCorso, 2009, 2, 9, 9, 0);   // no such item
    stageValore(fixture::kCorso, 2009, 2, 17, 1, 0);  // approved, but its group does not count
    stageValore(fixture::kCorso, 2009, 3, 2, 1, 0);   // no expense row of period 3
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(fixture::kCorso), "0");
    EXPECT_EQ(valori(), QStringList({"2.1=0", "2.2=0", "4.1=0", "5.1=0", "9.9=10", "17.1=14"}));
    EXPECT_EQ(codiciValori(fixture::kCorso, 2009, 3), QStringList({"2.1=12"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore_CARICAEST WHERE Controllato = 'S'"), 7);
}

TEST_F(ActivityValueChecksTest, ValuesBeyondTheApprovedOnesRejectTheWholePeriod) {
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* codice;
    };
    const Caso casi[] = {
        {"an expected value above the approved one",
         [this] {
             corso();
             sql("UPDATE Val_Att_e_Ore_CARICAEST SET Val_Att = 16 WHERE Cod_Gruppo = 4");
         },
         "20"},
        {"the counting values above the attending trainees", [this] { corso(9); }, "21"},
        {"a value that does not count above the attending trainees",
         [this] {
             corso();
             sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
             sql("UPDATE Val_Att_e_Ore_CARICAEST SET Val_Att = 11 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
         },
         "22"},
        {"the hours of item 11.3 above the approved total",
         [this] {
             corso();
             sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Concorre_Totale_Ore, "
                 "Concorre_Valore_Atteso) VALUES (11, 3, 'Altre ore', 'N', 'N')");
             sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
                 "IdCorsoPrincipale, Allievi_Valore, Ore_Spesa) VALUES (1001, 11, 3, 18, 1001, 0, 10)");
             stageValore(fixture::kCorso, 2009, 2, 11, 3, 0, 601);
             stageValore(fixture::kCorso, 2009, 1, 11, 3, 0, 10);
         },
         "23"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kl::Transaction prova(*g_dbKL5500);
        c.prepara();
        // A second period of the course is not touched.
        stagePeriodo({.id = fixture::kCorso, .anno = 2009, .quadrimestre = 1});
        ASSERT_TRUE(controlla());
        EXPECT_EQ(codice(fixture::kCorso), c.codice);
        for (const QString& v : valori()) EXPECT_TRUE(v.endsWith(QString("=") + c.codice)) << v.toStdString();
        EXPECT_EQ(codice(fixture::kCorso, 2009, 1), "0");
        for (const QString& v : codiciValori(fixture::kCorso, 2009, 1))
            EXPECT_TRUE(v.endsWith("=0")) << v.toStdString();
        prova.rollback();
    }
}

TEST_F(ActivityValueChecksTest, ARejectedPeriodTransfersNeitherItsExpenseRowNorAnyOfItsValues) {
    // Item 4.1 comes after 2.1 and 2.2, which pass on their own.
    corso();
    sql("UPDATE Val_Att_e_Ore_CARICAEST SET Val_Att = 16 WHERE Cod_Gruppo = 4");
    stagePeriodo({.id = fixture::kCorso, .anno = 2009, .quadrimestre = 1});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute WHERE IdAttivita = 1001 AND AnnoSolare = 2009 AND "
                     "Quadrimestre = 2"),
              0);
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute WHERE IdAttivita = 1001 AND AnnoSolare = 2009 AND "
                     "Quadrimestre = 1"),
              1);
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE IdAttivita = 1001 AND AnnoSolare = 2009 AND "
                     "Quadrimestre = 2"),
              0);
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE IdAttivita = 1001 AND AnnoSolare = 2009 AND "
                     "Quadrimestre = 1"),
              4);
    // Each value of the period is logged with the period's code, none of
    // the other period.
    const QString log = logText();
    for (const char* voce : {"#2009#,#2#,#2#,#1#", "#2009#,#2#,#2#,#2#", "#2009#,#2#,#4#,#1#", "#2009#,#2#,#5#,#1#"})
        EXPECT_EQ(log.count(voce), 1) << voce << log.toStdString();
    EXPECT_FALSE(log.contains("#2009#,#1#,#")) << log.toStdString();
}

TEST_F(ActivityValueChecksTest, EqualValuesAndHoursPass) {
    corso();
    sql("UPDATE Val_Att_e_Ore_CARICAEST SET Val_Att = 15 WHERE Cod_Gruppo = 4");
    sql("UPDATE Spese_Sostenute_CARICAEST SET Allievi_Maschi = 15");
    sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Concorre_Totale_Ore, "
        "Concorre_Valore_Atteso) VALUES (11, 3, 'Altre ore', 'N', 'N')");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
        "IdCorsoPrincipale, Allievi_Valore, Ore_Spesa) VALUES (1001, 11, 3, 18, 1001, 0, 10)");
    stageValore(fixture::kCorso, 2009, 2, 11, 3, 0, 600);
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(fixture::kCorso), "0");
    EXPECT_EQ(valori(), QStringList({"2.1=0", "2.2=0", "4.1=0", "5.1=0", "11.3=0"}));
}

TEST_F(ActivityValueChecksTest, AValueReadTwiceIsLeftWithTheCodeOfItsLastCheck) {
    // The course 1002 given the key of 1001 and its items 4.1 and 5.1: the
    // reading gives each staged row of the key once for each course, 1001
    // first.
    corso();
    sql("UPDATE Corsi_Spese_Approvate SET IdAttivita = 1002 WHERE IdAttivita = 1001 AND Cod_Gruppo IN (4, 5)");
    const QStringList chiave =
        rows("SELECT ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest FROM Corsi WHERE IdAttivita = 1001");
    ASSERT_EQ(chiave.size(), 1);
    const QStringList parti = chiave[0].split('|');
    ASSERT_EQ(parti.size(), 4) << chiave[0].toStdString();
    sql(QString("UPDATE Corsi SET ProgrAttivita = '%1', AnnoInizio = '%2', ProgrAccorp = %3, AnnGest = '%4' WHERE "
                "IdAttivita = 1002")
            .arg(parti[0], parti[1], parti[2], parti[3]));
    ASSERT_TRUE(controlla());
    EXPECT_EQ(rows("SELECT Cod_Gruppo & '.' & Cod_Spesa & '=' & Nz(CodiceErrore, 'Null') & ' ' & Nz(Controllato, "
                   "'Null') FROM Val_Att_e_Ore_CARICAEST ORDER BY Cod_Gruppo, Cod_Spesa"),
              QStringList({"2.1=0 S", "2.2=0 S", "4.1=0 S", "5.1=0 S"}));
}

TEST_F(ActivityValueChecksTest, AKeyWrittenInOtherLettersNamesTheSameActivity) {
    // The course's progressive holds a letter; the file writes it in
    // capitals, the database in small letters.
    sql("UPDATE Corsi SET ProgrAttivita = 'a1' WHERE IdAttivita = 1001");
    corso();
    sql("UPDATE Spese_Sostenute_CARICAEST SET ProgrAttivita = 'A1'");
    sql("UPDATE Val_Att_e_Ore_CARICAEST SET ProgrAttivita = 'A1'");
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(fixture::kCorso), "0");
    EXPECT_EQ(valori(), QStringList({"2.1=0", "2.2=0", "4.1=0", "5.1=0"}));
    EXPECT_EQ(number("SELECT Count(*) FROM Val_Att_e_Ore WHERE IdAttivita = 1001 AND AnnoSolare = 2009"), 4);
}

// The intervention 1003 as a project of directive 5, management year
// `annGest`, with an expected value beyond the approved one.
class ProjectOfDirective5Test : public ImportFixture {
protected:
    void progetto(const QString& annGest) {
        build();
        for (const char* tabella : {"Direttiva", "Corsi"})
            sql(QString("UPDATE %1 SET CodDiret = 5, AnnGest = '%2'").arg(tabella, annGest));
        sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1003");
        stageSpesa({.id = fixture::kIntervento});
        stageValore(fixture::kIntervento, 2009, 2, 2, 1, 3, 25);
        ASSERT_TRUE(controlla());
    }
    QStringList dichiarati() {
        return rows("SELECT Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore WHERE IdAttivita = 1003");
    }
};

TEST_F(ProjectOfDirective5Test, From2001ItsValuesAreTakenAsTheyComeAndWrittenAsNone) {
    progetto("2001");
    EXPECT_EQ(codiciValori(fixture::kIntervento), QStringList({"2.1=0"}));
    EXPECT_EQ(dichiarati(), QStringList({"2|1|0|0"}));
}

TEST_F(ProjectOfDirective5Test, Before2001ItsValuesAreChecked) {
    progetto("2000");
    EXPECT_EQ(codiciValori(fixture::kIntervento), QStringList({"2.1=20"}));
    EXPECT_EQ(dichiarati(), QStringList());
}

}  // namespace
