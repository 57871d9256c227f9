// The older M-layout form's sections 2 to 5: the final report's pages and
// the employment outcomes, the page of sections 3 and 4, the trainee,
// teacher and not-reported lists with their page breaks, the client-company
// annex continued on a new page, and which pages ask "Stampare?" in each
// run mode. Positions are the form's twips from its origins.

#include "RendicontiFixture.h"

#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez2Relazione.h"
#include "r1print/oldm/Sez34Versamento.h"
#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez5Elenchi.h"

#include "r1print/current/R1SectionRows.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/StatementFailure.h"
#include "platform/print/PdfPrintDevice.h"
#include "r1print/oldm/RendicontiPrimitives.h"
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

// Page offsets of the sections' bodies and feet.
const QPointF kSez2(-170.1, -396.9);
const QPointF kElenco(0, -396.9);
const QPointF kTestataElenco(0, -510.3);
const QPointF kPiede(-340.2, -396.9);

QPointF su(const QPointF& origine, double x, double y) { return origine + QPointF(x, y); }

class Sez2To5 : public RendicontiFixture {
protected:
    void SetUp() override {
        buildRendiconti();
        CaricaDatiRendiconto(rendiconti);
        rendiconti.NumPagina = 5;
        rendiconti.OrigineX = -340.2;
        rendiconti.OrigineY = -396.9;  // as the overall-data page leaves them
    }

    void printReport(const QString& testo) {
        sql("UPDATE Rendiconti SET RelazioneAttivita = " + sqlTesto(testo));
        rendiconti.RsStampa = r1rows::sez2();
        ASSERT_FALSE(rendiconti.RsStampa->eof());
        StSezione2(rendiconti);
    }
    static QString paragrafi(int righe) {
        QStringList p;
        for (int i = 1; i <= righe; ++i) p << QStringLiteral("riga %1").arg(i);
        return p.join(QStringLiteral("\r\n"));
    }
    void printTrainees() {
        g_ContatoreStampaR1 = 1;
        rendiconti.RsStampa = r1rows::sez5A();
        StampaSez5AAllievi(rendiconti, true, 0);
    }
    void printTeachers() {
        g_ContatoreStampaR1 = 1;
        rendiconti.RsStampa = r1rows::sez5B();
        StampaSez5BDocenti(rendiconti, true, 0);
    }
    void printNotReported() {
        rendiconti.RsStampa = r1rows::sez5C();
        StampaSez5CNonRendicontate(rendiconti);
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
    QStringList numbers(int job) const { return jobTexts(job).filter(QRegularExpression("^\\d+ -$")); }
};

TEST_F(Sez2To5, Sez2PagesOf55LinesAndTheOutcomesOnTheLastOrOnTheirOwn) {
    const struct {
        int righe;
        std::vector<int> perPagina;  // report lines of each job
    } cases[] = {
        {10, {10}},
        {55, {55, 0}},  // 55 lines would run into the outcomes block
        {56, {55, 1}},
        {101, {55, 46, 0}},  // a last group of 46 lines
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.righe);
        device->clear();
        rendiconti.NumPagina = 5;
        printReport(paragrafi(c.righe));
        ASSERT_EQ(device->endedJobs().size(), c.perPagina.size());
        for (size_t j = 0; j < c.perPagina.size(); ++j) {
            const QStringList testi = jobTexts(int(j));
            EXPECT_EQ(testi.filter(QRegularExpression("^riga \\d+$")).size(), c.perPagina[j]) << j;
            const bool ultima = j + 1 == c.perPagina.size();
            EXPECT_EQ(testi.contains("ESITI OCCUPAZIONALI"), ultima) << j;
            EXPECT_EQ(testi.contains("Firma Legale rappresentante"), ultima) << j;
            expectIn(int(j), "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE", su(kSez2, 396.9, 963.9));
            expectIn(int(j), QStringLiteral(" %1 ").arg(5 + j), su(kPiede, 6010.2, 15989.4));
        }
        EXPECT_EQ(rendiconti.NumPagina, 5 + int(c.perPagina.size()));
    }
    // The last case's rows: row 0 empty, the lines on rows 1 to 55, 226.8
    // twips apart, from 1417.5.
    expectIn(0, "riga 1", su(kSez2, 510.3, 1417.5 + 226.8));
    expectIn(0, "riga 55", su(kSez2, 510.3, 1417.5 + 55 * 226.8));
    expectIn(1, "riga 101", su(kSez2, 510.3, 1417.5 + 46 * 226.8));
    EXPECT_DOUBLE_EQ(rendiconti.OrigineX, -340.2);
    EXPECT_DOUBLE_EQ(rendiconti.OrigineY, -396.9);
}

TEST_F(Sez2To5, Sez2TheOutcomesBlockAndTheFrame) {
    printReport("Relazione.");
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const struct {
        const char* testo;
        double x, y;
    } attesi[] = {
        {"Relazione.", 510.3, 1644.3},      {"ESITI OCCUPAZIONALI", 510.3, 11963.7},
        {"Assunti c/o", 510.3, 12417.3},    {"consorziata", 510.3, 12870.9},
        {"c/o azienda o", 2097.9, 12644.1}, {"Inserim. in attività", 4649.4, 12417.3},
        {"autonoma", 4649.4, 12700.8},      {"Rinuncia", 7314.3, 12417.3},
        {"da terzi", 8618.4, 12644.1},      {"Militare", 9809.1, 12644.1},
    };
    for (const auto& a : attesi) expectIn(0, a.testo, su(kSez2, a.x, a.y));
    for (double x : {510.3, 2097.9, 4649.4, 7314.3, 8618.4, 9809.1}) expectIn(0, "n.", su(kSez2, x, 13211.1));
    EXPECT_EQ(text("ESITI OCCUPAZIONALI").font, (kl::PrintFont{"Courier New", 8, false, false, false}));
    // Four frame rules, three across the table, five column separators.
    const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
    ASSERT_EQ(shapes.size(), 12u);
    const auto regola = [&](double x1, double y1, double x2, double y2) {
        for (const kl::ShapeItem& s : shapes) {
            if (samePosition(s.from, su(kSez2, x1, y1)) && samePosition(s.to, su(kSez2, x2, y2))) return true;
        }
        return false;
    };
    EXPECT_TRUE(regola(396.9, 1247.4, 11169.9, 1253.07));
    EXPECT_TRUE(regola(11169.9, 1247.4, 11175.57, 14912.1));
    EXPECT_TRUE(regola(396.9, 13097.7, 11169.9, 13103.37));
    EXPECT_TRUE(regola(7200.9, 12303.9, 7206.57, 13551.3));
    // The signatures from 567 twips below the "n." row, 113.4 right of the
    // frame's origin.
    const kl::RecordedText luogo = text("Luogo e data");
    EXPECT_NEAR(luogo.position.x(), -170.1 + 113.4 + 396.9, 0.01);
    EXPECT_GT(luogo.position.y(), su(kSez2, 0, 13211.1 + 567).y());
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez2To5, Sez34TheTotalInEuroTheAdvancesAndAFailedTotal) {
    sql("UPDATE Consuntivi SET Totale_Spesa = 0");
    sql("UPDATE Consuntivi SET Totale_Spesa = 1936270 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11");
    const QString rigaC = QStringLiteral("calcolate nel loro ammontare reale per un importo pari a Euro ");
    // The page does not depend on the self-certification.
    for (const char* autocertificato : {"N", "S"}) {
        SCOPED_TRACE(autocertificato);
        g_Autocertificato = autocertificato;
        device->clear();
        rendiconti.OrigineY = -396.9;
        StSezione3_4(rendiconti);
        ASSERT_EQ(device->endedJobs().size(), 1u);
        const QPointF pagina(0, -396.9);
        expectIn(0, "SEZ. 3 - ESTREMI PER IL VERSAMENTO", su(pagina, 396.9, 1247.4));
        expectIn(0, "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )",
                 su(pagina, 396.9, 1701));
        expectIn(0, "SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)",
                 su(pagina, 396.9, 5670));
        expectIn(0,
                 "Il sottoscritto   Nome..............................,  Cognome.............................., nato",
                 su(pagina, 680.4, 5953.5));
        expectIn(0, "d) gli anticipi ricevuti ammontano a Euro  12.000,00", su(pagina, 680.4, 9355.5));
        const double colonna = 680.4 + kl::printer().textWidth(QStringLiteral("a) "));
        expectIn(0, rigaC + "1.000,00 ;", su(pagina, colonna, 8221.5));
        EXPECT_TRUE(text("SEZ. 3 - ESTREMI PER IL VERSAMENTO").font.bold);
        expectIn(0, " 5 ", su(kPiede, 6010.2, 15989.4));
        rendiconti.NumPagina = 5;
    }
    sql("UPDATE Rendiconti SET TotaleAnticipiEuro = Null");
    CaricaDatiRendiconto(rendiconti);
    device->clear();
    rendiconti.OrigineY = -396.9;
    StSezione3_4(rendiconti);
    EXPECT_TRUE(printed("d) gli anticipi ricevuti ammontano a Euro  non specificato"));

    // After CalcolaTotale's own message the page stops on the printer error
    // naming the missing total: no page without its amount is sent.
    kl::db::StatementFailure guasto("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    device->clear();
    rendiconti.OrigineY = -396.9;
    const QString interrotta = kl::test::errorTextOf([&] { StSezione3_4(rendiconti); });
    kl::discardOpenPrintJob();
    dialogs.verify();
    EXPECT_EQ(interrotta,
              "482 - Errore della stampante: stampa interrotta, manca il totale delle spese dichiarate della Sez. 4. "
              "La stampa "
              "non è stata eseguita.");
    EXPECT_TRUE(device->endedJobs().empty());
}

class Sez5AOldForm : public Sez2To5 {
protected:
    void SetUp() override {
        // Four more trainees on the course (six with the sample's two), one
        // on the merged course; directive 13, whose merged courses carry
        // the note on presence hours.
        for (int i = 0; i < 4; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
        dossier.addTrainee(persona("TRN", 9, QStringLiteral("ZETA9")), fx::kCorsoAccorpato);
        Sez2To5::SetUp();
        sql("UPDATE Corsi SET CodDiret = 13 WHERE NumPratica = " + sqlTesto(fx::kNumPratica));
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto) SELECT 13, "
            "AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto FROM Direttiva WHERE CodDiret = 60");
        g_CodDiret = 13;
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 10, OrePresenza = 540");
        // The course's sixth trainee without cost figures.
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = Null, OrePresenza = Null WHERE CodFiscale = " +
            sqlTesto(persona("TRN", 3, "").codFiscale));
        CaricaDatiRendiconto(rendiconti);
    }
};

TEST_F(Sez5AOldForm, FiveEntriesAPageTheActivityTotalAndTheNote) {
    printTrainees();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"6 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -"}));
    const QString totale = QStringLiteral("Totale Costo Allievi: E. ");
    EXPECT_TRUE(jobTexts(0).filter(totale).isEmpty());
    // 5 x 10 x 540, the sixth counting 0.
    expectIn(1, totale + " 27.000,00", su(kElenco, 7371, 13608));
    expectIn(2, totale + "  5.400,00", su(kElenco, 7371, 13608));
    // The sixth entry's Null figures.
    EXPECT_TRUE(jobTexts(1).contains("Costo Or.:  E.   0,00"));
    EXPECT_TRUE(jobTexts(1).contains("Ore Presenza:      "));
    EXPECT_TRUE(jobTexts(1).contains("Costo Tot.:  E.       0,00"));
    // The note follows the row the list stands on as the page closes: the
    // merged course's first trainee closes the course's last page.
    const QString nota = QStringLiteral("Nota: le ore di presenza sono riferite all'intero progetto formativo");
    EXPECT_FALSE(jobTexts(0).contains(nota));
    expectIn(1, nota, su(kElenco, 0, 14140.98));
    EXPECT_FALSE(jobTexts(2).contains(nota));
    // The entries 1984.5 twips apart from 2097.9; the heading on its own
    // offset.
    for (int e = 0; e < 5; ++e) {
        SCOPED_TRACE(e);
        expectIn(0, "Cognome:", su(kElenco, 453.6, 2097.9 + 1984.5 * e));
        expectIn(0, QStringLiteral("%1 -").arg(e + 1), su(kElenco, 0, 2097.9 + 1984.5 * e));
    }
    expectIn(0, "SEZ. 5-A (Allegato) ELENCO ALLIEVI", su(kTestataElenco, 0, 1020.6));
    expectIn(2, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kTestataElenco, 0, 1417.5));
    expectIn(0, "Esito Occupazionale : _______________", su(kElenco, 0, 2097.9 + 5 * 283.5));
    expectIn(0, "Firma Legale rappresentante", su(kElenco, 8278.2, 14458.5));
    expectIn(2, " 7 ", su(kElenco, 6010.2, 15989.4));
    // The entry rules just above the next entry's place.
    const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const kl::ShapeItem& s) {
        return samePosition(s.from, su(kElenco, 0, 4054.05)) && samePosition(s.to, su(kElenco, 10773, 4068.225));
    }));
    EXPECT_EQ(rendiconti.NumPagina, 8);
    EXPECT_DOUBLE_EQ(rendiconti.OrigineX, 0);
    EXPECT_DOUBLE_EQ(rendiconti.OrigineY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

class Sez5BOldForm : public Sez2To5 {
protected:
    // The teachers are added first: the body builds.
    void SetUp() override {}
    void prepara() { Sez2To5::SetUp(); }
    Person docente(int i) { return persona("DCN", i, QStringLiteral("VERDI%1").arg(i)); }
};

TEST_F(Sez5BOldForm, GroupsByActivityAndTypeFourBlocksAPageEachHeadedOnce) {
    // The course: the sample teacher and three more of type 1, one of type
    // 2; the merged course one of type 1.
    for (int i = 0; i < 3; ++i) dossier.addTeacher(docente(i), fx::kCorso, 10, 25.0, 1);
    dossier.addTeacher(docente(5), fx::kCorso, 5, 30.0, 2);
    dossier.addTeacher(docente(6), fx::kCorsoAccorpato, 8, 20.0, 1);
    prepara();
    printTeachers();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -"}));
    EXPECT_EQ(numbers(1), QStringList({"1 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -"}));
    const auto totale = [](int tipo, const char* importo) {
        return QStringLiteral("Totale Costo ") + DescrizioneTipoDocenti(tipo) + QStringLiteral(": E. ") + importo;
    };
    // 120 x 50.00 + 3 x 10 x 25.00; 5 x 30.00; 8 x 20.00.
    expectIn(0, totale(1, "  6.750,00"), su(kElenco, 6804, 14004.9));
    expectIn(1, totale(2, "    150,00"), su(kElenco, 6804, 14004.9));
    expectIn(2, totale(1, "    160,00"), su(kElenco, 6804, 14004.9));
    for (int job = 0; job < 3; ++job) {
        SCOPED_TRACE(job);
        // A group's page after a full one carries its heading once.
        EXPECT_EQ(jobTexts(job).count("SEZ. 5-B ELENCO DOCENTI (Anagrafica)"), 1);
        expectIn(job, "SEZ. 5-B ELENCO DOCENTI (Anagrafica)", su(kTestataElenco, 0, 1020.6));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14855.4));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
    }
    expectIn(2, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kTestataElenco, 0, 1417.5));
    // The blocks 13 lines of 226.8 twips apart, their rules below them.
    const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
    for (int b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        expectIn(0, "Cognome:", su(kElenco, 453.6, 2097.9 + 2948.4 * b));
        EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [b](const kl::ShapeItem& s) {
            return samePosition(s.from, su(kElenco, 0, 4876.2 + 2948.4 * b)) &&
                   samePosition(s.to, su(kElenco, 10773, 4887.54 + 2948.4 * b));
        }));
    }
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const kl::ShapeItem& s) {
        return samePosition(s.from, su(kElenco, 0, 14515.2)) && samePosition(s.to, su(kElenco, 10773, 14537.88));
    }));
    EXPECT_EQ(rendiconti.NumPagina, 8);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5BOldForm, ATeacherWithoutHoursEndsTheSectionWithItsMessage) {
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
    EXPECT_EQ(rendiconti.NumPagina, 5);
}

class Sez5COldForm : public Sez2To5 {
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
        Sez2To5::SetUp();
    }
};

TEST_F(Sez5COldForm, FortyEightRowsAPageAndThePageBreak) {
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    // Rows from 2891.7 on the page, 226.8 apart, against the heading's
    // offset; the merge number as a number.
    expectIn(0, "10", su(kTestataElenco, rendiconti.PosXProgrAttivita, 3402.0 + 226.8));
    expectIn(0, " 2 ", su(kTestataElenco, rendiconti.PosXAccorp, 3402.0 + 226.8));
    expectIn(0, " 0 ", su(kTestataElenco, rendiconti.PosXAccorp, 3402.0 + 226.8 * 47));
    expectIn(0, "Corso non rendicontato 46", su(kTestataElenco, rendiconti.PosXDenominazione, 3402.0 + 226.8 * 47));
    EXPECT_NEAR(rendiconti.PosXAccorp, 36 * kl::printer().textWidth(QStringLiteral("A")), 0.01);
    expectIn(0, "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE", su(kTestataElenco, 0, 1247.4));
    expectIn(0, "Operatore :     A 417         N° Pratica : 2009/1234", su(kTestataElenco, 0, 1701.0));
    expectIn(0, "Conv. :     1", su(kTestataElenco, 0, 1984.5));
    expectIn(0, "Direttiva :    60    Anno gestione : 2009", su(kTestataElenco, 0, 2551.5));
    // CambioPaginaSez5: the rule at 13608 on the page, the signatures,
    // the foot on its own offsets.
    const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const kl::ShapeItem& s) {
        return samePosition(s.from, QPointF(0, 13608.0)) && samePosition(s.to, QPointF(11056.5, 13630.68));
    }));
    expectIn(0, "Pag.", QPointF(5103.0, 15365.7));
    expectIn(0, " 5 ", QPointF(5670.0, 15365.7));
    EXPECT_EQ(rendiconti.NumPagina, 6);
    expectOnPaperWithoutOverlaps(*device);

    // A 49th: a second page with its heading, one row and its page break.
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = %1").arg(fx::kIntervento));
    device->clear();
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    expectIn(1, "Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE", su(kTestataElenco, 0, 1247.4));
    expectIn(1, "Corso non rendicontato 46", su(kTestataElenco, rendiconti.PosXDenominazione, 3402.0));
    EXPECT_EQ(jobTexts(1).filter("Corso non rendicontato").size(), 1);
    expectIn(1, " 7 ", QPointF(5670.0, 15365.7));
    EXPECT_DOUBLE_EQ(rendiconti.OrigineX, -340.2);
    EXPECT_DOUBLE_EQ(rendiconti.OrigineY, -396.9);
}

class AnnexOldForm : public Sez2To5 {
protected:
    static constexpr int kAziende = 60;
    void SetUp() override {
        // Sixty client companies of the course at stage 60, a trainee each.
        for (int i = 0; i < kAziende; ++i) {
            dossier.addClientCompany(fx::kCorso, 60, 100 + i, 100, 10)
                .set("AzCompDenominazione", QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')));
            dossier.addTrainee(persona("CMT", i, QStringLiteral("COMM%1").arg(i)), fx::kCorso);
        }
        Sez2To5::SetUp();
        sql("UPDATE AllieviIscrizioni SET AzIpAddress = '10.0.0.1', AzCompSubCodice = 0, CostoOrarioEuro = 10, "
            "OrePresenza = 2");
        for (int i = 0; i < kAziende; ++i)
            sql(QStringLiteral("UPDATE AllieviIscrizioni SET AzCodice = %1 WHERE CodFiscale = %2")
                    .arg(100 + i)
                    .arg(sqlTesto(persona("CMT", i, "").codFiscale)));
        rendiconti.OrigineX = 0;
        kl::printer().setFontName(QStringLiteral("Courier New"));
    }
    QStringList companies(int job) const { return jobTexts(job).filter(QRegularExpression(" - Azienda \\d\\d ")); }
};

TEST_F(AnnexOldForm, ACourseWhoseCompaniesDoNotFitGoesOnOnANewPage) {
    StampaSez5ARiepilogoCommittenti(rendiconti, 0);
    // The course on two pages, the merged course and the intervention on
    // one each.
    ASSERT_EQ(device->endedJobs().size(), 4u);
    const QStringList prima = companies(0);
    const QStringList seconda = companies(1);
    EXPECT_GE(prima.size(), 40);
    EXPECT_EQ(prima.size() + seconda.size(), kAziende);
    // By the company's key, none twice.
    QStringList tutte = prima + seconda;
    for (int i = 0; i < kAziende; ++i)
        EXPECT_TRUE(tutte.at(i).contains(QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')))) << i;
    EXPECT_EQ(tutte.first(),
              "A -    417 - Azienda 00                               -     2    -   1     - E.       20,00");
    // The continued page repeats the heading; the total ends the course.
    const QString titoli = QStringLiteral(
        "Committente                                                  - Ore allievi - N. Allievi - Totale costo");
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        expectIn(job, "SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI", su(kElenco, 0, 1020.6));
        expectIn(job, "Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso, su(kElenco, 0, 1417.5));
        EXPECT_TRUE(jobTexts(job).contains(titoli));
        EXPECT_TRUE(jobTexts(job).contains("Firma Legale rappresentante"));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
    }
    EXPECT_TRUE(jobTexts(0).filter("Tot. -").isEmpty());
    EXPECT_TRUE(jobTexts(1).contains("                                                 Tot. -   120"));
    // Nothing of a page's lines reaches its closing rule.
    for (int job : {0, 1}) {
        for (const kl::TextItem& t : items(job)) {
            if (!t.text.contains(" - Azienda ") && !t.text.contains("Tot. -") && !t.text.endsWith("-----")) continue;
            EXPECT_LE(t.position.y() + kl::lineHeightTwips(t.font), -396.9 + 14118.3) << t.text.toStdString();
        }
    }
    EXPECT_EQ(rendiconti.NumPagina, 9);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez2To5, EachSectionAsksStampareInItsRunModes) {
    const struct {
        const char* sezione;
        std::function<void(StatoRendiconti&)> stampa;
        int pagine;
        int funzionario, debug;  // pages asked in these run modes
    } sezioni[] = {
        {"Sez.2", [this](StatoRendiconti&) { printReport(paragrafi(56)); }, 2, 1, 1},
        {"Sez.3-4", [](StatoRendiconti& s) { StSezione3_4(s); }, 1, 0, 0},
        {"Sez.5-A", [this](StatoRendiconti&) { printTrainees(); }, 1, 1, 0},
        {"Sez.5-B", [this](StatoRendiconti&) { printTeachers(); }, 1, 1, 0},
        {"Sez.5-C", [this](StatoRendiconti&) { printNotReported(); }, 1, 1, 1},
        {"Sez.5-A client companies",
         [](StatoRendiconti& s) {
             g_StrutturaProgetto = QStringLiteral("S");  // one page: the merged course
             StampaSez5ARiepilogoCommittenti(s, 0);
             g_StrutturaProgetto = QStringLiteral("N");
         },
         1, 1, 1},
    };
    for (const auto& sezione : sezioni) {
        for (const char* modo : {"", "FUNZIONARIO", "DEBUG"}) {
            SCOPED_TRACE(std::string(sezione.sezione) + " in \"" + modo + "\"");
            g_ModoEsecuzione = modo;
            const int chieste = QString(modo) == "FUNZIONARIO" ? sezione.funzionario
                                : QString(modo) == "DEBUG"     ? sezione.debug
                                                               : 0;
            device->clear();
            rendiconti.OrigineY = -396.9;
            const int pagina = rendiconti.NumPagina;
            for (int i = 0; i < chieste; ++i)
                dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
            sezione.stampa(rendiconti);
            dialogs.verify();
            // No throws that page away only; the numbering runs on.
            EXPECT_EQ(int(device->endedJobs().size()), sezione.pagine - chieste);
            EXPECT_EQ(int(device->discardedJobs().size()), chieste);
            EXPECT_EQ(rendiconti.NumPagina, pagina + sezione.pagine);
            EXPECT_FALSE(kl::printer().jobOpen());
        }
    }
}

// Sections 2 to 5-C as the driver runs them, to one PDF (kept with
// KL_KEEP_OLDM_SEZ25_PDF for a look).
TEST_F(Sez2To5, SectionsTwoToFiveAsOnePdf) {
    sql("UPDATE Rendiconti SET RelazioneAttivita = " +
        sqlTesto("Nel corso dell'anno formativo il soggetto attuatore ha svolto le attività previste dalla "
                 "convenzione, con la frequenza regolare degli allievi e il raggiungimento degli obiettivi.\r\n\r\n"
                 "Gli esiti occupazionali sono riportati di seguito."));
    const auto stampaTutto = [this] {
        rendiconti.NumPagina = 5;
        rendiconti.OrigineY = -396.9;
        rendiconti.RsStampa = r1rows::sez2();
        StSezione2(rendiconti);
        StSezione3_4(rendiconti);
        printTrainees();
        StampaSez5ARiepilogoCommittenti(rendiconti, 0);
        printTeachers();
        printNotReported();
    };
    stampaTutto();
    // Sez.2, Sez.3-4, Sez.5-A, three annex pages, Sez.5-B, Sez.5-C.
    const int jobs = static_cast<int>(device->endedJobs().size());
    EXPECT_EQ(jobs, 8);
    EXPECT_EQ(rendiconti.NumPagina, 5 + jobs);
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("vecchioM-sezioni2-5.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        stampaTutto();
        file->finish();
        EXPECT_EQ(file->pageCount(), jobs);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDM_SEZ25_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDM_SEZ25_PDF"));
}

}  // namespace
