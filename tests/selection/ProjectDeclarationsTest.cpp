#include "SelectionFixture.h"

#include "platform/base/EndProgram.h"
#include "platform/db/StatementFailure.h"
#include "selection/ProjectDeclarationCleanup.h"
#include "selection/ProjectEmptyDeclaration.h"
#include "support/StructureStopMessage.h"

using namespace kl::test;

namespace {

// Two projects (1011 and 1021), each with an edition merged into it (1012,
// 1022), and a macro-course 1030; approved items of project 1011: two that
// take part in the calculations, a private one ('N') and one whose group has
// no flag (Null).
class ProjectDeclarationsTest : public SelectionFixture {
protected:
    ProjectDeclarationsTest() {
        addActivity(1011, "P").set("ProgrAttivita", 4);
        addActivity(1012, "C").set("ProgrAttivita", 4).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1011);
        addActivity(1021, "P").set("ProgrAttivita", 5);
        addActivity(1022, "C").set("ProgrAttivita", 5).set("ProgrAccorp", 1).set("IdCorsoPrincipale", 1021);
        addActivity(1030, "M").set("ProgrAttivita", 6);
        dossier.addApprovedItem(1011, 2, 1, 60.00, 100, 6000.00);
        dossier.addApprovedItem(1011, 4, 1, 1.50, 100, 1500.00);
        dossier.addApprovedItem(1011, 17, 1, 0, 0, 1000.00);
        dossier.addApprovedItem(1011, 5, 1, 0, 0, 800.00);
        dossier.addApprovedItem(1021, 2, 1, 60.00, 100, 6000.00);
    }
    void buildStructured() {
        build();
        sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = Null WHERE Cod_Gruppo = 5");
        structure("S");
    }
};

TEST_F(ProjectDeclarationsTest, AProjectOfAStructuredDirectiveGetsAnEmptyDeclaration) {
    buildStructured();
    PreparaDichiarazioneProgetto(1011);
    EXPECT_EQ(declarationRows(1011), "1/1/2") << "items 17 ('N') and 5 (Null) left out";
    EXPECT_EQ(rows("SELECT Importo, Allievi_Maschi, Allievi_Femmine, Euro FROM Spese_Sostenute WHERE IdAttivita = "
                   "1011"),
              QStringList{"0|0|0|0"});
    EXPECT_EQ(rows("SELECT CodComSedeGiust, CapSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust FROM "
                   "Spese_Sostenute_SEDEGIUST WHERE IdAttivita = 1011"),
              QStringList{"||||"});
    EXPECT_EQ(rows("SELECT Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM Val_Att_e_Ore WHERE IdAttivita = 1011 ORDER BY "
                   "Cod_Gruppo"),
              (QStringList{"2|1|0|0", "4|1|0|0"}));

    // A later call for the same period writes nothing, even with rows missing.
    sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita = 1011");
    PreparaDichiarazioneProgetto(1011);
    EXPECT_EQ(declarationRows(1011), "1/1/0");
}

TEST_F(ProjectDeclarationsTest, NothingForOtherActivitiesOrDirectives) {
    buildStructured();
    for (const int id : {fixture::kCorso, 1030, 4242}) {
        PreparaDichiarazioneProgetto(id);
        EXPECT_EQ(declarationRows(id), "0/0/0") << id;
    }
    structure("N");
    PreparaDichiarazioneProgetto(1011);
    EXPECT_EQ(declarationRows(1011), "0/0/0");
    // The directive of the project's own row decides, not the global.
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    sql("UPDATE Corsi SET CodDiret = 61 WHERE IdAttivita = 1011");
    PreparaDichiarazioneProgetto(1011);
    EXPECT_EQ(declarationRows(1011), "0/0/0") << "no Direttiva row for 61-2009";
}

TEST_F(ProjectDeclarationsTest, TheClosingDeclarationCarriesPeriod99) {
    buildStructured();
    period("C");
    PreparaDichiarazioneProgetto(1011);
    EXPECT_EQ(declarationRows(1011, 2009, 99), "1/1/2");
    EXPECT_EQ(declarationRows(1011, 2009, 1), "0/0/0");
}

TEST_F(ProjectDeclarationsTest, AFailureHalfWayWritesNothing) {
    buildStructured();
    kl::db::StatementFailure failure(QStringLiteral("INSERT INTO Val_Att_e_Ore"), 1, 3035,
                                     kl::db::StatementFailure::Level::Program);
    EXPECT_EQ(errorNumberOf([] { PreparaDichiarazioneProgetto(1011); }), 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(declarationRows(1011), "0/0/0");
}

TEST_F(ProjectDeclarationsTest, ClosingCleanUpDeletesOnlyUndeclaredProjectsRows) {
    buildStructured();
    PreparaDichiarazioneProgetto(1011);
    PreparaDichiarazioneProgetto(1021);
    declare(1012);                            // 1011 has a declared edition
    declare(1022, 2009, 2);                   // 1021's edition only in another period
    declareValue(1021, 2, 1, 5, 5, 2009, 2);  // 1021's own rows of another period stay
    PulisciDichiarazioniProgettiNonGestiti();
    EXPECT_EQ(declarationRows(1011), "1/1/2");
    EXPECT_EQ(declarationRows(1021), "0/0/0");
    EXPECT_EQ(declarationRows(1021, 2009, 2), "0/0/1");
    EXPECT_EQ(declarationRows(1012), "1/0/0");
}

TEST_F(ProjectDeclarationsTest, ClosingCleanUpByStructure) {
    buildStructured();
    PreparaDichiarazioneProgetto(1021);
    structure("N");
    PulisciDichiarazioniProgettiNonGestiti();
    EXPECT_EQ(declarationRows(1021), "1/1/1") << "nothing deleted under N";

    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(PulisciDichiarazioniProgettiNonGestiti(), kl::ProgramEnded);
    EXPECT_EQ(declarationRows(1021), "1/1/1");
}

TEST_F(ProjectDeclarationsTest, ClosingCleanUpFailingHalfWayKeepsEveryRow) {
    buildStructured();
    PreparaDichiarazioneProgetto(1011);
    PreparaDichiarazioneProgetto(1021);
    kl::db::StatementFailure failure(QStringLiteral("DELETE * FROM Val_Att_e_Ore"), 1, 3035,
                                     kl::db::StatementFailure::Level::Program);
    EXPECT_EQ(errorNumberOf([] { PulisciDichiarazioniProgettiNonGestiti(); }), 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(declarationRows(1011), "1/1/2");
    EXPECT_EQ(declarationRows(1021), "1/1/1");
}

}  // namespace
