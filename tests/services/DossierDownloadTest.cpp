#include "DownloadFixture.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/ui/RunMode.h"
#include "services/DecodingTableDownload.h"
#include "services/DossierDataDownload.h"

#include <future>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QList<ContainerFile> kSetteFile{
    {"kl_oper.txt", {"#A#,#123#,#Ente di prova#"}},
    {"kl_compo.txt", {"#A#,#123#,#1#"}},
    {"kl_corsi.txt", {"#1001#,#C#", "#1002#,#C#"}},
    {"kl_spese.txt", {"#1001#,#35#,#6#"}},
    {"kl_AziendeCorsi.txt", {"#1001#,#az#"}},
    {"kl_CodiceCUP.txt", {"#1001#,#x#,#y#,#CUP1#"}},
    {"kl_ribaltAPP.txt", {"#2005/13#"}},
};

class DossierDownloadTest : public DownloadFixture {
protected:
    DossierDownloadTest() { impostaVersioneProgramma({3, 1, 12}); }
    ~DossierDownloadTest() override { resetVersioneProgramma(); }

    void rispostaPratica(const ScriptedReply& risposta) { services.script(percorso("DATIPRATICHE"), risposta); }
    void rispostaTabelle(const ScriptedReply& risposta) { services.script(percorso("AGGIORNATABELLE"), risposta); }
};

TEST_F(DossierDownloadTest, TheMenuCallLeavesOnlyTheExpensesAndTheCupCodes) {
    // Files of an earlier download that was never loaded go too.
    folder.writeText("kl_compo.txt", "#vecchio#\n");
    folder.writeText("kl_ribaltAPP.txt", "#vecchio#\n");
    rispostaPratica(ScriptedReply::text(contenitoreConTesta(kSetteFile)));
    EXPECT_TRUE(ScaricaDatiPratiche(finestra));
    EXPECT_EQ(fileScaricati(), (QStringList{"kl_CodiceCUP.txt", "kl_spese.txt"}));
    EXPECT_EQ(folder.readText("kl_spese.txt"), "#1001#,#35#,#6#\r\n");
    EXPECT_TRUE(dialogs.shown().empty());

    const auto r = richieste("DATIPRATICHE");
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(QString::fromLatin1(r[0].body), program.setting("CONNESSIONE", "DATIPRATICHE") + "?gruppo=" + g_GrupOpe +
                                                  "&codice=" + QString::number(g_Operatore) +
                                                  "&anno=2009&pratica=2009/1234&brina_id=12345678901");
}

TEST_F(DossierDownloadTest, TheTestCommandLinePostsStraightToTheTestService) {
    kl::setRawCommandLine("test");
    imposta("CONNESSIONE", "IDENTITATEST", "99999999999");
    g_Email = "mario.rossi@esempio.it";
    const QString urlTest = program.setting("scaricoTEST", "DATIPRATICHEtest");
    ASSERT_TRUE(urlTest.contains("KL5500test"));
    services.script(QUrl(urlTest).path(), ScriptedReply::text(contenitoreConTesta(kSetteFile)));
    EXPECT_TRUE(ScaricaDatiPratiche(finestra));
    const auto r = services.requests();
    ASSERT_EQ(r.size(), 2);  // the identity, then the dossier
    EXPECT_FALSE(r[1].viaBridge);
    EXPECT_EQ(QString::fromLatin1(r[1].path), QUrl(urlTest).path());
    EXPECT_EQ(QString::fromLatin1(r[1].body), "gruppo=" + g_GrupOpe + "&codice=" + QString::number(g_Operatore) +
                                                  "&email=mario.rossi@esempio.it&pratica=2009/1234&vers=3112"
                                                  "&brina_id=99999999999");
    EXPECT_EQ(fileScaricati(), (QStringList{"kl_CodiceCUP.txt", "kl_spese.txt"}));
}

TEST_F(DossierDownloadTest, AFailedRequestWritesNoFile) {
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        const char* messaggio;
    };
    const QByteArray troncato = contenitoreConTesta(kSetteFile).chopped(6);
    const Caso casi[] = {
        {"refused", ScriptedReply::refusal("pratica inesistente"), "ERRORE: pratica inesistente"},
        {"lower-case refusal", ScriptedReply::text("0#\r\nerrore: non trovata\r\n"), "errore: non trovata"},
        {"link error", ScriptedReply::text("ERRORE nel collegamento. Riprovare"), "ERRORE nel collegamento."},
        {"server page", ScriptedReply::serverErrorPage(), "Si è verificato un errore sul server "},
        {"broken transfer", ScriptedReply::dropped(contenitoreConTesta(kSetteFile)),
         "Si è verificato un errore in trasmissione, "},
        {"cut-off container", ScriptedReply::text(troncato), "ricevuto dal server è incompleto."},
    };
    // The stand-in gives its replies in the order they were scripted.
    for (const Caso& c : casi) rispostaPratica(c.risposta);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs locali;
        locali.expectMessageContaining(QString::fromUtf8(c.messaggio));
        // A transfer error is followed by the refusal quoting an empty reply.
        if (QByteArray(c.nome) == "broken transfer")
            locali.expectMessageContaining("Il server ha restituito il seguente messaggio di errore: \r\n\r\n\r\n\r\n");
        EXPECT_FALSE(ScaricaDatiPratiche(finestra));
        locali.verify();
        EXPECT_EQ(fileScaricati().filter(".txt"), QStringList{});
        EXPECT_FALSE(folder.exists("tmpFiles.tx1"));
    }
}

TEST_F(DossierDownloadTest, ATimeOutWritesNoFile) {
    finestra.inet.setRequestTimeout(std::chrono::milliseconds(300));
    // The reply is held until the time limit has been told.
    std::promise<void> tardi;
    rispostaPratica(ScriptedReply::text(contenitoreConTesta(kSetteFile)).heldUntil(tardi.get_future().share()));
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, ");
    dialogs.expectMessageContaining("Operazione non riuscita (servizio: " + servizio("DATIPRATICHE") + ")");
    EXPECT_FALSE(ScaricaDatiPratiche(finestra));
    dialogs.verify();
    EXPECT_EQ(fileScaricati(), QStringList{});
    tardi.set_value();
}

TEST_F(DossierDownloadTest, TheServerPageIsSavedAndOpened) {
    rispostaPratica(ScriptedReply::serverErrorPage());
    dialogs.expectMessageContaining("Si è verificato un errore sul server ").withTitle("ERRORE");
    EXPECT_FALSE(ScaricaDatiPratiche(finestra));
    EXPECT_EQ(fileScaricati(), QStringList{"ErrServer.html"});
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_TRUE(desktop.aperti[0].toLocalFile().endsWith("ErrServer.html"));
}

TEST_F(DossierDownloadTest, TheDecodingTablesComeDownAsFiles) {
    folder.writeText("misura.txt", "#resta#\n");
    rispostaTabelle(
        ScriptedReply::text("2560#\r\nasse.txt\r\n#1#,#Asse uno#\r\n#2#,#Asse due#\r\n\r\naggiorna.tab\r\n\r\n"));
    QStringList stati;
    EXPECT_TRUE(RichiestaTabelleDecodifica(finestra, [&](const QString& s) { stati << s; }));
    EXPECT_EQ(stati,
              (QStringList{"Elaborazione dati scaricati in corso ...", "Elaborazione dati scaricati completata."}));
    EXPECT_EQ(fileScaricati(), (QStringList{"aggiorna.tab", "asse.txt", "misura.txt"}));
    EXPECT_EQ(folder.readText("asse.txt"), "#1#,#Asse uno#\r\n#2#,#Asse due#\r\n");
    const auto r = richieste("AGGIORNATABELLE");
    ASSERT_EQ(r.size(), 1);
    EXPECT_FALSE(r[0].viaBridge);
    EXPECT_EQ(r[0].body, "&vers=3112");
    // No identity is asked for this service.
    EXPECT_EQ(services.requests().size(), 1);
}

TEST_F(DossierDownloadTest, RefusedDecodingTablesWriteNothing) {
    rispostaTabelle(ScriptedReply::refusal("versione non ammessa"));
    dialogs.expectMessageContaining("ERRORE: versione non ammessa").withTitle("Errore restituito dal Server");
    EXPECT_FALSE(RichiestaTabelleDecodifica(finestra, {}));
    dialogs.verify();
    EXPECT_EQ(fileScaricati(), QStringList{});
}

}  // namespace
