// The section-1 pages of a project-structured P dossier: a page for each
// reported course, then its macro-course, then the project, walked as the
// driver walks them through the recording printer; the sums over the
// component courses, the expense statement, the contributions and their
// reductions, a page on two sheets, the end of the program under the
// trainee deduction without macro-courses, and a project's pages as PDF.

#include "PFormFixture.h"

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

constexpr int kProgetto = 2000;
constexpr int kMacrocorso = 2100;
constexpr int kCorsoA = 2101;
constexpr int kCorsoB = 2102;
constexpr int kCorsoNonRendicontato = 2103;

class PSez1MacroCoursePage : public PFormFixture {
protected:
    // Project 2000 with the courses 2101 and 2102 (merge numbers 1 and 2),
    // in macro-course 2100 when `macrocorsi`, else straight under the
    // project; with `nonRendicontato` a third course 2103 not reported.
    // Declared, recognised and approved amounts by macro-item (11 direct,
    // 12 indirect, 17 private contribution, which does not count).
    void prepare(bool macrocorsi = true, bool nonRendicontato = false) {
        dossier
            .addActivity({.idAttivita = kProgetto,
                          .tipoAttivita = QStringLiteral("P"),
                          .progrAttivita = 5,
                          .denCorso = QStringLiteral("Filiera agroalimentare"),
                          .allieviPrevisti = 30})
            .local.set("Rendicontato", "S")
            .set("Certificato", "S");
        if (macrocorsi) {
            dossier
                .addActivity({.idAttivita = kMacrocorso,
                              .tipoAttivita = QStringLiteral("M"),
                              .progrAttivita = 6,
                              .idCorsoPrincipale = kProgetto,
                              .denCorso = QStringLiteral("Trasformazione alimentare"),
                              .allieviPrevisti = 25})
                .local.set("Rendicontato", "S")
                .set("Certificato", "S");
        }
        const struct {
            int id, accorp;
            const char* nome;
            const char* rendicontato;
        } corsi[] = {{kCorsoA, 1, "Casaro", "S"},
                     {kCorsoB, 2, "Pastaio", "S"},
                     {kCorsoNonRendicontato, 3, "Norcino", "N"}};
        for (const auto& c : corsi) {
            if (c.id == kCorsoNonRendicontato && !nonRendicontato) continue;
            auto& row = dossier
                            .addActivity({.idAttivita = c.id,
                                          .progrAttivita = 7,
                                          .progrAccorp = c.accorp,
                                          .idCorsoPrincipale = kProgetto,
                                          .denCorso = QString::fromLatin1(c.nome),
                                          .allieviPrevisti = 12})
                            .local.set("Rendicontato", c.rendicontato)
                            .set("Certificato", "S");
            if (macrocorsi) row.set("IdMacrocorso", kMacrocorso);
        }
        const struct {
            int id, gruppo;
            double dichiarato, riconosciuto;
        } importi[] = {{kCorsoA, 11, 10000, 9500}, {kCorsoA, 12, 1000, 900}, {kCorsoA, 17, 500, 500},
                       {kCorsoB, 11, 6000, 6000},  {kCorsoB, 12, 400, 300},  {kCorsoNonRendicontato, 11, 1000, 800}};
        for (const auto& i : importi) {
            if (i.id == kCorsoNonRendicontato && !nonRendicontato) continue;
            const kl::test::FixtureRow& dichiarato = dossier.addConsuntivoItem(i.id, i.gruppo, 0, i.dichiarato);
            dossier.addLocal(dichiarato.copiedTo("Riconosciuti")).set("Totale_Spesa_Euro", i.riconosciuto);
        }
        // The approved items of the activities themselves (read when the
        // dossier has macro-courses).
        const struct {
            int id, gruppo, spesa;
            double totale;
        } approvati[] = {{kCorsoA, 2, 1, 12000},     {kCorsoA, 5, 1, 1200},     {kCorsoB, 2, 1, 7000},
                         {kMacrocorso, 2, 1, 18000}, {kMacrocorso, 2, 2, 3000}, {kMacrocorso, 5, 1, 1500},
                         {kMacrocorso, 17, 1, 800},  {kProgetto, 2, 1, 25000}};
        for (const auto& a : approvati) {
            if (a.id == kMacrocorso && !macrocorsi) continue;
            dossier.addApprovedItem(a.id, a.gruppo, a.spesa, 0, 0, a.totale).setIfPresent("TotEuro", a.totale);
        }
        buildP();
        g_StrutturaProgetto = QStringLiteral("S");
        g_Autocertificato = QStringLiteral("S");
        g_RilevaAssunzioni = QStringLiteral("S");
        // The courses' macro-item totals (read without macro-courses).
        for (const auto& [id, gruppo, totale] :
             {std::tuple{kCorsoA, 11, 12000.0}, std::tuple{kCorsoA, 12, 1200.0}, std::tuple{kCorsoA, 17, 600.0},
              std::tuple{kCorsoB, 11, 7000.0}, std::tuple{kCorsoB, 12, 500.0},
              std::tuple{kCorsoNonRendicontato, 11, 1500.0}})
            sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES "
                               "(%1, %2, 1, %3)")
                    .arg(id)
                    .arg(gruppo)
                    .arg(totale));
        sql("UPDATE Corsi SET OreTeoria = 120, OrePratica = 60, OreStage = 20, RendOreTeoria = 100, RendOrePratica "
            "= 50, RendOreStage = 10, RiconOreTeoria = 90, RiconOrePratica = 50, RiconOreStage = 10, RendAllM = 6, "
            "RendAllF = 4, RiconAllM = 5, RiconAllF = 4, RendVA = 3, RiconVA = 2 WHERE IdAttivita = 2101");
        sql("UPDATE Corsi SET OreTeoria = 80, OrePratica = 40, OreStage = Null, RendOreTeoria = 80, RendOrePratica = "
            "40, RendOreStage = Null, RiconOreTeoria = 80, RiconOrePratica = 40, RiconOreStage = Null, RendAllM = 3, "
            "RendAllF = Null, RiconAllM = 3, RiconAllF = Null, RendVA = 1, RiconVA = Null WHERE IdAttivita = 2102");
        sql("UPDATE Corsi SET OreTeoria = 10, OrePratica = 0, OreStage = 0, RendOreTeoria = 10, RendOrePratica = 0, "
            "RendOreStage = 0, RiconOreTeoria = 10, RiconOrePratica = 0, RiconOreStage = 0, RendAllM = 1, RendAllF = "
            "1, RiconAllM = 1, RiconAllF = 1, RendVA = 0, RiconVA = 0 WHERE IdAttivita = 2103");
        // The macro-course's and project's own declared figures must never
        // be read: their pages sum their courses.
        sql("UPDATE Corsi SET OreTeoria = 200, OrePratica = 100, OreStage = 30, RendOreTeoria = 999, RendAllM = "
            "99, RendVA = 99 WHERE IdAttivita = 2100");
        sql("UPDATE Corsi SET OreTeoria = 999, OrePratica = 999, OreStage = 999, RendOreTeoria = 999, RendAllM = 99 "
            "WHERE IdAttivita = 2000");
    }

    // A client company of an activity at a stage.
    void company(int id, int codice, int stato, const QString& pubblico, const QString& privato, double altro = 0) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento, ContribPubblico, "
                           "ContribPrivato, AltroCof) VALUES (%1, '2009/1234', '2009', 'PC01', %2, 'B', 55, 0, %3, "
                           "%4, %5, %6)")
                .arg(id)
                .arg(codice)
                .arg(stato)
                .arg(pubblico, privato)
                .arg(altro));
    }

    // A characteristic of an activity certified "N" that reduces its
    // contributions by `perc` per cent.
    void reduction(int id, int codice, const char* descrizione, int perc) {
        sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                           "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, %1, "
                           "60, '2009/1234', '2009', '%2', %3, 'S', 'N')")
                .arg(codice)
                .arg(QString::fromLatin1(descrizione))
                .arg(id));
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                           "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                .arg(codice)
                .arg(perc));
    }

    static qint32 idOf(const kl::Recordset& rs) { return kl::CLng(rs.field(u"IDAttivita")); }

    // Section 1 of the dossier as the driver walks it.
    void printProjects() {
        loadHeading();
        p.NumPagina = 3;
        p.apriProgetti();
        for (; !p.rsProgetti->eof(); p.rsProgetti->moveNext()) {
            if (EsistonoMacrocorsi()) {
                p.apriMacrocorsi();
                for (; !p.rsMacrocorsi->eof(); p.rsMacrocorsi->moveNext()) {
                    p.apriCorsiMacrocorso(true);
                    for (; !p.rsCorsiMacrocorso->eof(); p.rsCorsiMacrocorso->moveNext())
                        StampaSez1Macrocorso(p, idOf(*p.rsCorsiMacrocorso), QStringLiteral("C"));
                    StampaSez1Macrocorso(p, idOf(*p.rsMacrocorsi), QStringLiteral("M"));
                }
                p.rsMacrocorsi.reset();
            } else {
                p.apriCorsiMacrocorso(false);
                for (; !p.rsCorsiMacrocorso->eof(); p.rsCorsiMacrocorso->moveNext())
                    StampaSez1Macrocorso(p, idOf(*p.rsCorsiMacrocorso), QStringLiteral("C"));
            }
            StampaSez1Macrocorso(p, idOf(*p.rsProgetti), QStringLiteral("P"));
        }
        p.rsProgetti.reset();
        p.rsCorsiMacrocorso.reset();
    }

    // The code line of each ended job, in printing order.
    QStringList codes() const {
        QStringList righe;
        for (std::size_t job = 0; job < device->endedJobs().size(); ++job) {
            for (const kl::TextItem& t : page(static_cast<int>(job))) {
                if (t.text.startsWith(QStringLiteral("Codice attività : "))) righe.append(t.text.mid(18));
            }
        }
        return righe;
    }
    QString jobText(int job) const {
        QStringList all;
        for (const auto& pg : device->endedJobs().at(job).pages)
            for (const kl::TextItem& t : pg.texts()) all.append(t.text);
        return all.join(QLatin1Char('\n'));
    }
    double yOf(const QString& text, int job) const {
        for (const kl::TextItem& t : page(job)) {
            if (t.text == text) return t.position.y();
        }
        return -1;
    }
};

TEST_F(PSez1MacroCoursePage, AProjectWithAMacroCourseOfTwoCoursesPageByPage) {
    prepare();
    printProjects();
    // Courses, then their macro-course, then the project: one job each.
    ASSERT_EQ(device->endedJobs().size(), 4u);
    EXPECT_EQ(codes(), QStringList({"C - 7 - 2009 - 1 - Casaro", "C - 7 - 2009 - 2 - Pastaio",
                                    "M - 6 - 2009 - 0 - Trasformazione alimentare",
                                    "P - 5 - 2009 - 0 - Filiera agroalimentare"}));
    EXPECT_EQ(p.NumPagina, 7);
    const struct {
        const char* label;
        QString ore, allievi, va, diretti, indiretti, privato, totale;
    } pagine[] = {
        {"Casaro", "Progr.   1 | 120 | 60 | 20 | 200 | 100 | 50 | 10 | 160 | 90 | 50 | 10 | 150",
         "Progr.   1 | 12 | 6 | 4 | 10 | 5 | 4 | 9", " | 3 | 2",
         "Totale costi diretti | E.  12.000,00 | E.  10.000,00 | E.  9.500,00",
         "Totale costi indiret | E.  1.200,00 | E.  1.000,00 | E.  900,00",
         "Contributo privato | approvato | E.  500,00 | E.  500,00",
         "Totale | E.  13.200,00 | E.  11.000,00 | E.  10.400,00"},
        // A Null hour, trainee count or expected value: empty, "---".
        {"Pastaio", "Progr.   2 | 80 | 40 | 120 | 80 | 40 | 120 | 80 | 40 | 120",
         "Progr.   2 | 12 | 3 | --- | 3 | 3 | --- | 3", " | 1",
         "Totale costi diretti | E.  7.000,00 | E.  6.000,00 | E.  6.000,00",
         "Totale costi indiret | E.  0,00 | E.  400,00 | E.  300,00", "",
         "Totale | E.  7.000,00 | E.  6.400,00 | E.  6.300,00"},
        // The macro-course: its own planned hours, trainees and approved
        // budget; everything else is its courses' sums.
        {"Trasformazione", "Progr.   0 | 200 | 100 | 30 | 330 | 180 | 90 | 10 | 280 | 170 | 90 | 10 | 270",
         "Progr.   0 | 25 | 9 | 4 | 13 | 8 | 4 | 12", " | 4 | 2",
         "Totale costi diretti | E.  21.000,00 | E.  16.000,00 | E.  15.500,00",
         "Totale costi indiret | E.  1.500,00 | E.  1.400,00 | E.  1.200,00",
         "Contributo privato | approvato | E.  500,00 | E.  500,00",
         "Totale | E.  22.500,00 | E.  17.400,00 | E.  16.700,00"},
        // The project: the planned hours of its macro-courses; an approved
        // macro-item its own budget lacks prints 0.
        {"Filiera", "Progr.   0 | 200 | 100 | 30 | 330 | 180 | 90 | 10 | 280 | 170 | 90 | 10 | 270",
         "Progr.   0 | 30 | 9 | 4 | 13 | 8 | 4 | 12", " | 4 | 2",
         "Totale costi diretti | E.  25.000,00 | E.  16.000,00 | E.  15.500,00",
         "Totale costi indiret | E.  0,00 | E.  1.400,00 | E.  1.200,00",
         "Contributo privato | approvato | E.  500,00 | E.  500,00",
         "Totale | E.  25.000,00 | E.  17.400,00 | E.  16.700,00"},
    };
    for (int job = 0; job < 4; ++job) {
        const auto& c = pagine[job];
        SCOPED_TRACE(c.label);
        const QString progr = c.ore.left(10);
        EXPECT_EQ(row(progr, 0, job), c.ore);
        EXPECT_EQ(row(progr, 1, job), c.allievi);
        EXPECT_TRUE(row(progr, 2, job).endsWith(c.va)) << row(progr, 2, job).toStdString();
        EXPECT_EQ(row("Totale costi diretti", 0, job), c.diretti);
        EXPECT_EQ(row("Totale costi indiret", 0, job), c.indiretti);
        if (!c.privato.isEmpty()) EXPECT_EQ(row("Contributo privato", 0, job), c.privato);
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
    EXPECT_EQ(row("Totale costi diretti", 0, 2), "Totale costi diretti | E.  19.000,00 | E.  16.000,00 | " + kDots14);
    EXPECT_EQ(row("Totale costi indiret", 0, 2), "Totale costi indiret | E.  1.700,00 | E.  1.400,00 | " + kDots14);
    EXPECT_EQ(row("Totale", 0, 2), "Totale | E.  20.700,00 | E.  17.400,00 | " + kDots14);
    // A course's approved amounts are its own macro-item totals.
    EXPECT_EQ(row("Totale", 0, 0), "Totale | E.  13.200,00 | E.  11.000,00 | " + kDots14);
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
    EXPECT_EQ(row("Totale costi diretti", 0, 2),
              "Totale costi diretti | E.  21.000,00 | E.  17.000,00 | E.  16.300,00");
    // Other co-financing and contributions: the reported courses only.
    EXPECT_EQ(row("Altro Cof.to", 0, 2), "Altro Cof.to | E.  100,00");
    // The recognised total takes the other co-financing.
    EXPECT_EQ(row("Totale", 0, 2), "Totale | E.  22.500,00 | E.  18.400,00 | E.  17.600,00");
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
    EXPECT_EQ(row("Totale", 0, 2), "Totale | E.  22.500,00 | E.  18.400,00 | E.  17.500,00");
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
        if (t.text.startsWith(QLatin1String("E.  "))) EXPECT_LT(t.position.y(), 14175.0) << t.text.toStdString();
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
