// The older M-layout form's section-1 pages of an activity and of an
// intervention: their rows by structure, self-certification and
// certification, the spending table's partners, the client companies'
// co-financing, the page breaks and what printing writes.

#include "RendicontiFixture.h"

#include "../PrintedDatabase.h"

#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/Sez1Attivita.h"
#include "r1print/oldm/Sez1Intervento.h"
#include "r1print/oldm/Sez1Intestazioni.h"
#include "r1print/oldm/Sez1TabellaSpese.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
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
constexpr int kSecondoAccorpato = 1006;

class Sez1Attivita : public RendicontiFixture {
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
        buildRendiconti();
        rendiconti.NumPagina = 1;
    }

    // The driver's rows of the section-1 activities, on the first.
    void openActivities(const QString& tipo = QStringLiteral("C")) {
        CaricaDatiRendiconto(rendiconti);
        rendiconti.RsStampa = g_dbKL5500->openRecordset(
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
        ASSERT_FALSE(rendiconti.RsStampa->eof());
    }
    void printActivity(const QString& tipo = QStringLiteral("C")) {
        openActivities(tipo);
        StampaSez1Attivita(rendiconti);
    }
    // The driver's rows of the section-1 interventions, and the first's page.
    void printIntervention() {
        CaricaDatiRendiconto(rendiconti);
        rendiconti.RsStampa = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = %1 AND "
                           "Qry_Corsi_Componenti.Operatore = %2 AND Qry_Corsi_Componenti.AnnGest = %3 AND "
                           "CodDiret = %4 AND NumPratica = %5 AND TipoAttivita = 'I' AND Rendicontato = 'S' "
                           "ORDER BY Qry_Corsi_Componenti.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(rendiconti.RsStampa->eof());
        StampaSez1Intervento(rendiconti);
    }
    // The right end of a text's nth occurrence in the ended jobs.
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
};

TEST_F(Sez1Attivita, ACourseWithItsMergedCourseNotSelfCertified) {
    const QStringList prima = pictureBesideApprovedTotals(*g_dbKL5500);
    printActivity();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(rendiconti.NumPagina, 2);
    // Only the approved totals rebuilt: the expected value's work table is
    // empty again.
    EXPECT_EQ(pictureBesideApprovedTotals(*g_dbKL5500), prima);

    // Hours: accrued in the closing declaration, declared, officials' dots.
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 |   600 |     600 | " + kDots25);
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 |   300 |     300 | " + kDots25);
    // A course without a closing declaration or declared figures: blanks
    // for its hours, 0 closing trainees, dashes for the Null ones.
    EXPECT_EQ(row("Progr.   2"), "Progr.   2 |       |   ---   | " + kDots25);
    EXPECT_EQ(row("Progr.   2", 1), "Progr.   2 |     0 |  ---  |  ---  |  ---  | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   2", 2), "Progr.   2 | --- | --- | ---");
    EXPECT_EQ(row("Progr.   2", 3), "Progr.   2 |  ..... |      ..... |       ..... |   ..... |      ..... |    .....");
    expectAt("  600", 4195.8, 3345.3 + 396.9, 8);
    expectAt("    600", 7144.2, 3345.3 + 396.9, 8);
    // Trainees: the closing declaration's count, the declared ones.
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |    15 |     8 |     6 |    14 | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   1", 1), "Progr.   1 |    12 |     5 |     6 |    11 | ..... |  ..... | .....");
    // Expected value: the principal course only; its closing figures differ
    // by cost centre; no declared value without the hired-trainees survey.
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | Diverso per centro di costo | " + kDots30 + " | " + kDots30);
    EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
    EXPECT_NEAR(rightOf("Diverso per centro di costo"), rendiconti.m_XTotMaturato, 0.01);
    EXPECT_NEAR(rightOf("---", 1), rendiconti.m_XTotConsuntivo, 0.01);
    EXPECT_NEAR(rightOf("---", 2), rendiconti.m_XTotRiconosciuto, 0.01);
    // Spending: the course's own macro-items; the private contribution is
    // marked approved and stays out of the approved and declared totals.
    EXPECT_EQ(row(kDiretti), kDiretti + " |      E.  43.500,00 |      E.  28.500,00 | " + kDots14);
    EXPECT_EQ(row(kIndiretti), kIndiretti + " |       E.  4.000,00 |       E.  3.800,00 | " + kDots14);
    EXPECT_EQ(row(kPrivato), kPrivato + " |         approvato  |       E.  2.000,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |      E.  47.500,00 |      E.  32.300,00 | " + kDots14);
    expectAt("     E.  43.500,00", 2721.6, text(kDiretti).position.y() - rendiconti.OrigineY, 8);
    // Signatures, one outcome row per course, the page end with its rule.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_EQ(row("Progr.   0", 3), "Progr.   0 |  ..... |      ..... |       ..... |   ..... |      ..... |    .....");
    EXPECT_EQ(row("Progr.   1", 3), "Progr.   1 |  ..... |      ..... |       ..... |   ..... |      ..... |    .....");
    expectAt("Progr.   1", 226.8, text("ASSUNTI").position.y() - rendiconti.OrigineY + 340.2 + 396.9, 8);
    EXPECT_TRUE(printed("MATURATO"));
    EXPECT_TRUE(samePosition(device->endedJobs().at(0).pages.at(0).shapes().back().from, twips(0, 14968.8)));
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(device->textStrings().join("\n").contains("RIDUZIONE AI PARAMETRI"));
}

TEST_F(Sez1Attivita, TheRecognisedColumnsBySelfCertificationAndCertification) {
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
            EXPECT_EQ(row(kDiretti), kDiretti + " |      E.  43.500,00 |      E.  28.500,00 |      E.  27.900,00");
            EXPECT_EQ(row("Totale"), "Totale |      E.  47.500,00 |      E.  32.300,00 |      E.  31.550,00");
        } else {
            EXPECT_EQ(row("Progr.   0"), "Progr.   0 |   600 |     600 | " + kDots25);
            EXPECT_TRUE(row("Progr.   0", 1).endsWith("| ..... |  ..... | ....."))
                << row("Progr.   0", 1).toStdString();
            EXPECT_TRUE(row(kDiretti).endsWith("| " + kDots14));
            EXPECT_TRUE(row("Totale").endsWith("| " + kDots14));
        }
        // The expected value's recognised cell follows the course's own
        // Certificato (Null: not certified), in a self-certified directive.
        const bool va = QString(c.autocertificato) == "S" && c.certificato && QString(c.certificato) == "S";
        EXPECT_EQ(row("Progr.   0", 2).endsWith(kDots30), !va) << row("Progr.   0", 2).toStdString();
    }
}

TEST_F(Sez1Attivita, AProjectWithItsCourseUnderTheProjectStructure) {
    g_StrutturaProgetto = QStringLiteral("S");
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P', Certificato = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1002");
    printActivity(QStringLiteral("P"));
    // The project's own rows dash; its course prints its figures.
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 |  ---  |   ---   |   ---  ");
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 |   300 |     300 |     300");
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |  ---  |  ---  |  ---  |  ---  |  ---  |  ---  |  --- ");
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | --- | --- | ---");
    EXPECT_FALSE(row("Progr.   1", 2).contains("---")) << row("Progr.   1", 2).toStdString();
    // Spending: the project's own macro-items with the sums over the group
    // (the merged course has approved direct costs only).
    EXPECT_EQ(row(kDiretti), kDiretti + " |      E.  58.500,00 |      E.  42.500,00 |      E.  41.700,00");
    EXPECT_EQ(row(kIndiretti), kIndiretti + " |       E.  4.000,00 |       E.  5.300,00 |       E.  5.100,00");
    EXPECT_EQ(row("Totale"), "Totale |      E.  62.500,00 |      E.  47.800,00 |      E.  46.800,00");
}

// The accrued expected value of the closing declaration: Null when its
// figures differ by cost centre, a whole number, nothing for 0.
TEST_F(Sez1Attivita, TheAccruedExpectedValue) {
    const struct {
        const char* caso;
        QStringList modifiche;  // applied in turn
        QString cella;
    } cases[] = {
        {"differing", {}, "Diverso per centro di costo"},
        {"one figure",
         {"UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'",
          "UPDATE Val_Att_e_Ore SET Val_Att = 15 WHERE IdAttivita = 1001"},
         "15"},
        {"zero", {"UPDATE Val_Att_e_Ore SET Val_Att = 0 WHERE IdAttivita = 1001"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        device->clear();
        for (const QString& modifica : c.modifiche) sql(modifica);
        printActivity();
        const QString attesa = c.cella.isEmpty() ? QString() : c.cella + " | ";
        EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | " + attesa + kDots30 + " | " + kDots30);
        if (!c.cella.isEmpty()) {
            EXPECT_NEAR(rightOf(c.cella), rendiconti.m_XTotMaturato, 0.01);
        }
    }
}

// A declared row takes the first approved row of its group, and the
// recognised rows in step: a recognised list without a macro-item puts the
// next row's amount there and leaves the last row's cell empty; an approved
// list without one leaves that row's cell empty.
TEST_F(Sez1Attivita, TheApprovedRowByGroupAndTheRecognisedRowsInStep) {
    g_Autocertificato = QStringLiteral("S");
    const struct {
        const char* caso;
        const char* modifica;
        QString diretti, indiretti, privato, totale;
    } cases[] = {
        {"recognised list without the indirect costs",
         "DELETE FROM Riconosciuti WHERE IdAttivita = 1001 AND "
         "Cod_Gruppo_M = 12",
         " |      E.  43.500,00 |      E.  28.500,00 |      E.  27.900,00",
         " |       E.  4.000,00 |       E.  3.800,00 |       E.  2.000,00",
         " |         approvato  |       E.  2.000,00 |              E.   ",
         " |      E.  47.500,00 |      E.  32.300,00 |      E.  27.900,00"},
        {"approved list without the direct costs",
         "DELETE FROM Corsi_Spese_Approvate WHERE IdAttivita = 1001 AND "
         "Cod_Gruppo IN (2, 4)",
         " |   |      E.  28.500,00 |      E.  27.900,00",
         " |       E.  4.000,00 |       E.  3.800,00 |       E.  3.650,00",
         " |         approvato  |       E.  2.000,00 |       E.  2.000,00",
         " |       E.  4.000,00 |      E.  32.300,00 |      E.  31.550,00"},
        {"an approved private contribution",
         "UPDATE Centri_di_Costo SET Concorre_Calcolo = 'S' WHERE "
         "Cod_Gruppo = 17",
         " |      E.  43.500,00 |      E.  28.500,00 |      E.  27.900,00",
         " |       E.  4.000,00 |       E.  3.800,00 |       E.  3.650,00",
         " |         approvato  |       E.  2.000,00 |       E.  2.000,00",
         // Out of the approved total; the declared and recognised ones now
         // count it with its group.
         " |      E.  47.500,00 |      E.  34.300,00 |      E.  33.550,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        device->clear();
        kl::Transaction annulla(*g_dbKL5500);
        sql(c.modifica);
        rendiconti.PreventiviCaricati.clear();  // a print run of its own
        printActivity();
        EXPECT_EQ(row(kDiretti), kDiretti + c.diretti);
        EXPECT_EQ(row(kIndiretti), kIndiretti + c.indiretti);
        EXPECT_EQ(row(kPrivato), kPrivato + c.privato);
        EXPECT_EQ(row("Totale"), "Totale" + c.totale);
        annulla.rollback();
    }
}

TEST_F(Sez1Attivita, ASpendingTableRunningPastTheFootGoesOnTheNextPage) {
    g_Autocertificato = QStringLiteral("S");
    openActivities();
    kl::Printer& p = kl::printer();
    rendiconti.OrigineX = 0;
    rendiconti.OrigineY = -396.9;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(8);
    StampaIntestazioneColonne(rendiconti, true);
    p.setCurrentY(13600);
    double Y = 0;
    StampaSez1TabellaSpese(rendiconti, Y);
    ChiudiPagina(rendiconti);
    ASSERT_EQ(device->endedJobs().size(), 2u);
    // The first row still fits; the second starts the next page under the
    // heading and the column titles again, without the "Spesa" label.
    EXPECT_TRUE(jobTexts(0).contains(kDiretti));
    EXPECT_FALSE(jobTexts(0).contains(kIndiretti));
    const QStringList seconda = jobTexts(1);
    EXPECT_TRUE(seconda.contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    EXPECT_TRUE(seconda.contains("MATURATO"));
    EXPECT_FALSE(seconda.contains("Spesa"));
    EXPECT_EQ(row(kIndiretti, 0, 1), kIndiretti + " |       E.  4.000,00 |       E.  3.800,00 |       E.  3.650,00");
    expectAt(kIndiretti, 396.9, 3345.3 + 396.9, 8, true);
    EXPECT_EQ(row("Totale", 0, 1), "Totale |      E.  47.500,00 |      E.  32.300,00 |      E.  31.550,00");
    EXPECT_DOUBLE_EQ(Y, 3345.3 + 2 * 396.9);
}

class Sez1AttivitaCommittenti : public Sez1Attivita {
protected:
    void SetUp() override {
        Sez1Attivita::SetUp();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
        sql("UPDATE Corsi SET CodPercorso = 1");
        const QString azienda =
            "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
            "AzCodOperatore, AzCompSubCodice, StatoAvanzamento, ContribPubblico, ContribPrivato, AltroCof) VALUES ";
        sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 1, 'B', 55, 0, 60, 1500, 500, 250.5)");
        sql(azienda + "(1003, '2009/1234', '2009', 'PC01', 2, 'B', 56, 0, 60, 700, 300, 100)");
        // Companies not yet at stage 60 count nowhere.
        sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 3, 'B', 57, 0, 40, 9000, 9000, 9000)");
    }
};

TEST_F(Sez1AttivitaCommittenti, TheCoFinancingOfStage60Rows) {
    const struct {
        const char* struttura;
        const char* tipo;
        const char* pubblico;
        const char* privato;
        const char* totale;
    } cases[] = {
        // The activity's own companies; the whole dossier's for a project.
        {"N", "C", "E.  1.500,00", "E.  500,00", "E.  2.000,00"},
        {"S", "P", "E.  2.200,00", "E.  800,00", "E.  3.000,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.struttura);
        device->clear();
        g_StrutturaProgetto = c.struttura;
        sql(QStringLiteral("UPDATE Corsi SET TipoAttivita = '%1' WHERE IdAttivita = 1001").arg(c.tipo));
        printActivity(c.tipo);
        // The other co-financing of the whole dossier, below the last row.
        EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  350,50");
        EXPECT_NEAR(rightOf("E.  350,50"), rendiconti.m_XTotRiconosciuto, 0.01);
        EXPECT_LT(text("Altro Cof.to").position.y(), text("Totale").position.y());
        expectAt("Contr. pubb. riconosciuto", 8221.5, text("Contr. pubb. riconosciuto").position.y() + 396.9, 8);
        for (const char* importo : {c.pubblico, c.privato, c.totale})
            EXPECT_NEAR(rightOf(importo), rendiconti.m_XTotRiconosciuto, 0.01) << importo;
        EXPECT_TRUE(printed("TOTALE"));
    }
}

TEST_F(Sez1Attivita, AnInterventionTakesItsAccruedHoursFromItsParentCourse) {
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1003");
    printIntervention();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectAt("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI", 396.9, 1304.1, 8, true);
    EXPECT_TRUE(printed("MATURATO"));
    EXPECT_FALSE(printed("PREVENTIVO"));
    // The parent course's 600 hours of its closing declaration.
    expectAt("  600", 4195.8, 3345.3 + 396.9, 8);
    // The intervention's own spending, found by macro-item.
    EXPECT_EQ(row(kDiretti), kDiretti + " |       E.  2.400,00 |       E.  2.300,00 |       E.  2.300,00");
    EXPECT_TRUE(samePosition(device->endedJobs().at(0).pages.at(0).shapes().back().from, twips(0, 14968.8)));
    EXPECT_EQ(rendiconti.NumPagina, 2);
}

TEST_F(Sez1Attivita, AStructureOtherThanSAndNEndsTheProgramWithNothingPrinted) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(printActivity(), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
}

TEST_F(Sez1Attivita, TheActivityPageAsAPdf) {
    g_Autocertificato = QStringLiteral("S");
    g_RilevaAssunzioni = QStringLiteral("S");
    sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita IN (1001, 1002)");
    printActivity();
    expectOnPaperWithoutOverlaps(*device);
    const QString pdf = QDir(program.folder()).filePath("sez1.pdf");
    {
        kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
        printActivity();
        static_cast<kl::PdfPrintDevice&>(toPdf.get().device()).finish();
    }
    EXPECT_GT(QFile(pdf).size(), 5000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

// A group too long for a page: the trainee block goes on under the repeated
// headings and sub-headings, its bars starting below them on the new page.
class Sez1AttivitaLunga : public Sez1Attivita {
protected:
    void SetUp() override {
        for (int i = 2; i <= 13; ++i) {
            addActivity(3000 + i, "C")
                .set("ProgrAttivita", 1)
                .set("ProgrAccorp", i)
                .set("IdCorsoPrincipale", fx::kCorso)
                .set("Rendicontato", "S");
        }
        Sez1Attivita::SetUp();
    }
};

TEST_F(Sez1AttivitaLunga, TheTraineeBlockAfterAPageBreak) {
    printActivity();
    ASSERT_GE(device->endedJobs().size(), 2u);
    // The first page ends inside the trainee block: no bars of it there.
    const double barre[] = {6066.9, 7144.2, 9128.7, 10206.0};
    const auto barreDi = [&](int job) {
        std::vector<kl::ShapeItem> trovate;
        for (const kl::ShapeItem& s : device->endedJobs().at(job).pages.at(0).shapes()) {
            for (double x : barre) {
                if (std::abs(s.from.x() - twips(x, 0).x()) < 0.01) trovate.push_back(s);
            }
        }
        return trovate;
    };
    EXPECT_TRUE(barreDi(0).empty());
    EXPECT_TRUE(jobTexts(0).contains("Allievi"));
    // The next page: the column titles without "Durata", the sub-headings on
    // the first row, the rows below them.
    const QStringList seconda = jobTexts(1);
    EXPECT_TRUE(seconda.contains("MATURATO"));
    EXPECT_FALSE(seconda.contains("Durata"));
    EXPECT_FALSE(seconda.contains("Allievi"));
    int sottotitoli = 0;
    for (const kl::TextItem& t : device->endedJobs().at(1).pages.at(0).texts()) {
        if (t.text == "Maschi" || t.text == "Femmine") {
            ++sottotitoli;
            EXPECT_NEAR(t.position.y(), 3345.3, 0.01);
        }
    }
    EXPECT_EQ(sottotitoli, 4);
    const auto sulSeguito = barreDi(1);
    ASSERT_EQ(sulSeguito.size(), 4u);
    for (const kl::ShapeItem& b : sulSeguito) {
        // From the rule under the column titles, not from the old page's top.
        EXPECT_NEAR(b.from.y(), twips(0, 3515.4).y(), 0.01);
        EXPECT_GT(b.to.y(), 3345.3);
    }
    EXPECT_EQ(rendiconti.NumPagina, static_cast<int>(device->endedJobs().size()) + 1);
}

}  // namespace
