// The second-revision P-layout form's activity page: a course with its
// merged course under structure "N" with the " II Revisione" fields, the
// recognised contributions and their reductions asked once per run, a
// project with its activities under "S", a page break before the foot, and
// the page as a PDF.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/Sez1AttivitaIIP.h"
#include "r1print/rev2/p/Sez1InterventoIIP.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/base/EndProgram.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"
#include "support/fixtures/DatabaseListing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

const QString kDots12 = QStringLiteral("............");

class Sez1AttivitaIIP : public StampaIIPFixture {
protected:
    void prepare() {
        dossier.addRecognisedClientCompaniesSample();
        buildIIP();
        g_Autocertificato = QStringLiteral("S");
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50, RendOreTeoria = 390, "
            "RendOrePratica = 160, RendOreStage = 50, RiconOreTeoria = 380, RiconOrePratica = 160, RiconOreStage = "
            "50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 40, OrePratica = Null, OreStage = 10, RendOreTeoria = 250, RendOrePratica "
            "= 50, RendOreStage = Null, Certificato = 'N' WHERE IdAttivita = 1002");
    }
    void reductions(std::initializer_list<std::tuple<int, const char*, double>> righe) {
        for (const auto& [codice, descrizione, perc] : righe) {
            sql(QStringLiteral("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                               "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, "
                               "%1, 60, '2009/1234', '2009', '%2', 1001, 'S', 'N')")
                    .arg(codice)
                    .arg(descrizione));
            sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                               "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                    .arg(codice)
                    .arg(perc));
        }
    }
    // The run's activities as the print run selects them, for a type.
    void apriAttivita(const char* tipo) {
        statoIIP.rsStampa = g_dbKL5500->openRecordset(
            QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.GrupOpe = %1 AND Corsi.Operatore = %2 AND "
                           "Corsi.AnnGest = %3 AND Corsi.CodDiret = %4 AND Corsi.NumPratica = %5 AND "
                           "Corsi.NumDetermina = %6 AND Corsi.TipoAttivita = '%7' AND Corsi.Rendicontato = 'S' AND "
                           "Corsi.ProgrAccorp = 0 ORDER BY Corsi.IDAttivita")
                .arg(sqlTesto(g_GrupOpe))
                .arg(g_Operatore)
                .arg(sqlTesto(g_AnnGest))
                .arg(g_CodDiret)
                .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina), QLatin1String(tipo)),
            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(statoIIP.rsStampa->eof());
    }
    void print(const char* tipo = "C") {
        CaricaDatiStampa(statoIIP);
        apriAttivita(tipo);
        statoIIP.NumPagina = 3;
        StampaSez1Attivita(statoIIP);
    }
    QString allText() const { return device->textStrings().join(QLatin1Char('\n')); }
    double rightOf(const QString& testo, int nth = 0) const {
        int visti = 0;
        for (const kl::RecordedText& t : texts())
            if (t.text == testo && visti++ == nth) return fine(t);
        return -1;
    }
};

TEST_F(Sez1AttivitaIIP, ACourseWithItsMergedCourseAndTheIIRevisioneFields) {
    prepare();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    reductions({{2, "Sede non accessibile ai disabili", 50}, {1, "Laboratorio", 80}});
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1001");
    g_RilevaAssunzioni = QStringLiteral("S");
    // The page reads the course's approved macro-item totals from its
    // budget and writes none.
    print();
    EXPECT_TRUE(kl::test::rowLines(*g_dbKL5500, "SELECT * FROM TblMaturati").isEmpty());

    ASSERT_GE(device->endedJobs().size(), 1u);
    for (const kl::PrintJob& job : device->endedJobs())
        EXPECT_EQ(job.pages.at(0).orientation, kl::Orientation::Landscape);
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 | 400 | 150 | 50 | 600 | 390 | 160 | 50 | 600 | 380 | 160 | 50 | 590");
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 | 40 | 10 | 50 | 250 | 50 | 300 | ..... | ..... | ..... | .....");
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 | 15 | 8 | 6 | 14 | 8 | 5 | 13");
    // "V.A." whatever the directive records; the merged course has none.
    EXPECT_TRUE(printed("V.A."));
    EXPECT_FALSE(printed("Assunti"));
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | Diverso per centro di costo | 14 | 13");
    EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
    // The cost rows and totals end with the officials' field of the fourth
    // group; the other co-financing has its own.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti | E.  43.500,00 | E.  28.500,00 | E.  27.900,00 | " + kDots12);
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  32.300,00 | E.  31.700,00 | " + kDots12);
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  150,00 | Altro Cof.to        " + kDots12);
    EXPECT_NEAR(rightOf("E.  31.700,00"), statoIIP.XTotRicon, 0.01);
    EXPECT_NEAR(rightOf("E.  47.500,00"), statoIIP.XTotPrev, 0.01);
    // The recognised contributions alone, with their fields; the reduced
    // ones (0.8 x 0.5) without, and the characteristics.
    EXPECT_EQ(row("Contr. pubb. riconosciuto"), "Contr. pubb. riconosciuto | Contr. pubb. ric.");
    EXPECT_FALSE(printed("Contr. pubb. approvato"));
    EXPECT_TRUE(printed("Contr. pubb. decurtato"));
    EXPECT_TRUE(printed("E.  4.000,00"));
    const QString tutto = allText();
    EXPECT_TRUE(tutto.contains("Laboratorio - 80/100\nSede non accessibile - 50/100")) << tutto.toStdString();
    for (const kl::RecordedText& t : texts()) {
        if (t.text != "Contr. pubb. decurtato") continue;
        for (const kl::RecordedText& u : texts())
            EXPECT_FALSE(u.job == t.job && std::abs(u.position.y() - t.position.y()) < 0.01 &&
                         u.text == "Contr. pubb. ric.");
    }
    // Six trainee bars; no note; the page end before the foot.
    EXPECT_FALSE(tutto.contains("NOTA REGIONALE"));
    EXPECT_TRUE(printed("ASSUNTI"));
    EXPECT_EQ(statoIIP.NumPagina, 3 + static_cast<int>(device->endedJobs().size()));
    // The reduced block would reach the foot: it goes whole to a second
    // sheet under the heading and the titles without durations.
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(row("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE", 0, 1),
              "SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE");
    EXPECT_EQ(row("Durata", 0, 1), "<no Durata>");
    EXPECT_EQ(row("Contr. pubb. decurtato", 0, 1), "Contr. pubb. decurtato");
    // The second sheet carries the page header of the first: the form and
    // the print kind on one line.
    EXPECT_TRUE(row(statoIIP.TitoloModulo, 0, 1).contains(statoIIP.DicituraStampa))
        << row(statoIIP.TitoloModulo, 0, 1).toStdString();
    expectOnPaperWithoutOverlaps(*device);

    // A second page of the run asks nothing; a new run asks again.
    device->clear();
    apriAttivita("C");
    StampaSez1Attivita(statoIIP);
    EXPECT_TRUE(statoIIP.GestisceCommittenti.has_value());
    CaricaDatiStampa(statoIIP);
    EXPECT_FALSE(statoIIP.GestisceCommittenti.has_value());
}

// Under structure "S" the page of a project: the project's own row shows
// dashes for its hours and trainees, its merged course its figures and its
// expected value, and each cost row sums the project and its activities.
TEST_F(Sez1AttivitaIIP, AProjectWithItsActivities) {
    prepare();
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001");
    print("P");
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | ---");
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 | --- | --- | --- | --- | --- | --- | ---");
    EXPECT_EQ(row("Progr.   1").left(16), "Progr.   1 | 40 ");
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | --- | --- | ---");
    EXPECT_EQ(row("Progr.   1", 2).left(13), "Progr.   1 | ");
    EXPECT_NE(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
    // Each cost row of the project's own macro-items sums the project and
    // its merged course 1002 (43,500 + 15,000 approved, rebuilt from both
    // budgets; 28,500 + 14,000 declared, 3,800 + 1,500); the group without a
    // calculation flag stays out of the totals.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti | E.  58.500,00 | E.  42.500,00 | E.  41.700,00 | " + kDots12);
    EXPECT_EQ(row("Totale costi indiret"),
              "Totale costi indiret | E.  4.000,00 | E.  5.300,00 | E.  5.100,00 | " + kDots12);
    EXPECT_EQ(row("Totale"), "Totale | E.  62.500,00 | E.  47.800,00 | E.  46.800,00 | " + kDots12);
    expectOnPaperWithoutOverlaps(*device);
}

// An activity whose Rendicontato is the empty text prints its declared
// trainees as blanks, still counted in their total.
TEST_F(Sez1AttivitaIIP, DeclaredTraineesOfAnActivityNotMarkedReported) {
    prepare();
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1001");
    CaricaDatiStampa(statoIIP);
    statoIIP.rsStampa =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = 1001"),
                                  kl::RecordsetType::Snapshot);
    StampaSez1Attivita(statoIIP);
    const QString blanks = QStringLiteral("   ");
    int vuote = 0;
    for (const kl::RecordedText& t : texts())
        vuote += t.text == blanks &&
                 (std::abs(fine(t) - statoIIP.XMaschiCons) < 0.01 || std::abs(fine(t) - statoIIP.XFemmineCons) < 0.01);
    EXPECT_EQ(vuote, 4);
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 | 15 |     |     | 14 | 8 | 5 | 13");
}

// The recognised list differs from the declared one: the macro-item
// without a recognised row prints the blank cell, under both structures;
// no reducing characteristic, no reduced lines; one outcome row per course.
TEST_F(Sez1AttivitaIIP, DifferingListsNoReductionsAndTheOutcomeRows) {
    prepare();
    sql("DELETE FROM Riconosciuti WHERE IdAttivita IN (1001, 1002) AND Cod_Gruppo_M = 12");
    print();
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.  3.800,00 | E.    | " + kDots12);
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti | E.  43.500,00 | E.  28.500,00 | E.  27.900,00 | " + kDots12);
    EXPECT_TRUE(printed("Contr. pubb. riconosciuto"));
    EXPECT_FALSE(printed("Contr. pubb. decurtato"));
    // The outcome rows close the last sheet.
    const int ultimo = static_cast<int>(device->endedJobs().size()) - 1;
    const int esiti = ultimo == 0 ? 3 : 0;
    EXPECT_EQ(row("Progr.   0", esiti, ultimo),
              "Progr.   0 |  ..... |      ..... |       ..... |   ..... |      ..... |    .....");
    EXPECT_EQ(row("Progr.   1", esiti, ultimo).left(10), "Progr.   1");

    device->clear();
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001");
    print("P");
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.  5.300,00 | E.    | " + kDots12);
    expectOnPaperWithoutOverlaps(*device);
}

// A cost without its euro prints the blank cell and adds nothing; a Null
// Certificato shows the recognised expected value on the activity page and
// not on the intervention's.
TEST_F(Sez1AttivitaIIP, ANullEuroAmountAndANullCertificato) {
    prepare();
    g_RilevaAssunzioni = QStringLiteral("S");
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = Null WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12");
    sql("UPDATE Riconosciuti SET Totale_Spesa_Euro = Null WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12");
    sql("UPDATE Corsi SET Certificato = Null WHERE IdAttivita = 1001");
    print();
    EXPECT_EQ(row("Totale costi indiret"), "Totale costi indiret | E.  4.000,00 | E.    | E.    | " + kDots12);
    EXPECT_EQ(row("Totale"), "Totale | E.  47.500,00 | E.  28.500,00 | E.  27.900,00 | " + kDots12);
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | Diverso per centro di costo | 14 | 13");

    device->clear();
    sql("UPDATE Corsi SET Certificato = Null, RendVA = 4, RiconVA = 3 WHERE IdAttivita = 1003");
    statoIIP.rsStampa =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.IdAttivita = 1003"),
                            kl::RecordsetType::Snapshot);
    StampaSez1Intervento(statoIIP);
    EXPECT_EQ(row("V.A."), "V.A. | 4 | " + kDots30);
}

// A structure other than "S" and "N" ends the program after the page's
// header, before its rows; the page is thrown away.
TEST_F(Sez1AttivitaIIP, AnUnknownStructureEndsTheProgram) {
    prepare();
    CaricaDatiStampa(statoIIP);
    apriAttivita("C");
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(StampaSez1Attivita(statoIIP), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
}

TEST_F(Sez1AttivitaIIP, ThePageAsAPdf) {
    prepare();
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    reductions({{2, "Sede non accessibile ai disabili", 50}});
    const QString pdf = QDir(program.folder()).filePath("attivita-iip.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        print();
        file->finish();
        EXPECT_GE(file->pageCount(), 1);
    }
    EXPECT_GT(QFile(pdf).size(), 3000);
    if (qEnvironmentVariableIsSet("KL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_PDF"));
}

}  // namespace
