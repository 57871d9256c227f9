// The project-code loader.

#include "ServicesFixture.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "services/CupCodeLoader.h"

namespace {

class CupCodeLoaderTest : public ServicesFixture {
protected:
    void SetUp() override { build(); }
    QStringList codici() { return rows("SELECT IdAttivita, CodiceCUP FROM Corsi ORDER BY IdAttivita"); }
};

TEST_F(CupCodeLoaderTest, CodesOfKnownActivitiesTheLaterLineWins) {
    const QString path = download("kl_CodiceCUP.txt", {{"1001", "x", "y", "J11B0900"},
                                                       {"9999", "x", "y", "ZZZ"},
                                                       {"1002", "", "", " K22 "},
                                                       {"1001", "", "", "J11B0901", "extra"}});
    ASSERT_TRUE(AggCodiceCUP(finestra, path, "Corsi")) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(codici(), (QStringList{"1001|J11B0901", "1002| K22 ", "1003|<null>"}));
    EXPECT_EQ(finestra.record.last(), "4");
}

TEST_F(CupCodeLoaderTest, AnEmptyFileChangesNothing) {
    const QString before = picture();
    EXPECT_TRUE(AggCodiceCUP(finestra, downloadRaw("kl_CodiceCUP.txt", {}), "Corsi"));
    EXPECT_EQ(picture(), before);
}

// All the codes or none.
TEST_F(CupCodeLoaderTest, AFailureWritesNoCode) {
    const QString before = picture();
    struct Case {
        const char* what;
        QStringList lines;
        QString error;
    };
    const Case cases[] = {
        {"empty line", {"#1001#,##,##,#J1#", ""}, "AggCodiceCUP - 13 - "},
        {"key not a number",
         {"#1001#,##,##,#J1#", "#x#,##,##,#J2#"},
         "AggCodiceCUP - 13 - Il campo IdAttivita di kl_CodiceCUP.txt del servizio DATIPRATICHE riporta \"x\""},
        {"code too long",
         {"#1001#,##,##,#J1#", "#1002#,##,##,#" + QString(16, 'C') + "#"},
         "AggCodiceCUP - 13 - Il campo CodiceCUP di kl_CodiceCUP.txt del servizio DATIPRATICHE riporta \"CCCC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(AggCodiceCUP(finestra, downloadRaw("kl_CodiceCUP.txt", c.lines), "Corsi"));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith(c.error)) << finestra.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    // A key or a code in a form its reader refuses is named, and no code is
    // written for any activity (an exponent or a decimal is never read as
    // another activity's key).
    const QString nul = QStringLiteral("1") + QChar(0);
    for (const QString& chiave : {QString("-5"), QString("1e3"), QString("1001.0"), QString("1234567890123456789"),
                                  QString(10000, QLatin1Char('1')), nul}) {
        SCOPED_TRACE(chiave.left(40).toStdString());
        EXPECT_FALSE(AggCodiceCUP(finestra,
                                  download("kl_CodiceCUP.txt", {{"1001", "", "", "J1"}, {chiave, "", "", "J2"}}),
                                  "Corsi"));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith(
            "AggCodiceCUP - 13 - Il campo IdAttivita di kl_CodiceCUP.txt del servizio DATIPRATICHE riporta \""))
            << finestra.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
    for (const QString& codice : {QString(10000, QLatin1Char('C')), QStringLiteral("J") + QChar(0)}) {
        EXPECT_FALSE(AggCodiceCUP(finestra, download("kl_CodiceCUP.txt", {{"1001", "", "", codice}}), "Corsi"));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith(
            "AggCodiceCUP - 13 - Il campo CodiceCUP di kl_CodiceCUP.txt del servizio DATIPRATICHE riporta \""));
        EXPECT_EQ(picture(), before);
    }
    EXPECT_FALSE(AggCodiceCUP(finestra, folder.path() + "/kl_CodiceCUP_missing.txt", "Corsi"));
    EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggCodiceCUP - 53 - "));
}

}  // namespace

namespace {

// In the "DEBUG" run mode a failure offers "RESUME": OK runs the load again
// (here once the file is mended), Cancel fails it as in the normal mode.
TEST_F(CupCodeLoaderTest, TheDebugRunModeOffersABoundedRetry) {
    g_ModoEsecuzione = "DEBUG";
    const QString path = downloadRaw("kl_CodiceCUP.txt", {"#x#,##,##,#J1#"});
    dialogs.expectMessage("RESUME").answer(kl::Answer::Ok).andDo([&] {
        downloadRaw("kl_CodiceCUP.txt", {"#1001#,##,##,#J1#"});
    });
    EXPECT_TRUE(AggCodiceCUP(finestra, path, "Corsi"));
    EXPECT_EQ(codici().value(0), "1001|J1");

    downloadRaw("kl_CodiceCUP.txt", {"#x#,##,##,#J2#"});
    dialogs.expectMessage("RESUME").answer(kl::Answer::Cancel);
    EXPECT_FALSE(AggCodiceCUP(finestra, path, "Corsi"));
    EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggCodiceCUP - 13 - "));
    EXPECT_EQ(codici().value(0), "1001|J1");
}

}  // namespace
