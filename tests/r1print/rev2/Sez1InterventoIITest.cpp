// The second-revision M-layout form's landscape section-1 page of a handicap
// intervention: the parent's hours, the headings with the " II Revisione"
// group over rows and rules that stop at 19.3 cm, the pairing by
// macro-item, no reduction note, a long spending table breaking before the
// foot, and the page as a PDF.

#include "RendicontiIIFixture.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/Sez1InterventoII.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class Sez1InterventoII : public RendicontiIIFixture {
protected:
    void SetUp() override {
        buildRendicontiII();
        // An approved private contribution, its group counted in the
        // budget's calculation so that the rebuilt totals hold it.
        sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa, "
            "IdCorsoPrincipale, TotEuro) VALUES (1003, 17, 1, 18, 1003, 100)");
        sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'S' WHERE Cod_Gruppo = 17");
        sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
            "Totale_Spesa_Euro) VALUES (1003, 17, 0, 1003, 96814, 50)");
        // The parent course's closing hours that count for the total.
        for (const auto& [gruppo, spesa, ore] : {std::tuple{2, 1, 400}, std::tuple{4, 1, 600}}) {
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (1001, 2009, 99, %1, %2, 0, %3)")
                    .arg(gruppo)
                    .arg(spesa)
                    .arg(ore));
        }
        sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1003");
        statoII.NumeroPagina = 4;
    }

    // The driver's rows of the interventions and the page of the first.
    void printIntervention() {
        CaricaDatiIntestazione(statoII);
        statoII.RsSezione = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = %1 AND "
                           "Qry_Corsi_Componenti.Operatore = %2 AND Qry_Corsi_Componenti.AnnGest = %3 AND CodDiret = "
                           "%4 AND NumPratica = %5 AND TipoAttivita = 'I' AND Rendicontato = 'S' ORDER BY "
                           "Qry_Corsi_Componenti.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(statoII.RsSezione->eof());
        StampaSez1Intervento(statoII);
    }
    // Fourteen more declared items of the direct costs: a table that runs
    // past the sheet.
    void aggiungiVociDirette() {
        for (int spesa = 1; spesa <= 14; ++spesa) {
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1003, 11, %1, 1003, 19362.7, 10)")
                    .arg(spesa));
        }
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
};

TEST_F(Sez1InterventoII, TheIIRevisioneHeadingsOverRowsThatStopAt19Point3) {
    printIntervention();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const kl::PrintPage& pagina = device->endedJobs().at(0).pages.at(0);
    EXPECT_EQ(pagina.orientation, kl::Orientation::Landscape);
    const QStringList testi = jobTexts(0);
    EXPECT_TRUE(testi.contains("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    EXPECT_TRUE(testi.contains("Mod. R/1 II Revisione"));
    EXPECT_TRUE(testi.contains("MATURATO"));
    EXPECT_TRUE(testi.contains(" II Revisione"));
    // The parent's closing hours that count (400), the declared hours its
    // own.
    EXPECT_TRUE(row("     60").startsWith("  400 |      60 | ")) << row("     60").toStdString();
    // The trainee titles with their third group.
    EXPECT_EQ(testi.count("Maschi"), 3);
    // The approved rows found by macro-item; macro-item 17 " approvato ".
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |       E.  2.400,00 |       E.  2.300,00 | " + kDots14);
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |         approvato  |          E.  50,00 | " + kDots14);
    // No second-revision fields on the rows, no reduction note.
    EXPECT_FALSE(testi.contains("............"));
    EXPECT_TRUE(testi.filter("RIDUZIONE AI PARAMETRI").isEmpty());
    // The headings' rules reach 26.0 cm, the page's own 19.3 cm.
    const double x26 = statoII.OffsetX + 26.0 * 567;
    const double x193 = statoII.OffsetX + 19.3 * 567;
    int piene = 0;
    for (const kl::ShapeItem& s : pagina.shapes()) {
        const double destra = std::max(s.from.x(), s.to.x());
        if (std::abs(destra - x26) < 0.01) {
            ++piene;
            EXPECT_LT(std::max(s.from.y(), s.to.y()), statoII.OffsetY + 6.3 * 567);
        } else {
            EXPECT_LE(destra, x193 + 0.01) << destra;
        }
    }
    EXPECT_EQ(piene, 3);
    // FinePagina's foot.
    EXPECT_TRUE(testi.contains(" 4 "));
    EXPECT_EQ(statoII.NumeroPagina, 5);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez1InterventoII, ALongSpendingTableBreaksBeforeTheFootAndKeepsItsBlocksWhole) {
    aggiungiVociDirette();
    printIntervention();
    ASSERT_GE(device->endedJobs().size(), 2u);
    const int ultimo = static_cast<int>(device->endedJobs().size()) - 1;
    for (int j = 0; j <= ultimo; ++j) {
        SCOPED_TRACE(j);
        EXPECT_TRUE(jobTexts(j).contains("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
        EXPECT_TRUE(jobTexts(j).contains("Pag."));
    }
    expectRowsAboveTheFoot();
    EXPECT_TRUE(jobTexts(ultimo).contains("Totale"));
    EXPECT_TRUE(jobTexts(ultimo).contains("SERV.MILIT."));
    EXPECT_EQ(statoII.NumeroPagina, 4 + ultimo + 1);
    expectOnPaperWithoutOverlaps(*device);
}

// The page, one with a long table, as a PDF (kept with
// KL_KEEP_REV2_INTERVENTO_PDF for a look).
TEST_F(Sez1InterventoII, ThePagesAsAPdf) {
    const QString pdf = QDir(program.folder()).filePath("rev2-intervento.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        printIntervention();
        aggiungiVociDirette();
        printIntervention();
        file->finish();
        EXPECT_EQ(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2_INTERVENTO_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2_INTERVENTO_PDF"));
}

}  // namespace
