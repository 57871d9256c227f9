// The final-report window's own calls of the central services, made with
// its transfer object and state: the operator-code check and the
// dossier-data download of the auditor request.

#include "../RendDownloadFixture.h"

#include "core/Globals.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/windows/FrmRendiconti.h"
#include "services/DossierDataDownload.h"
#include "services/OperatorCodeCheck.h"

#include <QCoreApplication>
#include <QDir>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

class FrmRendicontiServicesTest : public RendDownloadFixture {
protected:
    void SetUp() override { costruisci(); }
    ~FrmRendicontiServicesTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window loaded, not shown: nothing is downloaded.
    static FrmRendiconti& finestra() { return FrmRendiconti::instance(); }
    void imposta(const QString& sezione, const QString& chiave, const QString& valore) {
        kl::IniFile(program.iniPath()).write(sezione, chiave, valore);
    }
};

TEST_F(FrmRendicontiServicesTest, TheOperatorCodeCheckThroughBothRoutes) {
    const QString vuota =
        "Errore in risposta del server. La risposta non contiene alcuna informazione. Impossibile effettuare la "
        "trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.";
    const QString altroOperatore =
        "La pratica selezionata risulta essere stata assegnata ad un altro operatore.\r\nImpossibile effettuare la "
        "trasmissione.\r\nContattare il servizio di assistenza V.M.T. riportando questo messaggio.";
    imposta("scaricoTEST", "CTRLCAMBIOCODICEtest", services.url("/KL5500test/ctrl.jsp"));
    const QString produzione = path("CONNESSIONE", "CTRLCAMBIOCODICE");
    const struct {
        const char* via;
        const char* rigaComando;
        QString percorso;
        const char* chiave;
        const char* sezione;
    } vie[] = {{"production", "", produzione, "CTRLCAMBIOCODICE", "CONNESSIONE"},
               {"test database A", "DEBUG", "/KL5500A/ctrl.jsp", "CTRLCAMBIOCODICEtest", "scaricoTEST"}};
    for (const auto& v : vie) {
        SCOPED_TRACE(v.via);
        kl::setRawCommandLine(v.rigaComando);
        const QString url = program.setting(v.sezione, v.chiave);
        const struct {
            const char* nome;
            QByteArray risposta;
            bool sicuro;  // posted to the secure twin of the URL, whose handshake fails (12045)
            bool esito;
            QStringList messaggi;
        } casi[] = {
            {"OK", "OK", false, true, {}},
            {"anything else", "pratica assegnata altrove", false, false, {altroOperatore}},
            {"ERRORE:",
             "ERRORE: pratica inesistente",
             false,
             false,
             {"Il server ha restituito il seguente messaggio di errore: \r\n\r\nERRORE: pratica inesistente"}},
            {"12045", "OK", true, false, {"Si è verificato un errore in trasmissione, 12045", vuota}},
        };
        for (const auto& c : casi) {
            SCOPED_TRACE(c.nome);
            imposta(v.sezione, v.chiave, c.sicuro ? QString(url).replace("http:", "https:") : url);
            services.rescript(v.percorso, ScriptedReply::text(c.risposta));
            if (*v.rigaComando) dialogs.expectInputBox().answer("A");
            for (const QString& m : c.messaggi) dialogs.expectMessageContaining(m).withIcon(kl::Icon::Critical);
            EXPECT_EQ(ControllaCambioCodiceOperatore(finestra(), {true}), c.esito);
            dialogs.verify();
        }
        imposta(v.sezione, v.chiave, url);
        EXPECT_EQ(services.requests().last().path, v.percorso.toLatin1());
        EXPECT_EQ(services.requests().last().body, "gruppo=A&codice=417&pratica=2009/1234");
    }
}

TEST_F(FrmRendicontiServicesTest, TheDossierDataDownloadLeavesOnlyTheExpenses) {
    const QList<ContainerFile> pratica{
        {"kl_oper.txt", {"#A#,#417#,#Ente#"}},    {"kl_compo.txt", {"#A#,#417#,#1#"}},
        {"kl_corsi.txt", {"#1001#,#C#"}},         {"kl_spese.txt", {"#1001#,#35#,#6#"}},
        {"kl_AziendeCorsi.txt", {"#1001#,#az#"}}, {"kl_ribaltAPP.txt", {"#2009/1234#"}},
    };
    QList<kl::test::ContainerFile> blocchi = pratica;
    services.script(path("CONNESSIONE", "DATIPRATICHE"),
                    ScriptedReply::text("123#\r\n" + kl::test::replyContainer(blocchi)));
    services.script(path("CONNESSIONE", "BRINA"), ScriptedReply::text("RISPOSTA: OK;12345678901"));
    EXPECT_TRUE(ScaricaDatiPratiche(finestra(), InterruttoreTest::SceltaDatabase));
    EXPECT_TRUE(dialogs.shown().empty());
    QStringList lasciati = QDir(folder.path()).entryList({"*.txt", "*.tx1"}, QDir::Files);
    EXPECT_EQ(lasciati, QStringList{"kl_spese.txt"});
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.query, "gruppo=A&codice=417&anno=2009&pratica=2009/1234&brina_id=12345678901");

    // A test database takes the test twin through the production bridge.
    imposta("scaricoTEST", "DATIPRATICHEtest", services.url("/KL5500test/pratiche.jsp"));
    services.script("/KL5500B/pratiche.jsp", ScriptedReply::text("0#\r\n" + kl::test::replyContainer(blocchi)));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox().answer("B");
    EXPECT_TRUE(ScaricaDatiPratiche(finestra(), InterruttoreTest::SceltaDatabase));
    dialogs.verify();
    EXPECT_TRUE(services.requests().last().viaBridge);
    EXPECT_EQ(services.requests().last().targetUrl, services.url("/KL5500B/pratiche.jsp").toLatin1());
    lasciati = QDir(folder.path()).entryList({"*.txt", "*.tx1"}, QDir::Files);
    EXPECT_EQ(lasciati, QStringList{"kl_spese.txt"});
}

}  // namespace
