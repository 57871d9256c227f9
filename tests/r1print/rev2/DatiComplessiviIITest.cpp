// The second-revision M-layout form's overall-data page: the dossier's
// totals opened as the driver opens them, the spending table summed over
// the reported courses with its recognised rows found by group, the
// expected value that differs by cost centre, the page break under the
// page's own title, the structure stop, and the page as a PDF.

#include "RendicontiIIFixture.h"

#include "r1print/rev2/DatiComplessiviII.h"
#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/TotaliDatiComplessiviII.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/base/VbConvert.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

const QString kTitolo = QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE");

class DatiComplessiviII : public RendicontiIIFixture {
protected:
    void SetUp() override {
        // The closing declarations give the closing hours, trainees and
        // expected values; the approved macro-items are rebuilt.
        dossier.addConfirmedClosingDeclarationsSample();
        buildRendicontiII();
        statoII.NumeroPagina = 6;
    }
    void print() {
        CaricaDatiIntestazione(statoII);
        ApriTotaliDatiComplessivi(statoII);
        StampaDatiComplessivi(statoII);
        ChiudiTotaliDatiComplessivi(statoII);
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
    // Many declared groups of the course: a table that runs past the sheet.
    void aggiungiGruppi(int quanti) {
        for (int g = 0; g < quanti; ++g) {
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, %1, 0, 1001, 19362.7, 10)")
                    .arg(40 + g));
        }
    }
};

TEST_F(DatiComplessiviII, TheDossiersTotalsOnTheLandscapeGrid) {
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(device->endedJobs().at(0).pages.at(0).orientation, kl::Orientation::Landscape);
    expectAt(kTitolo, 0.7 * 567, 2.3 * 567, 8, true);
    const QStringList testi = jobTexts(0);
    EXPECT_TRUE(testi.contains("Mod. R/1 II Revisione"));
    EXPECT_TRUE(testi.contains(" II Revisione"));
    EXPECT_TRUE(testi.contains("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)"));
    // Every row of the table with its 12-dot second-revision field.
    // The dossier's hours: the closing ones that count, the declared ones.
    EXPECT_EQ(row("                         ....."), "  900 |   900 |                          .....");
    // The approved amounts by group (macro-item 17 not counted), the
    // declared ones of the groups that count, the second-revision field.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  45.900,00 |      E.  30.800,00 | " + kDots14 + " | ............");
    EXPECT_EQ(row("Totale"), "Totale |      E.  49.900,00 |      E.  34.600,00 | " + kDots14 + " | ............");
    EXPECT_TRUE(testi.contains("Spesa"));
    EXPECT_TRUE(testi.contains("Firma Legale rappresentante"));
    // FinePagina's number.
    EXPECT_TRUE(testi.contains(" 6 "));
    EXPECT_EQ(statoII.NumeroPagina, 7);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(DatiComplessiviII, AnExpectedValueDifferingByCostCentre) {
    statoII.TotaleValoreAtteso = 0;
    CaricaDatiIntestazione(statoII);
    ApriTotaliDatiComplessivi(statoII);
    statoII.TotaleValoreAtteso = -1;
    StampaDatiComplessivi(statoII);
    EXPECT_TRUE(row("V.A.").startsWith("V.A. | Diverso per centro di costo")) << row("V.A.").toStdString();
}

TEST_F(DatiComplessiviII, RecognisedRowsFoundByGroupAndTheTotalsThatCount) {
    g_Autocertificato = QStringLiteral("S");
    // A declared group without a recognised row, a recognised group without
    // a declared one.
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 35, 0, 1001, 193627, 100)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 36, 0, 1001, 193627, 100)");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1001");
    print();
    // The declared group 35: no approved row (no description), its
    // declared amount, no recognised row: the dots.
    const QString centoEuro = QStringLiteral("        E.  100,00");
    // No approved row: no description and a blank approved cell.
    EXPECT_EQ(row(centoEuro), QString(18, u' ') + " | " + centoEuro + " | " + kDots14 + " | ............");
    // The recognised group without a declared row is not printed.
    const std::vector<kl::RecordedText> tutti = texts();
    EXPECT_EQ(std::count_if(tutti.begin(), tutti.end(), [&](const kl::RecordedText& t) { return t.text == centoEuro; }),
              1);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(DatiComplessiviII, ALongTableBreaksUnderThePagesOwnTitle) {
    aggiungiGruppi(16);
    print();
    ASSERT_GE(device->endedJobs().size(), 2u);
    const int ultimo = static_cast<int>(device->endedJobs().size()) - 1;
    for (int j = 0; j <= ultimo; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(jobTexts(j).count(kTitolo), 1);
        EXPECT_TRUE(jobTexts(j).contains("MATURATO"));
        EXPECT_TRUE(jobTexts(j).contains("Pag."));
    }
    EXPECT_FALSE(jobTexts(1).contains("Durata"));
    EXPECT_TRUE(jobTexts(ultimo).contains("Totale"));
    EXPECT_TRUE(jobTexts(ultimo).contains("Firma Legale rappresentante"));
    EXPECT_EQ(statoII.NumeroPagina, 6 + ultimo + 1);
    expectRowsAboveTheFoot();
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(DatiComplessiviII, AStructureOtherThanSAndNEndsTheProgram) {
    CaricaDatiIntestazione(statoII);
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(ApriTotaliDatiComplessivi(statoII), kl::ProgramEnded);
    dialogs.verify();
    g_StrutturaProgetto = QStringLiteral("N");
}

// The page, and one with a long table, as a PDF (kept with
// KL_KEEP_REV2_DATI_PDF for a look).
TEST_F(DatiComplessiviII, ThePagesAsAPdf) {
    const QString pdf = QDir(program.folder()).filePath("rev2-dati-complessivi.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        print();
        aggiungiGruppi(16);
        print();
        file->finish();
        EXPECT_GE(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2_DATI_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2_DATI_PDF"));
}

}  // namespace
