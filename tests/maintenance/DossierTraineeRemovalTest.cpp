#include "maintenance/DossierTraineeRemoval.h"

#include "startup/StartupFixture.h"

namespace {

// Fixture: course 1001 is the principal course of 1002 (ProgrAccorp 1), both
// of directive 13, final report not transmitted; a trainee in each.
class DossierTraineeRemovalTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Corsi SET CodDiret = 13, RendicontoTrasmesso = False");
        iscrivi();
    }
    void iscrivi() {
        sql("DELETE * FROM AllieviIscrizioni");
        for (int id : {1001, 1002, 1003})
            sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (%1, 'X%1')").arg(id));
    }
    QStringList iscritti() { return rows("SELECT IdAttivita FROM AllieviIscrizioni ORDER BY IdAttivita"); }
};

TEST_F(DossierTraineeRemovalTest, OnlyThePrincipalCourseOfAMergedActivityLosesItsEnrolments) {
    EliminaAllieviPratica();
    EXPECT_EQ(iscritti(), (QStringList{"1002", "1003"}));
}

TEST_F(DossierTraineeRemovalTest, OtherCoursesKeepTheirs) {
    const char* const casi[] = {
        "UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001",
        "UPDATE Corsi SET CodDiret = 60 WHERE IdAttivita = 1001",
        "UPDATE Corsi SET ProgrAccorp = 0 WHERE IdAttivita = 1002",
    };
    for (const char* caso : casi) {
        sql("UPDATE Corsi SET CodDiret = 13, RendicontoTrasmesso = False");
        sql("UPDATE Corsi SET ProgrAccorp = 1 WHERE IdAttivita = 1002");
        sql(caso);
        iscrivi();
        EliminaAllieviPratica();
        EXPECT_EQ(iscritti(), (QStringList{"1001", "1002", "1003"})) << caso;
    }
}

}  // namespace
