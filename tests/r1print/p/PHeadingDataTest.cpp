// The heading data of a P-layout dossier: the same entries as every R/1
// form, with the activities counted over the principal rows and the
// determination compared as it stands.

#include "PFormFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PHeadingData : public PFormFixture {
protected:
    const QString& entry(int i) const { return p.DatiIntestazioneR1.at(i); }
};

TEST_F(PHeadingData, OfficesAuditorAndAMissingReportingRow) {
    buildP();
    struct Case {
        const char* label;
        const char* change;
        QMap<int, QString> expected;
    };
    const Case cases[] = {
        {"Sample",
         "",
         {{0, "2009/1234"},
          {1, "417"},
          {2, "Via Po 12"},
          {3, "TORINO"},
          {4, "5550123"},
          {5, "Maria Rossi"},
          {31, "5550124"},
          {32, "segreteria@sangiorgio.example"},
          {26, "NO"},
          {27, "Corso Alfieri 3"},
          {28, "ASTI"},
          {29, "4440321"},
          {30, "Giovanni Neri"},
          {33, "4440322"},
          {34, "amministrazione@sangiorgio.example"},
          {12, fx::kDenominazione.left(30)},
          {17, "12.000,00"},
          {18, "60"},
          {21, "A"},
          {22, "3"},
          {23, "2"},
          {24, "2"},
          {25, fx::kDenominazione},
          {36, "PAOLA"},
          {41, "011/7770001"},
          {42, "011/7770002"},
          {45, "12/04/1995"},
          {47, "21/04/1995"}}},
        {"AdministrationAtTheReportingOffice",
         "UPDATE Rendiconti SET AmmCoincide = True",
         {{26, "SI"}, {27, ""}, {28, ""}, {29, ""}, {30, ""}, {33, ""}, {34, ""}, {2, "Via Po 12"}, {31, "5550124"}}},
        {"AuditorWithoutFax",
         "UPDATE RevisoreAnagrafica SET Prefisso_Fax = Null",
         {{42, ""}, {41, "011/7770001"}, {36, "PAOLA"}}},
        // No reporting row: its entries stay empty, never an error; what
        // the globals and the counts give is still there.
        {"NoReportingRow",
         "DELETE FROM Rendiconti",
         {{1, ""},
          {2, ""},
          {12, ""},
          {17, "non specificato"},
          {18, ""},
          {26, "NO"},
          {27, ""},
          {36, ""},
          {41, ""},
          {0, "2009/1234"},
          {6, "1"},
          {7, "03"},
          {21, "A"},
          {22, "3"},
          {25, fx::kDenominazione}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        kl::Transaction undo(*g_dbKL5500);
        if (*c.change) sql(c.change);
        p.DatiIntestazioneR1.fill(QStringLiteral("stale"));
        loadHeading();
        for (auto it = c.expected.cbegin(); it != c.expected.cend(); ++it)
            EXPECT_EQ(entry(it.key()), it.value()) << "entry " << it.key();
        for (int i : {20, 48, 100}) EXPECT_EQ(entry(i), "") << i;
        EXPECT_FALSE(p.rsStampa);
        undo.rollback();
    }
}

// 1001 a course at state 30 reported, 1002 merged into it, 1003 its
// intervention, 1004 a course at state 21 not reported; 1005 an
// intervention of the dossier on a course of another dossier (2001) under
// another determination; 2002 an intervention of another dossier.
class PActivityCounts : public PHeadingData {
protected:
    void SetUp() override {
        addActivity(1005, "I").set("StatoAvanzamento", 21).set("IdCorsoPadre", 2001).set("NumDetermina", "777");
        addActivity(2001, "C").set("NumPratica", "2008/0001").set("StatoAvanzamento", 30);
        addActivity(2002, "I").set("NumPratica", "2008/0001").set("StatoAvanzamento", 30).set("IdCorsoPadre", 2001);
        buildP();
        sql("UPDATE Corsi SET NumDetermina = '123' WHERE IdAttivita < 1005");
        g_NumDetermina = QStringLiteral("123");
    }
    QStringList counts() {
        loadHeading();
        return {entry(22), entry(23), entry(24)};
    }
};

TEST_F(PActivityCounts, PrincipalRowsUnderEveryDirectiveAndTheDeterminationAsItStands) {
    const struct {
        const char* label;
        const char* change;
        const char* determina;
        QStringList expected;  // planned, activated, concluded
    } cases[] = {
        // Planned 1001, 1003, 1004; activated 1001, its intervention 1003
        // and 1005 on another dossier's course; concluded 1001 and 1003.
        {"Sample", "", "123", {"3", "3", "2"}},
        {"InterventionOnAnotherDossierNotStarted",
         "UPDATE Corsi SET StatoAvanzamento = 20 WHERE IdAttivita = 1005",
         "123",
         {"3", "2", "2"}},
        // The parent not started: neither it nor its intervention counts.
        {"CourseNotStarted", "UPDATE Corsi SET StatoAvanzamento = 29 WHERE IdAttivita = 1001", "123", {"3", "1", "2"}},
        // An L2 directive with operations still counts the principal rows.
        {"L2WithOperations",
         "UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'",
         "123",
         {"3", "3", "2"}},
        // 0123 is not the determination 123 of the activities: only the
        // intervention on another dossier's course, which no determination
        // restricts.
        {"LeadingZero", "", "0123", {"0", "1", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        kl::Transaction undo(*g_dbKL5500);
        if (*c.change) sql(c.change);
        g_NumDetermina = c.determina;
        EXPECT_EQ(counts(), c.expected);
        undo.rollback();
    }
}

}  // namespace
