// The section-1 pages of a project-structured P dossier: a page for each
// reported course, then its macro-course, then the project, walked as the
// driver walks them through the recording printer; the sums over the
// component courses, the expense statement, the contributions and their
// reductions, a page on two sheets, the end of the program under the
// trainee deduction without macro-courses, and a project's pages as PDF.

#include "PProjectFixture.h"

#include "r1print/p/Sez1MacroCourseEndP.h"
#include "r1print/p/Sez1MacroCoursePageP.h"

#include "calc/DeductionApplication.h"
#include "core/DossierMacroCourses.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/ProgramEndReset.h"
#include "platform/base/EndProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST_F(PSez1MacroCoursePage, AProjectWithAMacroCourseOfTwoCoursesPageByPage) {
    addProject();
    addTraineesMacroItem();
    buildProject();
    printProjects();
    // Courses, then their macro-course, then the project: one job each.
    ASSERT_EQ(device->endedJobs().size(), 4u);
    EXPECT_EQ(codes(), QStringList({"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio",
                                    "M - 6 - 2009 - 0 - Trasformazione alimentare",
                                    "P - 5 - 2009 - 0 - Filiera agroalimentare"}));
    EXPECT_EQ(p.NumPagina, 7);
    const struct {
        const char* label;
        QString ore, allievi, va, generali, speseAllievi, privato, totale;
    } pagine[] = {
        // The general expenses hold the direct and the indirect costs; the
        // private contribution counts in the declared and recognised totals.
        {"Casaro", "Progr.   1 | 120 | 60 | 20 | 200 | 100 | 50 | 10 | 160 | 90 | 50 | 10 | 150",
         "Progr.   1 | 12 | 6 | 4 | 10 | 5 | 4 | 9", " | 3 | 2",
         "Spese generali | E.  13.200,00 | E.  11.000,00 | E.  10.400,00",
         "Spese allievi | E.  600,00 | E.  480,00 | E.  450,00", "Contributo privato |   | E.  500,00 | E.  500,00",
         "Totale | E.  13.800,00 | E.  11.980,00 | E.  11.350,00"},
        // A Null hour, trainee count or expected value: empty, "---".
        {"Pastaio", "Progr.   2 | 80 | 40 | 120 | 80 | 40 | 120 | 80 | 40 | 120",
         "Progr.   2 | 12 | 3 | --- | 3 | 3 | --- | 3", " | 1",
         "Spese generali | E.  7.500,00 | E.  6.400,00 | E.  6.300,00", "", "",
         "Totale | E.  7.500,00 | E.  6.400,00 | E.  6.300,00"},
        // The macro-course: its own planned hours, trainees and approved
        // budget; everything else is its courses' sums.
        {"Trasformazione", "Progr.   0 | 200 | 100 | 30 | 330 | 180 | 90 | 10 | 280 | 170 | 90 | 10 | 270",
         "Progr.   0 | 25 | 9 | 4 | 13 | 8 | 4 | 12", " | 4 | 2",
         "Spese generali | E.  22.500,00 | E.  17.400,00 | E.  16.700,00",
         "Spese allievi | E.  720,00 | E.  480,00 | E.  450,00", "Contributo privato |   | E.  500,00 | E.  500,00",
         "Totale | E.  23.220,00 | E.  18.380,00 | E.  17.650,00"},
        // The project: the planned hours of its macro-courses, its own
        // approved budget; an approved macro-item of its courses that its
        // own budget lacks prints 0,00.
        {"Filiera", "Progr.   0 | 200 | 100 | 30 | 330 | 180 | 90 | 10 | 280 | 170 | 90 | 10 | 270",
         "Progr.   0 | 30 | 9 | 4 | 13 | 8 | 4 | 12", " | 4 | 2",
         "Spese generali | E.  25.000,00 | E.  17.400,00 | E.  16.700,00",
         "Spese allievi | E.  0,00 | E.  480,00 | E.  450,00", "Contributo privato |   | E.  500,00 | E.  500,00",
         "Totale | E.  25.000,00 | E.  18.380,00 | E.  17.650,00"},
    };
    for (int job = 0; job < 4; ++job) {
        const auto& c = pagine[job];
        SCOPED_TRACE(c.label);
        const QString progr = c.ore.left(10);
        EXPECT_EQ(row(progr, 0, job), c.ore);
        EXPECT_EQ(row(progr, 1, job), c.allievi);
        EXPECT_TRUE(row(progr, 2, job).endsWith(c.va)) << row(progr, 2, job).toStdString();
        EXPECT_EQ(row("Spese generali", 0, job), c.generali);
        // No macro-item of the directive holds the indirect costs apart.
        EXPECT_FALSE(jobText(job).contains("costi indiret")) << jobText(job).toStdString();
        if (c.speseAllievi.isEmpty()) {
            EXPECT_FALSE(jobText(job).contains("Spese allievi")) << jobText(job).toStdString();
        } else {
            EXPECT_EQ(row("Spese allievi", 0, job), c.speseAllievi);
        }
        if (!c.privato.isEmpty()) {
            EXPECT_EQ(row("Contributo privato", 0, job), c.privato);
        }
        EXPECT_EQ(row("Totale", 0, job), c.totale);
        EXPECT_NEAR(yOf(progr, job), 3345.3, 0.01);
        EXPECT_EQ(row("Pag.", 0, job), QStringLiteral("Pag. |  %1  | (Ver. 3.5.9)").arg(job + 3));
    }
    // The macro-course's and project's hours, trainees and declared amounts
    // are the sums of its courses' pages.
    EXPECT_FALSE(jobText(2).contains("999"));
    EXPECT_FALSE(jobText(3).contains("999"));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PSez1MacroCoursePage, AProjectWithoutMacroCoursesNotSelfCertified) {
    prepare(false);
    g_Autocertificato = QStringLiteral("N");
    printProjects();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(codes(), QStringList({"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio",
                                    "P - 5 - 2009 - 0 - Filiera agroalimentare"}));
    // The project's planned hours and approved amounts are its courses'
    // sums; the recognised columns are the officials'.
    EXPECT_EQ(row("Progr.   0", 0, 2),
              "Progr.   0 | 200 | 100 | 20 | 320 | 180 | 90 | 10 | 280 | ..... | ..... | ..... | .....");
    EXPECT_EQ(row("Progr.   0", 1, 2), "Progr.   0 | 30 | 9 | 4 | 13 | ..... | ..... | .....");
    EXPECT_EQ(row("Progr.   0", 2, 2).right(kDots30.size()), kDots30);
    EXPECT_EQ(row("Spese generali", 0, 2), "Spese generali | E.  20.700,00 | E.  17.400,00 | " + kDots14);
    EXPECT_EQ(row("Totale", 0, 2), "Totale | E.  20.700,00 | E.  17.900,00 | " + kDots14);
    // A course's approved amounts are its own macro-item totals.
    EXPECT_EQ(row("Totale", 0, 0), "Totale | E.  13.200,00 | E.  11.500,00 | " + kDots14);
}

TEST_F(PSez1MacroCoursePage, TheHeadingOfACourseAndOfAMacroCourse) {
    prepare();
    sql("UPDATE Corsi SET DataInizio = #2009-03-02#, DataFine = #2009-11-30#, CodAzione = Null WHERE IdAttivita IN "
        "(2101, 2100)");
    printProjects();
    const QString corso = jobText(0);
    SCOPED_TRACE(corso.toStdString());
    EXPECT_TRUE(corso.contains("Inizio : 02/03/2009\nFine : 30/11/2009")) << corso.toStdString();
    EXPECT_TRUE(corso.contains("Azione: ---  Sede Interess.: Sede formativa di Torino - Via Po 12\n"));
    EXPECT_TRUE(corso.contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    // A macro-course has neither dates nor seat.
    const QString macro = jobText(2);
    EXPECT_TRUE(macro.contains("Inizio : \nFine : \n")) << macro.toStdString();
    EXPECT_TRUE(macro.contains("Azione: ---  Sede Interess.:  - \n")) << macro.toStdString();
    EXPECT_TRUE(find(page(2), "SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE")->font.bold);
    EXPECT_TRUE(samePosition(text("Codice attività : M - 6 - 2009 - 0 - Trasformazione alimentare").position,
                             QPointF(396.9, 1814.4 - 396.9)));
}

TEST_F(PSez1MacroCoursePage, ANotReportedCourseCountsInTheSumsButNotInTheContributions) {
    dossier.addRecognisedClientCompaniesSample();
    prepare(true, true);
    // Client companies on every course at the recognised stage.
    sql("DELETE FROM AziendeCorsi");
    company(kCorsoA, 1, 60, "4000", "1000", 50);
    company(kCorsoB, 2, 60, "2000", "500", 50);
    company(kCorsoNonRendicontato, 3, 60, "700", "300", 50);
    // A characteristic certified "N" on course B (80 %) and on the course
    // not reported (50 %).
    reduction(kCorsoB, 1, "Laboratorio attrezzato e accessibile", 80);
    reduction(kCorsoNonRendicontato, 2, "Sede", 50);
    printProjects();
    ASSERT_EQ(device->endedJobs().size(), 4u);  // 2103 has no page of its own
    // The macro-course's hours and trainees take the course not reported.
    EXPECT_EQ(row("Progr.   0", 0, 2), "Progr.   0 | 200 | 100 | 30 | 330 | 190 | 90 | 10 | 290 | 180 | 90 | 10 | 280");
    EXPECT_EQ(row("Spese generali", 0, 2), "Spese generali | E.  22.500,00 | E.  18.400,00 | E.  17.500,00");
    // Other co-financing and contributions: the reported courses only.
    EXPECT_EQ(row("Altro Cof.to", 0, 2), "Altro Cof.to | E.  100,00");
    // The recognised total takes the other co-financing; both totals the
    // private contribution.
    EXPECT_EQ(row("Totale", 0, 2), "Totale | E.  22.500,00 | E.  18.900,00 | E.  18.100,00");
    const QString macro = jobText(2);
    EXPECT_TRUE(
        macro.contains("Contr. pubb. riconosciuto\nE.  6.000,00\nContr. priv. riconosciuto\nE.  1.500,00\n"
                       "TOTALE\nE.  7.500,00"))
        << macro.toStdString();
    // Reduced: course B's companies at 80 %, the course not reported not at all.
    EXPECT_TRUE(
        macro.contains("Contr. pubb. decurtato\nE.  5.600,00\nContr. priv. decurtato\nE.  1.400,00\n"
                       "TOTALE\nE.  7.000,00"))
        << macro.toStdString();
    // The list names the characteristics of every course of the macro-course.
    EXPECT_TRUE(macro.contains("Laboratorio attrezza - 80/100\nSede - 50/100")) << macro.toStdString();
    EXPECT_NEAR(find(page(2), "Sede - 50/100")->position.x(), 7938.0, 0.01);
    // Course A has no reduction: no reduced block on its page.
    EXPECT_FALSE(jobText(0).contains("decurtato"));
    EXPECT_TRUE(jobText(1).contains("Contr. pubb. decurtato\nE.  1.600,00"));
    expectOnPaperWithoutOverlaps(*device);

    // Under the trainee deduction: a reported course without its
    // recognised female trainees makes the hours not determinable, which
    // leaves the reductions out without a word.
    device->clear();
    g_DecurtazioneAllievi = true;
    g_RapportoMonteOre = 7;
    sql("UPDATE Corsi SET TotOreIter = 200, RiconOre = 150 WHERE IdAttivita IN (2100, 2101, 2102, 2103)");
    printProjects();
    EXPECT_EQ(g_RapportoMonteOre, 7);
    EXPECT_TRUE(jobText(2).contains("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(jobText(2).contains("decurtato"));
    // Determinable: the deduction is worked out for the project and, being
    // 0, prints no line.
    device->clear();
    sql("UPDATE Corsi SET RiconAllF = 0 WHERE IdAttivita = 2102");
    printProjects();
    g_DecurtazioneAllievi = false;
    EXPECT_EQ(g_RapportoMonteOre, 0);
    EXPECT_TRUE(jobText(2).contains("Contr. pubb. decurtato\nE.  5.600,00"));
    EXPECT_FALSE(jobText(2).contains("Decurtazione per diminuzione Monte Ore Allievi"));

    // Without client companies managed: no co-financing and no contributions.
    device->clear();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    printProjects();
    EXPECT_FALSE(jobText(2).contains("Altro Cof.to"));
    EXPECT_FALSE(jobText(2).contains("Contr. pubb."));
    EXPECT_EQ(row("Totale", 0, 2), "Totale | E.  22.500,00 | E.  18.900,00 | E.  18.000,00");
}

TEST_F(PSez1MacroCoursePage, SommaContributiAziendeByKind) {
    dossier.addRecognisedClientCompaniesSample();
    prepare(true, true);
    sql("DELETE FROM AziendeCorsi");
    company(kCorsoA, 1, 60, "1000", "Null");
    company(kCorsoA, 1, 18, "5000", "5000");
    company(kCorsoNonRendicontato, 3, 60, "300", "300");
    p.apriProgetti();
    p.apriMacrocorsi();
    p.apriCorsiMacrocorso(true);
    EXPECT_EQ(SommaContributiAziende(p, QStringLiteral("C"), QStringLiteral("ContribPubblico"), true), 1000);
    EXPECT_EQ(SommaContributiAziende(p, QStringLiteral("M"), QStringLiteral("ContribPubblico"), false), 1000);
    EXPECT_EQ(SommaContributiAziende(p, QStringLiteral("P"), QStringLiteral("ContribPubblico"), false), 1000);
    // A Null sum adds nothing.
    EXPECT_EQ(SommaContributiAziende(p, QStringLiteral("M"), QStringLiteral("ContribPrivato"), true), 0);
    // The course of the driver's row: course B has no companies.
    p.rsCorsiMacrocorso->moveNext();
    EXPECT_EQ(SommaContributiAziende(p, QStringLiteral("C"), QStringLiteral("ContribPubblico"), false), 0);
    // Any other kind, or the lists not open.
    EXPECT_EQ(errorNumberOf([this] { SommaContributiAziende(p, "X", "ContribPubblico", false); }), 5);
    p.rsProgetti.reset();
    g_DecurtazioneAllievi = true;
    EXPECT_EQ(errorNumberOf([this] { SommaContributiAziende(p, "C", "ContribPubblico", false); }), 91);
    g_DecurtazioneAllievi = false;
}

TEST_F(PSez1MacroCoursePage, AMacroCoursePageRunsOntoASecondSheet) {
    prepare();
    // Thirty declared lines of groups without a description.
    for (int gruppo = 20; gruppo < 50; ++gruppo)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (2101, %1, 0, 2000, 0, %2)")
                .arg(gruppo)
                .arg(gruppo * 10));
    printProjects();
    // Course A, the macro-course and the project on two sheets each.
    ASSERT_EQ(device->endedJobs().size(), 7u);
    // The continuation sheet repeats the heading block and the hours frame
    // without its column titles; the next line stands on 5.9 cm.
    const QString seguito = jobText(4);
    EXPECT_TRUE(seguito.startsWith("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE\n"));
    EXPECT_TRUE(seguito.contains("Codice attività : M - 6 - 2009 - 0 - Trasformazione alimentare"));
    EXPECT_FALSE(seguito.contains("Durata"));
    EXPECT_FALSE(seguito.contains("Allievi"));
    double primaRiga = 1e9;
    for (const kl::TextItem& t : page(4))
        if (t.text.startsWith(QLatin1String("E.  ")) && t.position.y() < primaRiga) primaRiga = t.position.y();
    EXPECT_NEAR(primaRiga, 3345.3, 0.01);
    // Nothing below the page-break line on the first sheet but its foot.
    for (const kl::TextItem& t : page(3)) {
        if (t.text.startsWith(QLatin1String("E.  "))) {
            EXPECT_LT(t.position.y(), 14175.0) << t.text.toStdString();
        }
    }
    EXPECT_TRUE(seguito.contains("Totale\n"));
    EXPECT_EQ(row("Pag.", 0, 3), "Pag. |  6  | (Ver. 3.5.9)");
    EXPECT_EQ(row("Pag.", 0, 4), "Pag. |  7  | (Ver. 3.5.9)");
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PSez1MacroCoursePage, TheTraineeDeductionWithoutMacroCoursesEndsTheProgram) {
    dossier.addRecognisedClientCompaniesSample();
    prepare(false);
    g_DecurtazioneAllievi = true;
    dialogs.expectMessageContaining(QStringLiteral("E' stata rilevata una situazione anomala nei dati"))
        .withTitle(QStringLiteral("Chiusura automatica di sicurezza."));
    EXPECT_THROW(printProjects(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    g_DecurtazioneAllievi = false;
    // The first course's page stops before its contributions.
    EXPECT_TRUE(device->endedJobs().empty());
}

TEST_F(PSez1MacroCoursePage, AProjectsPagesAsPdf) {
    dossier.addRecognisedClientCompaniesSample();
    prepare();
    company(kCorsoA, 1, 60, "4000", "1000", 50);
    company(kCorsoB, 2, 60, "2000", "500", 50);
    reduction(kCorsoB, 1, "Laboratorio attrezzato e accessibile", 80);
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 2100");
    const QString pdf = QDir(program.folder()).filePath("progetto.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        printProjects();
        file->finish();
        EXPECT_EQ(file->pageCount(), 4);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/progetto.pdf"));
}

}  // namespace
