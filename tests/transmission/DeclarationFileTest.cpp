#include "DpsFixture.h"

#include "core/Globals.h"
#include "platform/base/Windows1252.h"
#include "platform/ui/RunMode.h"
#include "transmission/DeclarationFile.h"
#include "transmission/TransmissionGlobals.h"

namespace {

using DeclarationFileTest = DpsFixture;

const QString kNome = QStringLiteral("KL5500_DPS_2-5-31_2009-1_2009-1234.A417");

TEST_F(DeclarationFileTest, HeadersOperatorAndTrailerAsTheFileAndTheUploadText) {
    apri();
    senzaGiustificativi();
    sql(QStringLiteral("UPDATE Operatore SET Denominazione = 'Città #1'"));
    EXPECT_EQ(CreaFileDPS(2009, 1, QStringLiteral("2009/1234")), kNome);
    const QString testata = QStringLiteral(
        "#VMT_ALLEGATO_KL5500_DPS#,#2009#,#1#,#2009/1234#,#20260302#,#1#,#20090415#,#2.5.31#,#0001#\r\n");
    const QString atteso = QStringLiteral("#Z#,") + testata + QStringLiteral("#W#,") + testata +
                           QStringLiteral(
                               "#A#,#A#,#417#,#Città sharp1#,#E#,#ente@example.it#,#2009#,#1#,#20090415#,#1#,"
                               "#2009/1234#,#0001#\r\n#Z#,#EOF#\r\n");
    EXPECT_EQ(fileBytes(kNome), kl::windows1252::encode(atteso));
    EXPECT_EQ(g_TestoTrasmissione, kNome + QStringLiteral("\r\n") + atteso);
    EXPECT_EQ(g_ProgressivoInvioDPS, QStringLiteral("1"));
}

TEST_F(DeclarationFileTest, EachFileCountsOneTransmissionOfThePeriod) {
    apri();
    EXPECT_EQ(numTrasm(), -1);
    EXPECT_EQ(CreaFileDPS(2009, 1, QStringLiteral("2009/1234")), kNome);
    EXPECT_EQ(numTrasm(), 1);
    EXPECT_EQ(CreaFileDPS(2009, 1, QStringLiteral("2009/1234")), kNome);
    EXPECT_EQ(numTrasm(), 2);
    // The closing declaration: "C" in the name and in Trasmessi, 99 in the records.
    EXPECT_EQ(CreaFileDPS(2009, 99, QStringLiteral("2009/1234")),
              QStringLiteral("KL5500_DPS_2-5-31_2009-C_2009-1234.A417"));
    EXPECT_EQ(numTrasm(QStringLiteral("C")), 1);
    EXPECT_TRUE(g_TestoTrasmissione.contains(QStringLiteral("#Z#,#VMT_ALLEGATO_KL5500_DPS#,#2009#,#99#,")));
}

TEST_F(DeclarationFileTest, NameCarriesTheDossierWithoutSlashesAndTheDebugPrefix) {
    apri();
    EXPECT_EQ(CreaFileDPS(2009, 2, QStringLiteral("2009/12\\3")),
              QStringLiteral("KL5500_DPS_2-5-31_2009-2_2009-12-3.A417"));
    // The dossier as given in the records and the Trasmessi row.
    EXPECT_TRUE(g_TestoTrasmissione.contains(QStringLiteral("#,#2009/12\\3#,#20260302#")));
    EXPECT_EQ(numTrasm(QStringLiteral("2"), QStringLiteral("2009/12\\3")), 1);

    g_ModoEsecuzione = QStringLiteral("debug");
    EXPECT_EQ(CreaFileDPS(2009, 1, QStringLiteral("2009/1234")), kNome);
    g_ModoEsecuzione = QStringLiteral("DEBUG");
    EXPECT_EQ(CreaFileDPS(2009, 1, QStringLiteral("2009/1234")), QStringLiteral("SVB_") + kNome);
    EXPECT_TRUE(g_TestoTrasmissione.startsWith(QStringLiteral("SVB_") + kNome + QStringLiteral("\r\n#Z#")));
    EXPECT_NE(fileBytes(QStringLiteral("SVB_") + kNome), QByteArray("<missing>"));
    EXPECT_EQ(numTrasm(), 2);
}

TEST_F(DeclarationFileTest, InstallationNumberIsTheOperatorsPaddedToFour) {
    apri();
    const struct {
        const char* update;
        const char* atteso;
    } casi[] = {
        {"UPDATE Installazione SET NumInstall = 7", "#0007#"},
        {"UPDATE Installazione SET NumInstall = 12345", "#12345#"},
        {"UPDATE Installazione SET Operatore = 999", "#0000#"},
    };
    for (const auto& c : casi) {
        sql(QString::fromLatin1(c.update));
        CreaFileDPS(2009, 1, QStringLiteral("2009/1234"));
        EXPECT_EQ(g_NumInstall, QString::fromLatin1(c.atteso).mid(1, QString::fromLatin1(c.atteso).size() - 2));
        EXPECT_TRUE(g_TestoTrasmissione.contains(QStringLiteral("#2.5.31#,") + QString::fromLatin1(c.atteso)))
            << c.update;
    }
}

TEST_F(DeclarationFileTest, LireContextAndNoOperatorRow) {
    apri();
    g_Valuta = QStringLiteral("LIRE");
    g_DataDichiarazione.clear();
    CreaFileDPS(2009, 1, QStringLiteral("2009/1234"));
    // No print date recorded: the declaration date is empty.
    EXPECT_TRUE(g_TestoTrasmissione.contains(QStringLiteral("#,#*L#,#ente@example.it#,#2009#,#1#,##,#1#,")));
    sql(QStringLiteral("DELETE FROM Operatore"));
    CreaFileDPS(2009, 1, QStringLiteral("2009/1234"));
    EXPECT_FALSE(g_TestoTrasmissione.contains(QStringLiteral("\r\n#A#,")));
}

TEST_F(DeclarationFileTest, FailedFileLeavesNoFileAndNoCount) {
    apri();
    sql(QStringLiteral("DROP TABLE Operatore"));
    EXPECT_NE(errorNumberOf([] { CreaFileDPS(2009, 1, QStringLiteral("2009/1234")); }), 0);
    EXPECT_EQ(fileBytes(kNome), QByteArray("<missing>"));
    EXPECT_EQ(numTrasm(), -1);
}

}  // namespace
