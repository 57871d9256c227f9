// The work table of the activity status pop-up and the record source of the
// final report's pop-up.

#include "../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/db/StatementFailure.h"
#include "selection/CourseSituation.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

using namespace kl::test;

class CourseSituationTest : public StartupFixture {
protected:
    CourseSituationTest() {
        // The course declared in period 2 of 2009, the merged course in
        // period 1 of another year, the intervention in period 1 of 2009.
        dossier.addDeclaredPeriod(fixture::kCorso, 2009, 2, 100, 5, 5);
        dossier.addDeclaredPeriod(fixture::kCorsoAccorpato, 2008, 2, 100, 5, 5);
        dossier.addDeclaredPeriod(fixture::kIntervento, 2009, 1, 100, 1, 0);
        dossier.addDeclaredPeriod(fixture::kIntervento, 2010, 99, 100, 1, 0);
        build();
    }

    QStringList situazione() {
        return rows(
            "SELECT IdAttivita, TipoAttivita, ProgrAccorp, DenCorso, DichiarazioneCosti FROM "
            "Situazione_Corsi ORDER BY IdAttivita");
    }
};

TEST_F(CourseSituationTest, OneRowPerReportedActivityWithItsDeclarationOfThePeriod) {
    RiempiSituazioneCorsi(PeriodoDaSceltaSelezion(fixture::kNumPratica, "2009", "2"));
    EXPECT_EQ(situazione(), QStringList({"1001|C|0|" + fixture::kDenCorso + "|EFFETTUATA",
                                         "1002|C|1|" + fixture::kDenCorsoAccorpato + "|NON EFFETTUATA",
                                         "1003|I|0|" + fixture::kDenIntervento + "|NON EFFETTUATA"}));

    // The closing period of another year; the types the final report does
    // not cover are left out; the table is rebuilt from scratch.
    g_TipoAttRendiconto = "( 'I' )";
    RiempiSituazioneCorsi(PeriodoDaSceltaSelezion(fixture::kNumPratica, "2010", "CHIUSURA"));
    EXPECT_EQ(situazione(), QStringList({"1003|I|0|" + fixture::kDenIntervento + "|EFFETTUATA"}));

    // Another dossier: nothing.
    RiempiSituazioneCorsi(PeriodoDaSceltaSelezion("2009/9999", "2009", "1"));
    EXPECT_TRUE(situazione().isEmpty());
}

TEST_F(CourseSituationTest, TheChoiceOfTheWindowOrTheContext) {
    struct Case {
        QString quadrimestre;
        int periodo;
    };
    for (const Case& c : {Case{"1", 1}, Case{"3", 3}, Case{"CHIUSURA", 99}}) {
        EXPECT_EQ(PeriodoDaSceltaSelezion("P", "2009", c.quadrimestre).periodo, c.periodo)
            << c.quadrimestre.toStdString();
    }
    g_QuadrimestreNum = 99;
    const PeriodoSituazione contesto = PeriodoDelContesto();
    EXPECT_EQ(contesto.numPratica, fixture::kNumPratica);
    EXPECT_EQ(contesto.annoSolare, "2009");
    EXPECT_EQ(contesto.periodo, 99);
    EXPECT_EQ(IntestazioneDichiarazioneCosti(99, false), "Chiusura");
    EXPECT_EQ(IntestazioneDichiarazioneCosti(3, false), "Dichiarazione Costi");
    EXPECT_EQ(IntestazioneDichiarazioneCosti(99, true), "Dichiarazione Costi");
}

TEST_F(CourseSituationTest, AFailedRebuildLeavesTheTableAsItWas) {
    RiempiSituazioneCorsi(PeriodoDaSceltaSelezion(fixture::kNumPratica, "2009", "2"));
    const QStringList prima = situazione();
    {
        // The look-up of the second activity's declaration fails.
        kl::db::StatementFailure guasto("Spese_Sostenute", 1);
        EXPECT_THROW(RiempiSituazioneCorsi(PeriodoDaSceltaSelezion(fixture::kNumPratica, "2009", "1")), kl::AppError);
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(situazione(), prima);
}

TEST_F(CourseSituationTest, TheFinalReportListOfTheWorkingDossier) {
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    // Id, merge number and section-1 flag of each row, in the query's order.
    const auto elenco = [this] {
        QStringList righe;
        for (const QString& riga : rows(SorgenteSituazioneCorsiRend())) {
            const QStringList c = riga.split('|');
            righe << c.value(12) + "|" + c.value(8) + "|" + c.value(11);
        }
        return righe;
    };
    EXPECT_EQ(elenco(), QStringList({"1001|0|S", "1002|1|", "1003|0|"}));
    g_TipoAttRendiconto = "( 'I' )";
    EXPECT_EQ(elenco(), QStringList({"1003|0|"}));
}

}  // namespace
