// The older P-layout form's sections 2 to 5: the final report's pages and
// the employment outcomes, the page of sections 3 and 4, the trainee,
// teacher and not-reported lists with their page breaks, the client-company
// annex continued on a new sheet with a Null sum, and which pages ask
// "Stampare?" in each run mode. Positions are the form's twips from its
// offsets.

#include "RendicontiPFixture.h"

#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/ElenchiSez5.h"
#include "r1print/oldp/RelazioneSez2.h"
#include "r1print/oldp/VersamentoSez34.h"

#include "r1print/current/R1SectionRows.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/StatementFailure.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

namespace fx = kl::test::fixture;
using Person = kl::test::FixtureDossier::Person;

Person persona(const char* prefisso, int i, const QString& cognome) {
    return {QStringLiteral("%1XXX80A01L2%2").arg(QLatin1String(prefisso)).arg(i, 2, 10, QChar(u'0')) + "Z",
            cognome,
            QStringLiteral("NOME%1").arg(i),
            "M",
            fx::kComuneTorino,
            "",
            fx::kComuneTorino};
}

// Page offsets of the sections' bodies and feet.
const QPointF kSez2(-170.1, -396.9);
const QPointF kElenco(0, -396.9);
const QPointF kTestataElenco(0, -510.3);
const QPointF kPiede(-340.2, -396.9);

QPointF su(const QPointF& origine, double x, double y) { return origine + QPointF(x, y); }

class SezioniDa2a5 : public RendicontiPFixture {
protected:
    void SetUp() override {
        buildRendicontiP();
        carica();
    }
    // The print data, page 5 next and the offsets the overall-data page
    // leaves.
    void carica() {
        CaricaDatiStampa(statoP);
        statoP.NumeroPagina = 5;
        statoP.OffsetX = -340.2;
        statoP.OffsetY = -396.9;
    }

    void printReport(const QString& testo) {
        sql("UPDATE Rendiconti SET RelazioneAttivita = " + sqlTesto(testo));
        statoP.RsStampa = r1rows::sez2();
        ASSERT_FALSE(statoP.RsStampa->eof());
        StampaSez2(statoP);
    }
    static QString paragrafi(int righe) {
        QStringList p;
        for (int i = 1; i <= righe; ++i) p << QStringLiteral("riga %1").arg(i);
        return p.join(QStringLiteral("\r\n"));
    }
    void printTrainees() {
        g_ContatoreStampaR1 = 1;
        statoP.RsStampa = r1rows::sez5A();
        StampaSez5AAllievi(statoP, true, 0);
    }
    void printTeachers() {
        g_ContatoreStampaR1 = 1;
        statoP.RsStampa = r1rows::sez5B();
        StampaSez5BDocenti(statoP, true, 0);
    }
    void printNotReported() {
        statoP.RsStampa = r1rows::sez5C(true);
        StampaSez5CNonRendicontate(statoP);
    }

    std::vector<kl::TextItem> items(int job) const { return device->endedJobs().at(job).pages.at(0).texts(); }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : items(job)) out << t.text;
        return out;
    }
    // A text on a job's page at a position (fails when it is not there).
    void expectIn(int job, const QString& testo, const QPointF& posizione) const {
        for (const kl::TextItem& t : items(job)) {
            if (t.text == testo && samePosition(t.position, posizione)) return;
        }
        ADD_FAILURE() << "job " << job << " has no " << testo.toStdString() << " at (" << posizione.x() << ", "
                      << posizione.y() << ")";
    }
    bool hasShape(int job, const QPointF& from, const QPointF& to) const {
        const auto shapes = device->endedJobs().at(job).pages.at(0).shapes();
        return std::any_of(shapes.begin(), shapes.end(), [&](const kl::ShapeItem& s) {
            return samePosition(s.from, from) && samePosition(s.to, to);
        });
    }
    QStringList numbers(int job) const { return jobTexts(job).filter(QRegularExpression("^\\d+ -$")); }
};

// 10, 55, 56 and 101 lines: 55 lines a text page; a last group that would
// reach the outcomes grid is a text page and the grid and the signatures
// go on a page of their own, so that no line of text stands over the grid.
TEST_F(SezioniDa2a5, Sez2PagesOf55LinesAndTheGridNeverOverprinted) {
    const struct {
        int righe;
        std::vector<int> perPagina;  // report lines of each job
    } cases[] = {
        {10, {10}}, {55, {55, 0}}, {56, {55, 1}}, {101, {55, 46, 0}},  // a last group of 46 lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.righe);
        device->clear();
        statoP.NumeroPagina = 5;
        printReport(paragrafi(c.righe));
        ASSERT_EQ(device->endedJobs().size(), c.perPagina.size());
        for (size_t j = 0; j < c.perPagina.size(); ++j) {
            const int job = int(j);
            const QStringList testi = jobTexts(job);
            EXPECT_EQ(testi.filter(QRegularExpression("^riga \\d+$")).size(), c.perPagina[j]) << j;
            const bool ultima = j + 1 == c.perPagina.size();
            EXPECT_EQ(testi.contains("ESITI OCCUPAZIONALI"), ultima) << j;
            EXPECT_EQ(testi.contains("Firma Legale rappresentante"), ultima) << j;
            expectIn(job, "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE", su(kSez2, 396.9, 963.9));
            expectIn(job, QStringLiteral(" %1 ").arg(5 + j), su(kPiede, 6010.2, 15989.4));
            if (!ultima) continue;
            // On the grid's page every line of text ends above its heading
            // at 211 mm.
            for (const kl::TextItem& t : items(job)) {
                if (t.text.startsWith("riga ")) {
                    EXPECT_LT(t.position.y() + kl::lineHeightTwips(t.font), -396.9 + 11963.7) << t.text.toStdString();
                }
            }
        }
        EXPECT_EQ(statoP.NumeroPagina, 5 + int(c.perPagina.size()));
        expectOnPaperWithoutOverlaps(*device);
    }
    // The last case's rows: row 0 empty, the lines 226.8 twips apart from
    // 1417.5; the grid, its "n." row and its rules.
    expectIn(0, "riga 1", su(kSez2, 510.3, 1417.5 + 226.8));
    expectIn(0, "riga 55", su(kSez2, 510.3, 1417.5 + 55 * 226.8));
    expectIn(1, "riga 101", su(kSez2, 510.3, 1417.5 + 46 * 226.8));
    expectIn(2, "ESITI OCCUPAZIONALI", su(kSez2, 510.3, 11963.7));
    expectIn(2, "Inserim. in attività", su(kSez2, 4649.4, 12417.3));
    expectIn(2, "autonoma", su(kSez2, 4649.4, 12700.8));
    for (double x : {510.3, 2097.9, 4649.4, 7314.3, 8618.4, 9809.1}) expectIn(2, "n.", su(kSez2, x, 13211.1));
    EXPECT_TRUE(hasShape(2, su(kSez2, 396.9, 13097.7), su(kSez2, 11169.9, 13103.37)));
    EXPECT_TRUE(hasShape(2, su(kSez2, 7200.9, 12303.9), su(kSez2, 7206.57, 13551.3)));
    EXPECT_DOUBLE_EQ(statoP.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(statoP.OffsetY, -396.9);
}

// A Null report prints nothing; neither does a selection without its row
// (a whole model of a dossier without its QryOperRend row).
TEST_F(SezioniDa2a5, Sez2WithoutTextOrWithoutARowPrintsNothing) {
    sql("UPDATE Rendiconti SET RelazioneAttivita = Null");
    statoP.RsStampa = r1rows::sez2();
    StampaSez2(statoP);
    sql("DELETE FROM Rendiconti");
    statoP.RsStampa = r1rows::sez2();
    ASSERT_TRUE(statoP.RsStampa->eof());
    StampaSez2(statoP);
    statoP.RsStampa.reset();
    StampaSez2(statoP);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(device->discardedJobs().empty());
    EXPECT_EQ(statoP.NumeroPagina, 5);
}

TEST_F(SezioniDa2a5, Sez34TheTotalInEuroTheAdvancesAndAFailedTotal) {
    sql("UPDATE Consuntivi SET Totale_Spesa = 0");
    sql("UPDATE Consuntivi SET Totale_Spesa = 1936270 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11");
    const QString rigaC = QStringLiteral("calcolate nel loro ammontare reale per un importo pari a Euro ");
    // The page does not depend on the self-certification.
    for (const char* autocertificato : {"N", "S"}) {
        SCOPED_TRACE(autocertificato);
        g_Autocertificato = autocertificato;
        device->clear();
        statoP.OffsetY = -396.9;
        StSezione3_4(statoP);
        ASSERT_EQ(device->endedJobs().size(), 1u);
        const QPointF pagina(0, -396.9);
        expectIn(0, "SEZ. 3 - ESTREMI PER IL VERSAMENTO", su(pagina, 396.9, 1247.4));
        expectIn(0, "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )",
                 su(pagina, 396.9, 1701));
        EXPECT_TRUE(hasShape(0, su(pagina, 283.5, 2041.2), su(pagina, 10773, 2063.88)));
        expectIn(0, "SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)",
                 su(pagina, 396.9, 5670));
        expectIn(0, "professionale cui si riferisce la relazione, dichiara che:", su(pagina, 396.9, 6520.5));
        expectIn(0, "d) gli anticipi ricevuti ammontano a Euro  12.000,00", su(pagina, 680.4, 9355.5));
        const double colonna = 680.4 + kl::printer().textWidth(QStringLiteral("a) "));
        expectIn(0, rigaC + "1.000,00 ;", su(pagina, colonna, 8221.5));
        expectIn(0, "non quietanzati (Sez. 5c) non saranno riconosciuti;", su(pagina, colonna, 9072));
        EXPECT_TRUE(text("SEZ. 3 - ESTREMI PER IL VERSAMENTO").font.bold);
        EXPECT_FALSE(text("Banca :  ").font.bold);
        expectIn(0, " 5 ", su(kPiede, 6010.2, 15989.4));
        EXPECT_FALSE(printed("Firma Revisore"));
        statoP.NumeroPagina = 5;
    }
    sql("UPDATE Rendiconti SET TotaleAnticipiEuro = Null");
    CaricaDatiStampa(statoP);
    device->clear();
    statoP.OffsetY = -396.9;
    StSezione3_4(statoP);
    EXPECT_TRUE(printed("d) gli anticipi ricevuti ammontano a Euro  non specificato"));

    // After CalcolaTotale's own message the c) line ends without an amount
    // and the page is completed.
    kl::db::StatementFailure guasto("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    device->clear();
    statoP.OffsetY = -396.9;
    StSezione3_4(statoP);
    dialogs.verify();
    EXPECT_TRUE(printed(rigaC + " ;"));
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_DOUBLE_EQ(statoP.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(statoP.OffsetY, -396.9);
}

class Sez5AP : public SezioniDa2a5 {
protected:
    void SetUp() override {
        // Four more trainees on the course (six with the sample's two), one
        // on the merged course; directive 13, whose merged courses the
        // current form notes under its pages.
        for (int i = 0; i < 4; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
        dossier.addTrainee(persona("TRN", 9, QStringLiteral("ZETA9")), fx::kCorsoAccorpato);
        SezioniDa2a5::SetUp();
        sql("UPDATE Corsi SET CodDiret = 13 WHERE NumPratica = " + sqlTesto(fx::kNumPratica));
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto) SELECT 13, "
            "AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto FROM Direttiva WHERE CodDiret = 60");
        g_CodDiret = 13;
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 10.5, OrePresenza = 120");
        // The course's sixth trainee without cost figures, a merged-course
        // trainee with hours but no hourly cost.
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = Null, OrePresenza = Null WHERE CodFiscale = " +
            sqlTesto(persona("TRN", 3, "").codFiscale));
        carica();
    }
};

// Six trainees of the course and one of the merged course: five blocks a
// page, the sixth under a repeated heading with the course's total, the
// merged course on a page of its own; Null figures count 0 and Null hours
// print empty; no note on attendance hours and no question.
TEST_F(Sez5AP, FiveBlocksAPageTheActivityTotalsAndNullFigures) {
    g_ModoEsecuzione = "FUNZIONARIO";
    printTrainees();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_TRUE(device->discardedJobs().empty());
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"6 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -"}));
    const QString totale = QStringLiteral("Totale Costo Allievi: E. ");
    EXPECT_TRUE(jobTexts(0).filter(totale).isEmpty());
    // 5 x 10.50 x 120, the sixth counting 0; 10.50 x 120.
    expectIn(1, totale + "  6.300,00", su(kElenco, 7371, 13608));
    expectIn(2, totale + "  1.260,00", su(kElenco, 7371, 13608));
    EXPECT_TRUE(jobTexts(0).contains("Costo Tot.:  E.   1.260,00"));
    EXPECT_TRUE(jobTexts(0).contains("Costo Or.:  E.  10,50"));
    EXPECT_TRUE(jobTexts(0).contains("Ore Presenza:   120"));
    EXPECT_TRUE(jobTexts(1).contains("Costo Or.:  E.   0,00"));
    EXPECT_TRUE(jobTexts(1).contains("Ore Presenza:      "));
    EXPECT_TRUE(jobTexts(1).contains("Costo Tot.:  E.       0,00"));
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        EXPECT_TRUE(jobTexts(job).filter("Nota:").isEmpty());
        expectIn(job, "SEZ. 5-A (Allegato) ELENCO ALLIEVI", su(kTestataElenco, 0, 1020.6));
        expectIn(job, "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  13  )",
                 su(kTestataElenco, 0, 1757.7));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14458.5));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
        EXPECT_TRUE(hasShape(job, su(kElenco, 0, 14118.3), su(kElenco, 10773, 14140.98)));
    }
    expectIn(1, "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso, su(kTestataElenco, 0, 1417.5));
    expectIn(2, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kTestataElenco, 0, 1417.5));
    // The blocks 1984.5 twips apart from 2097.9, seven lines of 283.5, each
    // with its rule 4.5 mm below its last line.
    for (int e = 0; e < 5; ++e) {
        SCOPED_TRACE(e);
        expectIn(0, "Cognome:", su(kElenco, 453.6, 2097.9 + 1984.5 * e));
        expectIn(0, QStringLiteral("%1 -").arg(e + 1), su(kElenco, 0, 2097.9 + 1984.5 * e));
        expectIn(0, "Esito Occupazionale : _______________", su(kElenco, 0, 2097.9 + 1984.5 * e + 5 * 283.5));
        EXPECT_TRUE(hasShape(0, su(kElenco, 0, 4054.05 + 1984.5 * e), su(kElenco, 10773, 4068.225 + 1984.5 * e)));
    }
    EXPECT_EQ(statoP.NumeroPagina, 8);
    EXPECT_DOUBLE_EQ(statoP.OffsetX, 0);
    EXPECT_DOUBLE_EQ(statoP.OffsetY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

class CommittentiP : public SezioniDa2a5 {
protected:
    static constexpr int kAziende = 60;
    void SetUp() override {
        // Sixty client companies of the course at stage 60, a trainee each.
        for (int i = 0; i < kAziende; ++i) {
            dossier.addClientCompany(fx::kCorso, 60, 100 + i, 100, 10)
                .set("AzCompDenominazione", QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')));
            dossier.addTrainee(persona("CMT", i, QStringLiteral("COMM%1").arg(i)), fx::kCorso);
        }
        SezioniDa2a5::SetUp();
        sql("UPDATE AllieviIscrizioni SET AzIpAddress = '10.0.0.1', AzCompSubCodice = 0, CostoOrarioEuro = 10, "
            "OrePresenza = 2");
        for (int i = 0; i < kAziende; ++i)
            sql(QStringLiteral("UPDATE AllieviIscrizioni SET AzCodice = %1 WHERE CodFiscale = %2")
                    .arg(100 + i)
                    .arg(sqlTesto(persona("CMT", i, "").codFiscale)));
        // The first company's trainee without hours: Null sums.
        sql("UPDATE AllieviIscrizioni SET OrePresenza = Null WHERE CodFiscale = " +
            sqlTesto(persona("CMT", 0, "").codFiscale));
        statoP.OffsetX = 0;
        kl::printer().setFontName(QStringLiteral("Courier New"));
    }
    QStringList companies(int job) const { return jobTexts(job).filter(QRegularExpression(" - Azienda \\d\\d ")); }
};

// Sixty companies of the course go on on a second sheet under the page and
// activity headings, by company key, none past the closing rule; the
// company without hours prints its sums empty and counts 0; no question.
TEST_F(CommittentiP, ALongListGoesOnOnANewSheetAndANullSumPrintsEmpty) {
    g_ModoEsecuzione = "DEBUG";
    StampaSez5ACommittenti(statoP, 0);
    // The course on two pages, the merged course and the intervention on
    // one each.
    ASSERT_EQ(device->endedJobs().size(), 4u);
    EXPECT_TRUE(device->discardedJobs().empty());
    const QStringList prima = companies(0);
    const QStringList seconda = companies(1);
    EXPECT_GE(prima.size(), 40);
    EXPECT_EQ(prima.size() + seconda.size(), kAziende);
    const QStringList tutte = prima + seconda;
    for (int i = 0; i < kAziende; ++i)
        EXPECT_TRUE(tutte.at(i).contains(QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')))) << i;
    EXPECT_EQ(tutte.at(0),
              "A -    417 - Azienda 00                               -          -   1     - E.            ");
    EXPECT_EQ(tutte.at(1),
              "A -    417 - Azienda 01                               -     2    -   1     - E.       20,00");
    const QString titoli = QStringLiteral(
        "Committente                                                  - Ore allievi - N. Allievi - Totale costo");
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        expectIn(job, "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI", su(kElenco, 0, 1020.6));
        expectIn(job, "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso, su(kElenco, 0, 1417.5));
        expectIn(job, "(Operatore: A 417     Numero Pratica: 2009/1234     Direttiva: 60 - 2009   )",
                 su(kElenco, 0, 1757.7));
        EXPECT_TRUE(jobTexts(job).contains(titoli));
        EXPECT_TRUE(jobTexts(job).contains("Firma Legale rappresentante"));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
        for (const kl::TextItem& t : items(job)) {
            if (!t.text.contains(" - Azienda ") && !t.text.contains("Tot. -") && !t.text.endsWith("-----")) continue;
            EXPECT_LE(t.position.y() + kl::lineHeightTwips(t.font), -396.9 + 14118.3) << t.text.toStdString();
        }
    }
    // Only the hours are totalled, on the course's last sheet: 59 x 2.
    EXPECT_TRUE(jobTexts(0).filter("Tot. -").isEmpty());
    EXPECT_TRUE(jobTexts(1).contains("                                                 Tot. -   118"));
    EXPECT_EQ(statoP.NumeroPagina, 9);
    expectOnPaperWithoutOverlaps(*device);
}

class Sez5BP : public SezioniDa2a5 {
protected:
    // The teachers are added first: the body builds.
    void SetUp() override {}
    void prepara() { SezioniDa2a5::SetUp(); }
    Person docente(int i) { return persona("DCN", i, QStringLiteral("VERDI%1").arg(i)); }
};

// Two teacher types of the course on pages of their own, each headed once
// with numbering from 1 and its own total; the merged course after them.
TEST_F(Sez5BP, TwoTeacherTypesInOneActivity) {
    for (int i = 0; i < 3; ++i) dossier.addTeacher(docente(i), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(docente(5), fx::kCorso, 20, 25.0, 2);
    dossier.addTeacher(docente(6), fx::kCorsoAccorpato, 8, 20.0, 1);
    prepara();
    printTeachers();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -"}));
    EXPECT_EQ(numbers(1), QStringList({"1 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -"}));
    const auto totale = [](int tipo, const char* importo) {
        return QStringLiteral("Totale Costo ") + DescrizioneTipoDocente(tipo) + QStringLiteral(": E. ") + importo;
    };
    EXPECT_FALSE(DescrizioneTipoDocente(1).isEmpty());
    EXPECT_TRUE(DescrizioneTipoDocente(99).isEmpty());
    // 120 x 50.00 + 3 x 10 x 25.00; 20 x 25.00; 8 x 20.00.
    expectIn(0, totale(1, "  6.750,00"), su(kElenco, 6804, 14004.9));
    expectIn(1, totale(2, "    500,00"), su(kElenco, 6804, 14004.9));
    expectIn(2, totale(1, "    160,00"), su(kElenco, 6804, 14004.9));
    EXPECT_TRUE(jobTexts(1).contains("Costo Or.: E.  25,00"));
    EXPECT_TRUE(jobTexts(1).contains("Ore Docenza:    20"));
    EXPECT_TRUE(jobTexts(1).contains("Costo Tot.: E.     500,00"));
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        EXPECT_EQ(jobTexts(job).count("SEZ. 5-B ELENCO DOCENTI (Anagrafica)"), 1);
        expectIn(job, "SEZ. 5-B ELENCO DOCENTI (Anagrafica)", su(kTestataElenco, 0, 1020.6));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14855.4));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
        EXPECT_TRUE(hasShape(job, su(kElenco, 0, 14515.2), su(kElenco, 10773, 14537.88)));
    }
    expectIn(1, "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso, su(kTestataElenco, 0, 1417.5));
    expectIn(2, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kTestataElenco, 0, 1417.5));
    // The blocks 13 lines of 226.8 twips apart, their rules below them.
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        expectIn(0, "Cognome:", su(kElenco, 453.6, 2097.9 + 2948.4 * b));
        EXPECT_TRUE(hasShape(0, su(kElenco, 0, 4876.2 + 2948.4 * b), su(kElenco, 10773, 4887.54 + 2948.4 * b)));
    }
    EXPECT_EQ(statoP.NumeroPagina, 8);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5BP, ATeacherWithNullHoursEndsTheSectionWithItsMessage) {
    dossier.addTeacher(docente(0), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(docente(1), fx::kCorsoAccorpato, 10, 25.0, 1);
    prepara();
    sql("UPDATE DocentiCorsi SET OreDocenza = Null WHERE CodFiscale = " + sqlTesto(docente(0).codFiscale));
    dialogs
        .expectMessage(
            "Stampa Sez. 5-B ELENCO DOCENTI interrotta: l'elenco stampato è incompleto.\n"
            "StampaSez5B - 13 - Tipo non corrispondente")
        .withTitle("Stampa Sez.5-B")
        .withIcon(kl::Icon::Critical);
    printTeachers();
    dialogs.verify();
    // The page with the sample teacher and half the next is thrown away;
    // the merged course's teacher is never reached.
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(statoP.NumeroPagina, 5);
}

class Sez5CP : public SezioniDa2a5 {
protected:
    void SetUp() override {
        // 47 activities not reported beside the sample's 1004; the first
        // merged into another.
        for (int i = 0; i < 47; ++i) {
            addActivity(2001 + i, "C")
                .set("Rendicontato", "N")
                .set("ProgrAttivita", QString::number(10 + i))
                .set("ProgrAccorp", i == 0 ? 2 : 0)
                .set("DenCorso", QStringLiteral("Corso non rendicontato %1").arg(i));
        }
        SezioniDa2a5::SetUp();
    }
};

// 48 activities on one page, a 49th on a second; the page close of
// FinePagina; an operator group and code past 8 characters, and a
// convention and a directive past 5, printed unpadded.
TEST_F(Sez5CP, FortyEightAPageAndALongOperatorCode) {
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectIn(0, "10", su(kTestataElenco, statoP.PosXProgrAttivita, 3402.0 + 226.8));
    expectIn(0, " 2 ", su(kTestataElenco, statoP.PosXAccorp, 3402.0 + 226.8));
    expectIn(0, " 0 ", su(kTestataElenco, statoP.PosXAccorp, 3402.0 + 226.8 * 47));
    expectIn(0, "Corso non rendicontato 46", su(kTestataElenco, statoP.PosXDenominazione, 3402.0 + 226.8 * 47));
    expectIn(0, "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE", su(kTestataElenco, 0, 1247.4));
    expectIn(0, "Operatore :     A 417         N° Pratica : 2009/1234", su(kTestataElenco, 0, 1701.0));
    expectIn(0, "Conv. :     1", su(kTestataElenco, 0, 1984.5));
    expectIn(0, "Obiettivo : 03", su(kTestataElenco, 0, 2268.0));
    expectIn(0, "Direttiva :    60    Anno gestione : 2009", su(kTestataElenco, 0, 2551.5));
    EXPECT_TRUE(hasShape(0, su(kTestataElenco, 0, 2835), su(kTestataElenco, 11056.5, 2857.68)));
    EXPECT_TRUE(hasShape(0, QPointF(0, 13608.0), QPointF(11056.5, 13630.68)));
    expectIn(0, "Pag.", QPointF(5103.0, 15365.7));
    expectIn(0, " 5 ", QPointF(5670.0, 15365.7));
    EXPECT_EQ(statoP.NumeroPagina, 6);
    expectOnPaperWithoutOverlaps(*device);

    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = %1").arg(fx::kIntervento));
    statoP.DatiStampa[21] = QStringLiteral("AB");
    statoP.DatiStampa[1] = QStringLiteral("1234567");
    statoP.DatiStampa[10] = QStringLiteral("123456");
    statoP.DatiStampa[18] = QStringLiteral("123456");
    device->clear();
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    for (int job : {0, 1}) {
        expectIn(job, "Operatore : AB 1234567         N° Pratica : 2009/1234", su(kTestataElenco, 0, 1701.0));
        expectIn(job, "Conv. : 123456", su(kTestataElenco, 0, 1984.5));
        expectIn(job, "Direttiva : 123456    Anno gestione : 2009", su(kTestataElenco, 0, 2551.5));
    }
    expectIn(1, "Corso non rendicontato 46", su(kTestataElenco, statoP.PosXDenominazione, 3402.0));
    EXPECT_EQ(jobTexts(1).filter("Corso non rendicontato").size(), 1);
    expectIn(1, " 7 ", QPointF(5670.0, 15365.7));
    EXPECT_DOUBLE_EQ(statoP.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(statoP.OffsetY, -396.9);
}

// Which pages ask "Stampare?": Sez.2's text pages, 5-B's full pages and
// every 5-C page, in "FUNZIONARIO" and "DEBUG"; never Sez.2's last page,
// Sez.3-4, 5-A, the annex or a 5-B page a group leaves short.
class DomandeP : public SezioniDa2a5 {
protected:
    void SetUp() override {
        // Five teachers of one type on the course: a full page and a short
        // one.
        for (int i = 0; i < 4; ++i)
            dossier.addTeacher(persona("DCN", i, QStringLiteral("VERDI%1").arg(i)), fx::kCorso, 10, 25.0, 1);
        SezioniDa2a5::SetUp();
    }
};

TEST_F(DomandeP, EachSectionAsksStampareWhereItsPageSays) {
    const struct {
        const char* sezione;
        std::function<void()> stampa;
        int pagine;
        int chieste;  // in "FUNZIONARIO" and in "DEBUG"
    } sezioni[] = {
        {"Sez.2", [this] { printReport(paragrafi(56)); }, 2, 1},
        {"Sez.3-4", [this] { StSezione3_4(statoP); }, 1, 0},
        {"Sez.5-A", [this] { printTrainees(); }, 1, 0},
        {"Sez.5-A client companies",
         [this] {
             g_StrutturaProgetto = QStringLiteral("S");  // one page: the merged course
             StampaSez5ACommittenti(statoP, 0);
             g_StrutturaProgetto = QStringLiteral("N");
         },
         1, 0},
        {"Sez.5-B", [this] { printTeachers(); }, 2, 1},
        {"Sez.5-C", [this] { printNotReported(); }, 1, 1},
    };
    for (const auto& sezione : sezioni) {
        for (const char* modo : {"", "FUNZIONARIO", "DEBUG"}) {
            SCOPED_TRACE(std::string(sezione.sezione) + " in \"" + modo + "\"");
            g_ModoEsecuzione = modo;
            const int chieste = QString(modo).isEmpty() ? 0 : sezione.chieste;
            device->clear();
            statoP.OffsetY = -396.9;
            const int pagina = statoP.NumeroPagina;
            for (int i = 0; i < chieste; ++i)
                dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
            sezione.stampa();
            dialogs.verify();
            // No throws that page away only; the numbering runs on.
            EXPECT_EQ(int(device->endedJobs().size()), sezione.pagine - chieste);
            EXPECT_EQ(int(device->discardedJobs().size()), chieste);
            EXPECT_EQ(statoP.NumeroPagina, pagina + sezione.pagine);
            EXPECT_FALSE(kl::printer().jobOpen());
        }
    }
    // The 5-B page discarded is the full one: the short one, with the
    // fifth teacher and the total, is printed.
    g_ModoEsecuzione = "DEBUG";
    device->clear();
    dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
    printTeachers();
    dialogs.verify();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(numbers(0), QStringList({"5 -"}));
    EXPECT_EQ(jobTexts(0).filter("Totale Costo ").size(), 1);
}

// Sections 2 to 5-C as the driver runs them, to one PDF (kept with
// KL_KEEP_OLDP_SEZ25_PDF for a look).
TEST_F(Sez5AP, SectionsTwoToFiveAsOnePdf) {
    sql("UPDATE Rendiconti SET RelazioneAttivita = " +
        sqlTesto("Nel corso dell'anno formativo il soggetto attuatore ha svolto le attività previste dalla "
                 "convenzione, con la frequenza regolare degli allievi e il raggiungimento degli obiettivi.\r\n\r\n"
                 "Gli esiti occupazionali sono riportati di seguito."));
    const auto stampaTutto = [this] {
        statoP.NumeroPagina = 5;
        statoP.OffsetY = -396.9;
        statoP.RsStampa = r1rows::sez2();
        StampaSez2(statoP);
        StSezione3_4(statoP);
        printTrainees();
        StampaSez5ACommittenti(statoP, 0);
        printTeachers();
        printNotReported();
    };
    stampaTutto();
    // Sez.2, Sez.3-4, three 5-A pages, three annex pages, Sez.5-B, Sez.5-C.
    const int jobs = static_cast<int>(device->endedJobs().size());
    EXPECT_EQ(jobs, 10);
    EXPECT_EQ(statoP.NumeroPagina, 5 + jobs);
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("vecchioP-sezioni2-5.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        stampaTutto();
        file->finish();
        EXPECT_EQ(file->pageCount(), jobs);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDP_SEZ25_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDP_SEZ25_PDF"));
}

}  // namespace
