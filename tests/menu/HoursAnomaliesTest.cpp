#include "DossierFixture.h"

#include "core/Globals.h"
#include "menu/HoursAnomalies.h"
#include "platform/base/EndProgram.h"
#include "support/StructureStopMessage.h"

namespace {

using namespace kl::test::fixture;

// The fixture dossier: course 1001 approved 2.1 for 400 hours, 2.2 for 200,
// 4.1 for 600, 5.1 and 17.1 for none; the merged course 1002 2.1 for 200,
// 2.2 for 100; the intervention 1003 2.1 for 60. Items 2.1 and 2.2 count
// towards the total hours; group 17 is outside the calculation
// (Concorre_Calcolo 'N'), the other groups inside ('S'). Structure "N",
// period 1 of 2009.
class HoursAnomaliesTest : public DossierFixture {
protected:
    HoursAnomaliesTest() {
        // Group 1: item 1.8 always left out, 1.7 checked like any other.
        dossier.addApprovedItem(kCorso, 1, 8, 0, 10, 0);
        dossier.addApprovedItem(kCorso, 1, 7, 0, 10, 0);
        dossier.addApprovedItem(kCorsoAccorpato, 4, 1, 0, 100, 0);
        // Another type, and a course of another operator.
        addActivity(1005, "M");
        dossier.addApprovedItem(1005, 2, 1, 0, 10, 0);
        addActivity(1006, "C").set("Operatore", kOperatore + 1);
        dossier.addApprovedItem(1006, 2, 1, 0, 10, 0);
    }
    ~HoursAnomaliesTest() override { g_StrutturaProgetto.clear(); }

    void SetUp() override {
        build();
        g_StrutturaProgetto = "N";
        sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione, Descr_Breve, Concorre_Calcolo, Concorre_Fonti) "
            "VALUES (1, 'Gruppo 1', 'GRUPPO 1', 'S', 'S')");
        ore(1005, 2009, 1, 2, 1, 500);
        ore(1006, 2009, 1, 2, 1, 500);
    }

    void ore(int id, int anno, int periodo, int gruppo, int spesa, int valore) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, %2, %3, %4, %5, 0, %6)")
                .arg(id)
                .arg(anno)
                .arg(periodo)
                .arg(gruppo)
                .arg(spesa)
                .arg(valore));
    }
    void chiusura() {
        g_Quadrimestre = "C";
        g_QuadrimestreNum = 99;
    }
    static QStringList celle(int id) {
        if (id == kCorso) return {"1", "2009", "0", kDenCorso};
        if (id == kCorsoAccorpato) return {"1", "2009", "1", kDenCorsoAccorpato};
        return {"2", "2009", "0", kDenIntervento};
    }
};

// The yes/no form of the list: any activity of the context, of any type,
// whose declared hours pass its approved hours.
TEST_F(HoursAnomaliesTest, SomeActivityDeclaresMoreHoursThanApproved) {
    EXPECT_TRUE(EsisteOreDichiarateSuperaIstruttoria()) << "1005, of type M, declares 500 of 10";
    sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita = 1005");
    EXPECT_FALSE(EsisteOreDichiarateSuperaIstruttoria()) << "1006 belongs to another operator";
    ore(kCorso, 2009, 1, 2, 1, 600);
    EXPECT_FALSE(EsisteOreDichiarateSuperaIstruttoria()) << "as many hours as approved";
    ore(kCorso, 2009, 99, 2, 2, 601);
    EXPECT_FALSE(EsisteOreDichiarateSuperaIstruttoria()) << "the closing declaration is not counted in period 1";
    chiusura();
    EXPECT_TRUE(EsisteOreDichiarateSuperaIstruttoria());
    g_Quadrimestre = "1";
    g_QuadrimestreNum = 1;
    ore(kIntervento, 2009, 2, 2, 1, 61);
    EXPECT_TRUE(EsisteOreDichiarateSuperaIstruttoria());
}

TEST_F(HoursAnomaliesTest, DeclaredHoursOfEveryPeriodAgainstTheApprovedHours) {
    ore(kCorso, 2009, 1, 2, 1, 300);
    ore(kCorso, 2009, 2, 2, 2, 300);
    ore(kCorso, 2010, 3, 2, 1, 1);
    ore(kCorso, 2009, 1, 4, 1, 1000);   // not counted towards the total hours
    ore(kCorso, 2009, 99, 2, 1, 5000);  // the closing declaration
    ore(kCorsoAccorpato, 2008, 1, 2, 2, 300);
    EXPECT_EQ(CalcolaOreDichiarate(kCorso), 601);
    EXPECT_EQ(CalcolaOreIstruttoria(kCorso), 600);
    EXPECT_EQ(CalcolaOreDichiarate(kIntervento), 0);
    EXPECT_EQ(CalcolaOreIstruttoria(kIntervento), 60);

    int massimo = -1;
    int passi = 0;
    const QList<QStringList> righe = ElencaOreSuperioriIstruttoria({[&](int m) { massimo = m; }, [&] { ++passi; }});
    // 1002: 300 declared, 300 approved; 1005 (type M) is examined like any
    // other activity; 1006 belongs to another operator.
    EXPECT_EQ(righe, (QList<QStringList>{celle(kCorso) << "601"
                                                       << "600",
                                         QStringList{"5", "2009", "0", "Attività 1005", "500", "10"}}));
    EXPECT_EQ(massimo, 4);
    EXPECT_EQ(passi, 4);

    // Whole hours with the thousands point, in lire as in euro.
    ore(kCorso, 2009, 3, 2, 2, 1000);
    g_Valuta = "LIRE";
    EXPECT_EQ(ElencaOreSuperioriIstruttoria().value(0).mid(4), (QStringList{"1.601", "600"}));
    g_Valuta = "EURO";
    EXPECT_EQ(ElencaOreSuperioriIstruttoria().value(0).mid(4), (QStringList{"1.601", "600"}));
}

TEST_F(HoursAnomaliesTest, TheClosingPeriodCountsOnlyTheClosingDeclarationOfTheWorkingYear) {
    sql("DELETE * FROM Val_Att_e_Ore");
    ore(kCorso, 2009, 1, 2, 1, 5000);
    ore(kIntervento, 2009, 99, 2, 1, 61);
    ore(kCorsoAccorpato, 2008, 99, 2, 1, 1000);
    chiusura();
    EXPECT_EQ(ElencaOreSuperioriIstruttoria(), (QList<QStringList>{celle(kIntervento) << "61"
                                                                                      << "60"}));
    EXPECT_EQ(ElencaCentriCostoSuperioriIstruttoria(), QList<QStringList>{celle(kIntervento)});
    g_Quadrimestre = "1";
    g_QuadrimestreNum = 1;
    EXPECT_EQ(ElencaOreSuperioriIstruttoria(), (QList<QStringList>{celle(kCorso) << "5.000"
                                                                                 << "600"}));
    EXPECT_EQ(ElencaCentriCostoSuperioriIstruttoria(), QList<QStringList>{celle(kCorso)});
}

TEST_F(HoursAnomaliesTest, AnActivityIsListedOnceAtItsFirstItemAboveItsApprovedHours) {
    struct Case {
        const char* name;
        QList<QList<int>> rows;  // id, group, item, hours (2009, period 1)
        QList<int> listed;
        const char* structure = "N";
    };
    const Case cases[] = {
        {"equal hours", {{kCorso, 2, 1, 400}, {kIntervento, 2, 1, 60}}, {}},
        {"spread over items within their hours: not listed although above the total",
         {{kCorso, 2, 1, 400}, {kCorso, 2, 2, 200}, {kCorso, 17, 1, 1000}, {kCorso, 1, 8, 50}},
         {}},
        {"two items above: one row", {{kCorso, 2, 1, 401}, {kCorso, 2, 2, 201}}, {kCorso}},
        {"group 1 other than 1.8 is checked", {{kCorso, 1, 7, 11}}, {kCorso}},
        {"intervention", {{kIntervento, 2, 1, 61}}, {kIntervento}},
        {"merged course on its own item", {{kCorsoAccorpato, 2, 2, 101}}, {kCorsoAccorpato}},
        {"project course on its own item", {{kCorsoAccorpato, 2, 2, 101}}, {kCorsoAccorpato}, "S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita < 1005");
        g_StrutturaProgetto = c.structure;
        for (const QList<int>& r : c.rows) ore(r[0], 2009, 1, r[1], r[2], r[3]);
        QList<QStringList> attese;
        for (int id : c.listed) attese << celle(id);
        EXPECT_EQ(ElencaCentriCostoSuperioriIstruttoria(), attese);
    }
}

TEST_F(HoursAnomaliesTest, TheKindDecidesWhichItemsAreChecked) {
    // Item 4.1 of the merged course, in a group whose flag is neither 'S'
    // nor 'N': checked for a principal course only.
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'X' WHERE Cod_Gruppo = 4");
    ore(kCorsoAccorpato, 2009, 1, 4, 1, 150);
    EXPECT_TRUE(ElencaCentriCostoSuperioriIstruttoria().isEmpty());
    g_StrutturaProgetto = "S";
    EXPECT_TRUE(ElencaCentriCostoSuperioriIstruttoria().isEmpty());
    sql("UPDATE Corsi SET ProgrAccorp = 0 WHERE IdAttivita = 1002");
    EXPECT_EQ(ElencaCentriCostoSuperioriIstruttoria(),
              QList<QStringList>{(QStringList{"1", "2009", "0", kDenCorsoAccorpato})});
    // An item with no flag at all is never checked.
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = Null WHERE Cod_Gruppo = 4");
    EXPECT_TRUE(ElencaCentriCostoSuperioriIstruttoria().isEmpty());
}

TEST_F(HoursAnomaliesTest, AMergedCourseUnderAnUnknownStructureEndsTheProgram) {
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(ElencaCentriCostoSuperioriIstruttoria(), kl::ProgramEnded);
    dialogs.verify();
}

TEST(HoursAnomaliesPrint, TheHeadingThenOneFixedWidthLinePerRow) {
    const QString fine = "\r\n";
    const auto blanks = [](int n) { return QString(n, ' '); };
    const QString pezzi = "   1 - 2009 -  0   " + kDenCorso + blanks(40 - kDenCorso.size()) + "  ";
    EXPECT_EQ(TestoStampaOreSuperioriIstruttoria({{"1", "2009", "0", kDenCorso, "1.601", "600"}}),
              "ATTENZIONE: per le seguenti attività formative è stato dichiarato un totale ore su tutti i "
              "quadrimestri gestiti, o sulla chiusura, " +
                  fine + "superiore al totale ore in istruttoria . Questa situazione non è corretta." + fine + fine +
                  pezzi + blanks(10) + "Tot.Ore Dichiar. 1.601 " + blanks(15) + "Tot.Ore in Istr. 600" + fine);
    // A number longer than its column is cut, as every piece is.
    EXPECT_EQ(TestoStampaCentriCostoSuperioriIstruttoria({{"1", "2009", "0", kDenCorso}, {"12345", "", "1", "X"}}),
              "ATTENZIONE: le seguenti attività formative presentano almeno un centro di costo sul quale è stato "
              "dichiarato" +
                  fine +
                  "un totale ore, calcolato su tutti i periodi gestiti, o sulla chiusura, superiore al numero ore "
                  "approvate per " +
                  fine + "quel centro di costo. Questa situazione non è corretta." + fine + fine + pezzi + fine +
                  "1... -      -  1   X" + blanks(39) + "  " + fine);
}

}  // namespace
