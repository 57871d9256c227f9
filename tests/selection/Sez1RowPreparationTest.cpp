#include "Sez1Fixture.h"

#include "core/Globals.h"
#include "platform/base/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "selection/Sez1RowPreparation.h"

namespace {

using kl::Variant;
constexpr auto kProgram = kl::db::StatementFailure::Level::Program;

// Projects of a directive structured in projects, each with approved items
// mapping to the macro-items 11-1 (item 2-1), 12-1 (item 5-1) and 17-1
// (item 17-1, whose group does not count: Concorre_Calcolo "N").
class Sez1RowPreparationTest : public Sez1Fixture {
protected:
    void addProjectWithItems(int id, const Variant& stage, const Variant& causale = Variant::null()) {
        addProject(id).set("StatoAvanzamento", stage).set("CausaleSoppressione", causale);
        dossier.addApprovedItem(id, 2, 1, 50.0, 20, 1000.0);
        dossier.addApprovedItem(id, 5, 1, 0, 0, 200.0);
        dossier.addApprovedItem(id, 17, 1, 0, 0, 100.0);
    }

    QString state(int id, const QString& columns) {
        return rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM Corsi WHERE IdAttivita = ") +
                    QString::number(id))
            .value(0);
    }
    QStringList skeleton(const QString& table, int id) {
        return rows(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
                                   "Totale_Spesa_Euro FROM ") +
                    table + QStringLiteral(" WHERE IdAttivita = ") + QString::number(id) +
                    QStringLiteral(" ORDER BY Cod_Gruppo_M"));
    }
    QStringList matured(int id) {
        return rows(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = ") +
                    QString::number(id) + QStringLiteral(" ORDER BY Cod_Gruppo_M"));
    }

    const QString rendFields = QStringLiteral(
        "Rendicontato, RendOre, RendOreTeoria, RendOrePratica, RendOreStage, "
        "RendAllM, RendAllF, RendicontoTrasmesso");
    const QString riconFields = QStringLiteral(
        "Certificato, RiconOre, RiconOreTeoria, RiconOrePratica, "
        "RiconOreStage, RiconAllM, RiconAllF, RendicontoTrasmesso");
};

TEST_F(Sez1RowPreparationTest, ConsuntivoOfAProjectByStageAndSuppression) {
    addProjectWithItems(2001, 30);
    addProjectWithItems(2011, 29);
    addProjectWithItems(2021, 30, 1);
    addProjectWithItems(2031, Variant::null());
    buildSez1();
    projectStructure();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita IN (2001, 2011)");
    for (int id : {2001, 2011, 2021, 2031}) PreparaConsuntivoProgetto(id);

    EXPECT_EQ(state(2001, rendFields), "S|0|0|0|0|0|0|False");
    EXPECT_EQ(skeleton("Consuntivi", 2001), QStringList({"11|1|2001|0|0", "12|1|2001|0|0", "17|1|2001|0|0"}));
    EXPECT_EQ(matured(2001), QStringList({"11|1|0", "12|1|0", "17|1|0"}));
    // Stage 29, suppressed, no stage: not reported, emptied, no rows.
    for (int id : {2011, 2021, 2031}) {
        EXPECT_EQ(state(id, rendFields), "N|<null>|<null>|<null>|<null>|<null>|<null>|False") << id;
        EXPECT_TRUE(skeleton("Consuntivi", id).isEmpty()) << id;
        EXPECT_TRUE(matured(id).isEmpty()) << id;
    }
}

TEST_F(Sez1RowPreparationTest, ConsuntivoLeavesAloneWhatIsNotAnUnhandledStructuredProject) {
    addProjectWithItems(2001, 30);
    addProjectWithItems(2011, 30);
    addProjectWithItems(2021, 30);
    buildSez1();
    sql("UPDATE Corsi SET Certificato = Null WHERE IdAttivita = 2011");
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 2021");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (2021, 11, 1, 2021, 5, 5)");
    // Under structure "N" not even an unhandled project is prepared.
    const QString before = picture();
    PreparaConsuntivoProgetto(2001);
    PreparaRiconosciutoProgetto(2001);
    EXPECT_EQ(picture(), before);

    projectStructure();
    const QString structured = picture();
    // A course, a flag already set, an activity that does not exist, a Null
    // certification: nothing changes.
    for (int id : {kl::test::fixture::kCorso, 2021, 999999, -1}) PreparaConsuntivoProgetto(id);
    PreparaRiconosciutoProgetto(2011);
    PreparaConsuntivoMacrocorso(-1);
    PreparaRiconosciutoProgetto(kl::test::fixture::kCorso);
    PreparaRiconosciutoMacrocorso(-1);
    EXPECT_EQ(picture(), structured);

    // Once prepared, a second call changes nothing.
    PreparaConsuntivoProgetto(2001);
    const QString prepared = picture();
    PreparaConsuntivoProgetto(2001);
    EXPECT_EQ(picture(), prepared);
}

TEST_F(Sez1RowPreparationTest, RiconosciutoCountsOnlyItemsThatCount) {
    addProjectWithItems(2001, 30);
    addProjectWithItems(2011, 29);
    buildSez1();
    projectStructure();
    // Item 5-1's group: Null does not count either.
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = Null WHERE Cod_Gruppo = 5");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (2011, 11, 1, 7)");
    PreparaRiconosciutoProgetto(2001);
    PreparaRiconosciutoProgetto(2011);

    EXPECT_EQ(state(2001, riconFields), "S|0|0|0|0|0|0|False");
    EXPECT_EQ(skeleton("Riconosciuti", 2001), QStringList({"11|1|2001|0|0"}));
    EXPECT_TRUE(matured(2001).isEmpty());
    // Not reportable: certified all the same, emptied, its maturato deleted.
    EXPECT_EQ(state(2011, riconFields), "S|<null>|<null>|<null>|<null>|<null>|<null>|False");
    EXPECT_TRUE(skeleton("Riconosciuti", 2011).isEmpty());
    EXPECT_TRUE(matured(2011).isEmpty());

    // The consuntivo of the same project counts every item.
    PreparaConsuntivoProgetto(2001);
    EXPECT_EQ(matured(2001), QStringList({"11|1|0", "12|1|0", "17|1|0"}));
}

TEST_F(Sez1RowPreparationTest, MacroCoursesBySuppressionOnly) {
    // Macro-course 3001 (stage 10, not suppressed) of courses 3002 and
    // 3003; macro-course 3011 suppressed; a course of another dossier
    // pointing at 3001 does not lend it its items.
    addActivity(3001, "M").set("StatoAvanzamento", 10).set("IdCorsoPrincipale", 3100);
    addActivity(3011, "M").set("CausaleSoppressione", 2);
    addActivity(3002, "C").setIfPresent("IdMacroCorso", 3001);
    addActivity(3003, "C").setIfPresent("IdMacroCorso", 3001);
    addActivity(3004, "C").setIfPresent("IdMacroCorso", 3001).set("NumPratica", "2009/9999");
    dossier.addApprovedItem(3001, 4, 1, 1.0, 10, 10.0);
    dossier.addApprovedItem(3002, 2, 1, 50.0, 10, 500.0);
    dossier.addApprovedItem(3003, 5, 1, 0, 0, 50.0);
    dossier.addApprovedItem(3003, 17, 1, 0, 0, 50.0);
    dossier.addApprovedItem(3004, 17, 1, 0, 0, 50.0);
    dossier.addApprovedItem(3011, 2, 1, 50.0, 10, 500.0);
    buildSez1();
    sql("UPDATE Corsi SET StatoAvanzamento = 10 WHERE IdAttivita = 3001");

    PreparaConsuntivoMacrocorso(3001);
    PreparaConsuntivoMacrocorso(3011);
    EXPECT_EQ(state(3001, "Rendicontato, RendOre"), "S|0");
    // Its own approved items, its own principal.
    EXPECT_EQ(skeleton("Consuntivi", 3001), QStringList({"11|1|3100|0|0"}));
    EXPECT_EQ(state(3011, "Rendicontato, RendOre"), "N|<null>");

    PreparaRiconosciutoMacrocorso(3001);
    PreparaRiconosciutoMacrocorso(3011);
    // The counted items of its courses in this dossier: 2-1 and 5-1.
    EXPECT_EQ(skeleton("Riconosciuti", 3001), QStringList({"11|1|3100|0|0", "12|1|3100|0|0"}));
    EXPECT_EQ(state(3011, "Certificato, RiconOre"), "S|<null>");
    EXPECT_TRUE(skeleton("Riconosciuti", 3011).isEmpty());
}

TEST_F(Sez1RowPreparationTest, AFailureHalfWayLeavesTheActivityAsItWas) {
    addProjectWithItems(2001, 30);
    addProjectWithItems(2011, 29);
    buildSez1();
    projectStructure();
    const QString before = picture();
    {
        // The second skeleton row of the maturato fails.
        kl::db::StatementFailure failure(QStringLiteral("INSERT INTO TblMaturati"), 1, 3035, kProgram);
        EXPECT_THROW(PreparaConsuntivoProgetto(2001), kl::AppError);
        EXPECT_TRUE(failure.fired());
    }
    {
        kl::db::StatementFailure failure(QStringLiteral("INSERT INTO Riconosciuti"), 0, 3035, kProgram);
        EXPECT_THROW(PreparaRiconosciutoProgetto(2001), kl::AppError);
        EXPECT_TRUE(failure.fired());
    }
    {
        // Not reportable: the flag is written last of all.
        kl::db::StatementFailure failure(QStringLiteral("UPDATE Corsi"), 0, 3035, kProgram);
        EXPECT_THROW(PreparaConsuntivoProgetto(2011), kl::AppError);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
    // Nothing stayed half-done: the next confirmation prepares it fully.
    PreparaConsuntivoProgetto(2001);
    EXPECT_EQ(state(2001, "Rendicontato"), "S");
    EXPECT_EQ(skeleton("Consuntivi", 2001).size(), 3);
}

}  // namespace
