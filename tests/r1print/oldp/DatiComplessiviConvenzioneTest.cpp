// The older P form's overall-data page on a project-structured dossier:
// its texts, fonts and positions through the recording printer, the
// macro-courses' planned hours and trainees, numbers after the sign's
// blank, the recognised and reduced contributions alone, and a cost table
// that goes on on a second sheet under the page's own heading.

#include "ProgettoRendicontiPFixture.h"

#include "r1print/oldp/DatiComplessiviConvenzione.h"

#include "core/Globals.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFonts.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

const QString& kTitolo = kTitoloDatiComplessiviP;

class DatiComplessiviConvenzione : public ProgettoRendicontiP {
protected:
    void prepara(bool macrocorsi = true) { preparaProgetto(macrocorsi, progress); }
    // The page as the driver prints it, on the totals it opens.
    void stampa() {
        device->clear();
        statoP.apriTotaliDatiComplessivi();
        statoP.NumeroPagina = 6;
        StampaDatiComplessivi(statoP);
        statoP.chiudiTotali();
    }
    // The first text of the page, with its font.
    kl::TextItem testo(const QString& t, int job = 0) const {
        const std::vector<kl::TextItem> testi = page(job);
        const kl::TextItem* trovato = find(testi, t);
        if (!trovato) throw std::runtime_error("not printed: " + t.toStdString());
        return *trovato;
    }
    // The x at which a text of the page's regular 8 pt type ends on a
    // column edge.
    static double finoA(double colonna, const QString& t) {
        return colonna - kl::textWidthTwips(t, {"Courier New", 8, false, false, false});
    }
};

TEST_F(DatiComplessiviConvenzione, TheHeadingHoursTraineesAndExpectedValueWithMacroCourses) {
    prepara();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 15");
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'");
    stampa();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(statoP.OffsetX, 0);
    EXPECT_EQ(statoP.OffsetY, -396.9);

    // Title and identification line, bold, at 7 and 22 mm.
    EXPECT_TRUE(samePosition(testo(kTitolo).position, {396.9, -396.9 + 1304.1}));
    EXPECT_EQ(testo(kTitolo).font, (kl::PrintFont{"Courier New", 8, true, false, false}));
    const QString identificazione = QStringLiteral("(Operatore:  ") + statoP.DatiStampa[21] + " " +
                                    statoP.DatiStampa[1] + "    Convenzione:  " + statoP.DatiStampa[6] +
                                    "    Obiettivo:  " + statoP.DatiStampa[7] +
                                    "    Direttiva:  " + statoP.DatiStampa[18] + ")";
    EXPECT_TRUE(samePosition(testo(identificazione).position, {1247.4, -396.9 + 1530.9}));
    EXPECT_TRUE(testo(identificazione).font.bold);

    // This form's hours frame: the three groups on the "Durata" row.
    EXPECT_EQ(row("Durata"),
              "Durata | Teor. |    Prat. |    Stage |      Tot. | Teor. |    Prat. |    Stage |       "
              "| Tot. | Teor. |    Prat. |    Stage |       | Tot.");
    // Hours at 59 mm: planned of the macro-course as their texts; declared
    // of the reported courses and intervention as numbers; recognised as
    // texts; each total as a number.
    EXPECT_EQ(row("200"), "200 | 100 | 30 |  330  |  180  |  90  |  10  |  280  | 170 | 90 | 10 |  270 ");
    const kl::TextItem totalePrevisto = testo(QStringLiteral(" 330 "));
    EXPECT_NEAR(totalePrevisto.position.y(), 3345.3, 0.01);
    EXPECT_NEAR(totalePrevisto.position.x(), finoA(statoP.ColPrevTotale, " 330 "), 0.01);
    EXPECT_EQ(totalePrevisto.font, (kl::PrintFont{"Courier New", 8, false, false, false}));
    const kl::TextItem teoriaPrevista = testo(QStringLiteral("200"));
    EXPECT_NEAR(teoriaPrevista.position.x(), finoA(statoP.ColPrevTeoria, "200"), 0.01);

    // Trainees under their titles: planned of the macro-course, declared
    // and recognised as their texts.
    EXPECT_EQ(row("Allievi"), "Allievi | Maschi | Femmine | Tot. | Maschi | Femmine | Tot.");
    EXPECT_TRUE(testo(QStringLiteral("Allievi")).font.bold);
    EXPECT_EQ(row("25"), "25 | 23 | 17 | 40 | 22 | 16 | 38");
    EXPECT_NEAR(testo(QStringLiteral("40")).position.x(), finoA(statoP.ColConsTotAllievi, "40"), 0.01);
    // The expected value below its label: planned as a number ending on
    // its column, declared and recognised hirings as their texts.
    EXPECT_EQ(row("Assunti"), "Assunti");
    EXPECT_EQ(row(" 15 "), " 15  | 130 | 28");
    EXPECT_NEAR(testo(QStringLiteral(" 15 ")).position.x(), finoA(statoP.ColPrevTotale, " 15 "), 0.01);
    EXPECT_GT(testo(QStringLiteral(" 15 ")).position.y(), testo(QStringLiteral("Assunti")).position.y());

    // Costs by macro-item from "Spesa" on, each cell ending on its column:
    // the general expenses hold the direct and the indirect costs, and the
    // private contribution counts in the declared and recognised totals
    // but not in the approved one.
    EXPECT_TRUE(testo(QStringLiteral("Spesa")).font.bold);
    EXPECT_EQ(row("Spese generali"), "Spese generali | E.  22.500,00 | E.  32.900,00 | E.  31.950,00");
    EXPECT_FALSE(jobText(0).contains("costi indiret")) << jobText(0).toStdString();
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |  approvato  | E.  500,00 | E.  500,00");
    EXPECT_EQ(row("Totale"), "Totale | E.  22.500,00 | E.  33.400,00 | E.  32.450,00");
    EXPECT_NEAR(testo(QStringLiteral("E.  32.450,00")).position.x(), finoA(statoP.ColRicTotale, "E.  32.450,00"), 0.01);
    EXPECT_FALSE(testo(QStringLiteral("E.  32.450,00")).font.bold);
    EXPECT_NEAR(testo(QStringLiteral("Spese generali")).position.x(), 396.9, 0.01);
    // The signatures of both, the foot.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_TRUE(printed("Firma Revisore"));
    EXPECT_EQ(row("Pag."), "Pag. |  6  | (Ver. 3.5.9)");
    EXPECT_EQ(statoP.NumeroPagina, 7);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(DatiComplessiviConvenzione, TheRecognisedAndReducedContributionsWithoutTheApprovedOnes) {
    dossier.addRecognisedClientCompaniesSample();
    prepara();
    recognisedCompaniesWithReduction();
    company(kCorsoA, 1, 18, "9000", "9000");
    stampa();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    // The other co-financing below the last cost row, in the recognised
    // total.
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  100,00");
    EXPECT_EQ(row("Totale"), "Totale | E.  22.500,00 | E.  33.400,00 | E.  32.550,00");
    // The recognised column, then the reduced one, labels at 145 mm and
    // amounts on the recognised total's edge; no approved column.
    const struct {
        const char *etichetta, *importo;
    } righe[] = {
        {"Contr. pubb. riconosciuto", "E.  6.000,00"},
        {"Contr. priv. riconosciuto", "E.  1.500,00"},
        {"Contr. pubb. decurtato", "E.  5.600,00"},
        {"Contr. priv. decurtato", "E.  1.400,00"},
    };
    for (const auto& r : righe) {
        SCOPED_TRACE(r.etichetta);
        const kl::TextItem etichetta = testo(QString::fromLatin1(r.etichetta));
        EXPECT_NEAR(etichetta.position.x(), 8221.5, 0.01);
        // The amount stands on the line below its label.
        bool trovato = false;
        for (const kl::TextItem& t : page(0)) {
            if (t.text != QString::fromLatin1(r.importo) || t.position.y() <= etichetta.position.y()) continue;
            EXPECT_NEAR(t.position.x(), finoA(statoP.ColRicTotale, t.text), 0.01);
            EXPECT_LT(t.position.y() - etichetta.position.y(), 300);
            trovato = true;
        }
        EXPECT_TRUE(trovato) << r.importo;
    }
    EXPECT_FALSE(printed("Contr. pubb. approvato"));
    EXPECT_FALSE(printed("E.  9.000,00"));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(DatiComplessiviConvenzione, WithoutMacroCoursesAndACostTableOnTwoSheets) {
    prepara(false);
    // Enough declared macro-items to run past 250 mm.
    for (int gruppo = 20; gruppo < 50; ++gruppo)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (2101, 2000, %1, 1, 1936.27, 1)")
                .arg(gruppo));
    stampa();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    // The planned hours of the reported courses and intervention, as
    // numbers.
    EXPECT_EQ(row(" 200 "), " 200  |  100  |  20  |  320  |  180  |  90  |  10  |  280  | 170 | 90 | 10 |  270 ");
    EXPECT_NEAR(testo(QStringLiteral(" 200 ")).position.x(), finoA(statoP.ColPrevTeoria, " 200 "), 0.01);
    // The first sheet ends with its foot; the second repeats the page's own
    // title and identification line (no activity heading) and the hours
    // frame without its "Durata" titles, the rows going on from 59 mm.
    EXPECT_EQ(row("Pag.", 0, 0), "Pag. |  6  | (Ver. 3.5.9)");
    EXPECT_TRUE(samePosition(testo(kTitolo, 1).position, {396.9, -396.9 + 1304.1}));
    EXPECT_TRUE(find(page(1), QStringLiteral("PREVENTIVO")));
    EXPECT_FALSE(find(page(1), QStringLiteral("Durata")));
    EXPECT_FALSE(find(page(1), QStringLiteral("Spesa")));
    for (const kl::TextItem& t : page(1))
        EXPECT_FALSE(t.text.startsWith(QStringLiteral("Codice attività"))) << t.text.toStdString();
    double primaRiga = 1e9;
    for (const kl::TextItem& t : page(1))
        if (t.text == QStringLiteral("E.  1,00")) primaRiga = std::min(primaRiga, t.position.y());
    EXPECT_NEAR(primaRiga, 3345.3, 0.01);
    // This form's frame without its titles leaves bold on for the rows
    // below it.
    EXPECT_TRUE(testo(QStringLiteral("E.  1,00"), 1).font.bold);
    EXPECT_FALSE(testo(QStringLiteral("E.  1,00"), 0).font.bold);
    for (const kl::TextItem& t : page(0))
        if (t.text == QStringLiteral("E.  1,00")) {
            EXPECT_LT(t.position.y(), 14175.0);
        }
    EXPECT_TRUE(find(page(1), QStringLiteral("Totale")));
    EXPECT_EQ(row("Pag.", 0, 1), "Pag. |  7  | (Ver. 3.5.9)");
    EXPECT_EQ(statoP.NumeroPagina, 8);
    expectOnPaperWithoutOverlaps(*device);
}

}  // namespace
