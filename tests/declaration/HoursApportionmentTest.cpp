#include "DeclarationFixture.h"

#include "declaration/HoursApportionment.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

// The course's approved items 2.1 (400 hours), 2.2 (200) and 4.1 (600; not
// counted in the total hours, so the approved total is 600), 5.1 (0) and
// the pairs 11.1/11.2 (values 20 and 15) and 12.1/12.2 (8 and 6; 12.1 with
// 60 hours); every item has its empty work row.
class HoursApportionmentTest : public DeclarationFixture {
protected:
    void SetUp() override {
        build();
        period("1");
        activity(fixture::kCorso, "CORSO PRINCIPALE");
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 30 WHERE IdAttivita = 1001 AND Cod_Gruppo = 4");
        for (const char* voce : {"11, 1, 20, 0", "11, 2, 15, 0", "12, 1, 8, 60", "12, 2, 6, 0"})
            sql(QStringLiteral("INSERT INTO Corsi_Spese_Approvate (IdAttivita, IdCorsoPrincipale, "
                               "StatoAvanzamentoSpesa, Cod_Gruppo, Cod_Spesa, Allievi_Valore, Ore_Spesa) VALUES "
                               "(1001, 1001, 18, %1)")
                    .arg(QLatin1String(voce)));
        for (const char* voce : {"2, 1", "2, 2", "4, 1", "5, 1", "11, 1", "11, 2", "12, 1", "12, 2"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa) VALUES (1001, 2009, 1, %1)")
                    .arg(QLatin1String(voce)));
    }
    // "group.item=value/hours" of every work row.
    QStringList work() {
        return rows(
            "SELECT Cod_Gruppo & '.' & Cod_Spesa & '=' & Val_Att & '/' & Ore FROM Val_Att_e_Ore_Provvi "
            "ORDER BY Cod_Gruppo, Cod_Spesa");
    }
};

// Shares of 12.5 hours over 600: 8.33, 4.17, 12.5 (a half: to the even 12)
// and 1.25; both pairs in the same pass, the partner giving way first and
// taking the hours of the member met first.
TEST_F(HoursApportionmentTest, HoursAreSharedAndValuesCappedWithBothPairsInOnePass) {
    struct Caso {
        qint32 allievi;
        QStringList atteso;
    };
    for (const Caso& caso :
         {Caso{25, {"2.1=0/8", "2.2=0/4", "4.1=25/12", "5.1=0/0", "11.1=20/0", "11.2=5/0", "12.1=8/1", "12.2=6/1"}},
          Caso{10, {"2.1=0/8", "2.2=0/4", "4.1=10/12", "5.1=0/0", "11.1=10/0", "11.2=0/0", "12.1=8/1", "12.2=2/1"}},
          Caso{40, {"2.1=0/8", "2.2=0/4", "4.1=30/12", "5.1=0/0", "11.1=20/0", "11.2=15/0", "12.1=8/1", "12.2=6/1"}},
          Caso{0, {"2.1=0/8", "2.2=0/4", "4.1=0/12", "5.1=0/0", "11.1=0/0", "11.2=0/0", "12.1=0/1", "12.2=0/1"}}}) {
        SCOPED_TRACE(caso.allievi);
        EXPECT_TRUE(RipartisciOreValAtt(caso.allievi, 12.5).isEmpty());
        EXPECT_EQ(work(), caso.atteso);
    }
}

TEST_F(HoursApportionmentTest, TheApprovedTotalFallsBackOnTheYearlyDuration) {
    // No approved item counts: the total is the course's yearly duration.
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Totale_Ore = 'N'");
    sql("UPDATE Corsi SET DurataAnnOre = 1200 WHERE IdAttivita = 1001");
    RipartisciOreValAtt(40, 100);
    EXPECT_EQ(work().mid(0, 3), (QStringList{"2.1=0/33", "2.2=0/17", "4.1=30/50"}));

    // An approved total of 0: no hours, the values all the same.
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Totale_Ore = 'S' WHERE Cod_Gruppo = 2");
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = 0 WHERE Cod_Gruppo = 2");
    RipartisciOreValAtt(40, 100);
    EXPECT_EQ(work().mid(0, 3), (QStringList{"2.1=0/0", "2.2=0/0", "4.1=30/0"}));
}

// An item without approved hours gets no share: its hours stay, it is
// named. A pair's partner without its approved row gives way at once (0);
// an item outside the kind's selection keeps its row.
TEST_F(HoursApportionmentTest, ItemsWithoutApprovedHoursOrPartnerAreToldAndKept) {
    sql("UPDATE Val_Att_e_Ore_Provvi SET Ore = 77 WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    sql("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = Null WHERE Cod_Gruppo = 2 AND Cod_Spesa = 2");
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 11 AND Cod_Spesa = 2");
    sql("UPDATE Centri_di_Costo SET Concorre_Calcolo = 'N' WHERE Cod_Gruppo = 5");
    sql("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 9, Ore = 9 WHERE Cod_Gruppo = 5");
    EXPECT_EQ(RipartisciOreValAtt(18, 60), QStringList{"2.2"});
    // The approved total is 400 now: 60 hours are shared as 60, 90 and 9.
    EXPECT_EQ(work(), (QStringList{"2.1=0/60", "2.2=0/77", "4.1=18/90", "5.1=9/9", "11.1=18/0", "11.2=0/0", "12.1=8/9",
                                   "12.2=6/9"}));
}

}  // namespace
