// The section-1 page of a course: hours, trainees, expected value and the
// spending table by directive structure, self-certification and
// certification, page breaks, and what printing writes.

#include "r1print/R1Fixture.h"

#include "r1print/current/Sez1ActivityPage.h"
#include "r1print/kit/R1HeaderData.h"

#include "calc/ExpectedValue.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/print/PrintFonts.h"
#include "support/StructureStopMessage.h"
#include "support/fixtures/DatabaseListing.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class Sez1ActivityPage : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 300 WHERE IdAttivita = 1002");
    }

    // The driver's rows of section 1 (its step 3) and the page of the first.
    void printCourse(const QString& tipo = QStringLiteral("C")) {
        CaricaDatiIntestazioneR1(stato);
        stato.rsStampa = g_dbKL5500->openRecordset(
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
        ASSERT_FALSE(stato.rsStampa->eof());
        StampaSez1Attivita(stato);
    }

    // The x (cm) where a text of the first page starts, or ends (right).
    double xOf(const QString& text, int nth = 0) const {
        int seen = 0;
        for (const kl::TextItem& t : device->endedJobs().at(0).pages.at(0).texts()) {
            if (t.text == text && seen++ == nth) return t.position.x() / 567;
        }
        return -1;
    }
    double rightOf(const QString& text, int nth = 0) const {
        int seen = 0;
        for (const kl::TextItem& t : device->endedJobs().at(0).pages.at(0).texts()) {
            if (t.text == text && seen++ == nth) return t.position.x() + kl::textWidthTwips(t.text, t.font);
        }
        return -1;
    }
    QString allText() const { return device->textStrings().join(QLatin1Char('\n')); }
};

TEST_F(Sez1ActivityPage, ACourseOfANonProjectDirectiveNotSelfCertified) {
    printCourse();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(g_IdAttivita, fx::kCorso);
    // Hours: approved on the PREVENTIVO anchor, declared, officials' dots.
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 | 600 |     600 | " + kDots25);
    EXPECT_NEAR(rightOf("600"), stato.PosXTotPreventivo, 0.01);
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 | 300 |     300 | " + kDots25);
    // Trainees: expected, declared by sex with their total, dots.
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |    15 |     8 |     6 |    14 | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   1", 1), "Progr.   1 |    12 |     5 |     6 |    11 | ..... |  ..... | .....");
    // Expected value: the principal course only; no declared value without
    // the hired-trainees survey.
    const int va = CalcolaAllieviValoreAtteso(fx::kCorso);
    EXPECT_EQ(row("Progr.   0", 2),
              "Progr.   0 | " + (va > 0 ? QString::number(va) + " | " : QString()) + kDots30 + " | " + kDots30);
    EXPECT_EQ(row("Progr.   1", 2), "Progr.   1 | --- | --- | ---");
    // Spending: the course's own declared macro-items, officials' dots.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  43.500,00 |      E.  28.500,00 | " + kDots14);
    EXPECT_EQ(row("Totale costi indiret"),
              "Totale costi indiret |       E.  4.000,00 |       E.  3.800,00 | " + kDots14);
    // The private contribution's group does not count in the calculation:
    // no approved amount, and its declared amount stays out of the total.
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |   |       E.  2.000,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |      E.  47.500,00 |      E.  32.300,00 | " + kDots14);
    EXPECT_TRUE(text("Totale").font.bold);
    // Signatures, the officials' rows, no reduction note.
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    EXPECT_TRUE(printed("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"));
    EXPECT_FALSE(allText().contains("RIDUZIONE AI PARAMETRI"));
    EXPECT_TRUE(printed("Pag."));
    EXPECT_FALSE(printed("Altro Cof.to"));
    EXPECT_FALSE(printed("Contr. pubb. riconosciuto"));
}

TEST_F(Sez1ActivityPage, RecognisedFiguresByCertificationAndSelfCertification) {
    struct Case {
        const char* label;
        const char* autocertificato;
        const char* certificato;  // the course's; nullptr: Null
        const char* rileva;
        bool shown;    // hours, trainees, spending
        bool vaShown;  // the expected-value row
    };
    const Case cases[] = {
        {"SelfCertifiedCertified", "S", "S", "S", true, true},
        {"SelfCertifiedNullCertificato", "S", nullptr, "S", true, false},
        {"SelfCertifiedUncertified", "S", "", "S", false, false},
        {"SelfCertifiedWithoutSurvey", "S", "S", "N", true, false},
        {"NotSelfCertified", "N", "S", "S", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        device->clear();
        g_Autocertificato = c.autocertificato;
        g_RilevaAssunzioni = c.rileva;
        sql(QStringLiteral("UPDATE Corsi SET Certificato = %1 WHERE IdAttivita = 1001")
                .arg(c.certificato ? sqlTesto(c.certificato) : QStringLiteral("Null")));
        printCourse();
        const QString ore = row("Progr.   0");
        const QString allievi = row("Progr.   0", 1);
        const QString valore = row("Progr.   0", 2);
        const QString spesa = row("Totale costi diretti");
        const QString totale = row("Totale");
        if (c.shown) {
            EXPECT_EQ(ore, "Progr.   0 | 600 |     600 |     590");
            EXPECT_EQ(allievi, "Progr.   0 |    15 |     8 |     6 |    14 |     8 |     5 |    13");
            EXPECT_EQ(spesa, "Totale costi diretti |      E.  43.500,00 |      E.  28.500,00 |      E.  27.900,00");
            EXPECT_EQ(totale, "Totale |      E.  47.500,00 |      E.  32.300,00 |      E.  31.550,00");
        } else {
            EXPECT_EQ(ore, "Progr.   0 | 600 |     600 | " + kDots25);
            EXPECT_TRUE(allievi.endsWith("| ..... |  ..... | .....")) << allievi.toStdString();
            EXPECT_TRUE(spesa.endsWith("| ..............")) << spesa.toStdString();
            EXPECT_TRUE(totale.endsWith("| ..............")) << totale.toStdString();
        }
        EXPECT_EQ(valore.endsWith(" | 13"), c.vaShown) << valore.toStdString();
        EXPECT_EQ(valore.contains(kDots30), !c.vaShown || QString(c.rileva) != "S") << valore.toStdString();
    }
}

TEST_F(Sez1ActivityPage, NullFiguresPrintTheirPlaceholders) {
    g_Autocertificato = QStringLiteral("S");
    sql("UPDATE Corsi SET RendOre = Null, RendAllM = Null, RendAllF = 8, RiconOre = Null, RiconAllM = Null, "
        "RiconAllF = Null, AllieviPrevisti = Null WHERE IdAttivita = 1001");
    sql("UPDATE Consuntivi SET Totale_Spesa = Null WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 12");
    sql("DELETE FROM Riconosciuti WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 17");
    printCourse();
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 | 600 |   ---   |   ---  ");
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |  ---  |  ---  |     8 |     8 |  ---  |  ---  |  --- ");
    // A Null lire amount prints "E." and a blank in the declared cell and
    // stays out of the total; a missing recognised row prints the same.
    EXPECT_EQ(row("Totale costi indiret"),
              "Totale costi indiret |       E.  4.000,00 |              E.    |       E.  3.650,00");
    EXPECT_EQ(row("Contributo privato"), "Contributo privato |   |       E.  2.000,00 |              E.   ");
    EXPECT_EQ(row("Totale"), "Totale |      E.  47.500,00 |      E.  28.500,00 |      E.  31.550,00");
}

TEST_F(Sez1ActivityPage, MergedCoursesOfDirective13HaveNoExpectedTrainees) {
    sql("UPDATE Corsi SET CodDiret = 13 WHERE IdAttivita IN (1001, 1002)");
    sql("UPDATE Corsi SET ProgrAccorp = 1 WHERE IdAttivita = 1002");
    g_CodDiret = 13;
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) SELECT 13, AnnGest, "
        "Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa FROM CdC_Ms WHERE CodDiret = 60");
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto) SELECT 13, "
        "AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto FROM Direttiva WHERE CodDiret = 60");
    CaricaDatiIntestazioneR1(stato);
    stato.rsStampa = g_dbKL5500->openRecordset("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IDAttivita = 1001",
                                               kl::RecordsetType::Snapshot);
    StampaSez1Attivita(stato);
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |    15 |     8 |     6 |    14 | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   1", 1), "Progr.   1 |  ---  |     5 |     6 |    11 | ..... |  ..... | .....");
}

// A project (3001, "P") with two activities (3002, 3003) under a
// project-structured directive.
class Sez1ProjectPage : public Sez1ActivityPage {
protected:
    void SetUp() override {
        for (auto [id, accorp, tipo] : {std::tuple{3001, 0, "P"}, std::tuple{3002, 1, "C"}, std::tuple{3003, 2, "C"}}) {
            kl::test::FixtureRow& r = addActivity(id, tipo);
            r.set("ProgrAttivita", 7)
                .set("ProgrAccorp", accorp)
                .set("IdCorsoPrincipale", 3001)
                .set("Rendicontato", "S")
                .set("RendOre", 100 * accorp)
                .set("RendAllM", 2 * accorp)
                .set("RendAllF", accorp)
                .setIfPresent("Certificato", "S");
            dossier.addConsuntivoItem(id, 11, 1, 1000.0 * (accorp + 1));
        }
        dossier.addApprovedItem(3001, 2, 1, 10, 100, 1000).setIfPresent("TotEuro", 1000);
        // The activity's budget, whose macro-item totals the page rebuilds
        // with the project's.
        dossier.addApprovedItem(3002, 2, 1, 5, 100, 500).setIfPresent("TotEuro", 500);
        Sez1ActivityPage::SetUp();
        g_StrutturaProgetto = QStringLiteral("S");
    }
};

TEST_F(Sez1ProjectPage, TheProjectRowShowsDashesAndTheAmountsAreTheProjectsSums) {
    printCourse(QStringLiteral("P"));
    EXPECT_EQ(row("Progr.   0"), "Progr.   0 | --- |   ---   | " + kDots25);
    EXPECT_EQ(row("Progr.   1"), "Progr.   1 | 0 |     100 | " + kDots25);
    EXPECT_EQ(row("Progr.   2"), "Progr.   2 | 0 |     200 | " + kDots25);
    EXPECT_EQ(row("Progr.   0", 1), "Progr.   0 |  ---  |  ---  |  ---  |  ---  | ..... |  ..... | .....");
    EXPECT_EQ(row("Progr.   2", 1), "Progr.   2 |    15 |     4 |     2 |     6 | ..... |  ..... | .....");
    // The project row refuses the expected value; its activities carry it.
    EXPECT_EQ(row("Progr.   0", 2), "Progr.   0 | --- | --- | ---");
    EXPECT_TRUE(row("Progr.   1", 2).endsWith(kDots30 + " | " + kDots30));
    // One declared row (the project's own), with the sums of the project.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |       E.  1.500,00 |       E.  6.000,00 | " + QString(14, '.'));
    EXPECT_EQ(allText().count("Totale costi diretti"), 1);
    // The outcome rows list the project and its activities.
    EXPECT_EQ(row("Progr.   2", 3).left(10), "Progr.   2");
}

TEST_F(Sez1ActivityPage, RowsPastTwentyFiveCentimetresGoOnANewPage) {
    for (int i = 1; i <= 12; ++i) {
        addActivity(4000 + i, "C")
            .set("ProgrAccorp", i + 1)
            .set("IdCorsoPrincipale", fx::kCorso)
            .set("Rendicontato", "S")
            .set("RendOre", 10 * i);
    }
    // Built again with the twelve activities merged into the course.
    resetWorkingContext();
    program = kl::test::ProgramFolderBuilder(folder.path() + "/again");
    program.upgradedStructure();
    QDir().mkpath(folder.path() + "/again");
    buildR1();
    printCourse();
    ASSERT_GE(device->endedJobs().size(), 2u);
    // Every page but the last ends without rule; the next starts with the
    // heading and the column titles.
    const auto second = device->endedJobs().at(1).pages.at(0).texts();
    QStringList texts;
    for (const kl::TextItem& t : second) texts << t.text;
    EXPECT_TRUE(texts.contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
    EXPECT_TRUE(texts.contains("PREVENTIVO"));
    EXPECT_TRUE(texts.contains("Pag."));
    for (size_t j = 0; j < device->endedJobs().size(); ++j) {
        for (const kl::TextItem& t : device->endedJobs().at(j).pages.at(0).texts()) {
            if (t.text.startsWith("Progr.")) {
                EXPECT_LT(t.position.y() / 56.7, 250 + 7.01) << j;
            }
        }
    }
    EXPECT_EQ(stato.NumPagina, static_cast<int>(device->endedJobs().size()));
}

TEST_F(Sez1ActivityPage, TheClientCompaniesLinesOfADossierThatManagesThem) {
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE Corsi SET CodPercorso = 1");
    const QString azienda =
        "INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento, ContribPubblico, ContribPrivato, AltroCof) VALUES ";
    sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 1, 'B', 55, 0, 60, 1500, 500, 250.5)");
    sql(azienda + "(1002, '2009/1234', '2009', 'PC01', 2, 'B', 56, 0, 60, 700, 300, 100)");
    sql(azienda + "(1001, '2009/1234', '2009', 'PC01', 3, 'B', 57, 0, 40, 9000, 9000, 9000)");
    printCourse();
    // Other co-financing of the dossier; the course's own contributions.
    EXPECT_TRUE(printed("Altro Cof.to"));
    EXPECT_NEAR(rightOf("E.  350,50"), stato.PosXTotRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("E.  1.500,00"), stato.PosXTotRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("E.  500,00"), stato.PosXTotRiconosciuto, 0.01);
    EXPECT_NEAR(rightOf("E.  2.000,00", 0), stato.PosXTotRiconosciuto, 0.01);
    EXPECT_NEAR(xOf("Contr. pubb. riconosciuto"), 14.5, 1e-9);
    EXPECT_TRUE(printed("TOTALE"));
}

TEST_F(Sez1ActivityPage, AStructureOtherThanSAndNEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(printCourse(), kl::ProgramEnded);
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_FALSE(kl::printer().jobOpen());
}

// A draft writes the course's approved budget by item into the work table,
// the same rows however often it prints, and nothing else: the stored
// maturato and the closing private contribution stay as they were.
TEST_F(Sez1ActivityPage, ADraftWritesOnlyTheCoursesBudgetIntoTheWorkTable) {
    sql("UPDATE Spese_Sostenute SET ContribPrivatoEuro = 777 WHERE IdAttivita = 1001 AND Quadrimestre = 99");
    // Every table's rows but the work table's.
    const auto picture = [] {
        QStringList righe;
        for (const auto& t : g_dbKL5500->tableDefs())
            if (t->name() != QLatin1String("TblMaturatiParziali"))
                for (const QString& riga :
                     kl::test::rowLines(*g_dbKL5500, QStringLiteral("SELECT * FROM [") + t->name() + u']'))
                    righe << t->name() + u' ' + riga;
        return righe;
    };
    const QStringList before = picture();
    stato.StampaBozza = true;
    for (int stampa = 0; stampa < 2; ++stampa) {
        SCOPED_TRACE(stampa);
        printCourse();
        stato.PreventiviCaricati.clear();  // a print run of its own
        EXPECT_EQ(kl::test::rowLines(*g_dbKL5500,
                                     "SELECT IdAttivita, Cod_Gruppo_M, Sum(Tot_Spesa) FROM TblMaturatiParziali GROUP "
                                     "BY IdAttivita, Cod_Gruppo_M"),
                  QStringList({"1001\t11\t43500", "1001\t12\t4000"}));
    }
    const QStringList after = picture();
    QStringList changed;
    for (const QString& line : after)
        if (!before.contains(line)) changed << "+ " + line;
    for (const QString& line : before)
        if (!after.contains(line)) changed << "- " + line;
    EXPECT_TRUE(changed.isEmpty()) << changed.join('\n').toStdString();
    EXPECT_EQ(g_IdAttivita, fx::kCorso);
}

TEST_F(Sez1ActivityPage, AReducedCourseEndsWithTheNote) {
    sql("UPDATE Corsi SET DecurtazioneParametro = 'S' WHERE IdAttivita = 1001");
    printCourse();
    EXPECT_TRUE(printed("RENDICONTI, E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI."));
}

}  // namespace

namespace {

TEST_F(Sez1ActivityPage, AnL2DirectiveWithOperationsSumsOnlyTheApprovedAmounts) {
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    printCourse();
    // The approved amount of the operation's courses; the declared one the
    // course's own.
    EXPECT_EQ(row("Totale costi diretti"),
              "Totale costi diretti |      E.  58.500,00 |      E.  28.500,00 | " + kDots14);
    EXPECT_EQ(row("Totale"), "Totale |      E.  62.500,00 |      E.  32.300,00 | " + kDots14);
}

}  // namespace
