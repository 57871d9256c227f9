#include "SelectionFixture.h"

#include "calc/PeriodMaturato.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/StatementFailure.h"
#include "selection/PublicMaturatoTotals.h"
#include "support/StructureStopMessage.h"

#include <map>

using namespace kl::test;

namespace {

class PublicMaturatoTotalsTest : public SelectionFixture {
protected:
    PublicMaturatoTotalsTest() {
        // A project with no merged course, and a course of the same dossier
        // number under another operator (outside the full dossier key).
        addActivity(1011, "P").set("ProgrAttivita", 4);
        addActivity(1090, "C").set("Operatore", 999).set("Componente", kl::Variant::null());
        for (const int id : {1011, 1090}) dossier.addApprovedItem(id, 2, 1, 60.00, 100, 6000.00);
    }

    // The public cost centres (all but the private contribution, 17) are
    // those the period maturato sums; teaching (2.1) accrues its parameter
    // x value x hours.
    void buildDossier() {
        build();
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 2 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 1");
    }

    // The activity declared in the period, with teaching of value 3 for 20 hours.
    void declareWithHours(int idAttivita) {
        declare(idAttivita);
        declareValue(idAttivita, 2, 1, 3, 20);
    }

    // The sum the calculators give for the activities, each of which must
    // count for something (else the case would prove nothing).
    double sumOf(const QList<int>& ids, TotaleMaturato totale) {
        double sum = 0;
        for (const int id : ids) {
            const QString tipo =
                kl::CStr(value(QStringLiteral("SELECT TipoAttivita FROM Corsi WHERE IdAttivita = %1").arg(id)));
            const double m = totale == TotaleMaturato::Periodo ? CalcolaMaturatoPeriodo(id, 2009, 1, tipo)
                                                               : CalcolaMaturatoPeriodo2(id, 2009, 1, tipo);
            EXPECT_GT(m, 0) << id;
            sum += m;
        }
        return sum;
    }
};

TEST_F(PublicMaturatoTotalsTest, NothingCountedShowsZero) {
    buildDossier();
    const auto q = TotaleMaturatoQ();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->euro, "0,00");
    EXPECT_EQ(q->lire, "0");
}

TEST_F(PublicMaturatoTotalsTest, LireFromTheRoundedEuroFigure) {
    const struct {
        double euro;
        const char* euroText;
        const char* lireText;
    } cases[] = {
        {100, "100,00", "193.627"},
        {1234567.891, "1.234.567,89", "2.390.456.768"},
        {0.004, "0,00", "0"},   // below a cent: no lire either
        {0.005, "0,01", "19"},  // the euro text is rounded first: 0.01 x 1936.27
    };
    for (const auto& c : cases) {
        const TestiMaturato t = TestiMaturatoPubblico(c.euro);
        EXPECT_EQ(t.euro, c.euroText) << c.euro;
        EXPECT_EQ(t.lire, c.lireText) << c.euro;
    }
}

// Which activities each total counts: by declaration, type, merge and
// directive structure.
TEST_F(PublicMaturatoTotalsTest, CountingRules) {
    buildDossier();
    for (const int id : {fixture::kCorso, fixture::kIntervento}) declareWithHours(id);
    const auto somma = [](TotaleMaturato t) { return SommaMaturatoPubblico(t); };

    // 1001 is declared but its merged course 1002 is not: it does not count.
    EXPECT_DOUBLE_EQ(somma(TotaleMaturato::Periodo), sumOf({fixture::kIntervento}, TotaleMaturato::Periodo));

    // 1002 declared: 1001 counts; 1002, merged, does not under "N".
    declareWithHours(fixture::kCorsoAccorpato);
    EXPECT_DOUBLE_EQ(somma(TotaleMaturato::Periodo),
                     sumOf({fixture::kCorso, fixture::kIntervento}, TotaleMaturato::Periodo));
    EXPECT_DOUBLE_EQ(somma(TotaleMaturato::Anno), sumOf({fixture::kCorso, fixture::kIntervento}, TotaleMaturato::Anno));

    // An intervention counts whatever its merge number.
    sql("UPDATE Corsi SET ProgrAccorp = 3 WHERE IdAttivita = 1003");
    EXPECT_DOUBLE_EQ(somma(TotaleMaturato::Periodo),
                     sumOf({fixture::kCorso, fixture::kIntervento}, TotaleMaturato::Periodo));

    // Under "S" a declared merged course counts, its principal declared or not.
    structure("S");
    sql("DELETE * FROM Spese_Sostenute WHERE IdAttivita = 1001");
    EXPECT_DOUBLE_EQ(somma(TotaleMaturato::Periodo),
                     sumOf({fixture::kCorsoAccorpato, fixture::kIntervento}, TotaleMaturato::Periodo));

    // A declared merged course under an unknown structure ends the program.
    g_StrutturaProgetto = "X";
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(somma(TotaleMaturato::Periodo), kl::ProgramEnded);
}

TEST_F(PublicMaturatoTotalsTest, UnderL2DirectivesMergedCoursesCountAndThePeriodSelectsByDossierNumber) {
    buildDossier();
    for (const int id : {fixture::kCorso, fixture::kCorsoAccorpato, 1090}) declareWithHours(id);
    directiveL2();
    // "N" and L2: the merged course counts; 1090, of another operator, only
    // in the period total.
    EXPECT_DOUBLE_EQ(SommaMaturatoPubblico(TotaleMaturato::Periodo),
                     sumOf({fixture::kCorso, fixture::kCorsoAccorpato, 1090}, TotaleMaturato::Periodo));
    EXPECT_DOUBLE_EQ(SommaMaturatoPubblico(TotaleMaturato::Anno),
                     sumOf({fixture::kCorso, fixture::kCorsoAccorpato}, TotaleMaturato::Anno));
}

// The activities examined (one progress step each, counted or not).
TEST_F(PublicMaturatoTotalsTest, ActivitiesExaminedByEachTotal) {
    buildDossier();
    const auto examined = [](TotaleMaturato t) {
        int steps = 0;
        SommaMaturatoPubblico(t, [&] { ++steps; });
        return steps;
    };
    // 1001, 1002, 1003 and the project 1011; not 1090 (another operator).
    EXPECT_EQ(examined(TotaleMaturato::Periodo), 4);
    EXPECT_EQ(examined(TotaleMaturato::Anno), 4);
    // Under L2 the project is left out; the period total selects by the
    // dossier number alone and takes 1090.
    directiveL2();
    EXPECT_EQ(examined(TotaleMaturato::Periodo), 4);
    EXPECT_EQ(examined(TotaleMaturato::Anno), 3);
}

TEST_F(PublicMaturatoTotalsTest, AnErrorIsShownAndLeavesTheBoxesAsTheyWere) {
    buildDossier();
    declareWithHours(fixture::kIntervento);
    {
        kl::db::StatementFailure failure(QStringLiteral("Spese_Sostenute"), 0, 3035);
        dialogs.expectMessageContaining("Maturato pubblico (TotaleMaturatoQ) - 3035 - ")
            .withTitle("Contattare il V.M.T.")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(TotaleMaturatoQ());
    }
    {
        kl::db::StatementFailure failure(QStringLiteral("Spese_Sostenute"), 0, 3035);
        dialogs.expectMessageContaining("Maturato pubblico(TotaleMaturatoA) - 3035 - ")
            .withTitle("Contattare il V.M.T.")
            .withIcon(kl::Icon::Critical);
        EXPECT_FALSE(TotaleMaturatoA());
    }
    dialogs.verify();
}

}  // namespace
