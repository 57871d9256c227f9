#include "calc/ApprenticePresenceHours.h"

#include "ParameterReductionFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/ui/RunMode.h"

namespace {

class ApprenticePresenceHoursTest : public ParameterReductionFixture {
protected:
    void TearDown() override { kl::setRawCommandLine(QString()); }
    // An enrolment with OrePresenza 77; values as SQL text ("Null" allowed).
    void iscrizione(int id, const QString& cf, const QString& modulo, const QString& assenze, const QString& credito,
                    const QString& riduzione, bool ritirato = false) {
        sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale, Ritirato, OreModulo, "
                           "OreAssenzaAnnue, OreCredForm, OreRiduzione, OrePresenza) VALUES (%1, '%2', %3, %4, %5, %6, "
                           "%7, 77)")
                .arg(id)
                .arg(cf, ritirato ? "True" : "False", modulo, assenze, credito, riduzione));
    }
    QStringList presenze() {
        return rows(
            "SELECT IdAttivita, CodFiscale, OrePresenza FROM AllieviIscrizioni ORDER BY IdAttivita, CodFiscale");
    }
};

TEST_F(ApprenticePresenceHoursTest, ACourseGivesReportedHoursLessReductionAndNetAbsencesAtMostTheReportedHours) {
    g_CodDiret = 60;
    corso(7101, 60, "2009");
    sql("UPDATE Corsi SET RendOre = 120 WHERE IdAttivita = 7101");
    sql("DELETE * FROM AllieviIscrizioni");
    iscrizione(7101, "A", "Null", "15", "5", "10");
    iscrizione(7101, "B", "Null", "5", "20", "0");       // 135, capped
    iscrizione(7101, "C", "Null", "5", "0", "0", true);  // withdrawn: kept
    iscrizione(7101, "D", "Null", "Null", "0", "0");     // no absences: kept
    iscrizione(7101, "E", "Null", "130", "Null", "Null");
    g_IdAttivita = 7101;
    dialogs.expectMessage(
        "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti al "
        "corso.");
    RicalcolaOrePresenzaApprendisti();
    dialogs.verify();
    EXPECT_EQ(presenze(), (QStringList{"7101|A|100", "7101|B|120", "7101|C|77", "7101|D|77", "7101|E|-10"}));

    // The command line "DEBUG" writes without the message.
    sql("UPDATE Corsi SET RendOre = 100 WHERE IdAttivita = 7101");
    kl::setRawCommandLine("DEBUG");
    RicalcolaOrePresenzaApprendisti();
    EXPECT_EQ(presenze().front(), "7101|A|80");

    // Empty reported hours: nothing written, nothing shown.
    sql("UPDATE Corsi SET RendOre = Null WHERE IdAttivita = 7101");
    kl::setRawCommandLine(QString());
    RicalcolaOrePresenzaApprendisti();
    EXPECT_EQ(presenze().front(), "7101|A|80");
}

TEST_F(ApprenticePresenceHoursTest, AModuleOfADirective13MainCourseTotalsTheApprenticeOverAllModules) {
    g_CodDiret = 13;
    corso(7000, 13, "2008", "P");
    corso(7001, 13, "2008", "C", 7000);
    corso(7002, 13, "2008", "C", 7000);
    sql("DELETE * FROM AllieviIscrizioni");
    iscrizione(7001, "X", "40", "8", "10", "0");
    iscrizione(7002, "X", "60", "12", "Null", "Null");
    iscrizione(7002, "Y", "30", "35", "Null", "Null", true);  // withdrawn, only elsewhere
    g_IdAttivita = 7001;
    dialogs.expectMessage(
        "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti ai "
        "moduli.");
    RicalcolaOrePresenzaApprendisti();
    EXPECT_EQ(presenze(), (QStringList{"7001|X|90", "7002|X|90", "7002|Y|-5"}));

    // A plan beyond 16 bits stops with 6 and changes nothing.
    sql("UPDATE AllieviIscrizioni SET OreModulo = 20000 WHERE CodFiscale = 'X'");
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 1");
    try {
        RicalcolaOrePresenzaApprendisti();
        ADD_FAILURE() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), kl::err::Overflow);
    }
    EXPECT_EQ(number("SELECT Count(*) FROM AllieviIscrizioni WHERE OrePresenza <> 1"), 0);
}

}  // namespace
