#include "R1Fixture.h"

#include "core/Globals.h"
#include "platform/db/DbErrors.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/RunMode.h"
#include "transmission/ActivityStatementRecords.h"
#include "transmission/ConsuntivoPreparation.h"
#include "transmission/FinalReportFile.h"
#include "transmission/MacroCourseStatementRecords.h"
#include "transmission/StatementRecords.h"
#include "transmission/TransmissionGlobals.h"

namespace {

using namespace kl::test::fixture;

// Macro-course 1010 of project 1020 with courses 1011 and 1012 (reported),
// the fixture's course and merged course (reported, no macro-course), the
// statements of all of them on macro-item 11.1, course 1011 also on 17.1.
class StatementRecordsTest : public R1Fixture {
protected:
    void SetUp() override {
        progetto(1020);
        macrocorso(1010, 1020);
        for (int id : {1011, 1012}) corsoDelMacrocorso(id, 1010).set("IdCorsoPrincipale", 1020);
        dossier.addConsuntivoItem(kCorso, 11, 1, 50).set("NumAllievi", 5);
        dossier.addConsuntivoItem(kCorsoAccorpato, 11, 1, 100).set("NumAllievi", 3);
        dossier.addConsuntivoItem(1011, 11, 1, 40.125).set("NumAllievi", 2);
        dossier.addConsuntivoItem(1011, 17, 1, 7).set("NumAllievi", 2);
        dossier.addConsuntivoItem(1012, 11, 1, 60);
        apriR1();
        sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S'"));
        sql(QStringLiteral("UPDATE Corsi SET IdMacrocorso = 0 WHERE IdMacrocorso Is Null"));
        for (const char* tabella : {"TempConsuntiviI", "TempRiconosciutiI"})
            sql(QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale AS IdMacrocorso, "
                               "IdCorsoPrincipale AS IdProgetto, Totale_Spesa_Euro, NumAllievi INTO ") +
                QString::fromLatin1(tabella) + QStringLiteral(" FROM Consuntivi WHERE IdAttivita = 0"));
    }
    ~StatementRecordsTest() override { g_ModoEsecuzione.clear(); }
    QString riga(const QString& resto) const { return QStringLiteral("#I#,") + kChiave + resto; }
};

TEST_F(StatementRecordsTest, StatementsOfReportedActivitiesWithTheirMacroCourseCopies) {
    bool completo = false;
    EXPECT_EQ(scritte([&] { completo = ScriviRecordConsuntiviR1(40); }),
              (QStringList{riga(",#1001#,#1001#,#40#,#11#,#1#,#50.00#,#5#,#0042#"),
                           riga(",#1002#,#1001#,#40#,#11#,#1#,#100.00#,#3#,#0042#"),
                           riga(",#1011#,#1020#,#40#,#11#,#1#,#40.13#,#2#,#0042#"),
                           riga(",#1011#,#1020#,#40#,#17#,#1#,#7.00#,#2#,#0042#"),
                           // Null trainees: an empty field, 0 in the copy.
                           riga(",#1012#,#1020#,#40#,#11#,#1#,#60.00#,##,#0042#")}));
    EXPECT_TRUE(completo);
    // Only the macro-course's courses are copied, with the amount as written.
    EXPECT_EQ(rows(QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, IdMacrocorso, IdProgetto, Totale_Spesa_Euro, "
                                  "NumAllievi FROM TempConsuntiviI ORDER BY IdAttivita, Cod_Gruppo_M")),
              (QStringList{"1011|11|1010|1020|40,13|2", "1011|17|1010|1020|7|2", "1012|11|1010|1020|60|0"}));
    EXPECT_EQ(LeggiIdMacrocorso(1011), 1010);
    EXPECT_EQ(LeggiIdMacrocorso(kCorso), 0);
    EXPECT_EQ(LeggiIdMacrocorso(9999), 0);

    // The sums: macro-item 17.1 is paid only by private co-financing.
    sql(QStringLiteral("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = 'S' WHERE Cod_Gruppo = 17"));
    EXPECT_EQ(scritte([] {
                  ScriviRecordMacrocorsoIR1(40);
                  ScriviRecordPianoIR1(40);
              }),
              (QStringList{riga(",#1010#,#1020#,#40#,#11#,#1#,#100.13#,#2#,#0042#"),
                           riga(",#1020#,#1020#,#40#,#11#,#1#,#100.13#,#2#,#0042#")}));
}

TEST_F(StatementRecordsTest, StageSixtyOnlyForSelfCertifiedDirectives) {
    sql(QStringLiteral(
        "INSERT INTO Riconosciuti SELECT * FROM Consuntivi WHERE IdAttivita = 1011 AND Cod_Gruppo_M = 11"));
    g_Autocertificato = QStringLiteral("N");
    EXPECT_TRUE(scritte([] {
                    ScriviRecordConsuntiviR1(60);
                    ScriviRecordMacrocorsoIR1(60);
                    ScriviRecordConsuntiviR1(18);
                }).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("SELECT IdAttivita FROM TempRiconosciutiI")).isEmpty());
    g_Autocertificato = QStringLiteral("S");
    EXPECT_EQ(scritte([] { ScriviRecordConsuntiviR1(60); }),
              QStringList{riga(",#1011#,#1020#,#60#,#11#,#1#,#40.13#,#2#,#0042#")});
    // Under an L2 directive with project operations only projects count.
    sql(QStringLiteral("UPDATE Direttiva SET TipoCreaOperazione = 'P', StrutturaDirettiva = 'L2'"));
    EXPECT_TRUE(scritte([] { ScriviRecordConsuntiviR1(60); }).isEmpty());
}

TEST_F(StatementRecordsTest, AFailingRowIsShownAndInDebugOfferedAgainBounded) {
    sql(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa_Euro = Null WHERE IdAttivita = 1002"));
    dialogs.expectMessage(QStringLiteral("94 - Uso non valido di Null"));
    bool completo = true;
    EXPECT_EQ(scritte([&] { completo = ScriviRecordConsuntiviR1(40); }).size(), 1) << "the rows before it stay";
    EXPECT_FALSE(completo);
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    for (int i = 0; i < kl::DebugRetry::DefaultMaxAttempts; ++i) {
        dialogs.expectMessage(QStringLiteral("94 - Uso non valido di Null"));
        if (i + 1 < kl::DebugRetry::DefaultMaxAttempts)
            dialogs.expectMessage(QStringLiteral("Resume")).answer(kl::Answer::Ok);
    }
    scritte([&] { completo = ScriviRecordConsuntiviR1(40); });
    EXPECT_FALSE(completo);
    dialogs.verify();
}

// A macro-course that cannot be looked up is no macro-course: the file
// stops, instead of leaving the activity out of its macro-course's sums.
TEST_F(StatementRecordsTest, AMacroCourseThatCannotBeLookedUpStopsTheFile) {
    // The lookups of 1001 and 1002 pass; that of 1011 fails.
    kl::db::StatementFailure guasto(QStringLiteral("\"IdMacrocorso\" FROM"), 2);
    dialogs.expectMessage(QStringLiteral("3035 - ") + kl::dbErrorDescription(3035));
    bool completo = true;
    EXPECT_EQ(scritte([&] { completo = ScriviRecordConsuntiviR1(40); }).size(), 3) << "the rows before it stay";
    EXPECT_TRUE(guasto.fired());
    EXPECT_FALSE(completo);
    dialogs.verify();
    EXPECT_TRUE(rows(QStringLiteral("SELECT IdAttivita FROM TempConsuntiviI")).isEmpty());
}

TEST_F(StatementRecordsTest, ActivityAndCompanyStatementsWithTheirSums) {
    sql(
        QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale AS IdMacrocorso, "
                       "IdCorsoPrincipale AS IdProgetto, TotaleSpesa INTO TempConsuntiviAttivitaQ FROM "
                       "ConsuntiviAttivita WHERE IdAttivita = 0"));
    // Two courses of the macro-course on one macro-item and one principal
    // course: one sum; the fixture's course with no macro-course enters
    // only the sum of its principal course, which is no plan.
    for (const auto& [id, euro] : {std::pair{1011, 40.0}, std::pair{1012, -12.5}, std::pair{1001, 0.0}})
        sql(QStringLiteral("INSERT INTO ConsuntiviAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, "
                           "IdCorsoPrincipale, TotaleSpesa) VALUES (%1, 11, 1, %2, %3)")
                .arg(id)
                .arg(id == 1001 ? 1001 : 1020)
                .arg(euro));
    sql(
        QStringLiteral("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
                       "Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) VALUES (1011, '10.0.0.1', 7, 0, "
                       "11, 1, 1020, 30)"));
    const QString q = QStringLiteral("#Q#,") + kChiave;
    EXPECT_EQ(scritte([] {
                  ScriviRecordConsuntiviAttivitaR1(40);
                  ScriviRecordMacrocorsoQR1(40);
                  ScriviRecordPianoQR1(40);
                  ScriviRecordConsuntiviAziendaR1(40);
                  ScriviRecordConsuntiviAttivitaR1(18);
              }),
              (QStringList{q + QStringLiteral(",#1001#,#11#,#1#,#40#,#1001#,#0.00#,#0042#"),
                           q + QStringLiteral(",#1011#,#11#,#1#,#40#,#1020#,#40.00#,#0042#"),
                           q + QStringLiteral(",#1012#,#11#,#1#,#40#,#1020#,#-12.50#,#0042#"),
                           q + QStringLiteral(",#1010#,#11#,#1#,#40#,#1020#,#27.50#,#0042#"),
                           q + QStringLiteral(",#1020#,#11#,#1#,#40#,#1020#,#27.50#,#0042#"),
                           QStringLiteral("#R#,") + kChiave +
                               QStringLiteral(",#1011#,#10.0.0.1#,#7#,#0#,#11#,#1#,#40#,#1020#,#30.00#,#0042#")}));
    EXPECT_TRUE(dialogs.shown().empty());
    // In "DEBUG" an empty field (here the installation number) is pointed
    // out, and the line written all the same.
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    g_NumInstall.clear();
    dialogs.expectMessage(
        QStringLiteral("Tutti i campi devono essere valorizzati, quelli numerici se nulli ---> 0 o 0.00"));
    EXPECT_EQ(scritte([] { ScriviRecordConsuntiviAziendaR1(40); }).size(), 1);
    dialogs.verify();
}

TEST_F(StatementRecordsTest, PreparationSumsMergedCoursesAndMacroCoursesThenZeroes) {
    sql(
        QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                       "Totale_Spesa_Euro) VALUES (1001, 12, 1, 1001, 9)"));
    sql(
        QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                       "Totale_Spesa_Euro) VALUES (1010, 11, 1, 1020, 999)"));
    g_Autocertificato = QStringLiteral("N");
    sql(QStringLiteral("INSERT INTO Riconosciuti SELECT * FROM Consuntivi WHERE IdAttivita = 1001"));
    const auto importi = [this] {
        return rows(
            QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Totale_Spesa_Euro FROM Consuntivi WHERE "
                           "IdAttivita IN (1001, 1002, 1010) ORDER BY IdAttivita, Cod_Gruppo_M"));
    };
    AggregaConsuntiviAccorpati();
    AggregaConsuntiviMacrocorsi();
    // 11.1 from the merged course; 12.1, which no merged course has, Null.
    EXPECT_EQ(importi(), (QStringList{"1001|11|100", "1001|12|<null>", "1002|11|100", "1010|11|100,125"}));
    AzzeraConsuntiviCorsiPrincipali();
    AzzeraConsuntiviMacrocorsi();
    EXPECT_EQ(importi(), (QStringList{"1001|11|0", "1001|12|0", "1002|11|100", "1010|11|0"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Totale_Spesa_Euro FROM Riconosciuti WHERE IdAttivita = 1001 ORDER BY "
                                  "Cod_Gruppo_M")),
              (QStringList{"50", "9"}))
        << "not self-certified: the riconosciuto stays";
}

TEST_F(StatementRecordsTest, InDebugTheDriverOffersTheFailingStepAgainAndKeepsNoFile) {
    dossier.addFinalReport();
    sql(QStringLiteral("DELETE FROM Rendiconti"));
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    dialogs.expectMessage(QStringLiteral("Resume")).answer(kl::Answer::Ok);
    dialogs.expectMessage(QStringLiteral("Resume")).answer(kl::Answer::Cancel);
    EXPECT_FALSE(CreaFileR1(40, QStringLiteral("senza qqpp")));
    dialogs.verify();
    EXPECT_TRUE(g_FileDPS.isEmpty());
}

}  // namespace
