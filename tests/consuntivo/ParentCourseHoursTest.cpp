#include "../core/DossierFixture.h"

#include "consuntivo/ParentCourseHours.h"
#include "platform/base/EndProgram.h"

namespace {

using namespace kl::test::fixture;

class ParentCourseHoursTest : public DossierFixture {
protected:
    void ore(int idAttivita, int gruppo, int spesa, const char* valore, int anno = 2009, int periodo = 1) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Ore) VALUES (%1, %2, %3, %4, %5, %6)")
                .arg(idAttivita)
                .arg(anno)
                .arg(periodo)
                .arg(gruppo)
                .arg(spesa)
                .arg(QLatin1String(valore)));
    }
};

// The parent's saved hours of the working period over the items of the
// duration; other periods, other items and empty hours do not count.
TEST_F(ParentCourseHoursTest, TheParentCoursesHoursOfThePeriod) {
    build();
    EXPECT_EQ(CalcolaOreCorsoPadre(kIntervento), 0);
    ore(kCorso, 2, 1, "120");
    ore(kCorso, 2, 2, "Null");
    ore(kCorso, 4, 1, "500");
    ore(kCorso, 2, 2, "999", 2009, 2);
    ore(kIntervento, 2, 2, "30");
    EXPECT_EQ(CalcolaOreCorsoPadre(kIntervento), 120);
    EXPECT_EQ(OreTotaliPeriodo("Val_Att_e_Ore", kIntervento), 30);

    sql("UPDATE Corsi SET IdCorsoPadre = Null WHERE IdAttivita = 1003");
    // The whole message is checked where the declaration uses it.
    dialogs.expectMessageContaining("ANOMALIA: impossibile trovare il corso padre").withTitle("KL5500");
    EXPECT_THROW(CalcolaOreCorsoPadre(kIntervento), kl::ProgramEnded);

    // Asked to, an empty parent counts no hours; a missing activity still ends.
    EXPECT_EQ(CalcolaOreCorsoPadre(kIntervento, QStringLiteral("KL5500"), PadreVuoto::ZeroOre), 0);
    dialogs.expectMessageContaining("ANOMALIA: impossibile trovare il corso padre").withTitle("KL5500");
    EXPECT_THROW(CalcolaOreCorsoPadre(4711, QStringLiteral("KL5500"), PadreVuoto::ZeroOre), kl::ProgramEnded);
}

}  // namespace
