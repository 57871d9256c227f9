#include "SelectionFixture.h"

#include "selection/ActivityList.h"
#include "selection/ChosenActivity.h"
#include "selection/DeclarationPresence.h"

using namespace kl::test;

namespace {

class ActivityListTest : public SelectionFixture {};

QStringList texts(const std::vector<VoceElencoAttivita>& voci) {
    QStringList out;
    for (const auto& v : voci) out << QString::number(v.IdAttivita) + QStringLiteral(": ") + v.testo;
    return out;
}

TEST_F(ActivityListTest, ProjectsAndMacroCoursesAreListedOnlyWithMembers) {
    addActivity(1010, "P").set("ProgrAttivita", 5).set("DenCorso", "Progetto vuoto");
    addActivity(1011, "P").set("ProgrAttivita", 4).set("DenCorso", "Progetto");
    addActivity(1012, "C")
        .set("ProgrAttivita", 4)
        .set("ProgrAccorp", 1)
        .set("IdCorsoPrincipale", 1011)
        .set("DenCorso", "Edizione");
    addActivity(1020, "M").set("ProgrAttivita", 3).set("DenCorso", "Macrocorso");
    addActivity(1021, "M").set("ProgrAttivita", 6).set("DenCorso", "Macrocorso vuoto");
    addActivity(1030, "X").set("ProgrAttivita", 7).set("DenCorso", "Altro tipo");
    // A course of another dossier still makes the project listed.
    addActivity(1040, "P").set("ProgrAttivita", 8).set("DenCorso", "Progetto con corso altrove");
    addActivity(1041, "C").set("IdCorsoPrincipale", 1040).set("NumPratica", "2009/9999");
    build();
    sql("UPDATE Corsi SET IdMacrocorso = 1020 WHERE IdAttivita = 1001");

    EXPECT_EQ(texts(ElencoAttivitaDichiarazione()),
              (QStringList{"1001: 1 - 2009 - 0 - C - Operatore della ristorazione",
                           "1002: 1 - 2009 - 1 - C - Operatore della ristorazione - seconda sede",
                           "1003: 2 - 2009 - 0 - I - Sostegno allievi disabili - Operatore della ristorazione",
                           "1020: 3 - 2009 - 0 - M - Macrocorso", "1011: 4 - 2009 - 0 - P - Progetto",
                           "1012: 4 - 2009 - 1 - C - Edizione", "1030: 7 - 2009 - 0 - X - Altro tipo",
                           "1040: 8 - 2009 - 0 - P - Progetto con corso altrove"}));
}

TEST_F(ActivityListTest, TheMergeNumberOfALine) {
    const struct {
        const char* riga;
        std::optional<qint16> parte;
    } cases[] = {
        {"1 - 2009 - 1 - C - Operatore della ristorazione - seconda sede", 1},
        {"12 - 2009 -  0  - I - Sostegno", 0},
        {"3 - 2009 - 27 - C - x", 27},
        {"3 - 2009 -  - C - ProgrAccorp Null", std::nullopt},
        {"3 - 2009", std::nullopt},
        {"3 - 2009 - 99999 - C - overflow", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParteAccorpamento(c.riga), c.parte) << c.riga;
}

TEST_F(ActivityListTest, TheChosenActivityAndItsComponent) {
    addActivity(1050, "C").set("Componente", kl::Variant::null());
    addActivity(1051, "I").set("IdCorsoPadre", kl::Variant::null());
    build();
    sql("UPDATE Componenti SET Denominazione = 'Sede formativa di Torino - corso Regina Margherita angolo via Po'");

    LeggiAttivitaScelta(fixture::kIntervento);
    EXPECT_EQ(g_IdCorsoPadre, fixture::kCorso);
    EXPECT_EQ(g_Componente, 1);
    EXPECT_EQ(g_IndirizzoCorso, "Sede formativa di Torino - corso Re - SF - Via Po 12");

    LeggiAttivitaScelta(fixture::kCorso);
    EXPECT_EQ(g_IdCorsoPadre, -1) << "only an intervention has a reference course";

    LeggiAttivitaScelta(1050);
    EXPECT_EQ(g_Componente, -1);
    EXPECT_EQ(g_IndirizzoCorso, "");

    LeggiAttivitaScelta(1051);
    EXPECT_EQ(g_IdCorsoPadre, -1) << "no reference course to show";
}

TEST_F(ActivityListTest, StateLineTexts) {
    period("2");
    EXPECT_EQ(TestoStatoDichiarazione(true), "DICHIARAZIONE COSTI EFFETTUATA");
    EXPECT_EQ(TestoStatoDichiarazione(false), "DICHIARAZIONE COSTI NON ANCORA EFFETTUATA");
    period("C");
    EXPECT_EQ(TestoStatoDichiarazione(true), "DICHIARAZIONE DI CHIUSURA EFFETTUATA");
    EXPECT_EQ(TestoStatoDichiarazione(false), "DICHIARAZIONE DI CHIUSURA NON ANCORA EFFETTUATA");
}

TEST_F(ActivityListTest, DeclarationsOfThePeriodAndOfMergedCourses) {
    // A course merged into 1001 that belongs to another dossier.
    addActivity(1060, "C")
        .set("ProgrAccorp", 2)
        .set("IdCorsoPrincipale", fixture::kCorso)
        .set("NumPratica", "2009/7777");
    build();
    EXPECT_TRUE(Accorpati_Gestiti(fixture::kIntervento)) << "no merged course at all";
    EXPECT_FALSE(Accorpati_Gestiti(fixture::kCorso));
    EXPECT_FALSE(EsisteAccorpatoDichiarato(fixture::kCorso));

    declare(fixture::kCorsoAccorpato, 2009, 2);  // another period
    declare(fixture::kCorsoAccorpato, 2008, 1);  // another year
    EXPECT_FALSE(EsisteDichiarazionePeriodo(fixture::kCorsoAccorpato));
    EXPECT_FALSE(Accorpati_Gestiti(fixture::kCorso));

    declare(1060);  // the other dossier's course: only EsisteAccorpatoDichiarato looks at it
    EXPECT_TRUE(EsisteAccorpatoDichiarato(fixture::kCorso));
    EXPECT_FALSE(Accorpati_Gestiti(fixture::kCorso));

    declare(fixture::kCorsoAccorpato);
    EXPECT_TRUE(EsisteDichiarazionePeriodo(fixture::kCorsoAccorpato));
    EXPECT_TRUE(Accorpati_Gestiti(fixture::kCorso));
}

}  // namespace
