// The older P-layout form's front page and its section-1 pages of a course
// with its merged courses and of a handicap intervention, through the
// recording printer: texts, fonts and places; the spending rows paired by
// macro-item; the client companies' contributions and reductions; a page
// break in the spending table; and an activity page as PDF.

#include "RendicontiPFixture.h"

#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/PagineSez1.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/print/PrintFonts.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"
#include "support/fixtures/DatabaseListing.h"

#include <deque>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PagineSez1P : public RendicontiPFixture {
protected:
    // The texts of one ended job's first page, kept to the test's end: find
    // gives pointers into them.
    const std::vector<kl::TextItem>& page(int job) const {
        return pagine_.emplace_back(device->endedJobs().at(job).pages.at(0).texts());
    }
    const kl::TextItem* find(std::vector<kl::TextItem>&&, const QString&) const = delete;
    const kl::TextItem* find(const std::vector<kl::TextItem>& items, const QString& text) const {
        for (const kl::TextItem& t : items)
            if (t.text == text) return &t;
        return nullptr;
    }
    QString allText() const { return device->textStrings().join(QLatin1Char('\n')); }
    double yOf(const QString& text, int job = 0) const {
        for (const kl::TextItem& t : page(job))
            if (t.text == text) return t.position.y();
        return -1;
    }
    double rightOf(const QString& text, int job = 0) const {
        for (const kl::TextItem& t : page(job))
            if (t.text == text) return t.position.x() + kl::textWidthTwips(t.text, t.font);
        return -1;
    }
    mutable std::deque<std::vector<kl::TextItem>> pagine_;
};

// ---- Front page ----

class FrontespizioP : public PagineSez1P {
protected:
    void SetUp() override {
        buildRendicontiP();
        ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    }
    void print() {
        device->clear();
        CaricaDatiStampa(statoP);
        statoP.NumeroPagina = 7;
        StampaFrontespizio(statoP);
    }
    QString pageText() const {
        QStringList t;
        for (const kl::TextItem& i : page(0))
            if (!i.text.isEmpty()) t << i.text;
        return t.join(QLatin1Char('|'));
    }
};

// One print job for a province and for the region: the heading with the
// day of printing, the addressee and its office, the province's logo only
// for a province; the auditor block only when self-certified; the course
// counts; the foot of page 1.
TEST_F(FrontespizioP, OneJobForAProvinceAndForTheRegion) {
    const struct {
        const char* provincia;
        const char* autocertificato;
        const char* destinatario;
        const char* direzione;
        size_t immagini;
    } casi[] = {
        {"TO", "S", "Provincia di Torino", "Direzione Formazione Professionale", 4},
        {"RV", "N", "Regione Valdorna", "Direzione Istruzione, Formazione e Lavoro", 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.provincia);
        g_ProvPratica = c.provincia;
        g_Autocertificato = c.autocertificato;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_FALSE(kl::printer().jobOpen());
        expectAt("18/12/2026", 396.9, 567, 8, true);
        expectAt("ORIGINALE", 9979.2, 567, 10, true, true);
        expectAt("Spett.le   ", 6747.3, 3231.9, 9);
        expectAt(c.direzione, 6747.3, 3742.2, 9);
        EXPECT_TRUE(pageText().contains(QStringLiteral("Spett.le   |") + c.destinatario));
        EXPECT_EQ(device->endedJobs().at(0).pages.at(0).pictures().size(), c.immagini);
        expectAt("RENDICONTO GENERALE",
                 kl::printer().scaleWidth() / 2 -
                     std::nearbyint(kl::textWidthTwips("RENDICONTO GENERALE", {"Courier New", 9, true, false, false}) /
                                    2) -
                     statoP.OffsetX,
                 5953.5, 9, true);
        expectAt("Numero Pratica: ", 396.9, 6577.2, 9, true);
        expectAt("2009/1234", 2268, 6577.2, 9, true);
        expectAt(QStringLiteral("* Corsi Previsti n°     3"), 5556.6, 13097.7, 9);
        expectAt(QStringLiteral("* Corsi Attivati n°     2"), 5556.6, 13381.2, 9);
        expectAt("*(Compresi gli interventi)", 5556.6, 13948.2, 8);
        EXPECT_EQ(pageText().contains("Revisore|Nome:  |PAOLA"), *c.autocertificato == 'S');
        expectAt("Pag.", 5443.2, 15989.4, 9);
        expectAt(" 1 ", 6010.2, 15989.4, 9);
        EXPECT_EQ(statoP.NumeroPagina, 2);
        EXPECT_DOUBLE_EQ(statoP.OffsetX, -340.2);
        EXPECT_DOUBLE_EQ(statoP.OffsetY, -396.9);
    }
    EXPECT_EQ(progress.eventi.count(QStringLiteral("barra: 50")), 2);
}

// A structure other than "S" and "N" ends the program at the counts, the
// page thrown away.
TEST_F(FrontespizioP, AnUnknownStructureEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(print(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
}

// ---- Section-1 activity page ----

class Sez1AttivitaP : public PagineSez1P {
protected:
    // The sample dossier with `accorpati` more courses merged into the
    // principal one, the hours by kind, and the approved macro-items as the
    // tables hold them: direct costs and the private contribution, none for
    // the indirect costs.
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
        buildRendicontiP();
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50, RendOreTeoria = 390, "
            "RendOrePratica = 160, RendOreStage = 50, RiconOreTeoria = 380, RiconOrePratica = 160, RiconOreStage = "
            "50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 40, OrePratica = Null, OreStage = 10, RendOreTeoria = 250, RendOrePratica "
            "= 50, RendOreStage = Null, Certificato = 'N' WHERE IdAttivita = 1002");
        // A budget without indirect costs: the page's rebuilt approved
        // totals hold the direct costs alone.
        sql("DELETE FROM Corsi_Spese_Approvate WHERE IdAttivita = 1001 AND Cod_Gruppo = 5");
    }
    // The driver's selection of the reported principal courses (structure
    // "N"), on its first row.
    void print() {
        CaricaDatiStampa(statoP);
        statoP.RsStampa = g_dbKL5500->openRecordset(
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
        ASSERT_FALSE(statoP.RsStampa->eof());
        statoP.NumeroPagina = 3;
        StampaSez1Attivita(statoP);
    }
};

// A course with its merged course, not self-certified and self-certified:
// hours by kind on the column edges, trainees, expected value, and the
// spending rows from the approved totals the page rebuilds from the budget.
// The indirect costs and the private contribution (its group out of the
// budget's calculation) have no approved row ("---"); with the recognised
// indirect row gone, the private contribution's recognised cell is still
// its own.
TEST_F(Sez1AttivitaP, ACourseWithItsMergedCourseAndItsSpendingRows) {
    prepare();
    sql("DELETE FROM Riconosciuti WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12");
    g_IdAttivita = 77;
    const struct {
        const char* autocertificato;
        QString ore0, allievi0, diretti, indiretti, privato, totale;
    } casi[] = {
        {"N", "Progr.   0 | 400 | 150 | 50 | 600 | 390 | 160 | 50 | 600 | ..... | ..... | ..... | .....",
         "Progr.   0 | 15 | 8 | 6 | 14 | ..... | ..... | .....",
         "Totale costi diretti | E.  43.500,00 | E.  28.500,00 | " + kDots14,
         "Totale costi indiret | --- | E.  3.800,00 | " + kDots14,
         "Contributo privato | approvato | E.  2.000,00 | " + kDots14,
         "Totale | E.  43.500,00 | E.  32.300,00 | " + kDots14},
        {"S", "Progr.   0 | 400 | 150 | 50 | 600 | 390 | 160 | 50 | 600 | 380 | 160 | 50 | 590",
         "Progr.   0 | 15 | 8 | 6 | 14 | 8 | 5 | 13",
         "Totale costi diretti | E.  43.500,00 | E.  28.500,00 | E.  27.900,00",
         "Totale costi indiret | --- | E.  3.800,00 | E.   ",
         "Contributo privato | approvato | E.  2.000,00 | E.  2.000,00",
         "Totale | E.  43.500,00 | E.  32.300,00 | E.  27.900,00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.autocertificato);
        device->clear();
        g_Autocertificato = c.autocertificato;
        print();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_TRUE(printed("18/12/2026"));
        EXPECT_TRUE(printed("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
        EXPECT_EQ(row("Progr.   0"), c.ore0);
        EXPECT_EQ(row("Progr.   1"), "Progr.   1 | 40 | 10 | 50 | 250 | 50 | 300 | ..... | ..... | ..... | .....");
        EXPECT_EQ(row("Progr.   0", 1), c.allievi0);
        EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | Diverso per centro di costo | " + kDots30 + " | " + kDots30);
        EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
        EXPECT_EQ(row("Totale costi diretti"), c.diretti);
        EXPECT_EQ(row("Totale costi indiret"), c.indiretti);
        EXPECT_EQ(row("Contributo privato"), c.privato);
        EXPECT_EQ(row("Totale"), c.totale);
        EXPECT_EQ(row("ASSUNTI"),
                  "ASSUNTI | ASSUNZ.IN CORSO | INS.IN ATTIV.AUT. | RINUNCIA | ASSUNTI DA TERZI | SERV.MILIT.");
        EXPECT_TRUE(printed("Firma Legale rappresentante"));
        EXPECT_EQ(row("Pag."), "Pag. |  3  | (Ver. 3.5.9)");
        EXPECT_EQ(statoP.NumeroPagina, 4);
        expectOnPaperWithoutOverlaps(*device);
    }
    // Every figure ends on the edge its heading recorded.
    EXPECT_NEAR(rightOf("590"), statoP.ColRicTotale, 0.01);
    EXPECT_NEAR(rightOf("13"), statoP.ColRicTotAllievi, 0.01);
    EXPECT_NEAR(rightOf("380"), statoP.ColRicTeoria, 0.01);
    EXPECT_NEAR(rightOf("E.  43.500,00"), statoP.ColPrevTotale, 0.01);
    EXPECT_NEAR(rightOf("E.  32.300,00"), statoP.ColConsTotale, 0.01);
    EXPECT_NEAR(yOf("Progr.   0"), 3345.3, 0.01);
    // The approved totals read from the course's budget, none written.
    EXPECT_TRUE(kl::test::rowLines(*g_dbKL5500, "SELECT * FROM TblMaturati").isEmpty());
}

// The other co-financing in the recognised total; the recognised
// contributions alone (no approved ones), then the reduced ones and the
// characteristics that reduce them.
TEST_F(Sez1AttivitaP, CoFinancingAndReductions) {
    dossier.addRecognisedClientCompaniesSample();
    prepare();
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE AziendeCorsi SET AltroCof = 75 WHERE StatoAvanzamento = 60");
    for (const auto& [codice, descrizione, perc] :
         {std::tuple{2, "Sede non accessibile ai disabili", 50}, std::tuple{1, "Laboratorio", 80}}) {
        sql(QStringLiteral(
                "INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, "
                "AnnGest, Descrizione, IdAttivita, RispostaValidata, RispostaCertificata) VALUES (1, %1, 60, "
                "'2009/1234', '2009', '%2', 1001, 'S', 'N')")
                .arg(codice)
                .arg(QString::fromLatin1(descrizione)));
        sql(QStringLiteral("INSERT INTO CaratteristicheDecurtazioni (CodArgomento, CodCaratteristica, CodDiret, "
                           "AnnGest, SigProv, PercDecurtazione) VALUES (1, %1, 60, '2009', 'TO', %2)")
                .arg(codice)
                .arg(perc));
    }
    print();
    EXPECT_EQ(row("Altro Cof.to"), "Altro Cof.to | E.  150,00");
    EXPECT_EQ(row("Totale"), "Totale | E.  43.500,00 | E.  32.300,00 | E.  31.700,00");
    EXPECT_EQ(row("Contr. pubb. riconosciuto"), "Contr. pubb. riconosciuto");
    EXPECT_EQ(row("E.  10.000,00"), "E.  10.000,00");
    EXPECT_NEAR(rightOf("E.  10.000,00"), statoP.ColRicTotale, 0.01);
    EXPECT_FALSE(printed("Contr. pubb. approvato"));
    EXPECT_FALSE(printed("Contr. priv. approvato"));
    // 0.8 x 0.5 = 0.4 of the recognised contributions.
    EXPECT_TRUE(printed("Contr. pubb. decurtato"));
    EXPECT_TRUE(printed("E.  4.000,00"));
    EXPECT_GT(yOf("Contr. pubb. decurtato"), yOf("Contr. priv. riconosciuto"));
    EXPECT_TRUE(allText().contains("Laboratorio - 80/100\nSede non accessibile - 50/100"));
    expectOnPaperWithoutOverlaps(*device);
}

// Enough merged courses to carry the spending table past 250 mm: its rows
// go on on a new page under the course heading and the frame without its
// "Durata" titles, from 3345.3; each page is a job of its own.
TEST_F(Sez1AttivitaP, ASpendingRowPast250MillimetresGoesOnANewPage) {
    prepare(4);
    g_Autocertificato = QStringLiteral("S");
    for (int i = 1; i <= 12; ++i)
        sql(QStringLiteral("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                           "Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, 12, %1, 1001, 193627, 100)")
                .arg(i));
    print();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    const auto seconda = page(1);
    EXPECT_NE(find(seconda, "SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"), nullptr);
    EXPECT_NE(find(seconda, "PREVENTIVO"), nullptr);
    EXPECT_EQ(find(seconda, "Durata"), nullptr);
    EXPECT_EQ(find(seconda, "18/12/2026"), nullptr);
    double primo = 1e9;
    for (const kl::TextItem& t : seconda)
        if (t.text == "E.  100,00") primo = std::min(primo, t.position.y());
    EXPECT_NEAR(primo, 3345.3, 0.01);
    for (const kl::RecordedText& t : texts())
        if (t.text == "E.  100,00") {
            EXPECT_LT(t.position.y(), 14175.0);
        }
    EXPECT_EQ(row("Totale", 0, 1), "Totale | E.  43.500,00 | E.  33.500,00 | E.  31.550,00");
    EXPECT_EQ(row("Pag.", 0, 0), "Pag. |  3  | (Ver. 3.5.9)");
    EXPECT_EQ(statoP.NumeroPagina, 5);
}

// ---- Section-1 intervention page ----

TEST_F(Sez1AttivitaP, AnInterventionPage) {
    buildRendicontiP();
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Corsi SET OreTeoria = 40, OrePratica = Null, OreStage = 10, RendOreTeoria = 40, RendOrePratica = 5, "
        "RendOreStage = 10, RiconOreTeoria = 38, RiconOrePratica = 5, RiconOreStage = 10, AllieviPrevisti = 2 WHERE "
        "IdAttivita = 1003");
    // One declared macro-item without an approved row.
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, Totale_Spesa, "
        "Totale_Spesa_Euro) VALUES (1003, 12, 1, 1003, 193627, 100)");
    CaricaDatiStampa(statoP);
    statoP.RsStampa = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.GrupOpe = %1 AND "
                       "Qry_Corsi_Componenti.Operatore = %2 AND Qry_Corsi_Componenti.AnnGest = %3 AND CodDiret = %4 "
                       "AND NumPratica = %5 AND NumDetermina = %6 AND TipoAttivita = 'I' AND Rendicontato = 'S' "
                       "ORDER BY Qry_Corsi_Componenti.IDAttivita")
            .arg(sqlTesto(g_GrupOpe))
            .arg(g_Operatore)
            .arg(sqlTesto(g_AnnGest))
            .arg(g_CodDiret)
            .arg(sqlTesto(g_NumPratica), sqlTesto(g_NumDetermina)),
        kl::RecordsetType::Snapshot);
    ASSERT_FALSE(statoP.RsStampa->eof());
    statoP.NumeroPagina = 6;
    StampaSez1Intervento(statoP);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(printed("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    EXPECT_TRUE(printed("Attività in cui si realizza l'integrazione: "));
    EXPECT_TRUE(printed("1 - 2009 - 0 - " + fx::kDenCorso));
    EXPECT_EQ(row("40"), "40 | 10 | 50 | 40 | 5 | 10 | 55 | 38 | 5 | 10 | 53");
    EXPECT_EQ(row("2"), "2 | 1 | 1 | 2 | 1 | 1 | 2");
    EXPECT_EQ(row("V.A."), "V.A. | " + kDots30 + " | " + kDots30);
    EXPECT_EQ(row("Totale costi diretti"), "Totale costi diretti | E.  2.400,00 | E.  2.300,00 | E.  2.300,00");
    EXPECT_EQ(row("E.  100,00"), "Totale costi indiret | --- | E.  100,00 | E.   ");
    EXPECT_EQ(row("Totale"), "Totale | E.  2.400,00 | E.  2.400,00 | E.  2.300,00");
    EXPECT_FALSE(allText().contains("Progr."));
    EXPECT_FALSE(allText().contains("Altro Cof.to"));
    EXPECT_EQ(row(" ....."), " ..... |      ..... |       ..... |   ..... |      ..... |    .....");
    EXPECT_EQ(row("Pag."), "Pag. |  6  | (Ver. 3.5.9)");
    EXPECT_EQ(statoP.NumeroPagina, 7);
    expectOnPaperWithoutOverlaps(*device);
}

// A structure other than "S" and "N" ends the program at the expected
// value, the open page thrown away.
TEST_F(Sez1AttivitaP, AnUnknownStructureEndsTheProgram) {
    prepare();
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(print(), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
}

// The front page and an activity page set printed to PDF, to be looked at.
TEST_F(Sez1AttivitaP, TheFrontPageAndAnActivityPageAsPdf) {
    dossier.addRecognisedClientCompaniesSample();
    prepare(2);
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_SAMPLE_DIR "/TO.gif"), QDir(program.folder()).filePath("TO.gif")));
    g_Autocertificato = QStringLiteral("S");
    const QString pdf = QDir(program.folder()).filePath(QStringLiteral("attivita.pdf"));
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        CaricaDatiStampa(statoP);
        StampaFrontespizio(statoP);
        print();
        file->finish();
        EXPECT_EQ(file->pageCount(), 3);
    }
    EXPECT_GT(QFile(pdf).size(), 3000);
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDP_PDF") + QStringLiteral("/attivita.pdf"));
}

}  // namespace
