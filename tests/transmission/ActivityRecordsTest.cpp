#include "R1Fixture.h"

#include "core/Globals.h"
#include "transmission/ActivityRecords.h"

namespace {

using namespace kl::test::fixture;

// Project 1020 with macro-courses 1010 (courses 1011 and 1012 reported, 1013
// not) and 1030 (its only course 1031 not reported, the macro-course
// reported with old totals), besides the fixture's course 1001, its merged
// course 1002 and intervention 1003.
class ActivityRecordsTest : public R1Fixture {
protected:
    void SetUp() override {
        progetto(1020);
        macrocorso(1010, 1020);
        macrocorso(1030, 1020).set("Rendicontato", "S").set("RendOre", 999).set("RiconOre", 999);
        corsoDelMacrocorso(1011, 1010)
            .set("Rendicontato", "S")
            .set("RendOre", 40)
            .set("RendAllM", 3)
            .set("RiconOre", 38);
        corsoDelMacrocorso(1012, 1010)
            .set("Rendicontato", "S")
            .set("RendOre", 60)
            .set("RendAllM", 2)
            .set("RendAllF", 4)
            .set("RiconOre", 55);
        corsoDelMacrocorso(1013, 1010).set("Rendicontato", "N").set("RendOre", 500);
        corsoDelMacrocorso(1031, 1030).set("Rendicontato", "N").set("RendOre", 70);
        apriR1();
        // The course: suppressed but not reported, with both stages' figures.
        sql(QStringLiteral(
            "UPDATE Corsi SET CausaleSoppressione = 3, DataSoppressione = #05/10/2009#, Rendicontato = 'N', "
            "FineCorso = Null, RendOreTeoria = 100, RendOrePratica = 200, RendOreStage = 300, RendOre = 600, RendAllM "
            "= 5, RendAllF = 6, RendVA = 11, RiconOreTeoria = 90, RiconOrePratica = 190, RiconOreStage = 290, "
            "RiconOre = 570, RiconAllM = 4, RiconAllF = 5, RiconVA = 9, AllieviRendicontabili = 9 WHERE IdAttivita "
            "= 1001"));
    }
    QStringList totali(int id) {
        return rows(QStringLiteral("SELECT Rendicontato, RendOre, RendAllM, RendAllF, RendVA, RiconOre FROM Corsi "
                                   "WHERE IdAttivita = ") +
                    QString::number(id));
    }
    QString riga(const QStringList& righe, int id) {
        const QStringList r = conInizio(righe, QStringLiteral("#C#,") + kChiave + QStringLiteral(",#") +
                                                   QString::number(id) + QStringLiteral("#,"));
        return r.size() == 1 ? r.front() : QString::number(r.size()) + QStringLiteral(" lines");
    }
};

TEST_F(ActivityRecordsTest, MacroCourseAndProjectTotalsBeforeAndAfter) {
    EXPECT_EQ(totali(1010), QStringList{QStringLiteral("|<null>|<null>|<null>|<null>|<null>")});
    EXPECT_EQ(totali(1030), QStringList{QStringLiteral("S|999|<null>|<null>|<null>|999")});
    scritte([] { ScriviRecordCorsiR1(40); });
    // Reported courses only: 40 + 60 hours, the unreported 500 left out.
    EXPECT_EQ(totali(1010), QStringList{QStringLiteral("S|100|5|4|<null>|93")});
    EXPECT_EQ(totali(1030), QStringList{QStringLiteral("N|<null>|<null>|<null>|<null>|<null>")});
    // The project: its reported macro-course 1010 only.
    EXPECT_EQ(totali(1020), QStringList{QStringLiteral("S|100|5|4|<null>|93")});
    EXPECT_EQ(totali(1011), QStringList{QStringLiteral("S|40|3|<null>|<null>|38")}) << "components unchanged";
}

TEST_F(ActivityRecordsTest, ExactRecordsAtStagesFortyAndSixty) {
    const QStringList consuntivo = scritte([] { ScriviRecordCorsiR1(40); });
    EXPECT_EQ(consuntivo.size(), 10) << "every activity, merged and aggregate ones included";
    EXPECT_EQ(riga(consuntivo, 1001),
              QStringLiteral("#C#,") + kChiave +
                  QStringLiteral(",#1001#,#C#,##,#1001#,#40#,#A#,#417#,#1#,#2009#,#0#,#3#,#20090510#,#N#,#20090202#,"
                                 "#20090731#,#100#,#200#,#300#,#600#,#5#,#6#,#11#,#N#,#0#,#0042#"));
    EXPECT_EQ(riga(consuntivo, 1002),
              QStringLiteral("#C#,") + kChiave +
                  QStringLiteral(",#1002#,#C#,##,#1001#,#40#,#A#,#417#,#1#,#2009#,#1#,##,##,#N#,#20090202#,"
                                 "#20090731#,##,##,##,##,##,##,##,##,#0#,#0042#"));
    EXPECT_EQ(riga(consuntivo, 1010),
              QStringLiteral("#C#,") + kChiave +
                  QStringLiteral(",#1010#,#M#,##,#1020#,#40#,#A#,#417#,#10#,#2009#,#0#,##,##,#N#,#20090202#,"
                                 "#20090731#,##,##,##,#100#,#5#,#4#,##,#S#,#0#,#0042#"));
    EXPECT_EQ(riga(consuntivo, 1010).count(QStringLiteral("#,#")) + 1, 30);

    // Stage 60: the recognised figures; a reported activity is never sent
    // as suppressed.
    sql(QStringLiteral("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001"));
    const QStringList riconosciuto = scritte([] { ScriviRecordCorsiR1(60); });
    EXPECT_EQ(riga(riconosciuto, 1001),
              QStringLiteral("#C#,") + kChiave +
                  QStringLiteral(",#1001#,#C#,##,#1001#,#60#,#A#,#417#,#1#,#2009#,#0#,##,##,#N#,#20090202#,"
                                 "#20090731#,#90#,#190#,#290#,#570#,#4#,#5#,#9#,#S#,#9#,#0042#"));
    EXPECT_TRUE(riga(riconosciuto, 1003).endsWith(QStringLiteral("#,#0#,#0042#"))) << "Null trainees give 0";
}

TEST_F(ActivityRecordsTest, StageSixtyOfADirectiveNotSelfCertifiedWritesNothingButStillUpdatesTotals) {
    g_Autocertificato = QStringLiteral("N");
    EXPECT_TRUE(scritte([] { ScriviRecordCorsiR1(60); }).isEmpty());
    EXPECT_EQ(totali(1010), QStringList{QStringLiteral("S|100|5|4|<null>|93")});
}

TEST_F(ActivityRecordsTest, WithoutMacroCoursesTheAggregateRowsStayAsTheyAre) {
    sql(QStringLiteral("DELETE FROM Corsi WHERE TipoAttivita = 'M'"));
    scritte([] { ScriviRecordCorsiR1(40); });
    EXPECT_EQ(totali(1020), QStringList{QStringLiteral("|<null>|<null>|<null>|<null>|<null>")});
}

}  // namespace
