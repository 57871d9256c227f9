// The second-revision P-layout form's sections 2 to 5: the final report's
// pages kept inside their frame and the outcomes grid, the page of sections
// 3 and 4 with its euro total and a failed one, the trainee list and its
// client-company annex, the teacher list, the activities not reported,
// which pages ask "Stampare?" in each run mode, and the sections as a PDF.
// Positions are the form's twips from its margins.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiStampaIIP.h"
#include "r1print/rev2/p/Sez2IIP.h"
#include "r1print/rev2/p/Sez34IIP.h"
#include "r1print/rev2/p/Sez5IIP.h"

#include "r1print/current/R1SectionRows.h"

#include "calc/BudgetTotals.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/StatementFailure.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"
#include "platform/base/AppError.h"
#include "platform/print/CurrentPrinter.h"
#include "support/ErrorNumber.h"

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

// The margins of the sections' bodies and feet.
const QPointF kSez2(-170.1, -396.9);
const QPointF kPagina34(0, -396.9);
const QPointF kElenco(0, -396.9);
const QPointF kTestataElenco(0, -510.3);
const QPointF kPiede(-340.2, -396.9);

QPointF su(const QPointF& origine, double x, double y) { return origine + QPointF(x, y); }

// The frame's bottom rule of a section-2 page and the first row of the grid.
const double kFondoCornice = su(kSez2, 0, 14912.1).y();
const double kTitoloGriglia = su(kSez2, 0, 11963.7).y();

const QString kTitolo5A = QStringLiteral("SEZ. 5-A (Allegato) ELENCO ALLIEVI");
const QString kTitolo5B = QStringLiteral("SEZ. 5-B ELENCO DOCENTI (Anagrafica)");
const QString kTitoloAnnesso = QStringLiteral("SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI");
const QString kTitolo5C = QStringLiteral("Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE");

class Sez2To5IIP : public StampaIIPFixture {
protected:
    ~Sez2To5IIP() override { g_ContatoreStampaR1 = 0; }
    void SetUp() override {
        buildIIP();
        CaricaDatiStampa(statoIIP);
        statoIIP.NumPagina = 5;
        statoIIP.MargineX = 0;
        statoIIP.MargineY = -396.9;
    }

    void printReport(const QString& testo) {
        sql("UPDATE Rendiconti SET RelazioneAttivita = " + sqlTesto(testo));
        statoIIP.rsStampa = r1rows::sez2();
        ASSERT_FALSE(statoIIP.rsStampa->eof());
        StampaSez2(statoIIP);
    }
    // "riga 1" ... on lines of their own, after `prima` lines.
    static QString paragrafi(int righe, const QStringList& prima = {}) {
        QStringList p = prima;
        for (int i = 1; i <= righe; ++i) p << QStringLiteral("riga %1").arg(i);
        return p.join(QStringLiteral("\r\n"));
    }
    void printTrainees() {
        statoIIP.apriElencoAllievi();
        StampaSez5AAllievi(statoIIP);
    }
    void printTeachers() {
        statoIIP.apriElencoDocenti();
        StampaSez5BDocenti(statoIIP);
    }
    void printNotReported() {
        statoIIP.apriAttivitaNonRendicontate();
        StampaSez5C(statoIIP);
    }

    std::vector<kl::TextItem> items(int job) const { return device->endedJobs().at(job).pages.at(0).texts(); }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : items(job)) out << t.text;
        return out;
    }
    void expectIn(int job, const QString& testo, const QPointF& posizione) const {
        for (const kl::TextItem& t : items(job)) {
            if (t.text == testo && samePosition(t.position, posizione)) return;
        }
        ADD_FAILURE() << "job " << job << " has no " << testo.toStdString() << " at (" << posizione.x() << ", "
                      << posizione.y() << ")";
    }
    QStringList numbers(int job) const { return jobTexts(job).filter(QRegularExpression("^\\d+ -$")); }

    // The report's lines in these tests.
    inline static const QRegularExpression kRigaRelazione{QStringLiteral("^(riga \\d+|parola\\w*|x+|y+)$")};
    // Every text of the report on a section-2 page ends above the frame's
    // bottom rule, and on the page with the grid above the grid's title.
    void expectTextInsideTheFrame() const {
        for (size_t j = 0; j < device->endedJobs().size(); ++j) {
            const auto testi = items(int(j));
            const bool griglia = std::any_of(testi.begin(), testi.end(),
                                             [](const kl::TextItem& t) { return t.text == "ESITI OCCUPAZIONALI"; });
            for (const kl::TextItem& t : testi) {
                if (!kRigaRelazione.match(t.text).hasMatch()) continue;
                const double fine = t.position.y() + kl::lineHeightTwips(t.font);
                EXPECT_LE(fine, griglia ? kTitoloGriglia : kFondoCornice) << j << ": " << t.text.toStdString();
            }
        }
    }
};

TEST_F(Sez2To5IIP, Sez2PagesOf55LinesAndTheGridNeverOverprinted) {
    const struct {
        int righe;
        std::vector<int> perPagina;  // report lines of each job
    } cases[] = {
        {45, {45}},
        {46, {46, 0}},  // the 46th line would reach the grid
        {101, {55, 46, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.righe);
        device->clear();
        statoIIP.NumPagina = 5;
        printReport(paragrafi(c.righe));
        ASSERT_EQ(device->endedJobs().size(), c.perPagina.size());
        for (size_t j = 0; j < c.perPagina.size(); ++j) {
            const QStringList testi = jobTexts(int(j));
            EXPECT_EQ(testi.filter(QRegularExpression("^riga \\d+$")).size(), c.perPagina[j]) << j;
            const bool ultima = j + 1 == c.perPagina.size();
            EXPECT_EQ(testi.contains("ESITI OCCUPAZIONALI"), ultima) << j;
            EXPECT_EQ(testi.contains("Firma Legale rappresentante"), ultima) << j;
            expectIn(int(j), "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE", su(kSez2, 396.9, 963.9));
            expectIn(int(j), "Mod. R/1 II Revisione", su(kSez2, 5613.3, 567));
            expectIn(int(j), "Pag.", su(kPiede, 5443.2, 15989.4));
            expectIn(int(j), QStringLiteral(" %1 ").arg(5 + j), su(kPiede, 6010.2, 15989.4));
            EXPECT_EQ(device->endedJobs().at(j).pages.at(0).orientation, kl::Orientation::Portrait);
        }
        expectTextInsideTheFrame();
        EXPECT_EQ(statoIIP.NumPagina, 5 + int(c.perPagina.size()));
        expectOnPaperWithoutOverlaps(*device);
    }
    expectIn(0, "riga 1", su(kSez2, 510.3, 1644.3));
    expectIn(0, "riga 55", su(kSez2, 510.3, 13891.5));
    expectIn(1, "riga 101", su(kSez2, 510.3, 1417.5 + 46 * 226.8));
    const int ultima = 2;
    expectIn(ultima, "ESITI OCCUPAZIONALI", su(kSez2, 510.3, 11963.7));
    expectIn(ultima, "Inserim. in attività", su(kSez2, 4649.4, 12417.3));
    expectIn(ultima, "autonoma", su(kSez2, 4649.4, 12700.8));
    EXPECT_EQ(jobTexts(ultima).count("n."), 6);
    EXPECT_DOUBLE_EQ(statoIIP.MargineX, -340.2);
    EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
}

// A printed line of 98 characters takes an empty row after it: two runs of
// 250 characters without a blank print as lines of 98, 98 and 54, and their
// four long lines in the first 55 would carry the 55th to 26.1 cm, over the
// frame's bottom rule; so that page ends at its 54th line and the 55th
// begins the next.
TEST_F(Sez2To5IIP, Sez2FourLongLinesCarryTheLastLineToTheNextPage) {
    const QStringList parole = {QStringLiteral("parola") + QString(244, u'x'),
                                QStringLiteral("parola") + QString(244, u'y')};
    printReport(paragrafi(49, parole));
    ASSERT_EQ(device->endedJobs().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int riga = 1 + 5 * i;
        expectIn(0, parole.at(i).left(98), su(kSez2, 510.3, 1417.5 + 226.8 * riga));
        expectIn(0, parole.at(i).mid(98, 98), su(kSez2, 510.3, 1417.5 + 226.8 * (riga + 2)));
        expectIn(0, parole.at(i).mid(196), su(kSez2, 510.3, 1417.5 + 226.8 * (riga + 4)));
    }
    EXPECT_EQ(jobTexts(0).filter(QRegularExpression("^riga \\d+$")).size(), 48);
    expectIn(0, "riga 1", su(kSez2, 510.3, 1417.5 + 226.8 * 11));
    expectIn(0, "riga 48", su(kSez2, 510.3, 1417.5 + 226.8 * 58));
    EXPECT_FALSE(jobTexts(0).contains("ESITI OCCUPAZIONALI"));
    // The last page: the 55th line, the grid and the signatures.
    expectIn(1, "riga 49", su(kSez2, 510.3, 1644.3));
    EXPECT_EQ(jobTexts(1).filter(QRegularExpression("^riga \\d+$")).size(), 1);
    EXPECT_TRUE(jobTexts(1).contains("ESITI OCCUPAZIONALI"));
    EXPECT_TRUE(jobTexts(1).contains("Firma Legale rappresentante"));
    expectTextInsideTheFrame();
    expectOnPaperWithoutOverlaps(*device);
    EXPECT_EQ(statoIIP.NumPagina, 7);
}

TEST_F(Sez2To5IIP, Sez2AnEmptyTextPrintsNothing) {
    printReport(QString());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(statoIIP.NumPagina, 5);
}

TEST_F(Sez2To5IIP, Sez34TheTotalInEuroWithAndWithoutSelfCertification) {
    const QString rigaC = QStringLiteral("calcolate nel loro ammontare reale per un importo pari a Euro ");
    const kl::PrintFont corpo8{"Courier New", 8, false, false, false};
    const double colonna = 680.4 + kl::textWidthTwips("a) ", corpo8);
    const double riga8 = kl::lineHeightTwips(corpo8);
    const struct {
        const char* autocertificato;
        double lire;  // the dossier's declared total
        const char* testoTotale;
        const char* euro;
        double margineY;  // as the previous page left it
    } cases[] = {
        {"N", 1936270, "1.936.270 ", "1.000,00", -396.9},
        {"S", 1936270, "1.936.270 ", "1.000,00", -396.9},
        {"N", 0, "0 ", "0,00", -396.9},
        // The window's first page: its margin still 0.
        {"S", 0, "0 ", "0,00", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.autocertificato) + " " + c.euro);
        g_Autocertificato = c.autocertificato;
        sql("UPDATE Consuntivi SET Totale_Spesa = 0");
        sql(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa = %1 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11")
                .arg(c.lire, 0, 'f', 0));
        EXPECT_EQ(CalcolaTotale(), c.testoTotale);
        device->clear();
        statoIIP.NumPagina = 5;
        statoIIP.MargineX = -340.2;
        statoIIP.MargineY = c.margineY;
        StSezione3_4(statoIIP);
        ASSERT_EQ(device->endedJobs().size(), 1u);
        const QPointF pagina(0, c.margineY);
        expectIn(0, "SEZ. 3 - ESTREMI PER IL VERSAMENTO", su(pagina, 396.9, 1247.4));
        expectIn(0, "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )",
                 su(pagina, 396.9, 1701));
        expectIn(0, "Intestazione del conto :  ", su(pagina, 396.9, 2381.4));
        expectIn(0, "SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)",
                 su(pagina, 396.9, 5670));
        expectIn(0, rigaC + c.euro + " ;", su(pagina, colonna, 8221.5));
        expectIn(0, "d) gli anticipi ricevuti ammontano a Euro  12.000,00", su(pagina, 680.4, 9355.5));
        expectIn(0, "Firma Legale rappresentante", su(pagina, 8278.2, 9355.5 + riga8 + 850.5));
        EXPECT_FALSE(jobTexts(0).contains("Firma Revisore"));
        // The foot stands in the same place whatever the margin found.
        expectIn(0, "Pag.", QPointF(5103, 15592.5));
        expectIn(0, " 5 ", su(kPiede, 6010.2, 15989.4));
        EXPECT_EQ(statoIIP.NumPagina, 6);
        EXPECT_DOUBLE_EQ(statoIIP.MargineX, -340.2);
        EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
        expectOnPaperWithoutOverlaps(*device);
    }
}

// After CalcolaTotale has shown its failure the c) line ends without an
// amount and the page is completed and sent.
TEST_F(Sez2To5IIP, Sez34AFailedTotalStopsThePageAsNotPrinted) {
    kl::db::StatementFailure guasto("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    const QString interrotta = kl::test::errorTextOf([&] { StSezione3_4(statoIIP); });
    kl::discardOpenPrintJob();
    dialogs.verify();
    EXPECT_EQ(interrotta,
              "482 - Errore della stampante: stampa interrotta, manca il totale delle spese dichiarate della Sez. 4. "
              "La stampa "
              "non è stata eseguita.");
    EXPECT_TRUE(device->endedJobs().empty());

    sql("UPDATE Rendiconti SET TotaleAnticipiEuro = Null");
    CaricaDatiStampa(statoIIP);
    device->clear();
    StSezione3_4(statoIIP);
    EXPECT_TRUE(printed("d) gli anticipi ricevuti ammontano a Euro  non specificato"));
}

class Sez5AIIP : public Sez2To5IIP {
protected:
    void SetUp() override {
        // Three more trainees on the course (five with the sample's two),
        // one on the merged course.
        for (int i = 0; i < 3; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
        dossier.addTrainee(persona("TRN", 9, QStringLiteral("ZETA9")), fx::kCorsoAccorpato);
        // A second teacher type on the course, for the whole run.
        dossier.addTeacher(persona("DCN", 1, QStringLiteral("VERDI1")), fx::kCorso, 10, 25.0, 2);
        Sez2To5IIP::SetUp();
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 10, OrePresenza = 540, Ritirato = False, Uditore = False");
        // A withdrawn trainee and a listener, both costed; the course's last
        // trainee without an hourly cost.
        sql("UPDATE AllieviIscrizioni SET Ritirato = True WHERE CodFiscale = " +
            sqlTesto(persona("TRN", 0, "").codFiscale));
        sql("UPDATE AllieviIscrizioni SET Uditore = True WHERE CodFiscale = " +
            sqlTesto(persona("TRN", 1, "").codFiscale));
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = Null WHERE CodFiscale = " +
            sqlTesto(persona("TRN", 2, "").codFiscale));
    }
    // The texts of a trainee's block: the rows below its surname's.
    QString rigaDi(const QString& cognome, int job) const { return row(cognome, 0, job); }
};

TEST_F(Sez5AIIP, SixTraineesOverTwoActivitiesWithdrawnAndListenersCosted) {
    g_ContatoreStampaR1 = 7;  // as another print left it
    printTrainees();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"1 -"}));
    EXPECT_TRUE(rigaDi("ZETA0", 0).contains("Rit.: SI  Amm.: "));
    EXPECT_TRUE(rigaDi("ZETA0", 0).endsWith("Udit.: NO"));
    EXPECT_TRUE(rigaDi("ZETA1", 0).contains("Rit.: NO  Amm.: "));
    EXPECT_TRUE(rigaDi("ZETA1", 0).endsWith("Udit.: SI"));
    EXPECT_EQ(jobTexts(0).count("Costo Tot.:  E.   5.400,00"), 4);
    // 4 x 10 x 540, the withdrawn trainee and the listener among them, the
    // one without hourly cost counting 0, on the full page (no more rows of
    // the course); 10 x 540 for the merged course.
    const QString totale = QStringLiteral("Totale Costo Allievi: E. ");
    expectIn(0, totale + " 21.600,00", su(kElenco, 7371, 13608));
    expectIn(1, totale + "  5.400,00", su(kElenco, 7371, 13608));
    EXPECT_TRUE(jobTexts(0).contains("Costo Or.:  E.   0,00"));
    EXPECT_TRUE(jobTexts(0).contains("Costo Tot.:  E.       0,00"));
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        // One heading a page, that of its first trainee's activity.
        EXPECT_EQ(jobTexts(job).count(kTitolo5A), 1);
        EXPECT_EQ(jobTexts(job).count("Mod. R/1 II Revisione"), 1);
        EXPECT_TRUE(jobTexts(job).filter("Nota:").isEmpty());
        expectIn(job, kTitolo5A, su(kTestataElenco, 0, 1020.6));
        expectIn(job, "Luogo e data", su(kElenco, 396.9, 14458.5));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14458.5));
        expectIn(job, "Pag.", su(kElenco, 5443.2, 15989.4));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
    }
    expectIn(1, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kTestataElenco, 0, 1417.5));
    // The first block at 3 cm of the sheet, the fifth at 9639 twips.
    for (int e = 0; e < 5; ++e) expectIn(0, "Cognome:", QPointF(453.6, 1701 + 1984.5 * e));
    const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const kl::ShapeItem& s) {
        return samePosition(s.from, su(kElenco, 0, 14118.3)) && samePosition(s.to, su(kElenco, 10773, 14140.98));
    }));
    EXPECT_EQ(statoIIP.NumPagina, 7);
    EXPECT_DOUBLE_EQ(statoIIP.MargineX, 0);
    EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

// The lists' headings and page feet by their own names, each on the
// sheet where its list puts it (positions from the top of the printable
// area).
TEST_F(Sez5AIIP, TheHeadingsAndFeetOfTheLists) {
    const auto piede = [this] {
        statoIIP.MargineX = 0;
        statoIIP.MargineY = -396.9;
    };
    const struct {
        const char* nome;
        std::function<void()> stampa;
        QString testo;
        QPointF posizione;
        double riga = 0;  // the top of the foot's rule, from x 0 to 10773
    } casi[] = {
        {"StampaTestataSez5A",
         [this] {
             statoIIP.apriElencoAllievi();
             StampaTestataSez5A(statoIIP);
         },
         "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso, QPointF(0, 907.2)},
        {"StampaFirmaSez5A",
         [&] {
             piede();
             StampaFirmaSez5A(statoIIP);
         },
         "Luogo e data", QPointF(396.9, 14061.6), 13721.4},
        {"StampaTestataSez5B",
         [this] {
             statoIIP.apriElencoDocenti();
             StampaTestataSez5B(statoIIP);
         },
         kTitolo5B, QPointF(0, 510.3)},
        {"StampaFirmaSez5B",
         [&] {
             piede();
             StampaFirmaSez5B(statoIIP);
         },
         "Luogo e data", QPointF(396.9, 14458.5), 14118.3},
        {"IntestazioneSez5C", [this] { IntestazioneSez5C(statoIIP); }, kTitolo5C, QPointF(0, 737.1)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        device->clear();
        c.stampa();
        kl::printer().endDoc();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        expectIn(0, c.testo, c.posizione);
        if (c.riga == 0) continue;
        const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const kl::ShapeItem& s) {
            return samePosition(s.from, QPointF(0, c.riga)) && samePosition(s.to, QPointF(10773, c.riga + 22.68));
        }));
    }
    // 96 twips a character of the column titles before it.
    EXPECT_NEAR(statoIIP.PosXDenominazione, 4800, 1);
}

class AnnexIIP : public Sez2To5IIP {
protected:
    static constexpr int kAziende = 60;
    void SetUp() override {
        // Sixty client companies of the course at stage 60, a trainee each,
        // their names in reverse order of their entry, and one of the merged
        // course whose trainee has no hours.
        for (int i = 0; i < kAziende; ++i) {
            dossier.addClientCompany(fx::kCorso, 60, 100 + i, 100, 10)
                .set("AzCompDenominazione", QStringLiteral("Azienda %1").arg(kAziende - 1 - i, 2, 10, QChar(u'0')));
            dossier.addTrainee(persona("CMT", i, QStringLiteral("COMM%1").arg(i)), fx::kCorso);
        }
        dossier.addClientCompany(fx::kCorsoAccorpato, 60, 300, 100, 10)
            .set("AzCompDenominazione", QStringLiteral("Azienda senza ore"));
        dossier.addTrainee(persona("CMT", 99, QStringLiteral("SENZAORE")), fx::kCorsoAccorpato);
        Sez2To5IIP::SetUp();
        sql("UPDATE AllieviIscrizioni SET AzIpAddress = '10.0.0.1', AzCompSubCodice = 0, CostoOrarioEuro = 10, "
            "OrePresenza = 2, Uditore = False");
        for (int i = 0; i < kAziende; ++i)
            sql(QStringLiteral("UPDATE AllieviIscrizioni SET AzCodice = %1 WHERE CodFiscale = %2")
                    .arg(100 + i)
                    .arg(sqlTesto(persona("CMT", i, "").codFiscale)));
        sql("UPDATE AllieviIscrizioni SET AzCodice = 300, OrePresenza = Null WHERE CodFiscale = " +
            sqlTesto(persona("CMT", 99, "").codFiscale));
        kl::printer().setFontName(QStringLiteral("Courier New"));
    }
    QStringList companies(int job) const { return jobTexts(job).filter(QRegularExpression(" - Azienda ")); }
};

TEST_F(AnnexIIP, ALongCompanyListGoesOnOnANewPageAndANullSumCountsZero) {
    StampaRiepilogoCommittenti(statoIIP);
    // The course on two pages, the merged course and the intervention on
    // one each.
    ASSERT_EQ(device->endedJobs().size(), 4u);
    const QStringList tutte = companies(0) + companies(1);
    EXPECT_GE(companies(0).size(), 40);
    ASSERT_EQ(tutte.size(), kAziende);
    for (int i = 0; i < kAziende; ++i)
        EXPECT_TRUE(tutte.at(i).contains(QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')))) << i;
    EXPECT_EQ(tutte.first(),
              "A -    417 - Azienda 00                               -     2    -   1     - E.       20,00");
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        expectIn(job, kTitoloAnnesso, su(kElenco, 0, 1020.6));
        expectIn(job, "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso, su(kElenco, 0, 1417.5));
        expectIn(job, "Mod. R/1 II Revisione", su(kElenco, 5613.3, 567));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14458.5));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
        for (const kl::TextItem& t : items(job)) {
            if (!t.text.contains(" - Azienda ") && !t.text.contains("Tot. -") && !t.text.endsWith("-----")) continue;
            EXPECT_LE(t.position.y() + kl::lineHeightTwips(t.font), su(kElenco, 0, 14118.3).y())
                << t.text.toStdString();
        }
    }
    EXPECT_TRUE(jobTexts(0).filter("Tot. -").isEmpty());
    EXPECT_TRUE(jobTexts(1).contains("                                                 Tot. -   120"));
    // The company whose sums are Null: its hours and cost empty, the total 0.
    EXPECT_EQ(companies(2),
              QStringList({"A -    417 - Azienda senza ore                        -          -   1     - E.        "
                           "    "}));
    EXPECT_TRUE(jobTexts(2).contains("                                                 Tot. -     0"));
    EXPECT_EQ(statoIIP.NumPagina, 9);
    EXPECT_DOUBLE_EQ(statoIIP.MargineX, 0);
    EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(AnnexIIP, TheChosenActivityAlone) {
    statoIIP.AttivitaScelta = fx::kCorsoAccorpato;
    StampaRiepilogoCommittenti(statoIIP);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectIn(0, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kElenco, 0, 1417.5));
    EXPECT_EQ(companies(0).size(), 1);
    // Under structure "S" a principal course chosen gets no page.
    g_StrutturaProgetto = QStringLiteral("S");
    statoIIP.AttivitaScelta = fx::kCorso;
    device->clear();
    StampaRiepilogoCommittenti(statoIIP);
    EXPECT_TRUE(device->endedJobs().empty());
    g_StrutturaProgetto = QStringLiteral("N");
}

class Sez5BIIP : public Sez2To5IIP {
protected:
    void SetUp() override {}
    void prepara() { Sez2To5IIP::SetUp(); }
    Person docente(int i) { return persona("DCN", i, QStringLiteral("VERDI%1").arg(i)); }
};

TEST_F(Sez5BIIP, TwoTeacherTypesWrappedExperienceAndTheGroupTotals) {
    // The course: the sample teacher of type 1 and one of type 2.
    dossier.addTeacher(docente(5), fx::kCorso, 5, 30.0, 2);
    prepara();
    sql("UPDATE DocentiAnagrafica SET PrefRes = '011', TelRes = '654321', EsperienzeProf1 = '" + QString(100, u'a') +
        " " + QString(150, u'b') + "', EsperienzeProf2 = Null, EsperienzeProf3 = ' fine' WHERE CodFiscale <> " +
        sqlTesto(docente(5).codFiscale));
    sql("UPDATE DocentiAnagrafica SET PrefRes = '', TelRes = Null WHERE CodFiscale = " +
        sqlTesto(docente(5).codFiscale));
    printTeachers();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(numbers(0), QStringList({"1 -"}));
    EXPECT_EQ(numbers(1), QStringList({"1 -"}));
    const auto totale = [](int tipo, const char* importo) {
        return QStringLiteral("Totale Costo ") + DescrizionePluraleTipoDocente(tipo) + QStringLiteral(": E. ") +
               importo;
    };
    ASSERT_FALSE(DescrizionePluraleTipoDocente(1).isEmpty());
    EXPECT_TRUE(DescrizionePluraleTipoDocente(1).endsWith(u'I'));
    // 120 x 50.00; 5 x 30.00.
    expectIn(0, totale(1, "  6.000,00"), su(kElenco, 6804, 14004.9));
    expectIn(1, totale(2, "    150,00"), su(kElenco, 6804, 14004.9));
    EXPECT_TRUE(jobTexts(0).contains("Telefono: 011/654321"));
    EXPECT_TRUE(jobTexts(1).contains("Telefono: "));
    // The experiences in lines of 115 characters, cut after a blank.
    EXPECT_TRUE(jobTexts(0).contains(QString(100, u'a') + " "));
    EXPECT_TRUE(jobTexts(0).contains(QString(115, u'b')));
    EXPECT_TRUE(jobTexts(0).contains(QString(35, u'b') + " fine"));
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        EXPECT_EQ(jobTexts(job).count(kTitolo5B), 1);
        expectIn(job, kTitolo5B, su(kTestataElenco, 0, 1020.6));
        expectIn(job, "Cognome:", QPointF(453.6, 1701));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14855.4));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
    }
    EXPECT_EQ(statoIIP.NumPagina, 7);
    EXPECT_DOUBLE_EQ(statoIIP.MargineX, 0);
    EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

// A teacher type whose description is empty totals under an empty plural.
TEST_F(Sez5BIIP, ATypeWithAnEmptyDescriptionPrintsAnEmptyPlural) {
    prepara();
    sql("UPDATE TipoDocenti SET Descrizione = '' WHERE TipoDocente = 1");
    EXPECT_EQ(DescrizionePluraleTipoDocente(1), QString());
    printTeachers();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(jobTexts(0).filter("Totale Costo"), QStringList({"Totale Costo : E.   6.000,00"}));
}

TEST_F(Sez5BIIP, AMissingHourlyCostDiscardsThePageWithItsMessage) {
    dossier.addTeacher(docente(0), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(docente(1), fx::kCorsoAccorpato, 10, 25.0, 1);
    prepara();
    sql("UPDATE DocentiCorsi SET CostoOrarioEuro = Null WHERE CodFiscale = " + sqlTesto(docente(0).codFiscale));
    dialogs
        .expectMessage(
            "Stampa Sez. 5-B ELENCO DOCENTI interrotta: l'elenco stampato è incompleto.\n"
            "StampaSez5B - 13 - Tipo non corrispondente")
        .withTitle("Stampa Sez.5-B")
        .withIcon(kl::Icon::Critical);
    printTeachers();
    dialogs.verify();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_EQ(statoIIP.NumPagina, 5);
}

class Sez5CIIP : public Sez2To5IIP {
protected:
    void SetUp() override {
        // 47 activities not reported beside the sample's one.
        for (int i = 0; i < 47; ++i) {
            addActivity(2001 + i, "C")
                .set("Rendicontato", "N")
                .set("ProgrAttivita", QString::number(10 + i))
                .set("ProgrAccorp", i == 0 ? 2 : 0)
                .set("DenCorso", QStringLiteral("Corso non rendicontato %1").arg(i));
        }
        Sez2To5IIP::SetUp();
    }
};

TEST_F(Sez5CIIP, FortyEightRowsAPageAndTheFortyNinthOnASecond) {
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectIn(0, kTitolo5C, su(kTestataElenco, 0, 1247.4));
    expectIn(0, "Operatore :     A 417         N° Pratica : 2009/1234", su(kTestataElenco, 0, 1701.0));
    expectIn(0, " 2 ", su(kTestataElenco, statoIIP.PosXAccorp, 3402.0 + 226.8));
    expectIn(0, "Corso non rendicontato 46", su(kTestataElenco, statoIIP.PosXDenominazione, 3402.0 + 226.8 * 47));
    expectIn(0, "Mod. R/1 II Revisione", su(kTestataElenco, 5613.3, 567));
    expectIn(0, "Luogo e data", QPointF(396.9, 13630.68 + 283.5));
    expectIn(0, "Pag.", QPointF(5103.0, 15365.7));
    expectIn(0, " 5 ", QPointF(5670.0, 15365.7));
    EXPECT_EQ(statoIIP.NumPagina, 6);
    expectOnPaperWithoutOverlaps(*device);

    // The merged course not reported either: the 49th row, the last one by
    // key, on a second page.
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = %1").arg(fx::kCorsoAccorpato));
    device->clear();
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(jobTexts(0).filter("Corso non rendicontato").size(), 46);
    EXPECT_EQ(jobTexts(1).filter("Corso non rendicontato"), QStringList({"Corso non rendicontato 46"}));
    EXPECT_TRUE(jobTexts(1).contains(kTitolo5C));
    expectIn(1, " 7 ", QPointF(5670.0, 15365.7));
}

// Group and operator code longer than 8 characters together, a convention
// and a directive longer than 5: the heading's lines without padding.
TEST_F(Sez5CIIP, ALongOperatorCodePrintsUnpadded) {
    statoIIP.DatiStampa[21] = QStringLiteral("ABC");
    statoIIP.DatiStampa[1] = QStringLiteral("123456");
    statoIIP.DatiStampa[10] = QStringLiteral("123456");
    statoIIP.DatiStampa[18] = QStringLiteral("1234567");
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectIn(0, "Operatore : ABC 123456         N° Pratica : 2009/1234", su(kTestataElenco, 0, 1701.0));
    expectIn(0, "Conv. : 123456", su(kTestataElenco, 0, 1984.5));
    expectIn(0, "Direttiva : 1234567    Anno gestione : " + statoIIP.DatiStampa[19], su(kTestataElenco, 0, 2551.5));
}

TEST_F(Sez5CIIP, TheBlankModuleDraftPrintsTheHeadingPageOnly) {
    g_StampaModuloVuoto = true;
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(jobTexts(0).contains(kTitolo5C));
    EXPECT_TRUE(jobTexts(0).contains("Firma Legale rappresentante"));
    EXPECT_TRUE(jobTexts(0).filter("Corso non rendicontato").isEmpty());
    g_StampaModuloVuoto = false;
}

TEST_F(Sez5AIIP, EveryPageAsksStampareInFunzionarioAndDebug) {
    const struct {
        const char* sezione;
        std::function<void()> stampa;
        int pagine;
    } sezioni[] = {
        {"Sez.2", [this] { printReport(paragrafi(56)); }, 2},
        {"Sez.3-4", [this] { StSezione3_4(statoIIP); }, 1},
        {"Sez.5-A", [this] { printTrainees(); }, 2},
        {"Sez.5-A client companies",
         [this] {
             statoIIP.AttivitaScelta = fx::kCorso;
             StampaRiepilogoCommittenti(statoIIP);
             statoIIP.AttivitaScelta.reset();
         },
         1},
        {"Sez.5-B", [this] { printTeachers(); }, 2},
        {"Sez.5-C", [this] { printNotReported(); }, 1},
    };
    for (const auto& sezione : sezioni) {
        for (const char* modo : {"", "FUNZIONARIO", "DEBUG", "funzionario"}) {
            SCOPED_TRACE(std::string(sezione.sezione) + " in \"" + modo + "\"");
            g_ModoEsecuzione = modo;
            const bool chiede = QString(modo) == "FUNZIONARIO" || QString(modo) == "DEBUG";
            const int chieste = chiede ? sezione.pagine : 0;
            device->clear();
            statoIIP.MargineY = -396.9;
            const int pagina = statoIIP.NumPagina;
            for (int i = 0; i < chieste; ++i)
                dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
            sezione.stampa();
            dialogs.verify();
            // No throws each page away; the numbering runs on.
            EXPECT_EQ(int(device->endedJobs().size()), sezione.pagine - chieste);
            EXPECT_EQ(int(device->discardedJobs().size()), chieste);
            EXPECT_EQ(statoIIP.NumPagina, pagina + sezione.pagine);
            EXPECT_FALSE(kl::printer().jobOpen());
        }
    }
    g_ModoEsecuzione.clear();
}

// Sections 2 to 5-C as the print run takes them, to one PDF (kept with
// KL_KEEP_REV2_P_SEZ25_PDF for a look); the report's long lines carry its
// first page's last line to the page with the grid.
TEST_F(Sez5AIIP, SectionsTwoToFiveAsOnePdf) {
    QStringList testo;
    testo << QStringLiteral(
        "Nel corso dell'anno formativo il soggetto attuatore ha svolto le attività previste dalla "
        "convenzione, con la frequenza regolare degli allievi e il raggiungimento degli "
        "obiettivi.");
    testo << QStringLiteral("parola") + QString(244, u'x') << QStringLiteral("parola") + QString(244, u'y');
    testo << QString() << QStringLiteral("Gli esiti occupazionali sono riportati di seguito.");
    sql("UPDATE Rendiconti SET RelazioneAttivita = " + sqlTesto(paragrafi(60, testo)));
    sql("UPDATE DocentiAnagrafica SET PrefRes = '011', TelRes = '654321', EsperienzeProf1 = " +
        sqlTesto(QStringLiteral("Docente di cucina e sala dal 1998 presso istituti alberghieri e centri di formazione "
                                "professionale; responsabile di laboratorio e tutor aziendale in stage presso "
                                "ristoranti del territorio, con esperienza di progettazione didattica.")));
    const auto stampaTutto = [this] {
        statoIIP.NumPagina = 5;
        statoIIP.rsStampa = r1rows::sez2();
        StampaSez2(statoIIP);
        StSezione3_4(statoIIP);
        printTrainees();
        StampaRiepilogoCommittenti(statoIIP);
        printTeachers();
        printNotReported();
    };
    stampaTutto();
    // Sez.2 on two pages (54 lines, then 16 with the grid), Sez.3-4, two
    // 5-A pages, three annex pages, two 5-B pages, 5-C.
    const int jobs = static_cast<int>(device->endedJobs().size());
    EXPECT_EQ(jobs, 11);
    EXPECT_EQ(statoIIP.NumPagina, 5 + jobs);
    expectTextInsideTheFrame();
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("rev2p-sezioni2-5.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        stampaTutto();
        file->finish();
        EXPECT_EQ(file->pageCount(), jobs);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2_P_SEZ25_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2_P_SEZ25_PDF"));
}

}  // namespace
