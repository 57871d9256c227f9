// The older P form's section-1 pages of a project-structured dossier: a
// project with two macro-courses of two courses each and one without
// macro-courses, walked as the driver walks them through the recording
// printer; this form's readings (the action and the approved list by the
// directive structure, the kind in DEBUG, a Null Certificato, group 17);
// the company sums and the columns they accept; a page on two sheets; the
// reserved area and the regional note; a project's pages as PDF.

#include "r1print/p/PProjectFixture.h"

#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/PaginaMacrocorso.h"
#include "r1print/oldp/StatoRendicontiP.h"
#include "r1print/p/Sez1ProjectWalkP.h"

#include "core/DossierMacroCourses.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "support/ErrorNumber.h"
#include "support/ProgramEndReset.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr int kMacrocorso2 = 2200;
constexpr int kCorsoC = 2201;
constexpr int kCorsoD = 2202;

class PaginaMacrocorsoP : public PSez1MacroCoursePage {
protected:
    PaginaMacrocorsoP() { statoP.avanzamento = &progress; }

    // The P fixture's project, with a second macro-course 2200 of the
    // courses 2201 and 2202 when `dueMacrocorsi`.
    void prepara(bool macrocorsi = true, bool dueMacrocorsi = true) {
        if (macrocorsi && dueMacrocorsi) {
            dossier
                .addActivity({.idAttivita = kMacrocorso2,
                              .tipoAttivita = QStringLiteral("M"),
                              .progrAttivita = 8,
                              .idCorsoPrincipale = kProgetto,
                              .denCorso = QStringLiteral("Ristorazione"),
                              .allieviPrevisti = 20})
                .local.set("Rendicontato", "S")
                .set("Certificato", "S");
            for (const auto& [id, accorp, nome] :
                 {std::tuple{kCorsoC, 4, "Cuoco"}, std::tuple{kCorsoD, 5, "Pasticcere"}}) {
                dossier
                    .addActivity({.idAttivita = id,
                                  .progrAttivita = 9,
                                  .progrAccorp = accorp,
                                  .idCorsoPrincipale = kProgetto,
                                  .denCorso = QString::fromLatin1(nome),
                                  .allieviPrevisti = 10})
                    .local.set("Rendicontato", "S")
                    .set("Certificato", "S")
                    .set("IdMacrocorso", kMacrocorso2);
                const kl::test::FixtureRow& dichiarato = dossier.addConsuntivoItem(id, 11, 0, 2000);
                dossier.addLocal(dichiarato.copiedTo("Riconosciuti")).set("Totale_Spesa_Euro", 1800);
            }
            for (const auto& [id, totale] :
                 {std::pair{kMacrocorso2, 4000.0}, std::pair{kCorsoC, 2500.0}, std::pair{kCorsoD, 2500.0}})
                dossier.addApprovedItem(id, 2, 1, 0, 0, totale).setIfPresent("TotEuro", totale);
        }
        prepare(macrocorsi);
        if (macrocorsi && dueMacrocorsi) {
            sql("UPDATE Corsi SET OreTeoria = 20, OrePratica = 10, OreStage = 0, RendOreTeoria = 20, RendOrePratica "
                "= 10, RendOreStage = 0, RiconOreTeoria = 20, RiconOrePratica = 10, RiconOreStage = 0, RendAllM = 2, "
                "RendAllF = 3, RiconAllM = 2, RiconAllF = 2, RendVA = 1, RiconVA = 1 WHERE IdAttivita IN (2201, "
                "2202)");
            sql("UPDATE Corsi SET OreTeoria = 50, OrePratica = 20, OreStage = 0 WHERE IdAttivita = 2200");
        }
        statoP.DescrizioneTipoStampa = QStringLiteral("ORIGINALE");
        statoP.StampaBozza = false;
    }

    // Section 1 of the dossier as the driver walks it, on this form's state.
    void stampaProgetti() {
        CaricaDatiStampa(statoP);
        statoP.NumeroPagina = 3;
        StampaSez1Progetti(statoP, [](StatoStampaR1P& s, qint32 id, const QString& tipo) {
            StampaSez1Macrocorso(static_cast<StatoRendicontiP&>(s), id, tipo);
        });
    }

    StatoRendicontiP statoP;
};

TEST_F(PaginaMacrocorsoP, AProjectWithTwoMacroCoursesPageByPage) {
    prepara();
    stampaProgetti();
    ASSERT_EQ(device->endedJobs().size(), 7u);
    EXPECT_EQ(codes(), QStringList({"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio",
                                    "M - 6 - 2009 - 0 - Trasformazione alimentare", "C - 9 - 2009 - 4 - Cuoco",
                                    "C - 9 - 2009 - 5 - Pasticcere", "M - 8 - 2009 - 0 - Ristorazione",
                                    "P - 5 - 2009 - 0 - Filiera agroalimentare"}));
    EXPECT_EQ(statoP.NumeroPagina, 10);
    const struct {
        int job;
        QString ore, allievi, generali, totale;
    } pagine[] = {
        // The general expenses hold the direct and the indirect costs; the
        // private contribution counts in the declared and recognised totals.
        {0, "Progr.   1 | 120 | 60 | 20 | 200 | 100 | 50 | 10 | 160 | 90 | 50 | 10 | 150",
         "Progr.   1 | 12 | 6 | 4 | 10 | 5 | 4 | 9", "Spese generali | E.  13.200,00 | E.  11.000,00 | E.  10.400,00",
         "Totale | E.  13.200,00 | E.  11.500,00 | E.  10.900,00"},
        {3, "Progr.   4 | 20 | 10 | 0 | 30 | 20 | 10 | 0 | 30 | 20 | 10 | 0 | 30",
         "Progr.   4 | 10 | 2 | 3 | 5 | 2 | 2 | 4", "Spese generali | E.  2.500,00 | E.  2.000,00 | E.  1.800,00",
         "Totale | E.  2.500,00 | E.  2.000,00 | E.  1.800,00"},
        // The second macro-course: its own planned hours, trainees and
        // approved budget, its two courses' sums.
        {5, "Progr.   0 | 50 | 20 | 0 | 70 | 40 | 20 | 0 | 60 | 40 | 20 | 0 | 60",
         "Progr.   0 | 20 | 4 | 6 | 10 | 4 | 4 | 8", "Spese generali | E.  4.000,00 | E.  4.000,00 | E.  3.600,00",
         "Totale | E.  4.000,00 | E.  4.000,00 | E.  3.600,00"},
        // The project: the planned hours of its two macro-courses, the rest
        // over its four courses.
        {6, "Progr.   0 | 250 | 120 | 30 | 400 | 220 | 110 | 10 | 340 | 210 | 110 | 10 | 330",
         "Progr.   0 | 30 | 13 | 10 | 23 | 12 | 8 | 20",
         "Spese generali | E.  25.000,00 | E.  21.400,00 | E.  20.300,00",
         "Totale | E.  25.000,00 | E.  21.900,00 | E.  20.800,00"},
    };
    for (const auto& c : pagine) {
        SCOPED_TRACE(c.ore.toStdString());
        const QString progr = c.ore.left(10);
        EXPECT_EQ(row(progr, 0, c.job), c.ore);
        EXPECT_EQ(row(progr, 1, c.job), c.allievi);
        EXPECT_EQ(row("Spese generali", 0, c.job), c.generali);
        // No macro-item of the directive holds the indirect costs apart.
        EXPECT_FALSE(jobText(c.job).contains("costi indiret")) << jobText(c.job).toStdString();
        EXPECT_EQ(row("Totale", 0, c.job), c.totale);
        EXPECT_NEAR(yOf(progr, c.job), 3345.3, 0.01);
        EXPECT_EQ(row("Pag.", 0, c.job), QStringLiteral("Pag. |  %1  | (Ver. 3.5.9)").arg(c.job + 3));
        // The reserved area closes every page.
        EXPECT_TRUE(jobText(c.job).contains("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"));
    }
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PaginaMacrocorsoP, TheActionAndTheApprovedListByTheDirectiveStructure) {
    prepara(true, false);
    sql("UPDATE Corsi SET CodAzione = Null WHERE IdAttivita IN (2101, 2100)");
    // Structure "N": no action text and no approved list, so no approved
    // amount; group 17 still reads "approvato".
    g_StrutturaProgetto = QStringLiteral("N");
    stampaProgetti();
    ASSERT_EQ(device->endedJobs().size(), 4u);
    EXPECT_TRUE(jobText(0).contains("  Azione:   Sede Interess.: Sede formativa di Torino - Via Po 12\n"))
        << jobText(0).toStdString();
    EXPECT_TRUE(jobText(2).contains("  Azione:   Sede Interess.:  - \n")) << jobText(2).toStdString();
    EXPECT_EQ(row("Spese generali", 0, 0), "Spese generali |   | E.  11.000,00 | E.  10.400,00");
    EXPECT_EQ(row("Contributo privato", 0, 0), "Contributo privato | approvato | E.  500,00 | E.  500,00");
    EXPECT_EQ(row("Totale", 0, 0), "Totale | E.  0,00 | E.  11.500,00 | E.  10.900,00");
    // Structure "S": "---" and the list.
    device->clear();
    g_StrutturaProgetto = QStringLiteral("S");
    stampaProgetti();
    EXPECT_TRUE(jobText(0).contains("  Azione: ---  Sede Interess.: Sede formativa di Torino - Via Po 12\n"));
    EXPECT_EQ(row("Totale", 0, 0), "Totale | E.  13.200,00 | E.  11.500,00 | E.  10.900,00");

    // Any other structure: with the action empty the heading stops at the
    // measure line; with it present the page stops at the approved list.
    for (const bool conAzione : {false, true}) {
        SCOPED_TRACE(conAzione);
        device->clear();
        sql(conAzione ? "UPDATE Corsi SET CodAzione = 'A1'" : "UPDATE Corsi SET CodAzione = Null");
        g_StrutturaProgetto = QString();
        dialogs
            .expectMessage(QStringLiteral(
                "Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo messaggio."))
            .withTitle(QStringLiteral("KL5500"));
        EXPECT_THROW(stampaProgetti(), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
        EXPECT_TRUE(device->endedJobs().empty());
        statoP.RsProgetti.reset();
        statoP.RsMacrocorsi.reset();
        statoP.RsCorsiComponenti.reset();
    }
    g_StrutturaProgetto = QStringLiteral("S");
}

TEST_F(PaginaMacrocorsoP, TheKindInDebugAndANullCertificato) {
    prepara(true, false);
    // A Null Certificato of course A: recognised hours and expense amounts
    // hidden, its trainees and expected value shown.
    sql("UPDATE Corsi SET Certificato = Null WHERE IdAttivita = 2101");
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    for (const char* tipo : {"C", "C", "M", "P"}) dialogs.expectMessage(QString::fromLatin1(tipo));
    stampaProgetti();
    dialogs.verify();
    g_ModoEsecuzione = QString();
    ASSERT_EQ(device->endedJobs().size(), 4u);
    EXPECT_EQ(row("Progr.   1", 0, 0),
              "Progr.   1 | 120 | 60 | 20 | 200 | 100 | 50 | 10 | 160 | ..... | ..... | ..... | .....");
    EXPECT_EQ(row("Progr.   1", 1, 0), "Progr.   1 | 12 | 6 | 4 | 10 | 5 | 4 | 9");
    EXPECT_TRUE(row("Progr.   1", 2, 0).endsWith(" | 3 | 2")) << row("Progr.   1", 2, 0).toStdString();
    EXPECT_EQ(row("Spese generali", 0, 0), "Spese generali | E.  13.200,00 | E.  11.000,00 | " + kDots14);
    // An empty one hides the expected value too.
    device->clear();
    sql("UPDATE Corsi SET Certificato = '' WHERE IdAttivita = 2101");
    stampaProgetti();
    EXPECT_EQ(row("Progr.   1", 2, 0).right(kDots30.size()), kDots30);
    EXPECT_EQ(row("Progr.   1", 1, 0), "Progr.   1 | 12 | 6 | 4 | 10 | ..... | ..... | .....");
}

// A macro-course page printed when the dossier no longer counts a
// macro-course: the notice, then the approved amounts of its courses'
// macro-items, and the page goes on to its end.
TEST_F(PaginaMacrocorsoP, AMacroCourseWithoutTheDossiersMacroCoursesShowsItsNotice) {
    prepara(true, false);
    CaricaDatiStampa(statoP);
    statoP.apriProgetti();
    statoP.apriMacrocorsi();
    sql("UPDATE Corsi SET NumPratica = '2009/9999' WHERE TipoAttivita = 'M'");
    ASSERT_FALSE(EsistonoMacrocorsi());
    dialogs.expectMessage(QStringLiteral("PER I MACROCORSI ED I PROGETTI è DA RIVEDERE"));
    StampaSez1Macrocorso(statoP, kMacrocorso, QStringLiteral("M"));
    dialogs.verify();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(row("Spese generali", 0, 0), "Spese generali | E.  20.700,00 | E.  17.400,00 | E.  16.700,00");
    statoP.RsProgetti.reset();
    statoP.RsMacrocorsi.reset();
}

TEST_F(PaginaMacrocorsoP, CompanySumsAtStage60AndTheColumnsTheyAccept) {
    dossier.addRecognisedClientCompaniesSample();
    prepara(true, false);
    sql("DELETE FROM AziendeCorsi");
    company(kCorsoA, 1, 60, "1000", "Null");
    company(kCorsoA, 1, 18, "5000", "5000");
    company(kCorsoB, 2, 60, "2000", "400");
    // Course B's characteristics leave 90 % of its contributions.
    reduction(kCorsoB, 1, "Laboratorio", 90);
    statoP.apriProgetti();
    statoP.apriMacrocorsi();
    statoP.apriCorsiMacrocorso(true);
    const struct {
        const char *tipo, *colonna;
        bool riduzioni;
        double atteso;
    } casi[] = {
        {"C", "ContribPubblico", false, 1000}, {"C", "ContribPrivato", true, 0},  // Null adds nothing
        {"M", "ContribPubblico", false, 3000}, {"M", "ContribPubblico", true, 2800},
        {"M", "ContribPrivato", true, 360},    {"P", "ContribPubblico", true, 2800},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + c.colonna);
        EXPECT_DOUBLE_EQ(SommaAziendeCorsi60(statoP, c.tipo, c.colonna, c.riduzioni), c.atteso);
    }
    // A name outside the two columns never reaches the query.
    for (const char* colonna : {"AltroCof", "ContribPubblico) FROM Corsi; --", "contribpubblico", ""}) {
        SCOPED_TRACE(colonna);
        try {
            SommaAziendeCorsi60(statoP, "M", colonna, false);
            ADD_FAILURE() << "accepted";
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_TRUE(e.description().contains(QStringLiteral("\"%1\"").arg(QString::fromLatin1(colonna))));
        }
    }
    statoP.RsProgetti.reset();
    statoP.RsMacrocorsi.reset();
    statoP.RsCorsiComponenti.reset();
}

TEST_F(PaginaMacrocorsoP, ReductionsTheReservedAreaAndTheRegionalNote) {
    dossier.addRecognisedClientCompaniesSample();
    prepara(true, false);
    sql("DELETE FROM AziendeCorsi");
    company(kCorsoA, 1, 60, "4000", "1000");
    company(kCorsoB, 2, 60, "2000", "500");
    reduction(kCorsoB, 1, "Laboratorio attrezzato e accessibile", 80);
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 2100");
    stampaProgetti();
    ASSERT_EQ(device->endedJobs().size(), 4u);
    // Course A without reductions: no reduced block; the macro-course with
    // course B's at 80 %.
    EXPECT_FALSE(jobText(0).contains("decurtato"));
    const QString macro = jobText(2);
    EXPECT_TRUE(
        macro.contains("Contr. pubb. riconosciuto\nE.  6.000,00\nContr. priv. riconosciuto\nE.  1.500,00\n"
                       "TOTALE\nE.  7.500,00"))
        << macro.toStdString();
    EXPECT_TRUE(
        macro.contains("Contr. pubb. decurtato\nE.  5.600,00\nContr. priv. decurtato\nE.  1.400,00\n"
                       "TOTALE\nE.  7.000,00\nLaboratorio attrezza - 80/100"))
        << macro.toStdString();
    // The officials' area with its six headings, bold, on one line.
    const double yTitoli = yOf("ASSUNTI", 2);
    for (const auto& [titolo, x] :
         {std::pair{"ASSUNTI", 1247.4}, std::pair{"ASSUNZ.IN CORSO", 2324.7}, std::pair{"INS.IN ATTIV.AUT.", 4309.2},
          std::pair{"RINUNCIA", 6463.8}, std::pair{"ASSUNTI DA TERZI", 7654.5}, std::pair{"SERV.MILIT.", 9695.7}}) {
        const kl::TextItem* t = find(page(2), QString::fromLatin1(titolo));
        ASSERT_NE(t, nullptr) << titolo;
        EXPECT_NEAR(t->position.x(), x, 0.01) << titolo;
        EXPECT_NEAR(t->position.y(), yTitoli, 0.01) << titolo;
        EXPECT_TRUE(t->font.bold) << titolo;
    }
    EXPECT_LT(yOf("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)", 2), yTitoli);
    // The note only on the page of the activity whose parameters were reduced.
    EXPECT_TRUE(
        macro.contains("IN RAGIONE DELLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE "
                       "\nRENDICONTI, E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI."))
        << macro.toStdString();
    EXPECT_GT(yOf("IN RAGIONE DELLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE ", 2), yTitoli);
    EXPECT_FALSE(jobText(3).contains("NOTA REGIONALE"));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PaginaMacrocorsoP, TheAmountsTableRunsOntoASecondSheetUnderTheActivitysHeading) {
    prepara(true, false);
    for (int gruppo = 20; gruppo < 50; ++gruppo)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (2101, %1, 0, 2000, 0, %2)")
                .arg(gruppo)
                .arg(gruppo * 10));
    stampaProgetti();
    // Course A, the macro-course and the project on two sheets each.
    ASSERT_EQ(device->endedJobs().size(), 7u);
    for (const auto& [job, codice] : {std::pair{1, "Codice attività : C - 7 - 2009 - 1 - Casaro"},
                                      std::pair{4, "Codice attività : M - 6 - 2009 - 0 - Trasformazione alimentare"},
                                      std::pair{6, "Codice attività : P - 5 - 2009 - 0 - Filiera agroalimentare"}}) {
        SCOPED_TRACE(codice);
        const QString seguito = jobText(job);
        EXPECT_TRUE(seguito.contains(QString::fromUtf8(codice)));
        EXPECT_FALSE(seguito.contains("Durata"));
        double primaRiga = 1e9;
        for (const kl::TextItem& t : page(job))
            if (t.text.startsWith(QLatin1String("E.  ")) && t.position.y() < primaRiga) primaRiga = t.position.y();
        EXPECT_NEAR(primaRiga, 3345.3, 0.01);
        for (const kl::TextItem& t : page(job - 1))
            if (t.text.startsWith(QLatin1String("E.  "))) {
                EXPECT_LT(t.position.y(), 14175.0) << t.text.toStdString();
            }
    }
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PaginaMacrocorsoP, AProjectWithoutMacroCoursesAndItsPagesAsPdf) {
    dossier.addRecognisedClientCompaniesSample();
    prepara(false);
    company(kCorsoA, 1, 60, "4000", "1000", 50);
    company(kCorsoB, 2, 60, "2000", "500", 50);
    reduction(kCorsoB, 1, "Laboratorio attrezzato e accessibile", 80);
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 2000");
    const QString pdf = QDir(program.folder()).filePath("progetto.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        stampaProgetti();
        file->finish();
        EXPECT_EQ(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDP_PDF") + QStringLiteral("/progetto.pdf"));
}

}  // namespace
