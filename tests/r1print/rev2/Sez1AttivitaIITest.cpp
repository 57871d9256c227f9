// The second-revision M-layout form's landscape section-1 activity page: a
// course with two merged ones, the recognised columns, the spending table's
// partners, the client companies' figures with the " II Revisione" fields,
// the reserved block, the page break before the foot, the structure stop,
// the macro-item limit, and the page as a PDF.

#include "RendicontiIIFixture.h"

#include "../PrintedDatabase.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/Sez1AttivitaII.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/StructureStopMessage.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

const QString kDiretti = QStringLiteral("Totale costi diretti");
const QString kIndiretti = QStringLiteral("Totale costi indiret");
const QString kPrivato = QStringLiteral("Contributo privato");
const QString kCampoII = QStringLiteral("............");
constexpr int kSecondoAccorpato = 1006;

class Sez1AttivitaII : public RendicontiIIFixture {
protected:
    void SetUp() override {
        // The closing declarations give the accrued hours and trainees; a
        // second course merged into the principal one declares nothing.
        dossier.addConfirmedClosingDeclarationsSample();
        addActivity(kSecondoAccorpato, "C")
            .set("ProgrAttivita", 1)
            .set("ProgrAccorp", 2)
            .set("IdCorsoPrincipale", fx::kCorso)
            .set("Rendicontato", "S");
        buildRendicontiII();
        statoII.NumeroPagina = 2;
    }

    // The driver's rows of the section-1 activities (structure "N": courses,
    // "S": projects), on the first.
    void openActivities(const QString& tipo = QStringLiteral("C")) {
        CaricaDatiIntestazione(statoII);
        statoII.RsSezione = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND "
                           "Corsi.AnnGest = %3 AND Corsi.CodDiret = %4 AND Corsi.NumPratica = %5 AND "
                           "Corsi.NumDetermina = %6 AND Corsi.TipoAttivita = %7 AND Corsi.Rendicontato = 'S' AND "
                           "Corsi.ProgrAccorp = 0 ORDER BY Corsi.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina), sqlTesto(tipo)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(statoII.RsSezione->eof());
    }
    void printActivity(const QString& tipo = QStringLiteral("C")) {
        openActivities(tipo);
        StampaSez1Attivita(statoII);
    }
    double rightOf(const QString& testo, int nth = 0) const {
        int seen = 0;
        for (const kl::RecordedText& t : texts()) {
            if (t.text == testo && seen++ == nth) return t.position.x() + kl::textWidthTwips(t.text, t.font);
        }
        return -1;
    }
    QStringList jobTexts(int job) const {
        QStringList found;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) {
            if (!t.text.isEmpty()) found << t.text;
        }
        return found;
    }
    // The shapes of a job's page whose first corner is at x cm (absolute
    // twips from the page's offset X 0).
    std::vector<kl::ShapeItem> shapesAt(int job, double cm) const {
        std::vector<kl::ShapeItem> found;
        for (const kl::ShapeItem& s : device->endedJobs().at(job).pages.at(0).shapes())
            if (std::abs(s.from.x() - cm * 567) < 0.01) found.push_back(s);
        return found;
    }
};

TEST_F(Sez1AttivitaII, ACourseWithTwoMergedCoursesNotSelfCertified) {
    const QStringList prima = pictureBesideApprovedTotals(*g_dbKL5500);
    printActivity();
    // The landscape sheet ends before the officials' rows are all printed.
    ASSERT_EQ(device->endedJobs().size(), 2u);
    const kl::PrintPage& pagina = device->endedJobs().at(0).pages.at(0);
    EXPECT_EQ(pagina.orientation, kl::Orientation::Landscape);
    EXPECT_EQ(statoII.NumeroPagina, 4);
    EXPECT_DOUBLE_EQ(statoII.OffsetX, 0);
    EXPECT_DOUBLE_EQ(statoII.OffsetY, -396.9);
    EXPECT_EQ(pictureBesideApprovedTotals(*g_dbKL5500), prima);

    // The heading, the four column groups and their "Tot." titles.
    expectAt("Mod. R/1 II Revisione", 5613.3, 567, 8, true);
    expectAt("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE", 396.9, 1304.1, 8, true);
    EXPECT_EQ(row("MATURATO"), "MATURATO | CONSUNTIVO | RICONOSCIUTO |  II Revisione");
    expectAt(" II Revisione", 12020.4, 2835, 8, true);
    EXPECT_EQ(row("Durata"), "Durata | " + QStringList(4, QString(26, ' ') + "Tot.").join(" | "));
    expectAt(QString(26, ' ') + "Tot.", 11340, 3231.9, 8);
    EXPECT_TRUE(text("Durata").font.bold);
    // Trainee titles over the three groups.
    EXPECT_EQ(row("Allievi"), "Allievi | Maschi | Femmine | Tot. | Maschi | Femmine | Tot. | Maschi | Femmine | Tot.");
    expectAt("Femmine", 12417.3, text("Allievi").position.y() + 396.9, 8);

    // Hours: accrued in the closing declaration (items counting for the
    // total hours), declared, officials' dots.
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 |   600 |     600 | " + kDots25);
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 |   300 |     300 | " + kDots25);
    EXPECT_EQ(row("Progr.   2"), "Progr.   2 |       |   ---   | " + kDots25);
    expectAt("  600", 4195.8, 3345.3 + 396.9, 8);
    // Trainees of the closing declaration and declared.
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |    15 |     8 |     6 |    14 | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   1", 1), "Progr.   1 |    12 |     5 |     6 |    11 | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   2", 1), "Progr.   2 |     0 |  ---  |  ---  |  ---  | ..... |  ..... | .....");
    // Expected value: the principal course only, ending on the anchors.
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | Diverso per centro di costo | " + kDots30 + " | " + kDots30);
    EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
    EXPECT_NEAR(rightOf("Diverso per centro di costo"), statoII.XFineTotMaturato, 0.01);
    EXPECT_NEAR(rightOf(kDots30), statoII.XFineTotConsuntivo, 0.01);
    EXPECT_NEAR(rightOf(kDots30, 1), statoII.XFineTotRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("---", 2), statoII.XFineTotRiconosciuto, 0.01);
    // Spending: the course's own macro-items, each with the second
    // revision's field; the totals with it too.
    EXPECT_EQ(row(kDiretti), kDiretti + " |      E.  43.500,00 |      E.  28.500,00 | " + kDots14 + " | " + kCampoII);
    EXPECT_EQ(row(kIndiretti),
              kIndiretti + " |       E.  4.000,00 |       E.  3.800,00 | " + kDots14 + " | " + kCampoII);
    EXPECT_EQ(row(kPrivato), kPrivato + " |         approvato  |       E.  2.000,00 | " + kDots14 + " | " + kCampoII);
    EXPECT_EQ(row("Totale"), "Totale |      E.  47.500,00 |      E.  32.300,00 | " + kDots14 + " | " + kCampoII);
    expectAt(kCampoII, 13324.5, text(kDiretti).position.y() + 396.9, 8);
    // The signatures, the reserved block with one dotted row per course.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_TRUE(printed("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"));
    // The officials' block does not fit above the foot: it goes whole to
    // the next sheet, under the heading and the titles without "Durata",
    // with one dotted row per course.
    EXPECT_FALSE(jobTexts(0).contains("ASSUNTI"));
    const QStringList seconda = jobTexts(1);
    EXPECT_TRUE(seconda.contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    EXPECT_TRUE(seconda.contains(" II Revisione"));
    EXPECT_FALSE(seconda.contains("Durata"));
    // The continuation sheet carries the page header of the first: the form
    // and the print kind.
    for (const QString& testata : {statoII.TitoloModulo, statoII.DicituraStampa})
        EXPECT_TRUE(seconda.contains(testata)) << testata.toStdString();
    EXPECT_TRUE(seconda.contains("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"));
    const QString esiti = " |  ..... |      ..... |       ..... |   ..... |      ..... |    .....";
    for (const char* progr : {"Progr.   0", "Progr.   1", "Progr.   2"}) EXPECT_EQ(row(progr, 0, 1), progr + esiti);
    EXPECT_EQ(row("ASSUNTI", 0, 1),
              "ASSUNTI | ASSUNZ.IN CORSO | INS.IN ATTIV.AUT. | RINUNCIA | ASSUNTI DA TERZI | SERV.MILIT.");
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(device->textStrings().join("\n").contains("RIDUZIONE AI PARAMETRI"));
    // The foot at 20.2 cm of the page's offsets, no rule above it.
    expectAt("Pag.", 5103, 11453.4, 8);
    expectAt(" 2 ", 5670, 11453.4, 8);

    // The table's rules run to 26.0 cm; the trainee block has six bars, the
    // spending table four column bars.
    int righe = 0;
    for (const kl::ShapeItem& s : pagina.shapes()) righe += std::abs(s.to.x() - 26.0 * 567) < 0.01;
    EXPECT_GE(righe, 6);
    for (double cm : {10.7, 12.6, 16.1, 18.0, 21.7, 23.5}) EXPECT_EQ(shapesAt(0, cm).size(), 1u) << cm;
    for (double cm : {8.5, 19.7}) EXPECT_EQ(shapesAt(0, cm).size(), 1u) << cm;
    EXPECT_EQ(shapesAt(0, 26.0).size(), 1u);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez1AttivitaII, TheRecognisedColumnsBySelfCertificationAndCertification) {
    g_RilevaAssunzioni = QStringLiteral("S");
    const struct {
        const char* caso;
        const char* autocertificato;
        const char* certificato;  // the activity's; nullptr: Null
        bool visibili;
    } cases[] = {
        {"self-certified, certified", "S", "S", true},
        {"self-certified, Null", "S", nullptr, true},
        {"self-certified, not yet certified", "S", "", false},
        {"not self-certified", "N", "S", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        device->clear();
        g_Autocertificato = c.autocertificato;
        sql(QStringLiteral("UPDATE Corsi SET Certificato = %1 WHERE IdAttivita = 1001")
                .arg(c.certificato ? sqlTesto(c.certificato) : QStringLiteral("Null")));
        printActivity();
        if (c.visibili) {
            EXPECT_EQ(row("Progr.   0"), "Progr.   0 |   600 |     600 |     590");
            EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |    15 |     8 |     6 |    14 |     8 |     5 |    13");
            EXPECT_EQ(row(kDiretti),
                      kDiretti + " |      E.  43.500,00 |      E.  28.500,00 |      E.  27.900,00 | " + kCampoII);
            EXPECT_EQ(row("Totale"),
                      "Totale |      E.  47.500,00 |      E.  32.300,00 |      E.  31.550,00 | " + kCampoII);
        } else {
            EXPECT_EQ(row("Progr.   0"), "Progr.   0 |   600 |     600 | " + kDots25);
            EXPECT_TRUE(row(kDiretti).endsWith("| " + kDots14 + " | " + kCampoII));
            EXPECT_TRUE(row("Totale").endsWith("| " + kDots14 + " | " + kCampoII));
        }
        const bool va = QString(c.autocertificato) == "S" && c.certificato && QString(c.certificato) == "S";
        EXPECT_EQ(row("Progr.   0", 2).endsWith(kDots30), !va) << row("Progr.   0", 2).toStdString();
    }
}

// A declared row takes the first approved row of its group, and the
// recognised rows in step: a recognised list without a macro-item puts the
// next row's amount there and leaves the last row's cell blank.
TEST_F(Sez1AttivitaII, TheApprovedRowByGroupAndTheRecognisedRowsInStep) {
    g_Autocertificato = QStringLiteral("S");
    const struct {
        const char* caso;
        const char* modifica;
        QString indiretti, privato, totale;
    } cases[] = {
        {"recognised list without the indirect costs",
         "DELETE FROM Riconosciuti WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12",
         " |       E.  4.000,00 |       E.  3.800,00 |       E.  2.000,00 | " + kCampoII,
         " |         approvato  |       E.  2.000,00 |              E.    | " + kCampoII,
         " |      E.  47.500,00 |      E.  32.300,00 |      E.  27.900,00 | " + kCampoII},
        // Under every directive, directive 1 too, the private contribution
        // prints " approvato " and adds nothing.
        {"an approved private contribution", "UPDATE Centri_di_Costo SET Concorre_Calcolo = 'S' WHERE Cod_Gruppo = 17",
         " |       E.  4.000,00 |       E.  3.800,00 |       E.  3.650,00 | " + kCampoII,
         " |         approvato  |       E.  2.000,00 |       E.  2.000,00 | " + kCampoII,
         // Out of the approved total; the declared and recognised ones now
         // count it with its group.
         " |      E.  47.500,00 |      E.  34.300,00 |      E.  33.550,00 | " + kCampoII},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        device->clear();
        kl::Transaction annulla(*g_dbKL5500);
        sql(c.modifica);
        g_CodDiret = 1;
        sql("UPDATE Corsi SET CodDiret = 1");
        sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) SELECT 1, "
            "AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa FROM CdC_Ms WHERE CodDiret = 60");
        statoII.PreventiviCaricati.clear();  // a print run of its own
        openActivities();
        statoII.GestisceCommittenti = false;
        StampaSez1Attivita(statoII);
        EXPECT_EQ(row(kIndiretti), kIndiretti + c.indiretti);
        EXPECT_EQ(row(kPrivato), kPrivato + c.privato);
        EXPECT_EQ(row("Totale"), "Totale" + c.totale);
        annulla.rollback();
        g_CodDiret = fx::kCodDiret;
    }
}

TEST_F(Sez1AttivitaII, AProjectWithItsCourseUnderTheProjectStructure) {
    g_StrutturaProgetto = QStringLiteral("S");
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P', Certificato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1002");
    printActivity(QStringLiteral("P"));
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 |  ---  |   ---   |   ---  ");
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 |   300 |     300 |     300");
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |  ---  |  ---  |  ---  |  ---  |  ---  |  ---  |  --- ");
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | --- | --- | ---");
    // The sums over the project and its merged courses.
    EXPECT_EQ(row(kDiretti),
              kDiretti + " |      E.  58.500,00 |      E.  42.500,00 |      E.  41.700,00 | " + kCampoII);
    EXPECT_EQ(row("Totale"), "Totale |      E.  62.500,00 |      E.  47.800,00 |      E.  46.800,00 | " + kCampoII);
}

class Sez1AttivitaIICommittenti : public Sez1AttivitaII {
protected:
    void SetUp() override {
        Sez1AttivitaII::SetUp();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
        sql("UPDATE Corsi SET CodPercorso = 1");
        const QString azienda =
            "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
            "AzCodOperatore, AzCompSubCodice, StatoAvanzamento, ContribPubblico, ContribPrivato, AltroCof) VALUES ";
        sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 1, 'B', 55, 0, 60, 1500, 500, 250.5)");
        sql(azienda + "(1003, '2009/1234', '2009', 'PC01', 2, 'B', 56, 0, 60, 700, 300, 100)");
        sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 3, 'B', 57, 0, 40, 9000, 9000, 9000)");
    }
};

TEST_F(Sez1AttivitaIICommittenti, TheClientCompaniesOfStage60WithTheSecondRevisionFields) {
    printActivity();
    // The other co-financing of the whole dossier, below the last row.
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  350,50 | Altro Cof.to        " + kCampoII);
    EXPECT_NEAR(rightOf("E.  350,50"), statoII.XFineTotRiconosciuto, 0.01);
    EXPECT_LT(text("Altro Cof.to").position.y(), text("Totale").position.y());
    // The activity's own recognised contributions (course structure).
    EXPECT_EQ(row("Contr. pubb. riconosciuto"), "Contr. pubb. riconosciuto | Contr. pubb. ric.");
    EXPECT_EQ(row("E.  1.500,00"), "E.  1.500,00 | " + kCampoII);
    EXPECT_EQ(row("Contr. priv. riconosciuto"), "Contr. priv. riconosciuto | Contr. priv. ric.");
    EXPECT_EQ(row("E.  500,00"), "E.  500,00 | " + kCampoII);
    EXPECT_EQ(row("TOTALE"), "TOTALE | TOTALE");
    EXPECT_EQ(row("E.  2.000,00"), "E.  2.000,00 | " + kCampoII);
    expectAt("Contr. priv. ric.", 11340, text("Contr. priv. ric.").position.y() + 396.9, 8);
    for (const char* importo : {"E.  1.500,00", "E.  500,00"})
        EXPECT_NEAR(rightOf(importo), statoII.XFineTotRiconosciuto, 0.01) << importo;
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez1AttivitaIICommittenti, ThePageWithTheClientCompaniesAsAPdf) {
    g_Autocertificato = QStringLiteral("S");
    const QString pdf = QDir(program.folder()).filePath("sez1-ii-committenti.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        printActivity();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

// The directive table without the dossier's row: its message once for the
// run, however many pages ask; the next run asks again.
TEST_F(Sez1AttivitaIICommittenti, TheClientCompanyQuestionIsAskedOncePerRun) {
    sql("DELETE FROM Direttiva");
    const QString messaggio = QStringLiteral(
        "La tabella delle direttive non è aggiornata, effettuare l'aggiornamento delle tabelle di decodifica");
    dialogs.expectMessage(messaggio).withTitle(QStringLiteral("Dati mancanti"));
    openActivities();
    StampaSez1Attivita(statoII);
    StampaSez1Attivita(statoII);
    dialogs.verify();
    EXPECT_EQ(device->endedJobs().size(), 4u);
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
    dialogs.expectMessage(messaggio);
    printActivity();
    dialogs.verify();
}

// Rows stop before the foot: a row whose line would reach the foot's row
// (19.5 cm) goes to the next sheet,
// under the heading and the column titles again, in regular type.
class Sez1AttivitaIILunga : public Sez1AttivitaII {
protected:
    void SetUp() override {
        for (int i = 3; i <= 24; ++i) {
            addActivity(3000 + i, "C")
                .set("ProgrAttivita", 1)
                .set("ProgrAccorp", i)
                .set("IdCorsoPrincipale", fx::kCorso)
                .set("Rendicontato", "S");
        }
        Sez1AttivitaII::SetUp();
    }
};

TEST_F(Sez1AttivitaIILunga, ALongActivityBreaksBeforeTheFoot) {
    printActivity();
    ASSERT_GE(device->endedJobs().size(), 3u);
    EXPECT_EQ(statoII.NumeroPagina, static_cast<int>(device->endedJobs().size()) + 2);
    // 19 hour rows on the first sheet, from 5.9 cm to 18.5 cm: the 20th, at
    // 19.2 cm, would run into the foot at 19.5 cm and opens the second one
    // at 5.9 cm.
    const QStringList prima = jobTexts(0);
    EXPECT_TRUE(prima.contains("Progr.  18"));
    EXPECT_FALSE(prima.contains("Progr.  19"));
    expectRowsAboveTheFoot();
    const QStringList seconda = jobTexts(1);
    EXPECT_TRUE(seconda.contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    EXPECT_TRUE(seconda.contains("Durata"));
    EXPECT_TRUE(seconda.contains(" II Revisione"));
    EXPECT_EQ(row("Progr.  19", 0, 1).left(10), "Progr.  19");
    expectAt("Progr.  19", 396.9, 3345.3 + 396.9, 8);
    // Every sheet's page header and foot, and no row overprints them.
    for (size_t j = 0; j < device->endedJobs().size(); ++j) {
        EXPECT_TRUE(jobTexts(int(j)).contains("Pag.")) << j;
        EXPECT_TRUE(jobTexts(int(j)).contains(statoII.TitoloModulo)) << j;
    }
    expectOnPaperWithoutOverlaps(*device);
    // A continuation sheet inside the trainee block prints its rows in
    // regular type after the titles without "Durata".
    bool tondo = false;
    for (size_t j = 1; j < device->endedJobs().size(); ++j) {
        const QStringList testi = jobTexts(int(j));
        if (testi.contains("Durata") || !testi.contains("Maschi")) continue;
        for (const kl::TextItem& t : device->endedJobs().at(j).pages.at(0).texts()) {
            if (!t.text.startsWith("Progr.")) continue;
            EXPECT_FALSE(t.font.bold) << t.text.toStdString();
            tondo = true;
        }
    }
    EXPECT_TRUE(tondo);
}

// The officials' block, from its caption to its last row, goes whole to
// the next sheet when a sheet holds it, wherever the table above it ended:
// the principal course and two merged ones, and up to eight more.
class Sez1AttivitaIIEsiti : public Sez1AttivitaII, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        for (int i = 0; i < GetParam(); ++i) {
            addActivity(5000 + i, "C")
                .set("ProgrAttivita", 1)
                .set("ProgrAccorp", 3 + i)
                .set("IdCorsoPrincipale", fx::kCorso)
                .set("Rendicontato", "S");
        }
        Sez1AttivitaII::SetUp();
    }
};

TEST_P(Sez1AttivitaIIEsiti, TheReservedBlockKeepsItsRowsOnOneSheet) {
    printActivity();
    const int corsi = 3 + GetParam();
    int foglio = -1;
    for (size_t j = 0; j < device->endedJobs().size(); ++j)
        if (jobTexts(int(j)).contains("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"))
            foglio = int(j);
    ASSERT_GE(foglio, 0);
    // The block's rows are the "Progr." labels at 0.4 cm.
    int righe = 0;
    for (const kl::TextItem& t : device->endedJobs().at(foglio).pages.at(0).texts())
        righe += t.text.startsWith("Progr.") && std::abs(t.position.x() - (statoII.OffsetX + 0.4 * 567)) < 0.01;
    EXPECT_EQ(righe, corsi);
    expectRowsAboveTheFoot();
}

INSTANTIATE_TEST_SUITE_P(CorsiAccorpati, Sez1AttivitaIIEsiti, ::testing::Range(0, 9));

TEST_F(Sez1AttivitaII, AStructureOtherThanSAndNEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(printActivity(), kl::ProgramEnded);
    dialogs.verify();
    kl::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
}

// A project whose sums would take more than 255 macro-items is refused with
// a message before its spending table.
TEST_F(Sez1AttivitaII, MoreThan255MacroItemsStopThePage) {
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001");
    {
        kl::Transaction righe(*g_dbKL5500);
        for (int i = 0; i < 256; ++i) {
            // Items of the direct and indirect costs' groups.
            const int gruppo = i < 156 ? 11 : 12;
            const int spesa = 100 + (i < 156 ? i : i - 156);
            sql(QStringLiteral("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Descr_Breve, "
                               "Concorre_Totale_Ore, Concorre_Valore_Atteso) VALUES (%1, %2, 'Voce', 'Voce', 'N', "
                               "'N')")
                    .arg(gruppo)
                    .arg(spesa));
            // The merged course declares one amount per macro-item.
            sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (1002, 1001, %1, %2, 1936.27, 1)")
                    .arg(gruppo)
                    .arg(spesa));
        }
        righe.commit();
    }
    try {
        printActivity(QStringLiteral("P"));
        ADD_FAILURE() << "printed";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.description(),
                  "L'attività 1001 ha più di 255 macrovoci di spesa: la tabella delle spese della Sez.1 non può "
                  "essere stampata.");
    }
    EXPECT_FALSE(printed(kDiretti));
    kl::printer().killDoc();
}

TEST_F(Sez1AttivitaII, TheActivityPageAsAPdf) {
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita IN (1001, 1002)");
    const QString pdf = QDir(program.folder()).filePath("sez1-ii.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        printActivity();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
