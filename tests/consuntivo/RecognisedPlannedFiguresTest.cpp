#include "../core/DossierFixture.h"

#include "consuntivo/RecognisedPlannedFigures.h"
#include "core/Globals.h"

namespace {

using namespace kl::test::fixture;

// Course 1001 with approved items of its own (2-1 counts for hours and
// expected value, 2-2 for hours only, 4-1 for the expected value only;
// group 17 private, group 12 outside the approved total).
class RecognisedPlannedFiguresTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        sql("DELETE * FROM Corsi_Spese_Approvate");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N', Concorre_Calcolo = 'S'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S', Concorre_Calcolo = 'N' WHERE Cod_Gruppo = 17");
        sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'N' WHERE Cod_Gruppo = 12");
    }
    void approvata(int gruppo, int spesa, int stato, const QString& ore, int allievi, double euro) {
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, Ore_Spesa, Allievi_Valore, TotEuro) VALUES (1001, %1, %2, %3, %4, "
                           "%5, %6)")
                .arg(gruppo)
                .arg(spesa)
                .arg(stato)
                .arg(ore)
                .arg(allievi)
                .arg(euro));
    }
};

TEST_F(RecognisedPlannedFiguresTest, PlannedHours) {
    EXPECT_EQ(OrePreviste(kCorso), 600) << "no approved item: the course's annual duration";
    sql("UPDATE Corsi SET DurataAnnOre = Null WHERE IdAttivita = 1001");
    EXPECT_EQ(OrePreviste(kCorso), 0);
    approvata(2, 1, 18, "300", 0, 0);
    approvata(2, 2, 18, "200.5", 0, 0);
    approvata(4, 1, 18, "50", 0, 0);
    EXPECT_EQ(OrePreviste(kCorso), 500) << "500.5 rounded half to even";
    approvata(2, 1, 40, "40000", 0, 0);
    EXPECT_EQ(errorNumberOf([] { OrePreviste(kCorso); }), 6);
}

TEST_F(RecognisedPlannedFiguresTest, PlannedExpectedValue) {
    sql("UPDATE Corsi SET AllieviPrevisti = 15 WHERE IdAttivita = 1001");
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, false), 15) << "nothing approved: the planned trainees";
    approvata(2, 1, 18, "0", 12, 0);
    approvata(2, 1, 40, "0", 10, 0);
    approvata(2, 2, 18, "0", 30, 0);
    approvata(4, 1, 18, "0", 9, 0);
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, false), 21) << "the largest 12 of 2-1 plus the 9 of 4-1";
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0");
    g_CodDiret = 13;
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, false), 0) << "directive 13 of 2009: no fallback";
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, true), 0) << "an intervention under 13-2009 takes the maxima";
    g_AnnGest = QStringLiteral("2010");
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, false), 0) << "2010 among the apprenticeship years";
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, false, {.direttiva13Del2010 = false}), 15)
        << "the older window counts only 2008 and 2009";
    g_AnnGest = QStringLiteral("2011");
    EXPECT_EQ(ValoreAttesoPrevisto(kCorso, false), 15);
}

TEST_F(RecognisedPlannedFiguresTest, RecognisedMacroItemsAgainstMaturatoAndConsuntivo) {
    for (const char* riga : {"11, 1, 1000", "17, 1, 10"})
        sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, "
                           "%1)")
                .arg(QLatin1String(riga)));
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
        "1800.5)");
    sql("INSERT INTO Riconosciuti_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, "
        "11, 1, 1000)");
    sql("INSERT INTO Riconosciuti_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, "
        "17, 1, 500)");
    EXPECT_EQ(MacrovoceRiconosciutaOltreIlLimite(kCorso), "") << "the private group is not bounded";
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 1000.01 WHERE Cod_Gruppo_M = 11");
    EXPECT_EQ(MacrovoceRiconosciutaOltreIlLimite(kCorso),
              "Il totale riconosciuto sulla macrovoce 11.1\r\n non può superare il minore tra gli importi a MATURATO "
              "\r\ne a CONSUNTIVO per la stessa macrovoce (E.1.000,00).");
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = Null");
    EXPECT_TRUE(MacrovoceRiconosciutaOltreIlLimite(kCorso).endsWith("(E.0,00)."))
        << "a macro-item without a consuntivo admits nothing";
}

// The older window's comparison: every macro-item but 17.0, the first
// exceeding one by macro-item reported on one line, and a figure missing
// is an error of the check.
TEST_F(RecognisedPlannedFiguresTest, RecognisedMacroItemsOfAnInterventionWithTheirFiguresRequired) {
    const OpzioniMacrovociRiconosciute opzioni{.tranne17_0 = true, .importiNecessari = true};
    for (const char* riga : {"17, 1, 10, 10, 11", "12, 1, 100, 100, 101", "17, 0, 10, 10, 99"}) {
        const QStringList v = QString::fromLatin1(riga).split(QStringLiteral(", "));
        sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, "
                           "%1, %2, %3)")
                .arg(v[0], v[1], v[2]));
        for (const auto& [tabella, importo] : {std::pair{"Consuntivi", v[3]}, std::pair{"Riconosciuti_Provvi", v[4]}})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                               "(1001, %2, %3, %4)")
                    .arg(QLatin1String(tabella), v[0], v[1], importo));
    }
    EXPECT_EQ(MacrovoceRiconosciutaOltreIlLimite(kCorso, opzioni),
              "Il totale riconosciuto sulla macrovoce 12.1 non può superare il minore tra gli importi a MATURATO e a "
              "CONSUNTIVO per la stessa macrovoce (E.100,00).");
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 100 WHERE Cod_Gruppo_M = 12");
    EXPECT_TRUE(MacrovoceRiconosciutaOltreIlLimite(kCorso, opzioni).contains("macrovoce 17.1 non"))
        << "17.1 is compared, 17.0 is not";
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 10 WHERE Cod_Gruppo_M = 17 AND Cod_Spesa_M = 1");
    EXPECT_EQ(MacrovoceRiconosciutaOltreIlLimite(kCorso, opzioni), "");
    sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 12");
    EXPECT_EQ(MacrovoceRiconosciutaOltreIlLimite(kCorso), "") << "the current window counts it 0";
    EXPECT_EQ(errorNumberOf([&] { MacrovoceRiconosciutaOltreIlLimite(kCorso, opzioni); }), 94);
    sql("DELETE * FROM Consuntivi WHERE Cod_Gruppo_M = 12");
    EXPECT_EQ(errorNumberOf([&] { MacrovoceRiconosciutaOltreIlLimite(kCorso, opzioni); }), 3021);
}

// The public total of a statement leaves group 17 out and is taken to the
// cent, halves to even; none is 0 unless it is required.
TEST_F(RecognisedPlannedFiguresTest, PublicTotalOfAStatement) {
    EXPECT_EQ(TotalePubblicoMacrovoci(QStringLiteral("Consuntivi"), kCorso), 0);
    EXPECT_EQ(errorNumberOf([] { TotalePubblicoMacrovoci(QStringLiteral("Consuntivi"), kCorso, true); }), 94);
    for (const char* riga : {"11, 1, 100.125", "12, 1, 20", "17, 1, 500"})
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES "
                           "(1001, %1)")
                .arg(QLatin1String(riga)));
    EXPECT_DOUBLE_EQ(TotalePubblicoMacrovoci(QStringLiteral("Consuntivi"), kCorso, true), 120.12);
}

TEST_F(RecognisedPlannedFiguresTest, ApprovedTotalOfTheComputedGroups) {
    EXPECT_EQ(TotaleApprovatoCalcolo(kCorso), 0);
    approvata(2, 1, 18, "0", 0, 100.004);
    approvata(2, 2, 18, "0", 0, 200);
    approvata(4, 1, 40, "0", 0, 50);
    approvata(17, 1, 18, "0", 0, 70);
    EXPECT_EQ(TotaleApprovatoCalcolo(kCorso), 300);
}

// The total is taken to the cent as its two-decimal format shows it: a
// decimal half goes away from zero, whatever its binary value.
TEST_F(RecognisedPlannedFiguresTest, ApprovedTotalTakesTheCentAsTheFormatShowsIt) {
    struct Caso {
        const char* euro;
        double atteso;
    };
    const Caso casi[] = {{"1.005", 1.01},  {"2.675", 2.68},   {"0.125", 0.13},   {"1.125", 1.13},
                         {"15.495", 15.5}, {"-0.125", -0.13}, {"-1.005", -1.01}, {"1.0049", 1.0}};
    for (const Caso& c : casi) {
        sql("DELETE * FROM Corsi_Spese_Approvate");
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, Ore_Spesa, Allievi_Valore, TotEuro) VALUES (1001, 2, 1, 18, 0, 0, "
                           "%1)")
                .arg(QLatin1String(c.euro)));
        EXPECT_DOUBLE_EQ(TotaleApprovatoCalcolo(kCorso), c.atteso) << c.euro;
    }
}

}  // namespace
