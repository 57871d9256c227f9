// The dossier's header data of the R/1, entry by entry, with the cases where
// their sources are missing.

#include "r1print/R1Fixture.h"

#include "r1print/kit/R1HeaderData.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class R1HeaderData : public R1Fixture {
protected:
    void load() {
        stato.DatiIntestazioneR1.fill(QStringLiteral("stale"));
        CaricaDatiIntestazioneR1(stato);
    }
    const QString& entry(int i) const { return stato.DatiIntestazioneR1.at(i); }
};

TEST_F(R1HeaderData, EveryEntryOfTheSampleDossier) {
    buildR1();
    load();
    const QMap<int, QString> expected{
        {0, "2009/1234"},
        {1, "417"},
        {2, "Via Po 12"},
        {3, "TORINO"},
        {4, "5550123"},
        {5, "Maria Rossi"},
        {6, "1"},
        {7, "03"},
        {8, fx::kNumDetermina},
        {9, "15/01/2009"},
        {10, "1"},
        {11, "004512"},
        {12, fx::kDenominazione.left(30)},
        {13, "000012345678"},
        {14, "Banca Subalpina"},
        {15, "Agenzia 3"},
        {16, "Via Roma 1, Torino"},
        {17, "12.000,00"},
        {18, "60"},
        {19, "2009"},
        {21, "A"},
        // The course, its intervention and the course not reported; the
        // first two started and reported.
        {22, "3"},
        {23, "2"},
        {24, "2"},
        {25, fx::kDenominazione},
        {26, "NO"},
        {27, "Corso Alfieri 3"},
        {28, "ASTI"},
        {29, "4440321"},
        {30, "Giovanni Neri"},
        {31, "5550124"},
        {32, "segreteria@sangiorgio.example"},
        {33, "4440322"},
        {34, "amministrazione@sangiorgio.example"},
        {35, "20/01/2009"},
        {36, "PAOLA"},
        {37, "VERDI"},
        {38, "Studio Verdi Revisioni"},
        {39, "Corso Francia 40"},
        {40, "TORINO"},
        {41, "011/7770001"},
        {42, "011/7770002"},
        {43, "verdi@revisioni.example"},
        {44, "12345"},
        {45, "12/04/1995"},
        {46, "31-bis"},
        {47, "21/04/1995"},
    };
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(entry(i), expected.value(i)) << "entry " << i;
    EXPECT_FALSE(stato.rsStampa);
}

TEST_F(R1HeaderData, NullSourcesLeaveTheirEntriesEmptyOrGiveTheirWords) {
    buildR1();
    struct Case {
        const char* label;
        const char* change;
        QMap<int, QString> expected;
    };
    const Case cases[] = {
        {"AdministrationAtTheSeat",
         "UPDATE Rendiconti SET AmmCoincide = True",
         {{26, "SI"}, {27, ""}, {28, ""}, {29, ""}, {30, ""}, {33, ""}, {34, ""}, {31, "5550124"}}},
        {"NullCoincidenceIsNo", "UPDATE Rendiconti SET AmmCoincide = Null", {{26, "NO"}, {27, "Corso Alfieri 3"}}},
        {"NoAdvances", "UPDATE Rendiconti SET TotaleAnticipiEuro = Null", {{17, "non specificato"}}},
        {"Advances", "UPDATE Rendiconti SET TotaleAnticipiEuro = 1234.5", {{17, "1.234,50"}}},
        {"NullSeatFields",
         "UPDATE Rendiconti SET IndirSedeRend = Null, TelSedeRend = Null, EmailRend = Null, ContAge = Null",
         {{2, ""}, {4, ""}, {32, ""}, {15, ""}, {3, "TORINO"}}},
        {"AuditorWithoutFaxPrefix",
         "UPDATE RevisoreAnagrafica SET Prefisso_Fax = Null",
         {{42, ""}, {41, "011/7770001"}}},
        {"AuditorWithAnEmptyFaxPrefix", "UPDATE RevisoreAnagrafica SET Prefisso_Fax = ''", {{42, ""}}},
        {"NoAuditor",
         "UPDATE Rendiconti SET IdRevisore = Null",
         {{36, ""}, {37, ""}, {41, ""}, {42, ""}, {45, ""}, {47, ""}, {2, "Via Po 12"}}},
        {"NoFinalReportRow",
         "DELETE FROM Rendiconti",
         {{1, ""},
          {2, ""},
          {3, ""},
          {5, ""},
          {12, ""},
          {17, "non specificato"},
          {18, ""},
          {26, "NO"},
          {27, ""},
          {36, ""},
          {0, "2009/1234"},
          {6, "1"},
          {21, "A"},
          {25, fx::kDenominazione}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kl::Transaction undo(*g_dbKL5500);
        sql(c.change);
        load();
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(entry(it.key()), it.value()) << "entry " << it.key();
        EXPECT_EQ(entry(20), "");
        EXPECT_EQ(entry(48), "");
        undo.rollback();
    }
}

// The dossier's activities: 1001 a course at state 30 reported, 1002 merged
// into it, 1003 its intervention, 1004 a course at state 21 not reported;
// 1005 an intervention of the dossier on a course of another dossier (2001),
// under another determination; 2002 an intervention of another dossier.
class R1ActivityCounts : public R1HeaderData {
protected:
    void SetUp() override {
        addActivity(1005, "I").set("StatoAvanzamento", 21).set("IdCorsoPadre", 2001).set("NumDetermina", "777");
        addActivity(2001, "C").set("NumPratica", "2008/0001").set("StatoAvanzamento", 30);
        addActivity(2002, "I").set("NumPratica", "2008/0001").set("StatoAvanzamento", 30).set("IdCorsoPadre", 2001);
        buildR1();
        sql("UPDATE Corsi SET NumDetermina = '0123' WHERE IdAttivita < 1005");
        g_NumDetermina = QStringLiteral("0123");
    }
    QStringList counts() {
        load();
        return {entry(22), entry(23), entry(24)};
    }
};

TEST_F(R1ActivityCounts, PlannedActivatedAndConcluded) {
    // Planned 1001, 1003, 1004; activated 1001, its intervention 1003 and
    // 1005 on another dossier's course; concluded 1001 and 1003.
    EXPECT_EQ(counts(), QStringList({"3", "3", "2"}));

    sql("UPDATE Corsi SET StatoAvanzamento = 20 WHERE IdAttivita = 1005");
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));
    sql("UPDATE Corsi SET StatoAvanzamento = 29 WHERE IdAttivita = 1001");
    EXPECT_EQ(counts(), QStringList({"3", "0", "2"}));
}

TEST_F(R1ActivityCounts, AnL2DirectiveWithOperationsCountsTheMergedRows) {
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    // Planned, activated and concluded: the merged course 1002; activated
    // also 1005.
    EXPECT_EQ(counts(), QStringList({"1", "2", "1"}));
}

// The determination is compared as the text the sections' rows compare,
// without its surrounding blanks: 0123 is not 123.
TEST_F(R1ActivityCounts, TheDeterminationIsComparedAsItsText) {
    g_NumDetermina = QStringLiteral(" 0123 ");
    EXPECT_EQ(counts(), QStringList({"3", "3", "2"}));
    sql("UPDATE Corsi SET NumDetermina = '1234/2009' WHERE IdAttivita < 1005");
    g_NumDetermina = QStringLiteral(" 1234/2009 ");
    EXPECT_EQ(counts(), QStringList({"3", "3", "2"}));
    EXPECT_EQ(entry(8), " 1234/2009 ");
    // A text no activity carries: only the dossier's intervention on another
    // dossier's course, which no determination restricts.
    sql("UPDATE Corsi SET NumDetermina = '0123' WHERE IdAttivita < 1005");
    for (const char* numero : {"", "12.5", "abc", "123", "0000123"}) {
        g_NumDetermina = numero;
        EXPECT_EQ(counts(), QStringList({"0", "1", "0"})) << numero;
        EXPECT_EQ(entry(8), QString(numero));
    }
}

}  // namespace

namespace {

TEST_F(R1HeaderData, ThePluralOfATeacherType) {
    buildR1();
    sql("INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (7, 'TUTORE')");
    sql("INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (8, '')");
    EXPECT_EQ(DescrizioneTipoDocentiPlurale(7), "TUTORI");
    EXPECT_EQ(DescrizioneTipoDocentiPlurale(1), "DocentI");
    EXPECT_EQ(DescrizioneTipoDocentiPlurale(8), "");
    EXPECT_EQ(DescrizioneTipoDocentiPlurale(99), "");
}

}  // namespace
