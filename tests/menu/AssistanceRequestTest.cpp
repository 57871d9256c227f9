#include "DossierFixture.h"
#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "menu/AssistanceRequest.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/SettingsStore.h"
#include "platform/sys/Unzip.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

TEST(AssistanceTexts, StrLFPadsWithZerosAndNeverCuts) {
    const QList<QPair<QString, QString>> casi{{"", "000000"},
                                              {"42", "000042"},
                                              {"123456", "123456"},
                                              {"1234567", "1234567"}};
    for (const auto& [valore, atteso] : casi) EXPECT_EQ(StrLF(valore, 6), atteso) << valore.toStdString();
}

TEST(AssistanceTexts, TroncaAlNulloCutsAtTheFirstNulWithinTheFirst255Characters) {
    QString conNul = QStringLiteral("Service Pack 3") + QChar(u'\0') + QStringLiteral("resto");
    EXPECT_EQ(TroncaAlNullo(conNul), "Service Pack 3");
    EXPECT_EQ(conNul, "Service Pack 3") << "the argument itself is cut";
    QString lungo = QString(300, u'a');
    lungo[280] = QChar(u'\0');
    EXPECT_EQ(TroncaAlNullo(lungo).size(), 300) << "a NUL past the 255th character is left";
}

TEST(AssistanceTexts, TheArchiveNameCarriesDateOperatorAndInstallation) {
    const QDate giorno(2026, 3, 7);
    EXPECT_EQ(NomeArchivioAssistenza(giorno, "A", 417, "123456"), "KL5500_07-03-2026_A417-123456.zip");
    EXPECT_EQ(NomeArchivioAssistenza(giorno, "A", 417, "77"), "KL5500_07-03-2026_A417-000077.zip");
    EXPECT_EQ(NomeArchivioAssistenza(giorno, "B", 5, "12345678"), "KL5500_07-03-2026_B5-12345678.zip");
}

class AssistanceRequestTest : public DossierFixture {
protected:
    AssistanceRequestTest() { kl::setSettingsFolder(settings.path()); }
    ~AssistanceRequestTest() override {
        kl::setSettingsFolder(QString());
        resetVersioneProgramma();
        g_FileZipAssistenza.clear();
        g_ParametriAssistenza.clear();
        g_NomeMdb.clear();
        g_PathMdb.clear();
    }
    TempFolder settings;
};

TEST_F(AssistanceRequestTest, TheQueryCarriesTheFifteenKeysEncoded) {
    build();
    impostaVersioneProgramma({6, 4, 9});
    g_GrupOpe = "A";
    g_Operatore = 417;
    g_DenominazioneOperatore = "Formazione & Lavoro = S.r.l.";
    g_FileZipAssistenza = "/opt/kl 5500/KL5500_07-03-2026_A417-000077.zip";
    kl::IniFile ini(g_PathApp + "KL5500.ini");
    ini.write("CONNESSIONE", "EMAILASSISTENZA", "aiuto@regione.example");
    ini.write("CONNESSIONE", "HOSTUPLOAD", "extranet.regione.example/");

    ComponiParametriRichiesta(
        {"     Debian 12\r\n     Versione: 6.1", "     Browser predefinito: firefox", "     Total RAM = 8MB"});

    const QStringList coppie = g_ParametriAssistenza.split('&');
    QStringList chiavi;
    for (const QString& c : coppie) chiavi << c.section('=', 0, 0);
    EXPECT_EQ(chiavi, QStringList({"fr", "su", "g", "c", "d", "cp", "so", "h", "ie", "mem", "tel", "rif", "prb", "ap",
                                   "file"}));
    EXPECT_FALSE(g_ParametriAssistenza.contains(' '));
    EXPECT_FALSE(g_ParametriAssistenza.contains('\r'));

    const QString url = IndirizzoPaginaRichiesta();
    EXPECT_TRUE(url.startsWith("https://extranet.regione.example/cgi-bin/fp/upload/form_allegato_bin_upload.cgi?fr="))
        << url.toStdString();
    const QUrlQuery query(QUrl(url).query(QUrl::FullyEncoded));
    const auto valore = [&query](const char* chiave) {
        return query.queryItemValue(QLatin1String(chiave), QUrl::FullyDecoded);
    };
    EXPECT_EQ(valore("fr"), "Indirizzo e-mail...");
    EXPECT_EQ(valore("su"), "KL5500 (ver. 6.4.9)");
    EXPECT_EQ(valore("g"), "A");
    EXPECT_EQ(valore("c"), "417");
    EXPECT_EQ(valore("d"), "Formazione & Lavoro = S.r.l.");
    EXPECT_EQ(valore("so"), "     Debian 12\r\n     Versione: 6.1");
    EXPECT_EQ(valore("h"), "aiuto@regione.example");
    EXPECT_EQ(valore("mem"), "     Total RAM = 8MB");
    EXPECT_EQ(valore("ap"), "KL5500");
    EXPECT_EQ(valore("file"), g_FileZipAssistenza);
    for (const char* vuota : {"cp", "tel", "rif", "prb"}) EXPECT_EQ(valore(vuota), "") << vuota;

    kl::SaveSetting("FP", "KL5500", "E-Mail", "mario+rossi@esempio.it");
    ComponiParametriRichiesta({});
    EXPECT_TRUE(g_ParametriAssistenza.startsWith("fr=mario%2Brossi%40esempio.it&"))
        << g_ParametriAssistenza.toStdString();
}

TEST_F(AssistanceRequestTest, TheArchiveHoldsBothDatabases) {
    build();
    g_NomeMdb = "KL5500.mdb";
    g_GrupOpe = "A";
    g_Operatore = 417;
    g_dbKL5500->close();
    if (g_cnVX7310) g_cnVX7310->close();
    QString errore;
    ASSERT_TRUE(CreaArchivioBasiDati("77", &errore)) << errore.toStdString();
    const QString atteso = g_PathApp + NomeArchivioAssistenza(kl::clock().today(), "A", 417, "77");
    EXPECT_EQ(g_FileZipAssistenza, atteso);
    kl::clsUnzip unzip;
    unzip.NomeDelloZIP = QFileInfo(atteso).fileName();
    unzip.PercorsoDelloZIP = g_PathApp;
    EXPECT_EQ(unzip.entryNames(), QStringList({QFileInfo(g_PathMdbVX7310).fileName(), "KL5500.mdb"}));
    EXPECT_EQ(g_PathMdb, g_PathApp + g_NomeMdb);
    g_dbKL5500->reopen();
}

}  // namespace
