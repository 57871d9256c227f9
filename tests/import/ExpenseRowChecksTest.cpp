// Pass 1 of the checks of an import's staged rows: the code each staged
// expense row gets, on the smallest staged rows that show it, and the code
// its activity values take.

#include "ImportFixture.h"

#include "core/Globals.h"

namespace {

using namespace kl::test;

struct Caso {
    const char* nome;
    std::function<void(ImportFixture&)> prepara;
    int id;  // the row whose code is looked at (period 2 of 2009 unless `anno`)
    const char* codice;
    int anno = 2009;
    int quadrimestre = 2;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class ExpenseRowChecksTest : public ImportFixture, public ::testing::WithParamInterface<Caso> {};

const Caso kCasi[] = {
    {"an accepted course", [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso}); }, fixture::kCorso, "0"},
    {"a period of 2000/3 is accepted",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .anno = 2000, .quadrimestre = 3}); },
     fixture::kCorso, "0", 2000, 3},
    {"a period of 2000/2 is too early",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .anno = 2000, .quadrimestre = 2}); },
     fixture::kCorso, "2", 2000, 2},
    {"a period of 1999/3 is too early",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .anno = 1999, .quadrimestre = 3}); },
     fixture::kCorso, "2", 1999, 3},
    {"the closing period of 2000 is too early",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .anno = 2000, .quadrimestre = 99}); },
     fixture::kCorso, "2", 2000, 99},
    {"the closing period of 2001 is accepted",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .anno = 2001, .quadrimestre = 99}); },
     fixture::kCorso, "0", 2001, 99},
    {"a transmitted final report",
     [](ImportFixture& f) {
         f.sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
         f.stagePeriodo({.id = fixture::kCorso});
     },
     fixture::kCorso, "24"},
    {"a dossier managing client companies",
     [](ImportFixture& f) {
         f.sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
         f.stagePeriodo({.id = fixture::kCorso});
     },
     fixture::kCorso, "100"},
    {"a negative trainee count", [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .allievi = -1}); },
     fixture::kCorso, "3"},
    {"no trainees",
     [](ImportFixture& f) {
         f.stageSpesa({.id = fixture::kCorso, .allievi = 0});
         for (const auto& [gruppo, voce] : {std::pair{2, 1}, {2, 2}, {4, 1}, {5, 1}})
             f.stageValore(fixture::kCorso, 2009, 2, gruppo, voce, 0);
     },
     fixture::kCorso, "0"},
    {"a handicap intervention with 4 trainees",
     [](ImportFixture& f) {
         f.stagePeriodo({.id = fixture::kCorso});
         f.stagePeriodo({.id = fixture::kIntervento, .allievi = 4});
     },
     fixture::kIntervento, "4"},
    {"a handicap intervention with 3 trainees",
     [](ImportFixture& f) {
         f.stagePeriodo({.id = fixture::kCorso});
         f.stagePeriodo({.id = fixture::kIntervento, .allievi = 3});
     },
     fixture::kIntervento, "0"},
    {"an empty telephone", [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .telefono = "  "}); },
     fixture::kCorso, "6"},
    {"an unknown municipality", [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .comune = "Z999"}); },
     fixture::kCorso, "7"},
    {"a postal code of 4 digits", [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .cap = "1234"}); },
     fixture::kCorso, "8"},
    {"a postal code with a letter", [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .cap = "12a45"}); },
     fixture::kCorso, "8"},
    {"a telephone with a letter",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorso, .telefono = "555O123"}); }, fixture::kCorso, "9"},
    {"an approved item without its value",
     [](ImportFixture& f) {
         f.stageSpesa({.id = fixture::kCorso});
         f.stageValore(fixture::kCorso, 2009, 2, 2, 1, 0);
     },
     fixture::kCorso, "13"},
    {"a merged course without its principal course's row",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kCorsoAccorpato}); }, fixture::kCorsoAccorpato, "15"},
    {"a merged course whose principal course's row is rejected",
     [](ImportFixture& f) {
         f.stagePeriodo({.id = fixture::kCorso, .cap = "1"});
         f.stagePeriodo({.id = fixture::kCorsoAccorpato});
     },
     fixture::kCorsoAccorpato, "17"},
    {"a merged course after its accepted principal course",
     [](ImportFixture& f) {
         f.stagePeriodo({.id = fixture::kCorso});
         f.stagePeriodo({.id = fixture::kCorsoAccorpato});
     },
     fixture::kCorsoAccorpato, "0"},
    {"a merged course read before its principal course",
     [](ImportFixture& f) {
         // The principal course is itself merged further on (ProgrAccorp 2),
         // so its row is read after the merged course's.
         f.sql("UPDATE Corsi SET ProgrAccorp = 2, ProgrAttivita = '5' WHERE IdAttivita = 1001");
         f.stagePeriodo({.id = fixture::kCorso});
         f.stagePeriodo({.id = fixture::kCorsoAccorpato});
     },
     fixture::kCorsoAccorpato, "19"},
    {"a handicap intervention without its course's row",
     [](ImportFixture& f) { f.stagePeriodo({.id = fixture::kIntervento}); }, fixture::kIntervento, "16"},
    {"a handicap intervention whose course's row is rejected",
     [](ImportFixture& f) {
         f.stagePeriodo({.id = fixture::kCorso, .comune = "Z999"});
         f.stagePeriodo({.id = fixture::kIntervento});
     },
     fixture::kIntervento, "18"},
};

TEST_P(ExpenseRowChecksTest, TheRowGetsItsCodeAndPassesItToItsValues) {
    const Caso& caso = GetParam();
    build();
    caso.prepara(*this);
    ASSERT_TRUE(controlla());
    const QString atteso = QString::fromLatin1(caso.codice);
    EXPECT_EQ(codice(caso.id, caso.anno, caso.quadrimestre), atteso);
    if (atteso == u"0") return;
    for (const QString& valore : codiciValori(caso.id, caso.anno, caso.quadrimestre))
        EXPECT_TRUE(valore.endsWith("=" + atteso)) << valore.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Codes, ExpenseRowChecksTest, ::testing::ValuesIn(kCasi));

class ExpenseRowQuestionsTest : public ImportFixture {
protected:
    ExpenseRowQuestionsTest() { build(); }

    // A row whose key names no activity of the database.
    void stageSenzaAttivita() {
        sql("INSERT INTO Spese_Sostenute_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
            "Quadrimestre, Allievi_Maschi, Allievi_Femmine, Importo, Euro) VALUES ('77', '2009', 0, '2009', 2009, 2, "
            "10, 0, 193627, 100)");
        sql("INSERT INTO Val_Att_e_Ore_CARICAEST (ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, AnnoSolare, "
            "Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) VALUES ('77', '2009', 0, '2009', 2009, 2, 2, 1, 0, "
            "40)");
    }
    QStringList senzaAttivita() {
        return rows("SELECT CodiceErrore FROM Spese_Sostenute_CARICAEST WHERE ProgrAttivita = '77'") +
               rows("SELECT CodiceErrore FROM Val_Att_e_Ore_CARICAEST WHERE ProgrAttivita = '77'");
    }
};

TEST_F(ExpenseRowQuestionsTest, ARowWithoutItsActivityGetsCode1WhateverTheDossierBeforeIt) {
    // The row read before it belongs to a dossier that manages client
    // companies; the row without an activity is not judged by that dossier.
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    stagePeriodo({.id = fixture::kCorso});
    stageSenzaAttivita();
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(fixture::kCorso), "100");
    EXPECT_EQ(senzaAttivita(), QStringList({"1", "1"}));
}

TEST_F(ExpenseRowQuestionsTest, ADeclaredPeriodIsOverwrittenOnlyOnTheAnswerOfItsOwnRow) {
    // Four declared periods of the course; the overwrite window is answered
    // Sì, closed without an answer, No, then Sì, tutti.
    for (const char* periodo : {"1001, 2008, 1", "1001, 2008, 2", "1001, 2008, 3", "1001, 2008, 99", "1002, 2008, 99"})
        sql(QString("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
                    "Allievi_Femmine) VALUES (%1, 1000, 10, 0)")
                .arg(periodo));
    for (int quadrimestre : {1, 2, 3, 99})
        stagePeriodo({.id = fixture::kCorso, .anno = 2008, .quadrimestre = quadrimestre});
    stagePeriodo({.id = fixture::kCorsoAccorpato, .anno = 2008, .quadrimestre = 99});
    risposte = {"SI", "", "NO", "TUTTI"};
    ASSERT_TRUE(controlla());
    EXPECT_EQ(domande, QStringList({"(attività: 1-2009-0-2009, quadrimestre: 1-2008)",
                                    "(attività: 1-2009-0-2009, quadrimestre: 2-2008)",
                                    "(attività: 1-2009-0-2009, quadrimestre: 3-2008)",
                                    "(attività: 1-2009-0-2009, quadrimestre: C-2008)"}))
        << "after Sì, tutti the merged course's period is not asked";
    EXPECT_EQ(codice(fixture::kCorso, 2008, 1), "0");
    EXPECT_EQ(codice(fixture::kCorso, 2008, 2), "11") << "a window closed without an answer keeps the data";
    EXPECT_EQ(codice(fixture::kCorso, 2008, 3), "11");
    EXPECT_EQ(codice(fixture::kCorso, 2008, 99), "0");
    EXPECT_EQ(codice(fixture::kCorsoAccorpato, 2008, 99), "0");
    EXPECT_EQ(codiciValori(fixture::kCorso, 2008, 2), QStringList({"2.1=11", "2.2=11", "4.1=11", "5.1=11"}));

    // The next import asks again.
    sql("DELETE FROM Spese_Sostenute_CARICAEST");
    sql("DELETE FROM Val_Att_e_Ore_CARICAEST");
    stagePeriodo({.id = fixture::kCorsoAccorpato, .anno = 2008, .quadrimestre = 99});
    stagePeriodo({.id = fixture::kCorso, .anno = 2008, .quadrimestre = 99});
    domande.clear();
    risposte = {"NO"};
    ASSERT_TRUE(controlla());
    EXPECT_EQ(domande.size(), 1);
    EXPECT_EQ(codice(fixture::kCorso, 2008, 99), "11");
    EXPECT_EQ(codice(fixture::kCorsoAccorpato, 2008, 99), "17");
}

TEST_F(ExpenseRowQuestionsTest, TheRowsAreAskedByTheirActivityTypeDescendingThenByTheirKey) {
    // A project (progressive 2), an activity of type M (merge progressive
    // 1) and a course (progressive 1, merge progressive 0), every period
    // declared already.
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1003");
    sql("UPDATE Corsi SET TipoAttivita = 'M' WHERE IdAttivita = 1002");
    for (const int id : {1001, 1002, 1003}) {
        sql(QString("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, "
                    "Allievi_Femmine) VALUES (%1, 2009, 2, 1000, 10, 0)")
                .arg(id));
        stagePeriodo({.id = id});
    }
    stagePeriodo({.id = fixture::kCorso, .quadrimestre = 1});
    risposte = {"SI", "SI", "SI"};
    ASSERT_TRUE(controlla());
    EXPECT_EQ(domande, QStringList({"(attività: 2-2009-0-2009, quadrimestre: 2-2009)",
                                    "(attività: 1-2009-1-2009, quadrimestre: 2-2009)",
                                    "(attività: 1-2009-0-2009, quadrimestre: 2-2009)"}));
}

TEST_F(ExpenseRowQuestionsTest, AmountsAreReplacedOnlyForRowsThatPassTheTraineeChecks) {
    // The course is rejected after the replacement (its postal code), the
    // intervention before it (its course is rejected).
    stagePeriodo({.id = fixture::kCorso, .euro = 1.11, .cap = "1"});
    stagePeriodo({.id = fixture::kIntervento, .euro = 2.22});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(rows("SELECT CodiceErrore, Euro, Importo FROM Qry_Spese_Sostenute_CARICAEST ORDER BY IdAttivita"),
              QStringList({"8|3000|5808810", "18|2,22|4299"}));
}

TEST_F(ExpenseRowQuestionsTest, AProjectRowNeedsNoOfficeAndMayHaveNoTrainees) {
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1003");
    sql("DELETE FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003");
    stageSpesa({.id = fixture::kIntervento,
                .allievi = -1,
                .comune = "",
                .cap = "",
                .indirizzo = "",
                .prefisso = "",
                .telefono = ""});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(fixture::kIntervento), "0");
    EXPECT_EQ(value("SELECT Euro FROM Spese_Sostenute_CARICAEST").numberValue(), 0)
        << "a project's own paid shares: none";
}

class ExpenseRowWritesTest : public ImportFixture {
protected:
    ExpenseRowWritesTest() { build(); }
};

TEST_F(ExpenseRowWritesTest, ARowReadingTheCodesOfItsOwnActivitySeesOnlyTheRowsBeforeIt) {
    // An intervention integrated in itself: its two early periods are
    // rejected before the parent's row is read; the third reads its own
    // row, which is not checked yet, while the other periods of its
    // activity have their codes.
    sql("UPDATE Corsi SET IdCorsoPadre = 1003 WHERE IdAttivita = 1003");
    for (const auto& [anno, quadrimestre] : {std::pair{1999, 3}, {2000, 2}, {2009, 2}})
        stagePeriodo({.id = fixture::kIntervento, .anno = anno, .quadrimestre = quadrimestre});
    ASSERT_TRUE(controlla());
    EXPECT_EQ(codice(fixture::kIntervento, 1999, 3), "2");
    EXPECT_EQ(codice(fixture::kIntervento, 2000, 2), "2");
    EXPECT_EQ(codice(fixture::kIntervento, 2009, 2), "19");
}

TEST_F(ExpenseRowWritesTest, ARowCodedBeforeTheChecksTakesTheCodeOfItsChecks) {
    for (const int quadrimestre : {1, 2, 3}) stagePeriodo({.id = fixture::kCorso, .quadrimestre = quadrimestre});
    sql("UPDATE Spese_Sostenute_CARICAEST SET CodiceErrore = 5 WHERE Quadrimestre = 1");
    ASSERT_TRUE(controlla());
    EXPECT_EQ(rows("SELECT Quadrimestre, CodiceErrore, Euro FROM Spese_Sostenute_CARICAEST ORDER BY Quadrimestre"),
              QStringList({"1|0|3000", "2|0|3000", "3|0|3000"}));
}

// A staging table that cannot take the codes stops the checks at the first
// write, told once and logged: the writes kept for the rows before, failing
// too, add no box of their own.
TEST_F(ExpenseRowWritesTest, AStagingTableWithoutItsCodeColumnIsToldOnce) {
    stagePeriodo({.id = fixture::kCorso});
    stagePeriodo({.id = fixture::kCorsoAccorpato});
    sql("ALTER TABLE Spese_Sostenute_CARICAEST DROP COLUMN CodiceErrore");
    dialogs.expectMessageContaining("Ctrl_Dati_In_Appoggio - ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(controlla());
    dialogs.verify();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown().front().text.endsWith("\r\nImpossibile continuare l'operazione."));
    EXPECT_TRUE(logText().endsWith(dialogs.shown().front().text + "\r\n")) << logText().toStdString();
}

}  // namespace
