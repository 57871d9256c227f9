#include "../calc/CalcFixture.h"

#include "calc/MaturatoGridTable.h"
#include "core/Globals.h"
#include "declaration/MaturatoGrids.h"
#include "maintenance/ExistenceChecks.h"

using namespace dichiarazione;

namespace {

// The course 3001 of the maturato fixture under structure "S" (merged
// courses left out), period 1 of 2009: of its group-30 items only 30.4
// (code 4: value x parameter) is declared, with one trainee on a parameter
// of 0.125 euro; 33.1 (public, code 4) on 0.375 euro; 31.1 of a private
// group and 32.1 of a group without flag; 30.6 approved only at stage 30.
class MaturatoGridsTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        g_StrutturaProgetto = "S";
        g_IdAttivita = kCorso;
        g_AnnoSolare = "2009";
        g_Quadrimestre = "1";
        g_QuadrimestreNum = 1;
        g_Valuta = "EURO";
        for (const char* tabella : {"Val_Att_e_Ore", "Val_Att_e_Ore_Provvi"})
            sql(QStringLiteral("DELETE * FROM %1 WHERE Cod_Gruppo = 30 AND Cod_Spesa NOT IN (4, 6)")
                    .arg(QLatin1String(tabella)));
        sql("UPDATE Corsi_Spese_Approvate SET StatoAvanzamentoSpesa = 30 WHERE IdAttivita = 3001 AND Cod_Spesa = 6");
        sql("UPDATE Corsi_Spese_Approvate SET Euro = 0.125, Parametro_Spesa = 242 WHERE IdAttivita = 3001");
        gruppo(31, "S");
        gruppo(32, "Null");
        gruppo(33, "N");
        for (int g : {31, 32, 33}) {
            voce(g, 1, "4", QStringLiteral("Voce %1").arg(g));
            approvata(kCorso, g, 1, g == 33 ? 0.375 : 2, 1000, 40);
        }
        for (const char* tabella : {"Val_Att_e_Ore", "Val_Att_e_Ore_Provvi"}) {
            sql(QStringLiteral("UPDATE %1 SET Val_Att = 1 WHERE IdAttivita = 3001").arg(QLatin1String(tabella)));
            for (int g : {31, 32, 33}) dichiarata(kCorso, 2009, 1, g, 1, "1", "7", QLatin1String(tabella));
        }
    }
    QStringList lavoro() {
        return rows(
            "SELECT IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, parametroEuro, Ore, "
            "Val_Att, Tot_Spesa FROM TabGrdMaturatoQR_Provvi ORDER BY Cod_Gruppo, Cod_Spesa");
    }
    static QStringList celle(const QList<QStringList>& righe) {
        QStringList testo;
        for (const QStringList& r : righe) testo << r.join('|');
        return testo;
    }
};

TEST_F(MaturatoGridsTest, ThePeriodGridHoldsThePublicApprovedItemsToTheEvenCent) {
    // Both tables are created on the first build; a stale row of another
    // activity goes.
    EXPECT_FALSE(EsisteTabella("TabGrdMaturatoQR"));
    CostruisciMaturatoQ();
    EXPECT_TRUE(EsisteTabella("TabGrdMaturatoQR"));
    sql("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, Descr_Breve, "
        "Tot_Spesa) VALUES (9999, 1, 2009, 1, 1, 'Altra', 5)");
    CostruisciMaturatoQ();
    // 0.125 goes to 0.12 and 0.375 to 0.38; the private group, the group
    // without flag and the item not approved at stage 18 stay out.
    EXPECT_EQ(lavoro(),
              (QStringList{"3001|1|2009|30|4|Voce|0,125|30|1|0,12", "3001|1|2009|33|1|Voce 33|0,375|7|1|0,38"}));
    EXPECT_EQ(celle(RigheGrigliaMaturatoQ()),
              (QStringList{"30|4|Voce|E. 0,12500|30|1|E. 0,12", "33|1|Voce 33|E. 0,37500|7|1|E. 0,38"}));
    const TestiImporto totale = TestiTotaleMaturato(0.5);
    EXPECT_EQ(totale.lire, "968");  // 968.135 lire
    EXPECT_EQ(totale.euro, "0,50");
    const TestiImporto grande = TestiTotaleMaturato(1234567.891);
    EXPECT_EQ(grande.lire, "2.390.456.770");
    EXPECT_EQ(grande.euro, "1.234.567,89");

    // A period without values: an empty work copy, totals 0.
    g_QuadrimestreNum = 2;
    CostruisciMaturatoQ();
    EXPECT_TRUE(lavoro().isEmpty());
    EXPECT_TRUE(RigheGrigliaMaturatoQ().isEmpty());
    EXPECT_EQ(TestiTotaleMaturato(0).lire, "0");
    EXPECT_EQ(TestiTotaleMaturato(0).euro, "0,00");
}

TEST_F(MaturatoGridsTest, TheClosingAsksForYearZeroAndStoresThePeriod99) {
    g_Quadrimestre = "C";
    g_QuadrimestreNum = 99;
    // The closing values of the work copy sit under another year: the
    // calculator, asked for year 0, does not look at it.
    for (const char* tabella : {"Val_Att_e_Ore", "Val_Att_e_Ore_Provvi"})
        sql(QStringLiteral("DELETE * FROM %1 WHERE Quadrimestre = 99").arg(QLatin1String(tabella)));
    dichiarata(kCorso, 2009, 99, 30, 4, "8", "30");
    dichiarata(kCorso, 2011, 99, 30, 4, "8", "30", "Val_Att_e_Ore_Provvi");
    CostruisciMaturatoQ();
    EXPECT_EQ(lavoro(), QStringList{"3001|99|2009|30|4|Voce|0,125|30|8|1"});
}

TEST_F(MaturatoGridsTest, TheYearGridCountsEveryApprovedItemInTheWorkingCurrency) {
    GrigliaMaturatoAnnuale griglia = CalcolaGrigliaMaturatoA();
    // Private and unflagged groups are listed; the approved hours shown; the
    // unrounded maturato formatted (0.125 shows 0,13).
    EXPECT_EQ(celle(griglia.righe),
              (QStringList{"30|4|Voce|E. 0,13|40|1|E. 0,13", "31|1|Voce 31|E. 2,00|40|1|E. 2,00",
                           "32|1|Voce 32|E. 2,00|40|1|E. 2,00", "33|1|Voce 33|E. 0,38|40|1|E. 0,38"}));
    EXPECT_DOUBLE_EQ(griglia.totale, 4.5);

    g_Valuta = "LIRE";
    sql("UPDATE Corsi_Spese_Approvate SET Parametro_Spesa = 3873 WHERE IdAttivita = 3001 AND Cod_Gruppo = 31");
    griglia = CalcolaGrigliaMaturatoA();
    EXPECT_EQ(celle(griglia.righe).mid(0, 2),
              (QStringList{"30|4|Voce|L. 242|40|1|L. 242", "31|1|Voce 31|L. 3.873|40|1|L. 3.873"}));
}

TEST_F(MaturatoGridsTest, AProjectSumsWhatItsModulesSavedForThePeriod) {
    corso(4001, "P");
    corso(4002, "C", 4001, 1);
    corso(4003, "C", 4001, 2);
    corso(4004, "P", 4001, 3);  // not a module
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
    ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
    for (const char* riga : {"(4002, 1, 2009, 2, 1, 'Docenti', 100.25)", "(4003, 1, 2009, 2, 1, 'Docenti', 50.5)",
                             "(4003, 1, 2009, 4, 1, 'Tutor', 7)", "(4003, 2, 2009, 4, 1, 'Tutor', 1000)",
                             "(4003, 1, 2010, 4, 1, 'Tutor', 1000)", "(4004, 1, 2009, 4, 1, 'Tutor', 1000)"})
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, Cod_Spesa, "
                           "Descr_Breve, Tot_Spesa) VALUES ") +
            QLatin1String(riga));
    g_IdAttivita = 4001;
    CostruisciMaturatoQProgetto();
    EXPECT_EQ(lavoro(), (QStringList{"4001|1|2009|2|1|Docenti|0|0|0|150,75", "4001|1|2009|4|1|Tutor|0|0|0|7"}));
    EXPECT_EQ(celle(RigheGrigliaMaturatoQ()).first(), "2|1|Docenti|E. 0,00000|0|0|E. 150,75");
    // Modules without a saved maturato of the period: an empty grid.
    g_QuadrimestreNum = 3;
    CostruisciMaturatoQProgetto();
    EXPECT_TRUE(lavoro().isEmpty());
}

}  // namespace
