// The download of the dossier's partners and delegable items for the
// receipts database.

#include "DownloadFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "services/PartnerDelegationDownload.h"

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QList<ContainerFile> kListe{
    {"CorsiPartner.txt", {"#1001#,#01234567890#,#Alfa srl#"}},
    {"CorsiVociDelega.txt", {"#1001#,#B#,#2#"}},
};

class PartnerDelegationDownloadTest : public DownloadFixture {
protected:
    void risposta(const ScriptedReply& r) { services.script(percorso("SCARICOPRATICAVX7310"), r); }
};

TEST_F(PartnerDelegationDownloadTest, TheRequestCarriesTheVersionAndTheIdentityAndLeavesTheTwoLists) {
    g_Email = "ufficio@ente.example";
    QList<ContainerFile> contenitore = kListe;
    // Decoding-table and receipts-program files come too: none may stay.
    for (const char* nome : {"asse.txt", "direttiva.txt", "VociSpesa.txt", "kl_ribaltAPP.txt", "aggiorna.Tab"})
        contenitore << ContainerFile{nome, {"#1#"}};
    risposta(ScriptedReply::text(contenitoreConTesta(contenitore)));
    EXPECT_TRUE(ScaricaPartnerEdelegheVX7310(finestra));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(fileScaricati(), (QStringList{"CorsiPartner.txt", "CorsiVociDelega.txt"}));
    EXPECT_EQ(folder.readText("CorsiPartner.txt"), "#1001#,#01234567890#,#Alfa srl#\r\n");

    const auto r = richieste("SCARICOPRATICAVX7310");
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(QString::fromLatin1(r[0].body), program.setting("CONNESSIONE", "SCARICOPRATICAVX7310") +
                                                  "?gruppo=A&codice=417&email=ufficio@ente.example"
                                                  "&pratica=2009/1234&vers=250&brina_id=12345678901");

    // An empty e-mail address is sent all the same.
    g_Email.clear();
    EXPECT_TRUE(ScaricaPartnerEdelegheVX7310(finestra));
    EXPECT_TRUE(QString::fromLatin1(richieste("SCARICOPRATICAVX7310").last().query)
                    .contains("&email=&pratica=2009/1234&vers=250&"));
}

TEST_F(PartnerDelegationDownloadTest, ATestDatabaseGoesThroughTheTestSectionsBridge) {
    imposta("scaricoTEST", "SCARICOPRATICAVX7310test", services.url("/KL5500test/vx7310.jsp"));
    // A production bridge that answers nothing: only the test one works.
    const QString ponte = program.setting("CONNESSIONE", "SERVIZIOPONTE");
    imposta("scaricoTEST", "SERVIZIOPONTE", ponte);
    imposta("CONNESSIONE", "SERVIZIOPONTE", services.url("/nessun-ponte"));
    services.script("/KL5500A/vx7310.jsp", ScriptedReply::text(contenitoreConTesta(kListe)));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox().answer("a");
    EXPECT_TRUE(ScaricaPartnerEdelegheVX7310(finestra));
    dialogs.verify();
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.targetUrl, services.url("/KL5500A/vx7310.jsp").toLatin1());
    EXPECT_EQ(fileScaricati(), (QStringList{"CorsiPartner.txt", "CorsiVociDelega.txt"}));

    // Production ("P") keeps the bridge of "CONNESSIONE"; the R/1 print
    // control asks no letter at all.
    imposta("CONNESSIONE", "SERVIZIOPONTE", ponte);
    imposta("scaricoTEST", "SERVIZIOPONTE", services.url("/nessun-ponte"));
    risposta(ScriptedReply::text(contenitoreConTesta(kListe)));
    dialogs.expectInputBox().answer("P");
    EXPECT_TRUE(ScaricaPartnerEdelegheVX7310(finestra));
    EXPECT_TRUE(ScaricaPartnerEdelegheVX7310(finestra, InterruttoreTest::Nessuno));
    dialogs.verify();
    EXPECT_EQ(richieste("SCARICOPRATICAVX7310").size(), 2);
}

TEST_F(PartnerDelegationDownloadTest, ARefusedReplyWritesNothingAndKeepsEarlierFiles) {
    folder.writeText("CorsiPartner.txt", "#vecchio#\r\n");
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"refused", ScriptedReply::text("ERRORE: pratica sconosciuta"), "ERRORE: pratica sconosciuta"},
        {"lower-case refusal", ScriptedReply::text("0#\r\nerrore: no\r\n"), "errore: no"},
        {"link error", ScriptedReply::text(contenitoreConTesta(kListe) + "ERRORE nel collegamento."),
         "Il server ha restituito il seguente messaggio di errore: "},
        {"server page", ScriptedReply::serverErrorPage(), "Si è verificato un errore sul server "},
        {"cut-off container", ScriptedReply::text(contenitoreConTesta(kListe).chopped(6)),
         "ricevuto dal server è incompleto."},
    };
    for (const Caso& c : casi) risposta(c.risposta);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs locali;
        locali.expectMessageContaining(QString::fromUtf8(c.messaggio));
        EXPECT_FALSE(ScaricaPartnerEdelegheVX7310(finestra));
        locali.verify();
        EXPECT_EQ(folder.readText("CorsiPartner.txt"), "#vecchio#\r\n");
        EXPECT_FALSE(folder.exists("CorsiVociDelega.txt"));
        EXPECT_FALSE(folder.exists("tmpFiles.tx1"));
    }
}

TEST_F(PartnerDelegationDownloadTest, WithoutAnIdentityNothingIsSent) {
    services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: KO"));
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ScaricaPartnerEdelegheVX7310(finestra));
    dialogs.verify();
    EXPECT_TRUE(richieste("SCARICOPRATICAVX7310").isEmpty());
}

}  // namespace
