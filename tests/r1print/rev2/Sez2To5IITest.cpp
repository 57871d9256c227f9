// The second-revision M-layout form's sections 2 to 5: the final report's
// pages and the outcomes grid, the page of sections 3 and 4 with a failed
// total, the trainee list and its client-company annex, the teacher list,
// the activities not reported with the blank-module draft, which pages ask
// "Stampare?" in each run mode, and the sections as a PDF. Positions are the
// form's twips from its offsets.

#include "RendicontiIIFixture.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/Sez2II.h"
#include "r1print/rev2/Sez34II.h"
#include "r1print/rev2/Sez5II.h"

#include "r1print/current/R1SectionRows.h"

#include "calc/BudgetTotals.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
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
const QPointF kPagina34(0, -396.9);
const QPointF kElenco(0, -396.9);
const QPointF kTestataElenco(0, -510.3);
const QPointF kPiede(-340.2, -396.9);

QPointF su(const QPointF& origine, double x, double y) { return origine + QPointF(x, y); }

const QString kTitolo5A = QStringLiteral("SEZ. 5-A (Allegato) ELENCO ALLIEVI");
const QString kTitolo5B = QStringLiteral("SEZ. 5-B ELENCO DOCENTI (Anagrafica)");
const QString kTitoloAnnesso = QStringLiteral("SEZ. 5-A (Allegato) RIEPILOGO COMMITTENTI");
const QString kTitolo5C = QStringLiteral("Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE");

class Sez2To5II : public RendicontiIIFixture {
protected:
    void SetUp() override {
        buildRendicontiII();
        CaricaDatiIntestazione(statoII);
        statoII.NumeroPagina = 5;
        statoII.OffsetX = 0;
        statoII.OffsetY = 900;  // whatever the previous page left
    }

    void printReport(const QString& testo) {
        sql("UPDATE Rendiconti SET RelazioneAttivita = " + sqlTesto(testo));
        statoII.RsSezione = r1rows::sez2();
        ASSERT_FALSE(statoII.RsSezione->eof());
        StampaSez2(statoII);
    }
    static QString paragrafi(int righe) {
        QStringList p;
        for (int i = 1; i <= righe; ++i) p << QStringLiteral("riga %1").arg(i);
        return p.join(QStringLiteral("\r\n"));
    }
    void printTrainees() {
        g_ContatoreStampaR1 = 1;
        statoII.RsSezione = r1rows::sez5A();
        StampaElencoAllieviSez5A(statoII, 0);
    }
    void printTeachers() {
        g_ContatoreStampaR1 = 1;
        statoII.RsSezione = r1rows::sez5B();
        StampaSez5BDocenti(statoII, 0);
    }
    void printNotReported() {
        statoII.RsSezione = r1rows::sez5C();
        StampaSez5CAttivitaNonRendicontate(statoII);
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
};

TEST_F(Sez2To5II, Sez2PagesOf55LinesAndTheGridNeverOverprinted) {
    const struct {
        int righe;
        std::vector<int> perPagina;  // report lines of each job
    } cases[] = {
        {45, {45}},
        {46, {46, 0}},  // the 46th line would reach the grid
        {55, {55, 0}},
        {101, {55, 46, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.righe);
        device->clear();
        statoII.NumeroPagina = 5;
        printReport(paragrafi(c.righe));
        ASSERT_EQ(device->endedJobs().size(), c.perPagina.size());
        for (size_t j = 0; j < c.perPagina.size(); ++j) {
            const QStringList testi = jobTexts(int(j));
            EXPECT_EQ(testi.filter(QRegularExpression("^riga \\d+$")).size(), c.perPagina[j]) << j;
            const bool ultima = j + 1 == c.perPagina.size();
            EXPECT_EQ(testi.contains("ESITI OCCUPAZIONALI"), ultima) << j;
            EXPECT_EQ(testi.contains("Firma Legale rappresentante"), ultima) << j;
            expectIn(int(j), "SEZ. 2 - RELAZIONE FINALE (SINTETICA) SULLE ATTIVITA' SVOLTE", su(kSez2, 396.9, 963.9));
            expectIn(int(j), "Mod. R/1 II Revisione", su(kSez2, 9.9 * 567, 567));
            expectIn(int(j), QStringLiteral(" %1 ").arg(5 + j), su(kPiede, 6010.2, 15989.4));
            EXPECT_EQ(device->endedJobs().at(j).pages.at(0).orientation, kl::Orientation::Portrait);
        }
        // No text line below the grid's heading row on a page with the grid.
        const auto grid = items(int(c.perPagina.size()) - 1);
        for (const kl::TextItem& t : grid) {
            if (t.text.startsWith("riga ")) {
                EXPECT_LT(t.position.y(), su(kSez2, 0, 21.1 * 567).y()) << t.text.toStdString();
            }
        }
        EXPECT_EQ(statoII.NumeroPagina, 5 + int(c.perPagina.size()));
        expectOnPaperWithoutOverlaps(*device);
    }
    expectIn(0, "riga 1", su(kSez2, 510.3, 1417.5 + 226.8));
    expectIn(1, "riga 101", su(kSez2, 510.3, 1417.5 + 46 * 226.8));
    EXPECT_DOUBLE_EQ(statoII.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(statoII.OffsetY, -396.9);
}

TEST_F(Sez2To5II, Sez2AnEmptyTextPrintsNothing) {
    printReport(QString());
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(statoII.NumeroPagina, 5);
}

TEST_F(Sez2To5II, Sez34TheTotalInEuroAndTheAdvances) {
    const QString rigaC = QStringLiteral("calcolate nel loro ammontare reale per un importo pari a Euro ");
    const struct {
        const char* autocertificato;
        double lire;  // the dossier's declared total
        const char* testoTotale;
        const char* euro;
    } cases[] = {
        {"N", 1936270, "1.936.270 ", "1.000,00"},
        {"S", 1936270, "1.936.270 ", "1.000,00"},
        {"N", 0, "0 ", "0,00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.autocertificato) + " " + c.euro);
        g_Autocertificato = c.autocertificato;
        sql("UPDATE Consuntivi SET Totale_Spesa = 0");
        sql(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa = %1 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11")
                .arg(c.lire, 0, 'f', 0));
        EXPECT_EQ(CalcolaTotale(), c.testoTotale);
        device->clear();
        statoII.NumeroPagina = 5;
        statoII.OffsetY = 900;
        StSezione3_4(statoII);
        ASSERT_EQ(device->endedJobs().size(), 1u);
        expectIn(0, "SEZ. 3 - ESTREMI PER IL VERSAMENTO", su(kPagina34, 396.9, 1247.4));
        expectIn(0, "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )",
                 su(kPagina34, 396.9, 1701));
        expectIn(0, "Intestazione del conto :  ", su(kPagina34, 396.9, 4.2 * 567));
        expectIn(0, "SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)",
                 su(kPagina34, 396.9, 5670));
        expectIn(0, "d) gli anticipi ricevuti ammontano a Euro  12.000,00", su(kPagina34, 680.4, 9355.5));
        const double colonna = 680.4 + kl::printer().textWidth(QStringLiteral("a) "));
        expectIn(0, rigaC + c.euro + " ;", su(kPagina34, colonna, 8221.5));
        expectIn(0, "Mod. R/1 II Revisione", su(kPagina34, 9.9 * 567, 567));
        expectIn(0, " 5 ", su(kPiede, 6010.2, 15989.4));
        EXPECT_EQ(statoII.NumeroPagina, 6);
    }
    EXPECT_DOUBLE_EQ(statoII.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(statoII.OffsetY, -396.9);
    expectOnPaperWithoutOverlaps(*device);

    sql("UPDATE Rendiconti SET TotaleAnticipiEuro = Null");
    CaricaDatiIntestazione(statoII);
    device->clear();
    StSezione3_4(statoII);
    EXPECT_TRUE(printed("d) gli anticipi ricevuti ammontano a Euro  non specificato"));
}

TEST_F(Sez2To5II, Sez34AFailedTotalStopsThePageForTheCaller) {
    kl::db::StatementFailure guasto("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    try {
        StSezione3_4(statoII);
        ADD_FAILURE() << "the page went on without its total";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 13);
    }
    dialogs.verify();
    // Nothing reached the printer; the open page is the caller's to discard.
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_TRUE(kl::printer().jobOpen());
    kl::printer().killDoc();
    EXPECT_EQ(statoII.NumeroPagina, 5);
}

class Sez5AII : public Sez2To5II {
protected:
    void SetUp() override {
        // Three more trainees on the course (five with the sample's two),
        // one on the merged course; directive 13, whose merged courses the
        // current layout annotates.
        for (int i = 0; i < 3; ++i) dossier.addTrainee(persona("TRN", i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
        dossier.addTrainee(persona("TRN", 9, QStringLiteral("ZETA9")), fx::kCorsoAccorpato);
        // A second teacher type on the course, for the whole run.
        dossier.addTeacher(persona("DCN", 1, QStringLiteral("VERDI1")), fx::kCorso, 10, 25.0, 2);
        Sez2To5II::SetUp();
        sql("UPDATE Corsi SET CodDiret = 13 WHERE NumPratica = " + sqlTesto(fx::kNumPratica));
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto) SELECT 13, "
            "AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto FROM Direttiva WHERE CodDiret = 60");
        g_CodDiret = 13;
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 10, OrePresenza = 540");
        // The course's last trainee without an hourly cost.
        sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = Null WHERE CodFiscale = " +
            sqlTesto(persona("TRN", 2, "").codFiscale));
        CaricaDatiIntestazione(statoII);
    }
};

TEST_F(Sez5AII, FiveBlocksAPageEachActivityHeadedOnceWithItsTotal) {
    printTrainees();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"1 -"}));
    const QString totale = QStringLiteral("Totale Costo Allievi: E. ");
    // 4 x 10 x 540, the fifth counting 0, on the full page (no more rows of
    // the course); 10 x 540 for the merged course.
    expectIn(0, totale + " 21.600,00", su(kElenco, 7371, 13608));
    expectIn(1, totale + "  5.400,00", su(kElenco, 7371, 13608));
    EXPECT_TRUE(jobTexts(0).contains("Costo Or.:  E.   0,00"));
    EXPECT_TRUE(jobTexts(0).contains("Costo Tot.:  E.       0,00"));
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        // The merged course's page, started by the full page's end, carries
        // its heading once; no note on attendance hours.
        EXPECT_EQ(jobTexts(job).count(kTitolo5A), 1);
        EXPECT_EQ(jobTexts(job).count("Mod. R/1 II Revisione"), 1);
        EXPECT_TRUE(jobTexts(job).filter("Nota:").isEmpty());
        expectIn(job, kTitolo5A, su(kTestataElenco, 0, 1020.6));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14458.5));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
    }
    expectIn(1, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kTestataElenco, 0, 1417.5));
    for (int e = 0; e < 5; ++e) expectIn(0, "Cognome:", su(kElenco, 453.6, 2097.9 + 1984.5 * e));
    const auto shapes = device->endedJobs().at(0).pages.at(0).shapes();
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [](const kl::ShapeItem& s) {
        return samePosition(s.from, su(kElenco, 0, 14118.3)) && samePosition(s.to, su(kElenco, 10773, 14140.98));
    }));
    EXPECT_EQ(statoII.NumeroPagina, 7);
    EXPECT_DOUBLE_EQ(statoII.OffsetX, 0);
    EXPECT_DOUBLE_EQ(statoII.OffsetY, -396.9);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5AII, SixBlocksOfOneActivityOnTwoPages) {
    // The merged course's trainee moved to the course: its sixth.
    sql("UPDATE AllieviIscrizioni SET IdAttivita = " + QString::number(fx::kCorso) +
        " WHERE CodFiscale = " + sqlTesto(persona("TRN", 9, "").codFiscale));
    printTrainees();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"6 -"}));
    EXPECT_TRUE(jobTexts(0).filter("Totale Costo Allievi").isEmpty());
    expectIn(1, "Totale Costo Allievi: E.  27.000,00", su(kElenco, 7371, 13608));
}

class AnnexII : public Sez2To5II {
protected:
    static constexpr int kAziende = 60;
    void SetUp() override {
        // Sixty client companies of the course at stage 60, a trainee each,
        // and one of the merged course whose trainee has no hours.
        for (int i = 0; i < kAziende; ++i) {
            dossier.addClientCompany(fx::kCorso, 60, 100 + i, 100, 10)
                .set("AzCompDenominazione", QStringLiteral("Azienda %1").arg(i, 2, 10, QChar(u'0')));
            dossier.addTrainee(persona("CMT", i, QStringLiteral("COMM%1").arg(i)), fx::kCorso);
        }
        dossier.addClientCompany(fx::kCorsoAccorpato, 60, 300, 100, 10)
            .set("AzCompDenominazione", QStringLiteral("Azienda senza ore"));
        dossier.addTrainee(persona("CMT", 99, QStringLiteral("SENZAORE")), fx::kCorsoAccorpato);
        Sez2To5II::SetUp();
        sql("UPDATE AllieviIscrizioni SET AzIpAddress = '10.0.0.1', AzCompSubCodice = 0, CostoOrarioEuro = 10, "
            "OrePresenza = 2");
        for (int i = 0; i < kAziende; ++i)
            sql(QStringLiteral("UPDATE AllieviIscrizioni SET AzCodice = %1 WHERE CodFiscale = %2")
                    .arg(100 + i)
                    .arg(sqlTesto(persona("CMT", i, "").codFiscale)));
        sql("UPDATE AllieviIscrizioni SET AzCodice = 300, OrePresenza = Null WHERE CodFiscale = " +
            sqlTesto(persona("CMT", 99, "").codFiscale));
        // As the trainee list leaves the page.
        statoII.OffsetX = 0;
        statoII.OffsetY = -396.9;
        kl::printer().setFontName(QStringLiteral("Courier New"));
    }
    QStringList companies(int job) const { return jobTexts(job).filter(QRegularExpression(" - Azienda ")); }
};

TEST_F(AnnexII, ALongCompanyListGoesOnOnANewPageAndANullSumCountsZero) {
    StampaRiepilogoCommittentiSez5A(statoII, 0);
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
        expectIn(job, "Mod. R/1 II Revisione", su(kElenco, 9.9 * 567, 567));
        EXPECT_TRUE(jobTexts(job).contains("Firma Legale rappresentante"));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
        for (const kl::TextItem& t : items(job)) {
            if (!t.text.contains(" - Azienda ") && !t.text.contains("Tot. -") && !t.text.endsWith("-----")) continue;
            EXPECT_LE(t.position.y() + kl::lineHeightTwips(t.font), -396.9 + 14118.3) << t.text.toStdString();
        }
    }
    EXPECT_TRUE(jobTexts(0).filter("Tot. -").isEmpty());
    EXPECT_TRUE(jobTexts(1).contains("                                                 Tot. -   120"));
    // The company whose hours sum is Null: its hours empty, the total 0.
    EXPECT_EQ(companies(2),
              QStringList({"A -    417 - Azienda senza ore                        -          -   1     - E.        "
                           "    "}));
    EXPECT_TRUE(jobTexts(2).contains("                                                 Tot. -     0"));
    EXPECT_EQ(statoII.NumeroPagina, 9);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(AnnexII, TheChosenActivityAlone) {
    statoII.AttivitaScelta = fx::kCorsoAccorpato;
    StampaRiepilogoCommittentiSez5A(statoII, 0);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectIn(0, "Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato, su(kElenco, 0, 1417.5));
    // Under structure "S" a principal course chosen gets no page.
    g_StrutturaProgetto = QStringLiteral("S");
    statoII.AttivitaScelta = fx::kCorso;
    device->clear();
    StampaRiepilogoCommittentiSez5A(statoII, 0);
    EXPECT_TRUE(device->endedJobs().empty());
    g_StrutturaProgetto = QStringLiteral("N");
}

class Sez5BII : public Sez2To5II {
protected:
    void SetUp() override {}
    void prepara() { Sez2To5II::SetUp(); }
    Person docente(int i) { return persona("DCN", i, QStringLiteral("VERDI%1").arg(i)); }
};

TEST_F(Sez5BII, TwoTeacherTypesWrappedExperienceAndTheTelephone) {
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
        return QStringLiteral("Totale Costo ") + DescrizioneTipoDocentiPlurale(tipo) + QStringLiteral(": E. ") +
               importo;
    };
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
        expectIn(job, "Cognome:", su(kElenco, 453.6, 2097.9));
        expectIn(job, "Firma Legale rappresentante", su(kElenco, 8278.2, 14855.4));
        expectIn(job, QStringLiteral(" %1 ").arg(5 + job), su(kElenco, 6010.2, 15989.4));
    }
    EXPECT_EQ(statoII.NumeroPagina, 7);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5BII, FourBlocksAPageAndTheFifthOnANewOne) {
    for (int i = 0; i < 4; ++i) dossier.addTeacher(docente(i), fx::kCorso, 10, 25.0, 1);
    prepara();
    printTeachers();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -"}));
    EXPECT_EQ(numbers(1), QStringList({"5 -"}));
    EXPECT_TRUE(jobTexts(0).filter("Totale Costo").isEmpty());
    // 120 x 50.00 + 4 x 10 x 25.00.
    EXPECT_EQ(jobTexts(1).filter("Totale Costo"),
              QStringList({"Totale Costo " + DescrizioneTipoDocentiPlurale(1) + ": E.   7.000,00"}));
}

TEST_F(Sez5BII, AMissingHourlyCostDiscardsThePageWithItsMessage) {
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
    EXPECT_EQ(statoII.NumeroPagina, 5);
}

class Sez5CII : public Sez2To5II {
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
        Sez2To5II::SetUp();
    }
};

TEST_F(Sez5CII, FortyEightRowsAPageAndTheFortyNinthOnASecond) {
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    expectIn(0, " 2 ", su(kTestataElenco, statoII.PosXAccorp, 3402.0 + 226.8));
    expectIn(0, "Corso non rendicontato 46", su(kTestataElenco, statoII.PosXDenominazione, 3402.0 + 226.8 * 47));
    expectIn(0, kTitolo5C, su(kTestataElenco, 0, 1247.4));
    expectIn(0, "Operatore :     A 417         N° Pratica : 2009/1234", su(kTestataElenco, 0, 1701.0));
    expectIn(0, "Mod. R/1 II Revisione", su(kTestataElenco, 9.9 * 567, 567));
    expectIn(0, "Pag.", QPointF(5103.0, 15365.7));
    expectIn(0, " 5 ", QPointF(6010.2, 15365.7));
    EXPECT_EQ(statoII.NumeroPagina, 6);
    expectOnPaperWithoutOverlaps(*device);

    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = %1").arg(fx::kIntervento));
    device->clear();
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(jobTexts(1).filter("Corso non rendicontato").size(), 1);
    expectIn(1, " 7 ", QPointF(6010.2, 15365.7));
}

TEST_F(Sez5CII, TheBlankModuleDraftPrintsTheHeadingPageOnly) {
    g_StampaModuloVuoto = true;
    printNotReported();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(jobTexts(0).contains(kTitolo5C));
    EXPECT_TRUE(jobTexts(0).contains("Firma Legale rappresentante"));
    EXPECT_TRUE(jobTexts(0).filter("Corso non rendicontato").isEmpty());
    EXPECT_EQ(statoII.NumeroPagina, 6);
    // An original prints its rows.
    statoII.StampaBozza = false;
    device->clear();
    printNotReported();
    EXPECT_FALSE(jobTexts(0).filter("Corso non rendicontato").isEmpty());
    g_StampaModuloVuoto = false;
}

TEST_F(Sez2To5II, EveryPageAsksStampareInFunzionarioAndDebug) {
    const struct {
        const char* sezione;
        std::function<void()> stampa;
        int pagine;
    } sezioni[] = {
        {"Sez.2", [this] { printReport(paragrafi(56)); }, 2},
        {"Sez.3-4", [this] { StSezione3_4(statoII); }, 1},
        {"Sez.5-A", [this] { printTrainees(); }, 1},
        {"Sez.5-A client companies",
         [this] {
             g_StrutturaProgetto = QStringLiteral("S");  // one page: the merged course
             StampaRiepilogoCommittentiSez5A(statoII, 0);
             g_StrutturaProgetto = QStringLiteral("N");
         },
         1},
        {"Sez.5-B", [this] { printTeachers(); }, 1},
        {"Sez.5-C", [this] { printNotReported(); }, 1},
    };
    for (const auto& sezione : sezioni) {
        for (const char* modo : {"", "FUNZIONARIO", "DEBUG", "funzionario"}) {
            SCOPED_TRACE(std::string(sezione.sezione) + " in \"" + modo + "\"");
            g_ModoEsecuzione = modo;
            const bool chiede = QString(modo) == "FUNZIONARIO" || QString(modo) == "DEBUG";
            const int chieste = chiede ? sezione.pagine : 0;
            device->clear();
            statoII.OffsetY = -396.9;
            const int pagina = statoII.NumeroPagina;
            for (int i = 0; i < chieste; ++i)
                dialogs.expectMessage("Stampare?").withTitle("Solo in modalità FUNZIONARIO.").answer(kl::Answer::No);
            sezione.stampa();
            dialogs.verify();
            // No throws each page away; the numbering runs on.
            EXPECT_EQ(int(device->endedJobs().size()), sezione.pagine - chieste);
            EXPECT_EQ(int(device->discardedJobs().size()), chieste);
            EXPECT_EQ(statoII.NumeroPagina, pagina + sezione.pagine);
            EXPECT_FALSE(kl::printer().jobOpen());
        }
    }
}

// Sections 2 to 5-C as the driver runs them, to one PDF (kept with
// KL_KEEP_REV2_SEZ25_PDF for a look).
TEST_F(Sez5AII, SectionsTwoToFiveAsOnePdf) {
    sql("UPDATE Rendiconti SET RelazioneAttivita = " +
        sqlTesto("Nel corso dell'anno formativo il soggetto attuatore ha svolto le attività previste dalla "
                 "convenzione, con la frequenza regolare degli allievi e il raggiungimento degli obiettivi.\r\n\r\n"
                 "Gli esiti occupazionali sono riportati di seguito."));
    sql("UPDATE DocentiAnagrafica SET PrefRes = '011', TelRes = '654321', EsperienzeProf1 = " +
        sqlTesto(QStringLiteral("Docente di cucina e sala dal 1998 presso istituti alberghieri e centri di formazione "
                                "professionale; responsabile di laboratorio e tutor aziendale in stage presso "
                                "ristoranti del territorio, con esperienza di progettazione didattica.")));
    const auto stampaTutto = [this] {
        statoII.NumeroPagina = 5;
        statoII.RsSezione = r1rows::sez2();
        StampaSez2(statoII);
        StSezione3_4(statoII);
        printTrainees();
        StampaRiepilogoCommittentiSez5A(statoII, 0);
        printTeachers();
        printNotReported();
    };
    stampaTutto();
    // Sez.2, Sez.3-4, two 5-A pages, three annex pages, two 5-B pages, 5-C.
    const int jobs = static_cast<int>(device->endedJobs().size());
    EXPECT_EQ(jobs, 10);
    EXPECT_EQ(statoII.NumeroPagina, 5 + jobs);
    expectOnPaperWithoutOverlaps(*device);

    const QString pdf = QDir(program.folder()).filePath("rev2-sezioni2-5.pdf");
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        stampaTutto();
        file->finish();
        EXPECT_EQ(file->pageCount(), jobs);
    }
    EXPECT_GT(QFile(pdf).size(), 10000);
    if (qEnvironmentVariableIsSet("KL_KEEP_REV2_SEZ25_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_REV2_SEZ25_PDF"));
}

}  // namespace
