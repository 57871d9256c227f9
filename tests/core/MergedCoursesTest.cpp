#include "core/MergedCourses.h"

#include "ChecksFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

namespace {

// The fixture: course 1001 with 1002 merged into it (ProgrAccorp 1); the
// intervention 1003 names itself as principal.
using MergedCoursesTest = ChecksFixture;

TEST_F(MergedCoursesTest, PrincipalCoursesWithMergedCoursesUnderDirective13) {
    build();
    g_CodDiret = 13;
    EXPECT_TRUE(CorsoPrincipaleConAccorpati(1001));
    EXPECT_FALSE(CorsoPrincipaleConAccorpati(1002));  // merged itself, nobody merged into it
    EXPECT_FALSE(CorsoPrincipaleConAccorpati(1003));  // names only itself

    // A principal course not in Corsi still counts; one that is itself
    // merged (or whose merge number is unknown) does not.
    sql("UPDATE Corsi SET IdCorsoPrincipale = 4444 WHERE IdAttivita = 1003");
    EXPECT_TRUE(CorsoPrincipaleConAccorpati(4444));
    for (const char* progrAccorp : {"2", "NULL"}) {
        sql(QString("UPDATE Corsi SET ProgrAccorp = %1 WHERE IdAttivita = 1001").arg(progrAccorp));
        EXPECT_FALSE(VerificaProgrAccorp(1001)) << progrAccorp;
        EXPECT_FALSE(CorsoPrincipaleConAccorpati(1001)) << progrAccorp;
    }
    EXPECT_TRUE(VerificaProgrAccorp(4444));
}

TEST_F(MergedCoursesTest, OtherDirectivesNeverHavePrincipalCourses) {
    build();
    EXPECT_TRUE(EsistonoAccorpati(1001));
    EXPECT_FALSE(CorsoPrincipaleConAccorpati(1001));  // directive 60
    // Nothing is read: not even a closed database is noticed.
    g_dbKL5500->close();
    EXPECT_FALSE(CorsoPrincipaleConAccorpati(1001));
}

}  // namespace
