// The section-1 page of a P-layout course with its merged course: hours,
// trainees and expected value per course, the costs by macro-item with
// their totals, the client companies' contributions and their reductions,
// the outcome rows and the note, through the recording printer; the page
// breaks, what printing writes, and a two-page activity as a PDF file.

#include "PFormFixture.h"

#include "r1print/p/Sez1ActivityPageP.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFonts.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PSez1ActivityPage : public PFormFixture {
protected:
    // The sample dossier with `accorpati` more courses merged into the
    // principal one (merge numbers 2, 3 ...), and the hours by kind.
    void prepare(int accorpati = 0) {
        for (int i = 0; i < accorpati; ++i) {
            dossier
                .addActivity({.idAttivita = 5000 + i,
                              .progrAccorp = i + 2,
                              .idCorsoPrincipale = fx::kCorso,
                              .denCorso = QStringLiteral("Sede aggiuntiva %1").arg(i + 2)})
                .local.set("Rendicontato", "S")
                .set("RendAllM", 2)
                .set("RendAllF", 1);
        }
        buildP();
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50, RendOreTeoria = 390, "
            "RendOrePratica = 160, RendOreStage = 50, RiconOreTeoria = 380, RiconOrePratica = 160, RiconOreStage = "
            "50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 40, OrePratica = Null, OreStage = 10, RendOreTeoria = 250, RendOrePratica "
            "= 50, RendOreStage = Null, Certificato = 'N' WHERE IdAttivita = 1002");
    }
    void print() {
        loadHeading();
        p.PreventiviCaricati.clear();  // each print a run of its own
        p.rsStampa = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND "
                           "Corsi.AnnGest = %3 AND Corsi.CodDiret = %4 AND Corsi.NumPratica = %5 AND "
                           "Corsi.NumDetermina = %6 AND Corsi.TipoAttivita = 'C' AND Corsi.Rendicontato = 'S' AND "
                           "Corsi.ProgrAccorp = 0 ORDER BY Corsi.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(p.rsStampa->eof());
        p.NumPagina = 3;
        StampaSez1Attivita(p);
    }
    // The texts of every ended job, in printing order.
    QString allText() const { return device->textStrings().join(QLatin1Char('\n')); }
    // The right end of a text of the first page (its nth occurrence).
    double rightOf(const QString& text, int nth = 0) const {
        int seen = 0;
        for (const kl::TextItem& t : page(0)) {
            if (t.text == text && seen++ == nth) return t.position.x() + kl::textWidthTwips(t.text, t.font);
        }
        return -1;
    }
    // The bars of a job's page whose left edge is at x (twips).
    std::vector<kl::ShapeItem> barsAt(int job, double x) const {
        std::vector<kl::ShapeItem> bars;
        for (const kl::ShapeItem& s : device->endedJobs().at(job).pages.at(0).shapes()) {
            if (std::abs(s.from.x() - x) < 0.01) bars.push_back(s);
        }
        return bars;
    }
    double yOf(const QString& text, int job = 0, int nth = 0) const {
        int seen = 0;
        for (const kl::TextItem& t : page(job)) {
            if (t.text == text && seen++ == nth) return t.position.y();
        }
        return -1;
    }
};

TEST_F(PSez1ActivityPage, ACourseWithItsMergedCourseBySelfCertification) {
    prepare();
    const struct {
        const char* label;
        const char* autocertificato;
        QString ore0, ore1, allievi0, allievi1, diretti, indiretti, privato, totale;
    } cases[] = {
        {"NotSelfCertified", "N",
         "Progr.   0 | 400 | 150 | 50 | 600 | 390 | 160 | 50 | 600 | ..... | ..... | ..... | .....",
         "Progr.   1 | 40 | 10 | 50 | 250 | 50 | 300 | ..... | ..... | ..... | .....",
         "Progr.   0 | 15 | 8 | 6 | 14 | ..... | ..... | .....", "Progr.   1 | 12 | 5 | 6 | 11 | ..... | ..... | .....",
         "Totale costi diretti | E.  43.500,00 | E.  28.500,00 | " + kDots14,
         "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | " + kDots14,
         "Contributo privato | approvato | E.  2.000,00 | " + kDots14,
         "Totale | E.  47.500,00 | E.  32.300,00 | " + kDots14},
        // The merged course's Certificato "N" hides its recognised hours, not
        // its recognised trainees.
        {"SelfCertified", "S", "Progr.   0 | 400 | 150 | 50 | 600 | 390 | 160 | 50 | 600 | 380 | 160 | 50 | 590",
         "Progr.   1 | 40 | 10 | 50 | 250 | 50 | 300 | ..... | ..... | ..... | .....",
         "Progr.   0 | 15 | 8 | 6 | 14 | 8 | 5 | 13", "Progr.   1 | 12 | 5 | 6 | 11 | 5 | 6 | 11",
         "Totale costi diretti | E.  43.500,00 | E.  28.500,00 | E.  27.900,00",
         "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | E.  3.650,00",
         "Contributo privato | approvato | E.  2.000,00 | E.  2.000,00",
         "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.550,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        device->clear();
        g_Autocertificato = c.autocertificato;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_EQ(row("Progr.   0"), c.ore0);
        EXPECT_EQ(row("Progr.   1"), c.ore1);
        EXPECT_EQ(row("Progr.   0", 1), c.allievi0);
        EXPECT_EQ(row("Progr.   1", 1), c.allievi1);
        EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | Diverso per centro di costo | " + kDots30 + " | " + kDots30);
        EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
        // Costs: the private contribution's group is marked approved and
        // does not count in the calculation, so none of its amounts is in
        // the totals.
        EXPECT_EQ(row("Totale costi diretti"), c.diretti);
        EXPECT_EQ(row("Totale costi indiret"), c.indiretti);
        EXPECT_EQ(row("Contributo privato"), c.privato);
        EXPECT_EQ(row("Totale"), c.totale);
        // The outcome rows: one per course, at 0.4 cm, under their headings.
        EXPECT_EQ(row("Progr.   0", 3),
                  "Progr.   0 |  ..... |      ..... |       ..... |   ..... |      ..... |    .....");
        EXPECT_EQ(row("Progr.   1", 3).left(10), "Progr.   1");
        EXPECT_EQ(row("ASSUNTI"),
                  "ASSUNTI | ASSUNZ.IN CORSO | INS.IN ATTIV.AUT. | RINUNCIA | ASSUNTI DA TERZI | SERV.MILIT.");
    }
    // Every figure ends on the column its title recorded.
    EXPECT_NEAR(rightOf("600"), p.XTotalePreventivo, 0.01);
    EXPECT_NEAR(rightOf("600", 1), p.XTotaleConsuntivo, 0.01);
    EXPECT_NEAR(rightOf("590"), p.XTotaleRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("13"), p.XTotAllieviRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("E.  31.550,00"), p.XTotaleRiconosciuto, 0.01);
    // Rows on the running line: the first at 3345.3, 7 mm apart.
    EXPECT_NEAR(yOf("Progr.   0"), 3345.3, 0.01);
    EXPECT_NEAR(yOf("Progr.   1"), 3345.3 + 396.9, 0.01);
    // Courier New 8 throughout the page; the labels in bold, the rows not.
    for (const kl::TextItem& t : page(0)) {
        if (t.text == QLatin1String("COPIA")) continue;
        EXPECT_EQ(t.font.name, "Courier New") << t.text.toStdString();
        EXPECT_EQ(t.font.size, 8) << t.text.toStdString();
    }
    for (const char* label : {"Allievi", "V.A.", "Spesa", "Totale", "ASSUNTI"})
        EXPECT_TRUE(find(page(0), label)->font.bold);
    EXPECT_FALSE(find(page(0), "Progr.   0")->font.bold);
    EXPECT_FALSE(find(page(0), "(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)")->font.bold);
    // Signatures, the page end with its rule above the foot, no client
    // companies' lines and no note.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_EQ(row("Pag."), "Pag. |  3  | (Ver. 3.5.9)");
    EXPECT_EQ(p.NumPagina, 4);
    EXPECT_EQ(barsAt(0, 0).size(), 1u);
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(allText().contains("RIDUZIONE AI PARAMETRI"));
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PSez1ActivityPage, NullFiguresAndTheirPlaceholders) {
    prepare();
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Corsi SET RendAllM = 0, RendAllF = 0, RiconAllM = 12, RiconAllF = Null, AllieviPrevisti = Null, "
        "Certificato = Null WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET AllieviPrevisti = 0, Certificato = '' WHERE IdAttivita = 1002");
    print();
    // A Null Certificato shows no recognised hours (only "S" does), but
    // shows the recognised trainees (only the empty text hides them).
    EXPECT_EQ(row("Progr.   0"),
              "Progr.   0 | 400 | 150 | 50 | 600 | 390 | 160 | 50 | 600 | ..... | ..... | ..... | .....");
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 | --- | 0 | 0 | --- | 12 | --- | 12");
    EXPECT_EQ(row("Progr.   1", 1), "Progr.   1 | --- | 5 | 6 | 11 | ..... | ..... | .....");
    // The course's own Null Certificato still shows the recognised costs.
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.550,00");
}

// The bars of the trainee block, and what a page break repeats.
class PSez1ActivityBreaks : public PSez1ActivityPage {
protected:
    // The trainee bars (at 10.7 cm) of a job: their top and bottom.
    std::pair<double, double> traineeBars(int job) const {
        const auto bars = barsAt(job, 6066.9);
        if (bars.size() != 1) return {-1, -1};
        return {bars[0].from.y(), bars[0].to.y()};
    }
};

TEST_F(PSez1ActivityBreaks, ATraineeRowPastTwentyFiveCentimetresGoesOnANewPage) {
    prepare(14);  // 16 courses: the hours fit, the trainees do not
    print();
    ASSERT_EQ(device->endedJobs().size(), 3u);  // two pages of rows, then the costs' page
    // The first page ends with the rule above the foot and the page number.
    EXPECT_EQ(barsAt(0, 0).size(), 1u);
    EXPECT_EQ(row("Pag.", 0, 0), "Pag. |  3  | (Ver. 3.5.9)");
    // The second: the heading, the frame without its "Durata" titles, the
    // trainee titles at 3345.3 and the rows below them; no "Allievi" again.
    const auto second = page(1);
    EXPECT_NE(find(second, "SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"), nullptr);
    EXPECT_NE(find(second, "PREVENTIVO"), nullptr);
    EXPECT_EQ(find(second, "Durata"), nullptr);
    EXPECT_EQ(find(second, "Allievi"), nullptr);
    EXPECT_EQ(find(second, "18/12/2026"), nullptr);  // the running heading is not repeated
    EXPECT_NEAR(yOf("Maschi", 1), 3345.3, 0.01);
    // Every row starts above 25 cm; every course has its trainee row.
    int righe = 0;
    for (const kl::RecordedText& t : texts()) {
        if (t.text.startsWith("Progr.")) {
            EXPECT_LT(t.position.y(), 14175.0) << t.text.toStdString();
            ++righe;
        }
    }
    EXPECT_EQ(righe, 16 * 4);
    // The trainee bars stand only where the block ends, from the frame's
    // last rule of that page (not from a y of the first page) to below its
    // last row.
    EXPECT_EQ(traineeBars(0).first, -1);
    const auto [cima, fondo] = traineeBars(1);
    EXPECT_NEAR(cima, -396.9 + 6.2 * 567, 0.01);
    EXPECT_GT(fondo, yOf("Maschi", 1));
}

// A long activity's signatures and outcome rows never reach the page's
// foot: whatever does not fit above it goes whole to the next sheet.
TEST_F(PSez1ActivityBreaks, TheBlocksBelowTheTableNeverPrintOverThePageFoot) {
    prepare(14);
    g_Autocertificato = QStringLiteral("S");
    print();
    const auto& jobs = device->endedJobs();
    ASSERT_GE(jobs.size(), 3u);
    for (size_t job = 0; job < jobs.size(); ++job) {
        SCOPED_TRACE(job);
        const double piede = yOf("Pag.", int(job));
        ASSERT_GT(piede, 0);
        for (const kl::TextItem& t : page(int(job))) {
            if (t.position.y() < piede - 1) continue;
            // On the foot's row: only the page number and the version.
            EXPECT_TRUE(t.text == "Pag." || t.text.startsWith("Totale cost") || t.text.startsWith("(Ver.") ||
                        t.text.trimmed().toInt() > 0)
                << t.text.toStdString() << " at " << t.position.y();
        }
        // Every other line ends above the foot's row.
        for (const kl::TextItem& t : page(int(job))) {
            if (t.position.y() >= piede - 1) continue;
            EXPECT_LE(t.position.y() + kl::lineHeightTwips(t.font), piede + 1) << t.text.toStdString();
        }
    }
}

TEST_F(PSez1ActivityBreaks, AnHoursRowPastTwentyFiveCentimetresRepeatsTheFullTitles) {
    prepare(30);
    print();
    ASSERT_GE(device->endedJobs().size(), 2u);
    const auto second = page(1);
    EXPECT_NE(find(second, "Durata"), nullptr);
    EXPECT_NEAR(yOf("Progr.  28", 1), 3345.3, 0.01);
    EXPECT_NEAR(yOf("Progr.  27"), 3345.3 + 27 * 396.9, 0.01);
}

TEST_F(PSez1ActivityPage, TheExpectedValueOrTheHiredTrainees) {
    prepare();
    g_Autocertificato = QStringLiteral("S");
    // One value for every approved item: 12.5 prints 12 (half to even).
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12.5 WHERE IdAttivita = 1001");
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'");
    const struct {
        const char* rileva;
        const char* certificato;  // nullptr: Null
        const char* riconVA;      // nullptr: Null
        const char* etichetta;
        QString riga;
    } cases[] = {
        {"N", "S", "13", "V.A.", "Progr.   0 | 12 | " + kDots30 + " | " + kDots30},
        {"S", "S", "13", "Assunti", "Progr.   0 | 12 | 14 | 13"},
        {"S", "S", nullptr, "Assunti", "Progr.   0 | 12 | 14"},
        {"S", nullptr, "13", "Assunti", "Progr.   0 | 12 | 14 | " + kDots30},
        {"S", "", "13", "Assunti", "Progr.   0 | 12 | 14 | " + kDots30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.etichetta + QString(" ") + c.rileva + (c.certificato ? c.certificato : "Null")).toStdString());
        device->clear();
        g_RilevaAssunzioni = c.rileva;
        sql(QStringLiteral("UPDATE Corsi SET Certificato = %1, RiconVA = %2 WHERE IdAttivita = 1001")
                .arg(c.certificato ? sqlTesto(c.certificato) : QStringLiteral("Null"),
                     c.riconVA ? QString(c.riconVA) : QStringLiteral("Null")));
        print();
        EXPECT_EQ(row(c.etichetta), c.etichetta);
        EXPECT_TRUE(find(page(0), c.etichetta)->font.bold);
        EXPECT_EQ(row("Progr.   0", 2), c.riga);
        EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
    }
    // Values of 0 print an empty cell.
    device->clear();
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 0 WHERE IdAttivita = 1001");
    g_RilevaAssunzioni = QStringLiteral("N");
    print();
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | " + kDots30 + " | " + kDots30);
}

TEST_F(PSez1ActivityPage, CostRowsAndTheirTotals) {
    prepare();
    g_Autocertificato = QStringLiteral("S");
    // A declared item without a recognised row, amounts that round on
    // print, a Null lire amount and euro Null beside lire.
    sql("DELETE FROM Riconosciuti WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12");
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 28500.005 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11");
    sql("UPDATE Riconosciuti SET Totale_Spesa_Euro = 0.5 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11");
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = Null, Totale_Spesa = 7357826 WHERE IdAttivita = 1001 AND "
        "Cod_Gruppo_M = 12");
    print();
    // 28500.005 prints 28.500,01 and counts so; 7,357,826 lire print
    // 3.800,00 euro.
    EXPECT_EQ(row("Totale costi diretti"), "Totale costi diretti | E.  43.500,00 | E.  28.500,01 | E.  0,50");
    // The recognised amount of the same item, never another item's.
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | E.   ");
    EXPECT_EQ(row("Contributo privato"), "Contributo privato | approvato | E.  2.000,00 | E.  2.000,00");
    // The recognised total in "#,###.00": ",50".
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  32.300,01 | E.  ,50");

    // Group 17 approved prints "approvato" and adds nothing; a Null
    // approved or declared amount prints a blank; an item that counts in
    // the calculation adds its amounts.
    device->clear();
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'S' WHERE Cod_Gruppo = 17");
    sql("UPDATE Consuntivi SET Totale_Spesa = Null WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12");
    print();
    EXPECT_EQ(row("Contributo privato"), "Contributo privato | approvato | E.  2.000,00 | E.  2.000,00");
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.    | E.   ");
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  30.500,01 | E.  2.000,50");
}

TEST_F(PSez1ActivityPage, NoDeclaredMacroItemPrintsZeroTotals) {
    prepare();
    g_Autocertificato = QStringLiteral("S");
    sql("DELETE FROM Consuntivi WHERE IdAttivita = 1001");
    print();
    EXPECT_EQ(row("Totale"), "Totale | E.  0,00 | E.  ,00 | E.  ,00");
    EXPECT_LT(yOf("Spesa"), yOf("Totale"));
}

// The sample's client companies of the course, at stages 18, 40 and 60.
class PSez1ActivityCompanies : public PSez1ActivityPage {
protected:
    void prepareCompanies(int accorpati = 0) {
        dossier.addRecognisedClientCompaniesSample();
        prepare(accorpati);
        g_Autocertificato = QStringLiteral("S");
    }
    void reductions(std::initializer_list<std::tuple<int, const char*, const char*, double>> righe) {
        for (const auto& [codice, descrizione, risposta, perc] : righe) {
            sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                               "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, "
                               "%1, 60, '2009/1234', '2009', '%2', 1001, 'S', '%3')")
                    .arg(codice)
                    .arg(descrizione, risposta));
            sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                               "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                    .arg(codice)
                    .arg(perc));
        }
    }
};

TEST_F(PSez1ActivityCompanies, ContributionsRecognisedApprovedAndReduced) {
    prepareCompanies();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    reductions({{2, "Sede non accessibile ai disabili", "N", 50},
                {1, "Laboratorio", "N", 80},
                {3, "Risposta certificata", "S", 10},
                {4, "Senza percentuale", "N", 0}});
    print();
    // The other co-financing on the line after the last cost row, and in
    // the recognised total ("#,##0.00").
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  150,00");
    EXPECT_NEAR(yOf("Altro Cof.to"), yOf("Contributo privato") + kl::printer().textHeight("X"), 0.01);
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.700,00");
    // Recognised (right) and approved (left) side by side from the same
    // line; the reduced ones below the recognised: 0.8 x 0.5 = 0.4.
    EXPECT_EQ(row("Contr. pubb. riconosciuto"), "Contr. pubb. approvato | Contr. pubb. riconosciuto");
    EXPECT_EQ(row("E.  10.000,00"), "E.  10.000,00 | E.  10.000,00");
    EXPECT_EQ(row("E.  12.500,00"), "E.  12.500,00 | E.  12.500,00");
    EXPECT_NEAR(rightOf("E.  10.000,00"), p.XTotaleRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("E.  10.000,00", 1), p.XTotalePreventivo, 0.01);
    EXPECT_EQ(row("Contr. pubb. decurtato"), "Contr. pubb. decurtato");
    EXPECT_EQ(row("E.  4.000,00", 1), "E.  4.000,00");
    EXPECT_TRUE(printed("E.  1.000,00"));
    EXPECT_TRUE(printed("E.  5.000,00"));
    EXPECT_GT(yOf("Contr. pubb. decurtato"), yOf("Contr. priv. approvato"));
    // The characteristics that reduce, in key order, cut to 20 characters.
    const QString all = allText();
    EXPECT_TRUE(all.contains("Laboratorio - 80/100\nSede non accessibile - 50/100")) << all.toStdString();
    EXPECT_FALSE(all.contains("Risposta certificata"));
    EXPECT_FALSE(all.contains("Senza percentuale"));
    // Approved and recognised columns close at the same height.
    EXPECT_EQ(barsAt(0, 0.7 * 567).size(), 1u);
    expectOnPaperWithoutOverlaps(*device);
}

// A cost table that ends just above the sheet's foot: the other
// co-financing goes with the totals it is added into to the next sheet, on
// its first row, the totals on the next; the sheet before prints as it
// would without any co-financing.
TEST_F(PSez1ActivityCompanies, OnAFullSheetTheOtherCoFinancingGoesWithTheTotals) {
    prepareCompanies(4);
    // Four more declared macro-items fill the sheet to its last row.
    for (int gruppo = 40; gruppo < 44; ++gruppo)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, %1, 0, 1001, 19362.7, 10)")
                .arg(gruppo));
    const auto primoFoglio = [this] {
        QStringList righe;
        for (const kl::TextItem& t : page(0))
            righe << QStringLiteral("%1 @ %2, %3").arg(t.text).arg(t.position.x()).arg(t.position.y());
        return righe;
    };
    sql("UPDATE AziendeCorsi SET AltroCof = 0");
    print();
    ASSERT_GE(device->endedJobs().size(), 2u);
    ASSERT_NEAR(yOf("Totale", 1), 3345.3, 0.01) << "the totals do not fit the first sheet";
    const QStringList senzaCofinanziamento = primoFoglio();

    device->clear();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    print();
    EXPECT_EQ(primoFoglio(), senzaCofinanziamento);
    EXPECT_EQ(find(page(0), "Altro Cof.to"), nullptr);
    EXPECT_NEAR(yOf("Altro Cof.to", 1), 3345.3, 0.01);
    EXPECT_EQ(row("Altro Cof.to", 0, 1), "Altro Cof.to | E.  150,00");
    EXPECT_NEAR(yOf("Totale", 1), 3345.3 + 396.9, 0.01);
    EXPECT_EQ(row("Totale", 0, 1), "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.700,00");
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(PSez1ActivityCompanies, FullPercentagesReduceNothingAndWithoutCompaniesNothingPrints) {
    prepareCompanies();
    reductions({{1, "Laboratorio", "N", 100}});
    print();
    EXPECT_TRUE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(printed("Contr. pubb. decurtato"));
    EXPECT_FALSE(allText().contains("Laboratorio"));
    EXPECT_FALSE(printed("Altro Cof.to"));  // no other co-financing: no line

    // A directive that does not manage client companies: neither line nor
    // contributions, reductions or not; the signatures follow the table.
    device->clear();
    reductions({{2, "Sede", "N", 50}});
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    sql("UPDATE AziendeCorsi SET AltroCof = 75");
    print();
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(printed("Contr. pubb. decurtato"));
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.550,00");
}

TEST_F(PSez1ActivityPage, TheNoteOnTheReducedParameters) {
    prepare();
    for (const char* valore : {"S", "s", "N"}) {
        SCOPED_TRACE(valore);
        device->clear();
        sql(QStringLiteral("UPDATE Corsi SET DecurtazioneParametro = '%1' WHERE IdAttivita = 1001").arg(valore));
        print();
        const bool nota = QString(valore) == "S";
        EXPECT_EQ(allText().contains("   .....\nIN RAGIONE DELLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE "
                                     "DI CERTIFICAZIONE \nRENDICONTI, E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI "
                                     "DI SPESA APPROVATI.\nPag."),
                  nota);
    }
}

// Printing leaves the page's course current and its approved budget by item
// in the work table, once however often it prints; the stored maturato and
// the closing declarations' private contributions stay as they were.
TEST_F(PSez1ActivityPage, PrintingLeavesTheCourseCurrentAndItsBudgetInTheWorkTableOnly) {
    prepare();
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 777 WHERE Quadrimestre = 99");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 0, 58500)");
    g_IdAttivita = 0;
    const auto listing = [](const QString& query) {
        return kl::test::rowLines(*g_dbKL5500, query).join(QLatin1Char('\n'));
    };
    const QString maturati = QStringLiteral("SELECT * FROM TblMaturati ORDER BY IdAttivita, Cod_Gruppo_M, Cod_Spesa_M");
    const QString parziali = QStringLiteral(
        "SELECT IdAttivita, Cod_Gruppo_M, Sum(Tot_Spesa) FROM TblMaturatiParziali GROUP BY IdAttivita, Cod_Gruppo_M");
    const QString chiusura = QStringLiteral(
        "SELECT IdAttivita, ContribPrivatoEuro FROM Spese_Sostenute WHERE Quadrimestre = 99 ORDER BY "
        "IdAttivita");
    const QString stored = listing(maturati) + listing(chiusura);
    for (int stampa = 0; stampa < 2; ++stampa) {
        SCOPED_TRACE(stampa);
        print();
        EXPECT_EQ(g_IdAttivita, fx::kCorso);
        EXPECT_EQ(listing(maturati) + listing(chiusura), stored);
        EXPECT_EQ(listing(parziali), "1001\t11\t43500\n1001\t12\t4000");
        EXPECT_TRUE(listing("SELECT * FROM StampaVA_P").isEmpty());
    }
}

TEST_F(PSez1ActivityPage, ANullMergeNumberStopsThePage) {
    prepare();
    sql("UPDATE Corsi SET ProgrAccorp = Null WHERE IdAttivita = 1002");
    EXPECT_EQ(errorNumberOf([this] { print(); }), 94);
    EXPECT_TRUE(device->endedJobs().empty());
}

TEST_F(PSez1ActivityBreaks, ATwoPageActivityAsPdf) {
    prepare(14);
    g_Autocertificato = QStringLiteral("S");
    const QString pdf = QDir(program.folder()).filePath("attivita.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        print();
        file->finish();
        EXPECT_EQ(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_P_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_P_PDF") + QStringLiteral("/attivita.pdf"));
}

}  // namespace
