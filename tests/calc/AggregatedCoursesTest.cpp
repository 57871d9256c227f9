#include "calc/AggregatedCourses.h"

#include "CalcFixture.h"
#include "core/ActivityLookups.h"
#include "core/Globals.h"

namespace {

class AggregatedCoursesTest : public CalcFixture {
protected:
    QStringList valori(int id) {
        return rows(QStringLiteral("SELECT Cod_Spesa, Allievi_Valore FROM Corsi_Spese_Approvate WHERE IdAttivita = "
                                   "%1 ORDER BY Cod_Spesa")
                        .arg(id));
    }
};

TEST_F(AggregatedCoursesTest, TheReadersGiveTheEmptyTextForAMissingActivityOrANullValue) {
    EXPECT_EQ(LeggiTipoAttivita(kCorso), "C");
    EXPECT_EQ(LeggiTipoAttivita(4711), "");
    EXPECT_EQ(LeggiProgrAccorpTesto(kAccorpato2), "2");
    sql("UPDATE Corsi SET TipoAttivita = Null, ProgrAccorp = Null WHERE IdAttivita = 3003");
    EXPECT_EQ(LeggiTipoAttivita(kAccorpato2), "");
    EXPECT_EQ(LeggiProgrAccorpTesto(kAccorpato2), "");
}

TEST_F(AggregatedCoursesTest, TheMacroCoursesValuesFillTheProjectsEmptyRows) {
    g_NumPratica = "2009/1234";
    // Project 3200: macro-courses 3201 (12 and 12) and 3202 (8); its rows
    // hold 0, Null and 15.
    corso(3200, "P");
    corso(3201, "M", 3200);
    corso(3202, "M", 3200);
    approvata(3201, 30, 1, 1, 1, 0, 18, "12");
    approvata(3201, 30, 2, 1, 1, 0, 30, "12");
    approvata(3202, 30, 1, 1, 1, 0, 18, "8");
    approvata(3200, 30, 1, 1, 1, 0, 18, "0");
    approvata(3200, 30, 2, 1, 1, 0, 18, "Null");
    approvata(3200, 30, 3, 1, 1, 0, 18, "15");
    // Project 3300: a macro-course without approved rows; project 3400: a
    // sum beyond 16 bits. Both are skipped with a message.
    corso(3300, "P");
    corso(3301, "M", 3300);
    approvata(3300, 30, 1, 1, 1, 0, 18, "0");
    corso(3400, "P");
    corso(3401, "M", 3400);
    approvata(3401, 30, 1, 1, 1, 0, 18, "20000");
    approvata(3401, 30, 2, 1, 1, 0, 18, "20000");
    approvata(3400, 30, 1, 1, 1, 0, 18, "0");
    dialogs
        .expectMessage(
            "Gli allievi/valore del progetto con id 3300 non sono stati aggiornati: i suoi macrocorsi non "
            "hanno valori approvati.")
        .withTitle("Allievi/valore dei macrocorsi")
        .withIcon(kl::Icon::Exclamation);
    dialogs.expectMessage(
        "Gli allievi/valore del progetto con id 3400 non sono stati aggiornati: la somma dei valori dei suoi "
        "macrocorsi (40000) supera il valore massimo ammesso (32767).");
    AggiornaAllieviValoreMacrocorsi();
    dialogs.verify();
    EXPECT_EQ(valori(3200), (QStringList{"1|32", "2|32", "3|15"}));
    EXPECT_EQ(valori(3300), QStringList{"1|0"});
    EXPECT_EQ(valori(3400), QStringList{"1|0"});
    // Another dossier's projects are not touched.
    g_NumPratica = "2009/9999";
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE IdAttivita = 3200");
    AggiornaAllieviValoreMacrocorsi();
    EXPECT_EQ(valori(3200), (QStringList{"1|0", "2|0", "3|0"}));
}

}  // namespace
