// Section 1 of the sample dossier printed whole, as the driver prints it:
// the course's pages (more than one), the intervention's page and the
// overall data, each page on the paper without overlapping texts, and the
// same pages as one PDF file.

#include "r1print/R1Fixture.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/Sez1ActivityPage.h"
#include "r1print/current/Sez1InterventionPage.h"
#include "r1print/kit/R1HeaderData.h"

#include "calc/ExpectedValue.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class Sez1Pdf : public R1Fixture {
protected:
    void SetUp() override {
        // Twelve activities merged into the course: its page runs over.
        for (int i = 1; i <= 12; ++i) {
            addActivity(4000 + i, "C")
                .set("ProgrAccorp", i + 1)
                .set("IdCorsoPrincipale", fx::kCorso)
                .set("Rendicontato", "S")
                .set("RendOre", 10 * i)
                .set("RendAllM", i)
                .set("RendAllF", 1);
        }
        buildR1();
        g_Autocertificato = QStringLiteral("S");
        g_RilevaAssunzioni = QStringLiteral("S");
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50 WHERE IdAttivita = 1001");
    }

    std::unique_ptr<kl::Recordset> open(const QString& sql) {
        return g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot);
    }

    // The section as the driver prints it: every reported course, every
    // reported intervention, then the overall data.
    void printSection() {
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 2;
        const QString chiave = QStringLiteral("GrupOpe = %1 AND Operatore = %2 AND AnnGest = %3 AND NumPratica = %4")
                                   .arg(sqlTesto(g_GrupOpe))
                                   .arg(g_Operatore)
                                   .arg(sqlTesto(g_AnnGest), sqlTesto(g_NumPratica));
        for (stato.rsStampa =
                 open("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.NumPratica = " + sqlTesto(g_NumPratica) +
                      " AND Corsi.TipoAttivita = 'C' AND Corsi.Rendicontato = 'S' AND Corsi.ProgrAccorp = "
                      "0 ORDER BY Corsi.IDAttivita");
             !stato.rsStampa->eof(); stato.rsStampa->moveNext())
            StampaSez1Attivita(stato);
        for (stato.rsStampa =
                 open("SELECT * FROM Qry_Interventi_CorsiPadre WHERE NumPratica = " + sqlTesto(g_NumPratica) +
                      " AND TipoAttivita = 'I' AND Rendicontato = 'S' ORDER BY "
                      "Qry_Corsi_Componenti.IDAttivita");
             !stato.rsStampa->eof(); stato.rsStampa->moveNext())
            StampaSez1Intervento(stato);
        stato.rsStampa = open("SELECT Sum(RendOre) FROM Corsi WHERE " + chiave +
                              " AND TipoAttivita = 'C' AND "
                              "Rendicontato = 'S'");
        stato.rsOreRiconosciute =
            open("SELECT Sum(RiconOre) FROM Corsi WHERE " + chiave + " AND TipoAttivita = 'C' AND Certificato = 'S'");
        const QString allievi =
            "FROM Corsi INNER JOIN Spese_Sostenute ON Corsi.IdAttivita = Spese_Sostenute.IdAttivita WHERE Corsi." +
            chiave.split(" AND ").join(" AND Corsi.") +
            " AND Corsi.Rendicontato = 'S' AND Spese_Sostenute.Quadrimestre = 99";
        stato.rsAllieviRendicontati = open(
            "SELECT Sum(Spese_Sostenute.Allievi_Maschi), Sum(Spese_Sostenute.Allievi_Femmine), "
            "Sum(Corsi.RendAllM), Sum(Corsi.RendAllF) " +
            allievi);
        stato.rsAllieviRiconosciuti = open("SELECT Sum(Corsi.RiconAllM), Sum(Corsi.RiconAllF) " + allievi);
        stato.rsTotaliVA = open("SELECT Sum(RendVA) AS TotRendVA, Sum(RiconVA) AS TotRiconVA FROM Corsi WHERE " +
                                chiave + " AND Rendicontato = 'S'");
        stato.TotValoreAtteso = CalcolaAllieviValoreAtteso(fx::kCorso) + CalcolaAllieviValoreAtteso(fx::kIntervento);
        StampaDatiComplessivi(stato);
    }
};

TEST_F(Sez1Pdf, TheWholeSectionOnPaperAndAsOnePdf) {
    printSection();
    // The course on several pages (its rows, then the officials' area on a
    // page of its own), the intervention, the overall data; the pages are
    // numbered on from 2.
    const int jobs = static_cast<int>(device->endedJobs().size());
    ASSERT_GE(jobs, 4);
    EXPECT_EQ(stato.NumPagina, jobs + 2);
    for (int job = 0; job < jobs; ++job) {
        const auto items = device->endedJobs().at(job).pages.at(0).texts();
        const auto has = [&items](const QString& t) {
            return std::any_of(items.begin(), items.end(), [&t](const kl::TextItem& i) { return i.text == t; });
        };
        // The page header only where a page group starts.
        const bool start = job == 0 || job >= jobs - 2;
        EXPECT_EQ(has(QStringLiteral("Mod. R/1")), start) << job;
        EXPECT_TRUE(has(QStringLiteral(" %1 ").arg(job + 2))) << job;
        EXPECT_TRUE(has(QStringLiteral("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE")) ||
                    job >= jobs - 2)
            << job;
    }
    EXPECT_TRUE(printed("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"));
    EXPECT_TRUE(printed("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"));
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("sezione1.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        printSection();
        file->finish();
        EXPECT_EQ(file->pageCount(), jobs);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_SEZ1_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_SEZ1_PDF"));
}

}  // namespace
