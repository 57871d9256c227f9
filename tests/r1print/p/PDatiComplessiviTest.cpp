// The overall data of a P-layout dossier: the totals the state opens for
// it by directive structure and macro-courses, the page's hours, trainees,
// expected value and costs by macro-item with its totals equal to the sums
// of the pages before it, a continuation page of the cost table, the client
// companies' co-financing, contributions and reductions, both signature
// blocks, and the page as a PDF file.

#include "PFormFixture.h"

#include "r1print/p/OverallDataPageP.h"
#include "r1print/p/Sez1ActivityPageP.h"
#include "r1print/p/Sez1InterventionPageP.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PDatiComplessivi : public PFormFixture {
protected:
    void SetUp() override {}
    void prepare() {
        buildP();
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50, RendOreTeoria = 390, "
            "RendOrePratica = 160, RendOreStage = 50, RiconOreTeoria = 380, RiconOrePratica = 160, RiconOreStage = "
            "50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 200, OrePratica = 100, OreStage = 0, RendOreTeoria = 200, RendOrePratica "
            "= 100, RendOreStage = Null, RiconOreTeoria = 200, RiconOrePratica = 100 WHERE IdAttivita = 1002");
        sql("UPDATE Corsi SET OreTeoria = 40, OreStage = 10, RendOreTeoria = 40, RendOreStage = 10, RiconOreTeoria = "
            "40, RiconOreStage = 10 WHERE IdAttivita = 1003");
        loadHeading();
        g_Autocertificato = QStringLiteral("S");
    }
    double number(const kl::Recordset& rs, int i) const {
        return rs.field(i).isNull() ? -1 : rs.field(i).numberValue();
    }
    std::vector<double> row0(const std::unique_ptr<kl::Recordset>& rs) const {
        std::vector<double> v;
        for (int i = 0; i < rs->fieldCount(); ++i) v.push_back(number(*rs, i));
        return v;
    }
    void printPage() {
        p.apriTotaliDatiComplessivi();
        p.NumPagina = 8;
        StampaDatiComplessivi(p);
        p.chiudiTotali();
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : page(job)) out << t.text;
        return out;
    }
    double yOf(const QString& text, int job = 0) const {
        for (const kl::TextItem& t : page(job))
            if (t.text == text) return t.position.y();
        return -1;
    }
};

TEST_F(PDatiComplessivi, TheTotalsByStructureAndMacroCourses) {
    prepare();
    // Structure "N": the courses' hours; every reported type's trainees.
    g_StrutturaProgetto = QStringLiteral("N");
    p.apriTotaliDatiComplessivi();
    EXPECT_EQ(row0(p.rsStampa), (std::vector<double>{590, 260, 50}));
    EXPECT_EQ(row0(p.rsTotOrePreventivo), (std::vector<double>{600, 250, 50}));
    EXPECT_EQ(row0(p.rsTotOreRiconosciuto), (std::vector<double>{580, 260, 50}));
    EXPECT_EQ(row0(p.rsTotAllievi), (std::vector<double>{15 + 12 + 2, 8 + 5 + 1, 6 + 6 + 1}));
    EXPECT_EQ(row0(p.rsTotAllieviRiconosciuti), (std::vector<double>{8 + 5 + 1, 5 + 6 + 1}));
    EXPECT_EQ(row0(p.rsTotValoreAtteso), (std::vector<double>{14 + 11 + 2, 13 + 11 + 2}));
    // The course's approved values differ by cost centre: not determinable.
    EXPECT_EQ(p.ValoreAttesoPratica, -1);
    EXPECT_EQ(p.rsTotAllievi->field(u"TotAllP").numberValue(), 29);
    EXPECT_EQ(p.rsTotOreRiconosciuto->field(u"TotOreTeoriaR").numberValue(), 580);

    // Structure "S": the hours of every type of the final report.
    g_StrutturaProgetto = QStringLiteral("S");
    p.apriTotaliDatiComplessivi();
    EXPECT_EQ(row0(p.rsStampa), (std::vector<double>{630, 260, 60}));
    EXPECT_EQ(row0(p.rsTotAllieviRiconosciuti), (std::vector<double>{14, 12}));

    // One value per activity: the sum; with macro-courses, theirs alone.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10");
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'");
    p.apriTotaliDatiComplessivi();
    EXPECT_EQ(p.ValoreAttesoPratica, 30);  // the two courses and the intervention
    sql("UPDATE Corsi SET TipoAttivita = 'M', Rendicontato = 'N' WHERE IdAttivita = 1002");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 7 WHERE IdAttivita = 1002");
    p.apriTotaliDatiComplessivi();
    EXPECT_EQ(p.ValoreAttesoPratica, 7);
    p.chiudiTotali();
    EXPECT_FALSE(p.rsTotAllievi);

    // Any other structure stops the program.
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(p.apriTotaliDatiComplessivi(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
}

TEST_F(PDatiComplessivi, TheTotalsAreTheSumsOfThePagesBeforeIt) {
    prepare();
    // The pages the driver prints before it: the course with its merged
    // course, then the intervention.
    p.rsStampa =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                      .arg(fx::kCorso),
                                  kl::RecordsetType::Snapshot);
    StampaSez1Attivita(p);
    p.rsStampa =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.IdAttivita = %1")
                                .arg(fx::kIntervento),
                            kl::RecordsetType::Snapshot);
    StampaSez1Intervento(p);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(row("Totale", 0, 0), "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.550,00");
    EXPECT_EQ(row("Totale", 0, 1), "Totale | E.  2.400,00 | E.  2.300,00 | E.  2.300,00");

    device->clear();
    printPage();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(printed("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"));
    EXPECT_TRUE(find(page(0), "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE")->font.bold);
    // Hours: planned, declared and recognised of the two courses (the
    // activity page's two rows).
    EXPECT_EQ(row("Durata"),
              "Durata | Teor. |    Prat. |    Stage |      Tot. | Teor. |    Prat. |    Stage |       | Tot. | "
              "Teor. |    Prat. |    Stage |       | Tot.");
    EXPECT_EQ(row("600"), "600 | 250 | 50 | 900 | 590 | 260 | 50 | 900 | 580 | 260 | 50 | 890");
    EXPECT_NEAR(yOf("600"), 3345.3, 0.01);
    // Trainees of every reported type; the expected value not determinable.
    EXPECT_EQ(row("29"), "29 | 14 | 13 | 27 | 14 | 12 | 26");
    EXPECT_EQ(row("V.A."), "V.A.");
    EXPECT_EQ(row("Diverso per centro di costo"), "Diverso per centro di costo | " + kDots30 + " | " + kDots30);
    EXPECT_GT(yOf("Diverso per centro di costo"), yOf("V.A."));
    // Costs: the principal course and the intervention, by macro-item; the
    // totals are the sums of the two pages' totals.
    EXPECT_EQ(row("Totale costi diretti"), "Totale costi diretti | E.  45.900,00 | E.  30.800,00 | E.  30.200,00");
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | E.  3.650,00");
    // The private contribution's approved row names it and marks it
    // approved, out of the approved total.
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |  approvato  | E.  2.000,00 | E.  2.000,00");
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | E.  33.850,00");
    EXPECT_TRUE(find(page(0), "Totale")->font.bold);
    // Both signature blocks, the page end.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_TRUE(printed("Firma Revisore"));
    EXPECT_EQ(row("Pag."), "Pag. |  8  | (Ver. 3.5.9)");
    EXPECT_FALSE(printed("Altro Cof.to"));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PDatiComplessivi, RecognisedGroupsFewerThanTheDeclaredOnesPairByGroup) {
    prepare();
    sql("DELETE FROM Riconosciuti WHERE Cod_Gruppo_M = 12");
    printPage();
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | " + kDots14);
    // The private contribution's approved row names it and marks it
    // approved, out of the approved total.
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |  approvato  | E.  2.000,00 | E.  2.000,00");
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | E.  30.200,00");

    // Not self-certified: dots in every recognised cell, no auditor.
    device->clear();
    g_Autocertificato = QStringLiteral("N");
    printPage();
    EXPECT_EQ(row("Totale costi diretti"), "Totale costi diretti | E.  45.900,00 | E.  30.800,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | " + kDots14);
    EXPECT_EQ(row("600"), "600 | 250 | 50 | 900 | 590 | 260 | 50 | 900 | ..... | ..... | ..... | .....");
    EXPECT_FALSE(printed("Firma Revisore"));
}

TEST_F(PDatiComplessivi, ACostRowPastTwentyFiveCentimetresGoesOnAContinuationPage) {
    prepare();
    for (int g = 20; g < 45; ++g)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, %1, 0, 1001, 193627, 100)")
                .arg(g));
    printPage();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    // The continuation page: the page's title and identification lines and
    // the hours frame without titles, the rows from 3345.3.
    const QStringList seconda = jobTexts(1);
    EXPECT_TRUE(seconda.contains("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"));
    EXPECT_TRUE(seconda.contains("PREVENTIVO"));
    EXPECT_FALSE(seconda.contains("Durata"));
    EXPECT_FALSE(seconda.contains("18/12/2026"));
    EXPECT_FALSE(seconda.contains("Spesa"));
    double primo = 1e9;
    for (const kl::TextItem& t : page(1))
        if (t.text == "   /   ") primo = std::min(primo, t.position.y());
    EXPECT_NEAR(primo, 3345.3, 0.01);
    for (const kl::RecordedText& t : texts())
        if (t.text == "   /   ") {
            EXPECT_LT(t.position.y(), 14175.0);
        }
    // Groups without a Centri_di_Costo row stay out of the totals.
    EXPECT_EQ(row("Totale", 0, 1), "Totale | E.  49.900,00 | E.  34.600,00 | E.  33.850,00");
    EXPECT_EQ(row("Pag.", 0, 0), "Pag. |  8  | (Ver. 3.5.9)");
    EXPECT_EQ(p.NumPagina, 10);
}

TEST_F(PDatiComplessivi, CoFinancingContributionsAndReductions) {
    dossier.addRecognisedClientCompaniesSample();
    prepare();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    sql("UPDATE Corsi SET ImportoDecurtazioni = 10 WHERE IdAttivita = 1001");
    for (const auto& [codice, perc] : {std::pair{1, 80}, std::pair{2, 50}}) {
        sql(QStringLiteral(
                "INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, %1, 60, "
                "'2009/1234', '2009', 'Caratteristica', 1001, 'S', 'N')")
                .arg(codice));
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                           "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                .arg(codice)
                .arg(perc));
    }
    printPage();
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  150,00");
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | E.  34.000,00");
    EXPECT_EQ(row("Contr. pubb. riconosciuto"), "Contr. pubb. approvato | Contr. pubb. riconosciuto");
    EXPECT_EQ(row("E.  10.000,00"), "E.  10.000,00 | E.  10.000,00");
    // The recognised public contribution of the course, times 0.8 x 0.5.
    EXPECT_EQ(row("Contr. pubb. decurtato"), "Contr. pubb. decurtato");
    EXPECT_TRUE(printed("E.  4.000,00"));
    EXPECT_TRUE(printed("E.  1.000,00"));
    EXPECT_TRUE(printed("E.  5.000,00"));
    EXPECT_GT(yOf("Luogo e data"), yOf("E.  5.000,00"));
    EXPECT_TRUE(printed("Firma Revisore"));

    // Without deductions, no reduced column.
    device->clear();
    sql("UPDATE Corsi SET ImportoDecurtazioni = 0");
    printPage();
    EXPECT_TRUE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(printed("Contr. pubb. decurtato"));
}

TEST_F(PDatiComplessivi, TheTraineeDeductionWithoutMacroCoursesEndsTheProgramAndDiscardsThePage) {
    dossier.addRecognisedClientCompaniesSample();
    prepare();
    sql("UPDATE Corsi SET ImportoDecurtazioni = 10 WHERE IdAttivita = 1001");
    g_DecurtazioneAllievi = true;
    dialogs.expectMessageContaining(QStringLiteral("E' stata rilevata una situazione anomala nei dati"))
        .withTitle(QStringLiteral("Chiusura automatica di sicurezza."));
    EXPECT_THROW(printPage(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    g_DecurtazioneAllievi = false;
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
}

TEST_F(PDatiComplessivi, TheOverallDataPageAsPdf) {
    dossier.addRecognisedClientCompaniesSample();
    prepare();
    const QString pdf = QDir(program.folder()).filePath("dati-complessivi.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        printPage();
        file->finish();
        EXPECT_EQ(file->pageCount(), 1);
    }
    EXPECT_GT(QFile(pdf).size(), 3000);
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/dati-complessivi.pdf"));
}

}  // namespace
