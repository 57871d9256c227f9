// The section-1 page of a P-layout handicap intervention: its heading with
// the course it is carried out in, the single row of hours, trainees and
// expected value, its costs and totals, the signatures, the empty outcomes
// table and the note; a cost row past 25 cm; an intervention without its
// row; and the page as a PDF file.

#include "PFormFixture.h"

#include "r1print/p/Sez1InterventionPageP.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PSez1InterventionPage : public PFormFixture {
protected:
    void SetUp() override {
        buildP();
        sql("UPDATE Corsi SET OreTeoria = 40, OrePratica = Null, OreStage = 10, RendOreTeoria = 40, RendOrePratica "
            "= 5, RendOreStage = 10, RiconOreTeoria = 38, RiconOrePratica = 5, RiconOreStage = 10, AllieviPrevisti = "
            "2 WHERE IdAttivita = 1003");
        // The intervention's approved macro-items as the tables hold them.
        loadHeading();
    }
    void print() {
        p.rsStampa = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = %1 AND "
                           "Qry_Corsi_Componenti.Operatore = %2 AND Qry_Corsi_Componenti.AnnGest = %3 AND CodDiret = "
                           "%4 AND NumPratica = %5 AND NumDetermina = %6 AND TipoAttivita = 'I' AND Rendicontato = "
                           "'S' ORDER BY Qry_Corsi_Componenti.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(p.rsStampa->eof());
        p.NumPagina = 6;
        StampaSez1Intervento(p);
    }
    QString allText() const { return device->textStrings().join(QLatin1Char('\n')); }
    double yOf(const QString& text, int job = 0) const {
        for (const kl::TextItem& t : page(job))
            if (t.text == text) return t.position.y();
        return -1;
    }
};

TEST_F(PSez1InterventionPage, TheSingleRowsCostsAndEmptyOutcomesBySelfCertification) {
    const struct {
        const char* autocertificato;
        QString ore, allievi, valore, spesa, totale;
    } cases[] = {
        {"N", "40 | 10 | 50 | 40 | 5 | 10 | 55 | ..... | ..... | ..... | .....",
         "2 | 1 | 1 | 2 | ..... | ..... | .....", "V.A. | " + kDots30 + " | " + kDots30,
         "Totale costi diretti | E.  2.400,00 | E.  2.300,00 | " + kDots14,
         "Totale | E.  2.400,00 | E.  2.300,00 | " + kDots14},
        {"S", "40 | 10 | 50 | 40 | 5 | 10 | 55 | 38 | 5 | 10 | 53", "2 | 1 | 1 | 2 | 1 | 1 | 2",
         "V.A. | " + kDots30 + " | " + kDots30, "Totale costi diretti | E.  2.400,00 | E.  2.300,00 | E.  2.300,00",
         "Totale | E.  2.400,00 | E.  2.300,00 | E.  2.300,00"},
    };
    g_IdAttivita = 77;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autocertificato);
        device->clear();
        g_Autocertificato = c.autocertificato;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        // The heading: the intervention and the course it is carried out in.
        EXPECT_TRUE(printed("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
        EXPECT_TRUE(printed("1 - 2009 - 0 - " + fx::kDenCorso));
        // One row per block, without a row label.
        EXPECT_EQ(row("40"), c.ore);
        EXPECT_EQ(row("Maschi"), "Allievi | Maschi | Femmine | Tot. | Maschi | Femmine | Tot.");
        EXPECT_EQ(row("2"), c.allievi);
        EXPECT_EQ(row("V.A."), c.valore);
        EXPECT_EQ(row("Totale costi diretti"), c.spesa);
        EXPECT_EQ(row("Totale"), c.totale);
        EXPECT_FALSE(allText().contains("Progr."));
        // Signatures, the officials' headings over one row of blank fields.
        EXPECT_TRUE(printed("Firma Legale rappresentante"));
        EXPECT_TRUE(printed("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"));
        EXPECT_EQ(row(" ....."), " ..... |      ..... |       ..... |   ..... |      ..... |    .....");
        EXPECT_NEAR(yOf(" .....") - yOf("ASSUNTI"), 340.2, 0.01);
        EXPECT_EQ(row("Pag."), "Pag. |  6  | (Ver. 3.5.9)");
        EXPECT_FALSE(allText().contains("Altro Cof.to"));
        EXPECT_FALSE(allText().contains("RIDUZIONE AI PARAMETRI"));
    }
    // The approved totals read from the intervention's budget, none
    // written, the current activity untouched.
    EXPECT_EQ(g_IdAttivita, 77);
    EXPECT_TRUE(kl::test::rowLines(*g_dbKL5500, "SELECT * FROM TblMaturati").isEmpty());
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PSez1InterventionPage, CostsFromTheirLireAndTheNote) {
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = Null WHERE IdAttivita = 1003");
    sql("UPDATE Riconosciuti SET Totale_Spesa = Null WHERE IdAttivita = 1003");
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1003");
    print();
    // The euro of the declared lire; a recognised row without lire is blank.
    EXPECT_EQ(row("Totale costi diretti"), "Totale costi diretti | E.  2.400,00 | E.  2.300,00 | E.   ");
    EXPECT_EQ(row("Totale"), "Totale | E.  2.400,00 | E.  2.300,00 | E.  ,00");
    EXPECT_TRUE(allText().contains("   .....\nIN RAGIONE DELLA NOTA REGIONALE DEL 30/03/2006"));
}

TEST_F(PSez1InterventionPage, ACostRowPastTwentyFiveCentimetresGoesOnANewPage) {
    g_Autocertificato = QStringLiteral("S");
    for (int i = 1; i <= 30; ++i)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (1003, 12, %1, 1003, 193627, 100)")
                .arg(i));
    print();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    // The second page: the intervention heading, the frame without its
    // titles, the rows from 3345.3 in regular weight, and the totals of
    // every row.
    const auto second = page(1);
    EXPECT_NE(find(second, "SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"), nullptr);
    EXPECT_NE(find(second, "PREVENTIVO"), nullptr);
    EXPECT_EQ(find(second, "Durata"), nullptr);
    EXPECT_EQ(find(second, "Spesa"), nullptr);
    double primo = 1e9;
    for (const kl::TextItem& t : second) {
        if (t.text == "E.  100,00") {
            primo = std::min(primo, t.position.y());
            EXPECT_FALSE(t.font.bold);
        }
    }
    EXPECT_NEAR(primo, 3345.3, 0.01);
    for (const kl::RecordedText& t : texts())
        if (t.text == "E.  100,00") {
            EXPECT_LT(t.position.y(), 14175.0);
        }
    EXPECT_EQ(row("Totale", 0, 1), "Totale | E.  2.400,00 | E.  5.300,00 | E.  2.300,00");
    EXPECT_EQ(row("Pag.", 0, 0), "Pag. |  6  | (Ver. 3.5.9)");
    EXPECT_EQ(p.NumPagina, 8);
}

TEST_F(PSez1InterventionPage, AnInterventionWithoutItsRowPrintsEmptyFigures) {
    g_Autocertificato = QStringLiteral("S");
    // The driver's row stands; the intervention's own row is no longer "I".
    p.rsStampa.reset();
    sql("UPDATE Corsi SET ProgrAccorp = Null WHERE IdAttivita = 1003");
    print();
    device->clear();
    p.rsStampa->moveFirst();
    sql("UPDATE Corsi SET TipoAttivita = 'X' WHERE IdAttivita = 1003");
    p.NumPagina = 6;
    StampaSez1Intervento(p);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(row("Maschi", 0), "Allievi | Maschi | Femmine | Tot. | Maschi | Femmine | Tot.");
    EXPECT_EQ(row("V.A."), "V.A. | " + kDots30 + " | " + kDots30);
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
}

TEST_F(PSez1InterventionPage, TheInterventionPageAsPdf) {
    g_Autocertificato = QStringLiteral("S");
    const QString pdf = QDir(program.folder()).filePath("intervento.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        print();
        file->finish();
        EXPECT_EQ(file->pageCount(), 1);
    }
    EXPECT_GT(QFile(pdf).size(), 3000);
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/intervento.pdf"));
}

}  // namespace
