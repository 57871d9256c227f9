// Section 5-A: five trainee blocks a page, numbering across pages, each
// activity on its own pages with its total, the cells of a block, the note
// of merged courses, and the client-company lines of an activity.

#include "r1print/R1Fixture.h"
#include "r1print/current/R1SectionRows.h"

#include "core/SqlLiterals.h"

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;
using Person = kl::test::FixtureDossier::Person;

Person allievo(int i, const QString& cognome) {
    return {QStringLiteral("TRNXXX80A01L219%1").arg(QChar(u'A' + i)),
            cognome,
            QStringLiteral("NOME%1").arg(i),
            "M",
            fx::kComuneTorino,
            "",
            fx::kComuneTorino};
}

class Sez5ATraineeList : public R1Fixture {
protected:
    // `perCorso` more trainees on the course and `perAccorpato` on the
    // merged course, named so that they sort after the sample's two.
    void build(int perCorso, int perAccorpato) {
        for (int i = 0; i < perCorso; ++i) dossier.addTrainee(allievo(i, QStringLiteral("ZETA%1").arg(i)), fx::kCorso);
        for (int i = 0; i < perAccorpato; ++i)
            dossier.addTrainee(allievo(10 + i, QStringLiteral("ZETA%1").arg(10 + i)), fx::kCorsoAccorpato);
        buildR1();
    }
    void print() {
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 10;
        g_ContatoreStampaR1 = 1;
        stato.rsStampa = r1rows::sez5A();
        StampaSez5A(stato, true, 0);
    }
    QStringList jobTexts(int job) const {
        QStringList out;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) out << t.text;
        return out;
    }
    // The block numbers ("n -") of a job.
    QStringList numbers(int job) const { return jobTexts(job).filter(QRegularExpression("^\\d+ -$")); }
    QStringList totals(int job) const { return jobTexts(job).filter("Totale Costo Allievi: E. "); }
};

TEST_F(Sez5ATraineeList, FiveBlocksAPageAndEachActivityOnItsOwnPages) {
    build(4, 2);  // six trainees on the course, two on the merged course
    print();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    EXPECT_EQ(numbers(0), QStringList({"1 -", "2 -", "3 -", "4 -", "5 -"}));
    EXPECT_EQ(numbers(1), QStringList({"6 -"}));
    EXPECT_EQ(numbers(2), QStringList({"1 -", "2 -"}));
    EXPECT_TRUE(totals(0).isEmpty());
    EXPECT_EQ(totals(1).size(), 1);
    EXPECT_EQ(totals(2).size(), 1);
    for (int job = 0; job < 3; ++job) {
        EXPECT_TRUE(jobTexts(job).contains("SEZ. 5-A (Allegato) ELENCO ALLIEVI")) << job;
        EXPECT_TRUE(jobTexts(job).contains(QStringLiteral(" %1 ").arg(10 + job))) << job;
    }
    EXPECT_TRUE(jobTexts(0).contains("Codice Attività : 1 - 2009 - 0 - " + fx::kDenCorso));
    EXPECT_TRUE(jobTexts(2).contains("Codice Attività : 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato));
    EXPECT_EQ(stato.NumPagina, 13);
    EXPECT_EQ(g_ContatoreStampaR1, 3);
    EXPECT_TRUE(stato.rsStampa->eof());
    // Blocks at 3.7, 7.2 ... cm of the body grid, their rules 3.45 cm lower.
    const auto items = device->endedJobs().at(0).pages.at(0).texts();
    std::vector<double> righe;
    for (const kl::TextItem& t : items) {
        if (t.text == "Cognome:") righe.push_back((t.position.y() + 396.9) / 567);
    }
    ASSERT_EQ(righe.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(righe[i], 3.7 + 3.5 * i, 1e-9);
    expectOnPaperWithoutOverlaps(*device);
}

TEST_F(Sez5ATraineeList, AnActivityOfExactlyFiveTraineesPrintsOnePage) {
    build(3, 0);
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(numbers(0).size(), 5);
    EXPECT_EQ(totals(0).size(), 1);
}

TEST_F(Sez5ATraineeList, TheActivityTotalAndTheCellsOfABlock) {
    build(0, 0);
    // ROSSI: an auditor withdrawn, not admitted; HASANI: flags Null, no
    // prefix, a client company.
    sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 12.5, OrePresenza = 100, Ritirato = True, Uditore = True, "
        "Ammesso = 'N' WHERE CodFiscale = 'RSSMRC88C12L219T'");
    sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 10, OrePresenza = 50, Ritirato = Null, Uditore = Null, "
        "AzCodice = 5, AzCompSubCodice = 0, AzIpAddress = 'X' WHERE CodFiscale = 'HSNLDA90A41Z100K'");
    sql("UPDATE AllieviAnagrafica SET PrefRes = Null, TelRes = '5551234', CittaEsteraNasc = 'Tirana' WHERE "
        "CodFiscale = 'HSNLDA90A41Z100K'");
    sql("UPDATE AllieviAnagrafica SET PrefRes = '011', TelRes = '123456' WHERE CodFiscale = 'RSSMRC88C12L219T'");
    print();
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(row("Totale Costo Allievi: E.   1.750,00"), "Totale Costo Allievi: E.   1.750,00");
    EXPECT_TRUE(samePosition(text("Totale Costo Allievi: E.   1.750,00").position, at(13.0, 24.0)));
    EXPECT_TRUE(printed("Rit.: SI  Amm.: N  Udit.: SI"));
    EXPECT_TRUE(printed("Rit.: NO  Amm.: S  Udit.: NO"));
    EXPECT_TRUE(printed("Costo Or.:  E.  12,50"));
    EXPECT_TRUE(printed("Costo Tot.:  E.   1.250,00"));
    EXPECT_TRUE(printed("Ore Presenza:   100"));
    EXPECT_TRUE(printed("Telefono: 011/123456"));
    EXPECT_TRUE(printed("Telefono: 5551234"));
    const QStringList tutti = device->textStrings();
    EXPECT_EQ(tutti.filter(QRegularExpression("^Luogo di nascita: Tirana, \\S")).size(), 1)
        << tutti.join("\n").toStdString();
    EXPECT_EQ(tutti.filter(QRegularExpression("^Residenza: \\S")).size(), 2);
    EXPECT_TRUE(printed("Data di nascita: 01/01/1985"));
    EXPECT_TRUE(printed("Esito Occupazionale : _______________"));
    const kl::RecordedText cognome = text("Cognome:");
    EXPECT_TRUE(cognome.font.bold);
    EXPECT_FALSE(text("1 -").font.bold);
}

TEST_F(Sez5ATraineeList, NullsPrintTheirBlanks) {
    build(0, 0);
    sql("UPDATE AllieviIscrizioni SET OrePresenza = Null, CostoOrarioEuro = 10 WHERE CodFiscale = 'RSSMRC88C12L219T'");
    sql("UPDATE AllieviAnagrafica SET Nome = Null, DataNascMM = Null WHERE CodFiscale = "
        "'RSSMRC88C12L219T'");
    sql("UPDATE AllieviAnagrafica SET DataNascMM = Null WHERE CodFiscale = 'HSNLDA90A41Z100K'");
    print();
    EXPECT_TRUE(printed("Ore Presenza:      "));
    EXPECT_TRUE(printed("Costo Tot.:  E.       0,00"));
    EXPECT_TRUE(printed("Rit.:     Amm.:    Udit.:   "));  // no first name: no values
    EXPECT_TRUE(printed("Data di nascita: 01//1985"));
    EXPECT_TRUE(printed("Totale Costo Allievi: E.       0,00"));
}

// The note of a course merged under directive 13 follows the row the list
// stands on as each page closes: a full page, its own last trainee; a page
// closed by a change of activity, the next activity's first trainee; the
// last page of the list, none.
TEST_F(Sez5ATraineeList, TheNoteOfACourseMergedUnderDirective13FollowsTheRowAtEachPageEnd) {
    build(5, 7);  // seven trainees on each course
    sql("UPDATE Corsi SET CodDiret = 13 WHERE NumPratica = " + sqlTesto(fx::kNumPratica));
    g_CodDiret = 13;
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto) SELECT 13, "
        "AnnGest, Descrizione, StrutturaProgetto, TipoAttRendiconto FROM Direttiva WHERE CodDiret = 60");
    const QString nota = QStringLiteral("Nota: le ore di presenza sono riferite all'intero progetto formativo");
    const struct {
        const char* caso;
        int accorpCorso, accorpAccorpato;  // ProgrAccorp of 1001 and 1002
        std::vector<bool> note;            // which of the four pages has it
    } cases[] = {
        // The merged course followed by an ordinary activity.
        {"merged first", 2, 0, {true, false, false, false}},
        // The merged course last: its full page only; the ordinary course's
        // last page is closed on the merged course's first trainee.
        {"merged last", 0, 1, {false, true, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        sql(QStringLiteral("UPDATE Corsi SET ProgrAccorp = 9 WHERE IdAttivita = %1").arg(fx::kCorso));
        sql(QStringLiteral("UPDATE Corsi SET ProgrAccorp = %1 WHERE IdAttivita = %2")
                .arg(c.accorpAccorpato)
                .arg(fx::kCorsoAccorpato));
        sql(QStringLiteral("UPDATE Corsi SET ProgrAccorp = %1 WHERE IdAttivita = %2")
                .arg(c.accorpCorso)
                .arg(fx::kCorso));
        device->clear();
        print();
        ASSERT_EQ(device->endedJobs().size(), c.note.size());
        for (size_t j = 0; j < c.note.size(); ++j) EXPECT_EQ(jobTexts(int(j)).contains(nota), c.note[j]) << j;
    }
}

TEST_F(Sez5ATraineeList, TheClientCompaniesOfAnActivity) {
    dossier.addClientCompany(fx::kCorso, 60, 5, 1000, 100)
        .set("AzGruppoOperatore", "B")
        .set("AzCodOperatore", 77)
        .set("AzCompDenominazione", QString("Ristorante Al Castello di Moncalieri e Dintorni S.r.l.").left(55));
    dossier.addClientCompany(fx::kCorso, 40, 6, 1000, 100).set("AzCompDenominazione", "Non riconosciuta");
    buildR1();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    sql("UPDATE AziendeCorsi SET AzCompSubCodice = 0, AzIpAddress = 'X'");
    sql("UPDATE AllieviIscrizioni SET AzCodice = 5, AzCompSubCodice = 0, AzIpAddress = 'X', CostoOrarioEuro = 10, "
        "OrePresenza = 12");
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 30 WHERE CodFiscale = 'RSSMRC88C12L219T'");
    stato.OffsetX = 0;
    kl::printer().setFontName(QStringLiteral("Courier New"));
    StSez5Committenti(stato, fx::kCorso);
    kl::printer().endDoc();
    const QStringList righe = device->textStrings();
    // The empty lines around the title leave no ink.
    ASSERT_EQ(righe.size(), 2);
    EXPECT_EQ(righe.at(0), "Committente                     -       Totale ore allievi   -  Totale costo");
    EXPECT_EQ(righe.at(1), "B -     77 - Ristorante Al Castello di Moncalieri e D - 42   - E.      420,00");
    // A course without companies under the directive's flag prints nothing.
    device->clear();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    StSez5Committenti(stato, fx::kCorso);
    kl::printer().endDoc();
    EXPECT_TRUE(device->textStrings().isEmpty());
}

}  // namespace
