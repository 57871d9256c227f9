#include "core/ActivityCounts.h"

#include "ChecksFixture.h"
#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"

namespace {

using kl::test::FixtureRow;

class ActivityCountsTest : public ChecksFixture {
protected:
    FixtureRow& activity(int id, const QString& tipo, int progrAccorp, int stato) {
        return addActivity(id, tipo).set("ProgrAccorp", progrAccorp).set("StatoAvanzamento", stato);
    }
};

// The fixture's course 1001 (started, reported), its merged course 1002
// (started, reported) and intervention 1003 on 1001, plus: a project 1004,
// a course 1005 not started, an intervention 1006 merged into another and
// hanging on a started course of another dossier, an intervention 1007 on
// the course not started.
TEST_F(ActivityCountsTest, ActivitiesByCategory) {
    activity(1004, "P", 0, 30);
    activity(1005, "C", 0, 21);
    activity(1006, "I", 2, 21).set("IdCorsoPadre", 2001);
    activity(1007, "I", 0, 25).set("IdCorsoPadre", 1005);
    activity(2001, "C", 0, 30).set("NumPratica", "2009/7777");
    build();
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1001, 1002, 2001)");

    const std::pair<const char*, const char*> expected[] = {
        {"previsti", "5"}, {"attivati", "1"},       {"interventiAttivati", "1"}, {"InterventiSuAltraPratica", "1"},
        {"conclusi", "1"}, {"previstiTipo82", "2"}, {"attivatiTipo82", "1"},     {"conclusiTipo82", "1"},
    };
    for (const auto& [categoria, numero] : expected) EXPECT_EQ(ContaAttivitaPratica(categoria), numero) << categoria;

    // Projects count as started only under a project-structured directive.
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    EXPECT_EQ(ContaAttivitaPratica("attivati"), "2");
}

TEST_F(ActivityCountsTest, ActivitiesOfADirectiveMissingFromDirettivaAreNeverStarted) {
    build();
    EXPECT_EQ(ContaAttivitaPratica("attivati"), "1");
    EXPECT_EQ(ContaAttivitaPratica("attivatiTipo82"), "1");
    sql("UPDATE Corsi SET CodDiret = 61");
    EXPECT_EQ(ContaAttivitaPratica("attivati"), "0");
    EXPECT_EQ(ContaAttivitaPratica("attivatiTipo82"), "0");
    EXPECT_EQ(ContaAttivitaPratica("previsti"), "2");
}

TEST_F(ActivityCountsTest, AnUnknownCategoryIsAnError) {
    build();
    EXPECT_EQ(errorNumberOf([] { ContaAttivitaPratica("Previsti"); }), kl::err::InvalidProcedureCall);
}

TEST_F(ActivityCountsTest, CoursesWithoutEndOfCourseNoticeGoToTheLocalFile) {
    activity(1004, "C", 0, 30).set("FineCorso", true);
    activity(1005, "C", 0, 30).set("CausaleSoppressione", 1);
    activity(1006, "C", 0, 30).set("CodiceAzione", 21);
    activity(1007, "C", 0, 30).set("DenCorso", "Azione di Sistema");
    activity(1008, "C", 0, 30).set("DenCorso", kl::Variant::null());
    // A Yes/No field is never Null: the Null written here is stored as False,
    // so this course is listed too.
    activity(1009, "C", 0, 30).set("FineCorso", kl::Variant::null());
    activity(2001, "C", 0, 30).set("NumPratica", "2009/7777");
    build();

    EXPECT_TRUE(ElencaAttivitaSenzaFineCorso("2009/1234"));
    EXPECT_EQ(folder.readText("SenzaFineCorsoLocale.txt"),
              "Elenco delle attività senza fine corso relative alla pratica 2009/1234 :\r\n"
              "1001 - 1 - 2009 - 0 - 2009\r\n"
              "1002 - 1 - 2009 - 1 - 2009\r\n"
              "1009 - 9 - 2009 - 0 - 2009\r\n"
              "\r\n");

    // Action 21 is excluded only under directive 60.
    sql("UPDATE Corsi SET CodDiret = 61 WHERE IdAttivita = 1006");
    sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita IN (1001, 1002)");
    EXPECT_TRUE(ElencaAttivitaSenzaFineCorso("2009/1234"));
    EXPECT_EQ(folder.readText("SenzaFineCorsoLocale.txt"),
              "Elenco delle attività senza fine corso relative alla pratica 2009/1234 :\r\n"
              "1006 - 6 - 2009 - 0 - 2009\r\n"
              "1009 - 9 - 2009 - 0 - 2009\r\n\r\n");
}

TEST_F(ActivityCountsTest, NothingToListLeavesAnOlderFileAlone) {
    build();
    folder.writeText("SenzaFineCorsoLocale.txt", "elenco precedente\n");
    sql("UPDATE Corsi SET FineCorso = True");
    EXPECT_FALSE(ElencaAttivitaSenzaFineCorso("2009/1234"));
    EXPECT_EQ(folder.readText("SenzaFineCorsoLocale.txt"), "elenco precedente\r\n");
}

TEST_F(ActivityCountsTest, UnderDirective13PrincipalCoursesWithMergedCoursesAreClosed) {
    activity(1004, "C", 0, 30);  // on its own
    build();
    const auto fineCorso = [this](int id) {
        return localValue(QString("SELECT FineCorso FROM Corsi WHERE IdAttivita = %1").arg(id)).numberValue() != 0;
    };
    ChiudiCorsiPratica("2009/1234");  // directive 60
    EXPECT_FALSE(fineCorso(1001));

    g_CodDiret = 13;
    ChiudiCorsiPratica("2009/7777");  // another dossier
    EXPECT_FALSE(fineCorso(1001));
    ChiudiCorsiPratica("2009/1234");
    EXPECT_TRUE(fineCorso(1001));
    EXPECT_FALSE(fineCorso(1002));
    EXPECT_FALSE(fineCorso(1003));
    EXPECT_FALSE(fineCorso(1004));
}

}  // namespace
