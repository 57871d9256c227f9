// This form's overall-data page: the dossier's totals on the landscape
// sheet with every figure ending on its column's anchor, the cost rows with
// their " II Revisione" fields paired by macro-item, the blanks of a
// missing approved or recognised row, a long table breaking before the
// foot under the page's own title in regular type, the client companies'
// co-financing, contributions and reductions, the blank module's draft,
// and the page as a PDF.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiComplessiviIIP.h"
#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/TotaliDatiComplessiviIIP.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

namespace fx = kl::test::fixture;

const QString kTitoloDatiIIP = QStringLiteral("DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE");
const QString kPuntini12 = QStringLiteral("............");
// A row at this absolute y or lower would reach the landscape foot.
constexpr double kFondoIIP = 188 * 56.7;

class DatiComplessiviIIP : public StampaIIPFixture {
protected:
    void prepare() {
        buildIIP();
        g_Autocertificato = QStringLiteral("S");
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50, RendOreTeoria = 390, "
            "RendOrePratica = 160, RendOreStage = 50, RiconOreTeoria = 380, RiconOrePratica = 160, RiconOreStage = "
            "50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 200, OrePratica = 100, OreStage = 0, RendOreTeoria = 200, RendOrePratica "
            "= 100, RendOreStage = Null, RiconOreTeoria = 200, RiconOrePratica = 100 WHERE IdAttivita = 1002");
    }

    void print() {
        CaricaDatiStampa(statoIIP);
        ApriTotaliDatiComplessivi(statoIIP);
        statoIIP.NumPagina = 8;
        StampaDatiComplessivi(statoIIP);
        ChiudiTotaliDatiComplessivi(statoIIP);
    }
    int jobs() const { return static_cast<int>(device->endedJobs().size()); }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
    std::optional<kl::RecordedText> trova(const QString& testo, int nth) const {
        int visti = 0;
        for (const kl::RecordedText& t : texts())
            if (t.text == testo && visti++ == nth) return t;
        return std::nullopt;
    }
    // Many declared groups of the course, none with an approved,
    // recognised or Centri_di_Costo row: a table that runs past the sheet.
    void aggiungiGruppi(int quanti) {
        for (int g = 0; g < quanti; ++g)
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, %1, 0, 1001, 19362.7, 10)")
                    .arg(40 + g));
    }
    // Every text but the foot's ends above the rule of the page end (20.0 cm
    // on the grid).
    void expectAboveTheFoot() const {
        const double piede = statoIIP.MargineY + 20.2 * 567;
        const double riga = statoIIP.MargineY + 20.0 * 567;
        const double alto = kl::printer().textHeight();
        for (const kl::RecordedText& t : texts()) {
            if (std::abs(t.position.y() - piede) < 0.01) continue;
            EXPECT_LE(t.position.y() + alto, riga) << t.job << ": " << t.text.toStdString();
        }
    }
    void riduzione(int codice, double perc) {
        sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                           "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, %1, "
                           "60, '2009/1234', '2009', 'Caratteristica', 1001, 'S', 'N')")
                .arg(codice));
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                           "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                .arg(codice)
                .arg(perc));
    }
};

TEST_F(DatiComplessiviIIP, TheDossiersTotalsOnTheLandscapeSheet) {
    prepare();
    print();
    ASSERT_EQ(jobs(), 1);
    EXPECT_EQ(device->endedJobs().at(0).pages.at(0).orientation, kl::Orientation::Landscape);
    EXPECT_EQ(statoIIP.MargineX, 0);
    EXPECT_EQ(statoIIP.MargineY, -396.9);
    expectAt(kTitoloDatiIIP, 396.9, 1304.1, 8, true);
    expectAt(QStringLiteral("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)"), 1247.4,
             1530.9, 8, true);
    const QStringList testi = jobTexts(0);
    EXPECT_TRUE(testi.contains("Mod. R/1 II Revisione"));
    EXPECT_TRUE(testi.contains(" II Revisione"));

    // Hours of the reported courses, trainees of every reported type, on
    // their anchors.
    EXPECT_EQ(row("600"), "600 | 250 | 50 | 900 | 590 | 260 | 50 | 900 | 580 | 260 | 50 | 890");
    EXPECT_NEAR(text("600").position.y(), 3345.3, 0.01);
    EXPECT_EQ(row("29"), "29 | 14 | 13 | 27 | 14 | 12 | 26");
    const std::array<double, 20> pos = statoIIP.PosColonna();
    struct Ancora {
        const char* testo;
        int nth, colonna;
    };
    const Ancora ancore[] = {{"600", 0, 0}, {"250", 0, 1},  {"900", 0, 3}, {"590", 0, 4},  {"260", 0, 5}, {"900", 1, 8},
                             {"580", 0, 9}, {"260", 1, 10}, {"50", 2, 11}, {"890", 0, 13}, {"29", 0, 3},  {"14", 0, 14},
                             {"13", 0, 15}, {"27", 0, 16},  {"14", 1, 17}, {"12", 0, 18},  {"26", 0, 19}};
    for (const Ancora& a : ancore) {
        SCOPED_TRACE(a.testo);
        const std::optional<kl::RecordedText> t = trova(QString::fromLatin1(a.testo), a.nth);
        ASSERT_TRUE(t.has_value());
        EXPECT_NEAR(fine(*t), pos[a.colonna], 0.01);
    }

    // The expected value on its label's line; the course's approved values
    // differ by cost centre.
    EXPECT_EQ(row("V.A."), "V.A. | Diverso per centro di costo | " + kDots30 + " | " + kDots30);
    EXPECT_NEAR(fine(text("Diverso per centro di costo")), statoIIP.XTotPrev, 0.01);
    for (const char* etichetta : {"Allievi", "V.A.", "Spesa", "Totale"}) {
        SCOPED_TRACE(etichetta);
        EXPECT_EQ(text(QString::fromLatin1(etichetta)).font, (kl::PrintFont{"Courier New", 8, true, false, false}));
        EXPECT_NEAR(text(QString::fromLatin1(etichetta)).position.x(), 396.9, 0.01);
    }

    // The costs of the principal courses and the intervention by
    // macro-item, each row and the totals with the fourth group's field;
    // group 17 "approvato" and out of the approved total.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti | E.  45.900,00 | E.  30.800,00 | E.  30.200,00 | " + kPuntini12);
    EXPECT_EQ(text("Totale costi diretti").font, (kl::PrintFont{"Courier New", 8, false, false, false}));
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | E.  33.850,00 | " + kPuntini12);
    EXPECT_NEAR(fine(text("E.  34.600,00")), statoIIP.XTotCons, 0.01);
    EXPECT_NEAR(fine(text("E.  33.850,00")), statoIIP.XTotRicon, 0.01);
    EXPECT_NEAR(text(kPuntini12).position.x(), 13324.5, 0.01);

    // Both signature blocks, the landscape foot, the progress at half.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_TRUE(printed("Firma Revisore"));
    EXPECT_TRUE(printed("Pag."));
    EXPECT_EQ(statoIIP.NumPagina, 9);
    EXPECT_TRUE(progress.eventi.contains("barra: 50"));
    EXPECT_FALSE(printed("Altro Cof.to"));
    expectOnPaperWithoutOverlaps(*device);
}

// The recognised rows are found by the declared row's macro-item: a
// declared group without a recognised row shows the dots and leaves the
// recognised total, whatever rows follow; a declared group without an
// approved row shows an empty description and the blank approved cell; a
// group without a Centri_di_Costo row prints its amounts and counts in no
// total; a Null euro sum prints the blank cell; an approved group 17 prints
// " approvato ".
TEST_F(DatiComplessiviIIP, RowsPairedByMacroItemAndTheirBlanks) {
    prepare();
    sql("DELETE FROM Riconosciuti WHERE Cod_Gruppo_M = 12");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 35, 0, 1001, 193627, 100)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1001, 35, 0, 1001, 96813.5, 50)");
    print();
    EXPECT_EQ(row("Totale costi indiret"),
              "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | " + kDots14 + " | " + kPuntini12);
    EXPECT_EQ(row("E.  100,00"), "  | E.  100,00 | E.  50,00 | " + kPuntini12);
    EXPECT_NEAR(fine(text(" ")), statoIIP.XTotPrev, 0.01);
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | E.  30.200,00 | " + kPuntini12);

    device->clear();
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = Null WHERE Cod_Gruppo_M = 35");
    // An approved private contribution (group 17) shows " approvato" and
    // stays out of the approved total.
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1003, 17, 0, 500)");
    print();
    EXPECT_EQ(row("E.  50,00"), "  | E.    | E.  50,00 | " + kPuntini12);
    EXPECT_EQ(row(" approvato "), "Contributo privato |  approvato  | E.  2.000,00 | E.  2.000,00 | " + kPuntini12);
    EXPECT_NEAR(fine(text(" approvato ")), statoIIP.XTotPrev, 0.01);
    EXPECT_EQ(row("Totale"), "Totale | E.  49.900,00 | E.  34.600,00 | E.  30.200,00 | " + kPuntini12);
}

// Hours sums that are Null: a planned or declared one prints 0, a
// recognised one the empty text, each counting 0 in its total; an
// approved expected value that is one value per activity prints their sum.
TEST_F(DatiComplessiviIIP, NullHoursAndASingleExpectedValue) {
    prepare();
    sql("UPDATE Corsi SET OreStage = Null, RendOreStage = Null, RiconOreStage = Null");
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10");
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'");
    print();
    EXPECT_EQ(row("600"), "600 | 250 | 0 | 850 | 590 | 260 | 0 | 850 | 580 | 260 | 840");
    EXPECT_NEAR(fine(text("840")), statoIIP.XTotRicon, 0.01);
    EXPECT_EQ(row("V.A."), "V.A. | 30 | " + kDots30 + " | " + kDots30);
}

TEST_F(DatiComplessiviIIP, ALongTableBreaksBeforeTheFootUnderThePagesOwnTitle) {
    prepare();
    aggiungiGruppi(25);
    print();
    ASSERT_GE(jobs(), 2);
    for (int j = 0; j < jobs(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(device->endedJobs().at(j).pages.at(0).orientation, kl::Orientation::Landscape);
        EXPECT_EQ(jobTexts(j).count(kTitoloDatiIIP), 1);
        EXPECT_TRUE(jobTexts(j).contains("PREVENTIVO"));
        EXPECT_TRUE(jobTexts(j).contains("Pag."));
        EXPECT_FALSE(jobTexts(j).contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    }
    // The continuation: no durations, its rows from the first row in
    // regular type, every row above the foot.
    EXPECT_FALSE(jobTexts(1).contains("Durata"));
    double primo = 1e9;
    for (const kl::RecordedText& t : texts()) {
        if (t.text != "E.  10,00") continue;
        EXPECT_LT(t.position.y(), kFondoIIP);
        EXPECT_FALSE(t.font.bold);
        if (t.job == 1) primo = std::min(primo, t.position.y());
    }
    EXPECT_NEAR(primo, 3345.3, 0.01);
    // The added groups count in no total; the two signature blocks together
    // on the last sheet, on a sheet of their own when they would reach the
    // foot below the totals.
    const int totali = text("Totale").job;
    EXPECT_EQ(row("Totale", 0, totali), "Totale | E.  49.900,00 | E.  34.600,00 | E.  33.850,00 | " + kPuntini12);
    EXPECT_EQ(text("Firma Revisore").job, jobs() - 1);
    EXPECT_EQ(text("Firma Legale rappresentante").job, jobs() - 1);
    EXPECT_EQ(statoIIP.NumPagina, 8 + jobs());
    expectAboveTheFoot();
    expectOnPaperWithoutOverlaps(*device);
}

// The other co-financing of every activity of the dossier, the recognised
// contributions alone, and the reduced ones where a reported activity's
// characteristic reduces them, also for a course without its principal.
TEST_F(DatiComplessiviIIP, CoFinancingContributionsAndReductions) {
    dossier.addRecognisedClientCompaniesSample();
    dossier.addClientCompany(fx::kCorsoAccorpato, 60, 3, 0, 0);
    prepare();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60 AND IdAttivita = 1001");
    sql("UPDATE AziendeCorsi SET AltroCof = 25 WHERE StatoAvanzamento = 60 AND IdAttivita = 1002");
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002");
    // A deduction amount alone reduces nothing here.
    sql("UPDATE Corsi SET ImportoDecurtazioni = 10 WHERE IdAttivita = 1001");
    print();
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  175,00 | Altro Cof.to        " + kPuntini12);
    EXPECT_EQ(row("Contr. pubb. riconosciuto"), "Contr. pubb. riconosciuto | Contr. pubb. ric.");
    EXPECT_EQ(row("E.  10.000,00"), "E.  10.000,00 | " + kPuntini12);
    EXPECT_EQ(row("TOTALE"), "TOTALE | TOTALE");
    EXPECT_FALSE(printed("Contr. pubb. approvato"));
    EXPECT_FALSE(printed("Contr. pubb. decurtato"));

    // Two reducing characteristics of the course, whose principal course is
    // not given: 10,000 x 0.8 x 0.5, without the officials' fields.
    device->clear();
    riduzione(1, 90);
    riduzione(2, 30);
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1001");
    print();
    EXPECT_EQ(row("Contr. pubb. decurtato"), "Contr. pubb. decurtato");
    EXPECT_EQ(row("E.  2.700,00"), "E.  2.700,00");
    EXPECT_EQ(row("E.  675,00"), "E.  675,00");
    EXPECT_EQ(row("E.  3.375,00"), "E.  3.375,00");
    EXPECT_NEAR(fine(text("E.  3.375,00")), statoIIP.XTotRicon, 0.01);
    expectOnPaperWithoutOverlaps(*device);

    // A table filling the sheet: the other co-financing goes with the
    // totals to the next sheet, on its first row, the totals on the next.
    device->clear();
    aggiungiGruppi(12);
    print();
    ASSERT_GE(jobs(), 2);
    EXPECT_EQ(text("Altro Cof.to").job, 1);
    EXPECT_NEAR(text("Altro Cof.to").position.y(), 3345.3, 0.01);
    EXPECT_EQ(text("Totale").job, 1);
    EXPECT_NEAR(text("Totale").position.y(), 3345.3 + 396.9, 0.01);
    expectAboveTheFoot();
    expectOnPaperWithoutOverlaps(*device);
}

// Structures, self-certification and the kinds of print, as a table: the
// costs of the principal courses ("N") or of the merged ones ("S"), the
// approved ones from the activities even where the dossier has a
// macro-course; the recognised total without any certified activity; the
// blank module's draft without rows.
TEST_F(DatiComplessiviIIP, StructuresCertificationAndTheBlankModule) {
    prepare();
    // The intervention becomes a macro-course, not reported.
    sql("UPDATE Corsi SET TipoAttivita = 'M', Rendicontato = 'N', Certificato = 'N' WHERE IdAttivita = 1003");
    struct Caso {
        const char* nome;
        const char* struttura;
        const char* autocertificato;
        const char* certificato;  // of the two courses
        bool moduloVuoto;
        bool conRighe;
        const char* totale;
    };
    const Caso casi[] = {
        {"N", "N", "S", "S", false, true, "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.550,00 | ............"},
        // The merged course: its direct costs approved, its indirect ones not.
        {"S", "S", "S", "S", false, true, "Totale | E.  15.000,00 | E.  15.500,00 | E.  15.250,00 | ............"},
        {"not self-certified", "N", "N", "S", false, true,
         "Totale | E.  47.500,00 | E.  32.300,00 | .............. | ............"},
        {"no certified activity", "N", "S", "N", false, true,
         "Totale | E.  47.500,00 | E.  32.300,00 | .............. | ............"},
        {"blank module", "N", "S", "S", true, false, "Totale | E.  0,00 | E.  ,00 | E.  ,00 | ............"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        device->clear();
        g_StrutturaProgetto = QString::fromLatin1(caso.struttura);
        g_Autocertificato = QString::fromLatin1(caso.autocertificato);
        g_StampaModuloVuoto = caso.moduloVuoto;
        sql(QStringLiteral("UPDATE Corsi SET Certificato = '%1' WHERE IdAttivita IN (1001, 1002)")
                .arg(QLatin1String(caso.certificato)));
        print();
        g_StampaModuloVuoto = false;
        EXPECT_EQ(row("Totale"), QString::fromLatin1(caso.totale));
        EXPECT_EQ(printed("Totale costi diretti"), caso.conRighe);
        EXPECT_EQ(printed("Firma Revisore"), g_Autocertificato == QLatin1String("S"));
        // The planned hours are the reported courses', not the
        // macro-course's.
        EXPECT_TRUE(row("600").startsWith("600 | 250 | 50 | 900 | ")) << row("600").toStdString();
        expectOnPaperWithoutOverlaps(*device);
    }
}

TEST_F(DatiComplessiviIIP, AnUnknownStructureEndsTheProgramAtTheCosts) {
    prepare();
    CaricaDatiStampa(statoIIP);
    ApriTotaliDatiComplessivi(statoIIP);
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(StampaDatiComplessivi(statoIIP), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
}

// The page, and one with a long table and the client companies, as a PDF
// (kept in the folder KL_KEEP_IIP_DATI_PDF names, for a look).
TEST_F(DatiComplessiviIIP, ThePagesAsAPdf) {
    dossier.addRecognisedClientCompaniesSample();
    prepare();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    riduzione(1, 80);
    const QString pdf = QDir(program.folder()).filePath("dati-complessivi-iip.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        print();
        aggiungiGruppi(12);
        print();
        file->finish();
        EXPECT_GE(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_IIP_DATI_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_IIP_DATI_PDF") + QStringLiteral("/dati-complessivi-iip.pdf"));
}

}  // namespace
