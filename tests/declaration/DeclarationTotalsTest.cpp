#include "DeclarationFixture.h"

#include "declaration/DeclarationTotals.h"

using namespace kl::test;

namespace {

class DeclarationTotalsTest : public DeclarationFixture {};

// Only stage-18 items of groups counted in the maturato add up; an empty
// TotEuro adds nothing.
TEST_F(DeclarationTotalsTest, ApprovedTotalOfTheCountedGroups) {
    build();
    g_IdAttivita = fixture::kIntervento;
    sql("DELETE FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003");
    EXPECT_EQ(TotaleIstruttoria().euro, "0,00");
    EXPECT_EQ(TotaleIstruttoria().lire, "0");
    for (const char* riga : {"(1003, 11, 1, 18, 1000.5)", "(1003, 12, 1, 18, NULL)", "(1003, 17, 1, 18, 500)",
                             "(1003, 11, 2, 17, 300)", "(1001, 11, 1, 18, 700)"})
        sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, "
                           "StatoAvanzamentoSpesa, TotEuro) VALUES ") +
            QLatin1String(riga));
    const TestiImporto totale = TotaleIstruttoria();
    EXPECT_EQ(totale.euro, "1.000,50");
    EXPECT_EQ(totale.lire, "1.937.238");
}

TEST_F(DeclarationTotalsTest, DeclaredExpenseOfThePeriod) {
    build();
    g_IdAttivita = fixture::kCorso;
    declare(fixture::kCorso, 2009, 2);  // another period
    dialogs
        .expectMessage(
            "ANOMALIA: record delle spese sostenute non trovato per l'attività selezionata. Contattare il "
            "V.M.T. riportando questo messaggio")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(SpeseDichiaratePeriodo().has_value());

    declare(fixture::kCorso);
    sql("UPDATE Spese_Sostenute SET Euro = NULL WHERE Quadrimestre = 1");
    auto spese = SpeseDichiaratePeriodo();
    ASSERT_TRUE(spese.has_value());
    EXPECT_EQ(spese->lire, "0");
    EXPECT_EQ(spese->euro, "0");

    sql("UPDATE Spese_Sostenute SET Euro = 1234567.891 WHERE Quadrimestre = 1");
    spese = SpeseDichiaratePeriodo();
    ASSERT_TRUE(spese.has_value());
    EXPECT_EQ(spese->euro, "1.234.567,89");
    EXPECT_EQ(spese->lire, "2.390.456.770");
}

}  // namespace
