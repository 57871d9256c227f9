#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "schema/companies/ControlReportSteps.h"
#include "maintenance/ExistenceChecks.h"
#include "schema/upgrade/SmallSteps.h"

using SmallStepsTest = UpgradeFixture;

TEST_F(SmallStepsTest, EsisteTabellaOpensTheName) {
    EXPECT_TRUE(EsisteTabella("Corsi"));
    EXPECT_TRUE(EsisteTabella("corsi"));
    EXPECT_TRUE(EsisteTabella("QuerySituazioneCorsi")) << "a query opens like a table";
    EXPECT_FALSE(EsisteTabella("SbloccoPratica"));
    sql("CREATE TABLE [Tabella Prova] (A LONG)");
    EXPECT_FALSE(EsisteTabella("Tabella Prova")) << "the name is not put in brackets";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SmallStepsTest, VerbaliNoteBecomesMemoOnceKeepingTheNotes) {
    sql("CREATE TABLE Verbali (Grup_Ope TEXT(1), Operatore LONG, AnnGest TEXT(4), IdConvenzione LONG, "
        "NumPratica TEXT(20), NumVerbale LONG, DataVerbale DATETIME, Punteggio DOUBLE, Note TEXT(255), "
        "Osservazioni TEXT(255), EsitoIspezione TEXT(2))");
    sql("INSERT INTO Verbali (NumPratica, NumVerbale, Note) VALUES ('2009/1234', 1, 'Registri in ordine')");
    sql("INSERT INTO Verbali (NumPratica, NumVerbale, Note) VALUES ('2009/1234', 2, Null)");
    const QStringList order = columns("Verbali");
    ModificaNoteVerbali();
    EXPECT_EQ(fieldLines("Verbali").at(8), "Note type 12 size 0 req 0 zl 1 def []");
    EXPECT_EQ(columns("Verbali"), order);
    EXPECT_EQ(rows("SELECT Note FROM Verbali ORDER BY NumVerbale"), (QStringList{"'Registri in ordine'", "<Null>"}));
    sql("UPDATE Verbali SET Note = '" + QString(1000, 'n') + "' WHERE NumVerbale = 2");
    const QString current = picture();
    ModificaNoteVerbali();
    EXPECT_EQ(picture(), current);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SmallStepsTest, VerbaliMissingOrAFailureChangeNothingSilently) {
    ModificaNoteVerbali();
    sql("CREATE TABLE Verbali (NumVerbale LONG, Osservazioni TEXT(255))");
    ModificaNoteVerbali();
    sql("ALTER TABLE Verbali ADD COLUMN Note TEXT(255)");
    sql("INSERT INTO Verbali VALUES (1, 'x', 'nota')");
    const QString before = picture();
    {
        kl::db::StatementFailure failure("__kl_fields");
        ModificaNoteVerbali();
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SmallStepsTest, DirettiveMultiOpIsCreatedOnce) {
    Crea_DirettiveMultiOp();
    EXPECT_EQ(fieldLines("DirettiveMultiOp"),
              (QStringList{"CodDiret type 2 size 1 req 0 zl 0 def []", "AnnGest type 10 size 4 req 0 zl 0 def []"}));
    EXPECT_TRUE(db().tableDefs()["DirettiveMultiOp"]->indexes().isEmpty());
    sql("INSERT INTO DirettiveMultiOp VALUES (60, '2009')");
    const QString current = picture();
    Crea_DirettiveMultiOp();
    EXPECT_EQ(picture(), current);

    db().tableDefs().remove("DirettiveMultiOp");
    sql("CREATE TABLE DIRETTIVEMULTIOP (CodDiret BYTE)");
    EXPECT_EQ(errorNumberOf([] { Crea_DirettiveMultiOp(); }), 3010);
}

TEST_F(SmallStepsTest, Period60IsAddedOnce) {
    sql("DELETE * FROM Quadrimestri WHERE Quadrimestre = 60");
    AggiungiQuadrimestre60();
    EXPECT_EQ(rows("SELECT Quadrimestre, Descrizione FROM Quadrimestri WHERE Quadrimestre = 60"),
              QStringList{"60\t'RICONOSCIUTO'"});
    sql("UPDATE Quadrimestri SET Descrizione = 'Rideterminato' WHERE Quadrimestre = 60");
    AggiungiQuadrimestre60();
    EXPECT_EQ(rows("SELECT Descrizione FROM Quadrimestri WHERE Quadrimestre = 60"), QStringList{"'Rideterminato'"});
}

TEST_F(SmallStepsTest, AnomalyTableTakesItsColumnsFromTrasmessi) {
    sql("INSERT INTO Trasmessi (GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica) "
        "VALUES ('A', 417, '2009', 'C', 60, '2009', '0')");
    Crea_AAAnomaliaSpesa_35_6();
    // Types and sizes are those of the source columns.
    QStringList typed;
    for (const QString& line : fieldLines("AAAnomaliaSpesa_35_6")) typed << line.section(" req", 0, 0);
    EXPECT_EQ(typed, (QStringList{"NumPratica type 10 size 20", "CodDiret type 2 size 1", "AnnGest type 10 size 4",
                                  "R1TX type 10 size 2", "Avvisa type 10 size 2"}));
    EXPECT_TRUE(db().tableDefs()["AAAnomaliaSpesa_35_6"]->indexes().isEmpty());
    EXPECT_EQ(rows("SELECT * FROM AAAnomaliaSpesa_35_6"), QStringList{"'0'\t60\t'2009'\t'C'\t'C'"});
    const QString current = picture();
    Crea_AAAnomaliaSpesa_35_6();
    EXPECT_EQ(picture(), current);

    // Found whatever the letter case of its name.
    db().tableDefs().remove("AAAnomaliaSpesa_35_6");
    sql("CREATE TABLE aaanomaliaspesa_35_6 (NumPratica TEXT(20))");
    Crea_AAAnomaliaSpesa_35_6();
    EXPECT_EQ(columns("AAAnomaliaSpesa_35_6"), QStringList{"NumPratica"});
}

// Verbali as the upgrade creates it in one start, its notes turned into a
// memo in the next: the field keeps its place and the table its key.
TEST_F(SmallStepsTest, VerbaliAsCreatedByTheUpgradeGetsItsMemoNotesNextStart) {
    Crea_Verbali();
    sql("INSERT INTO Verbali (Grup_Ope, Operatore, AnnGest, IdConvenzione, NumPratica, NumVerbale, DataVerbale, Note) "
        "VALUES ('A', 417, '2009', 1, '2009/1234', 1, #03/15/2010#, 'Visita regolare')");
    const QStringList order = columns("Verbali");
    const QStringList indexes =
        picture().split('\n').filter("  index ID (Grup_Ope,Operatore,AnnGest,NumPratica,NumVerbale) primary 1");
    ModificaNoteVerbali();
    EXPECT_EQ(columns("Verbali"), order);
    EXPECT_EQ(fieldLines("Verbali").at(8), "Note type 12 size 0 req 0 zl 1 def []");
    EXPECT_EQ(db().tableDefs()["Verbali"]->fields()["Note"]->ordinalPosition(), 8);
    EXPECT_EQ(rows("SELECT Note FROM Verbali"), QStringList{"'Visita regolare'"});
    EXPECT_EQ(picture().split('\n').filter("  index ID (Grup_Ope,Operatore,AnnGest,NumPratica,NumVerbale) primary 1"),
              indexes);
    EXPECT_EQ(indexes.size(), 1);
}
