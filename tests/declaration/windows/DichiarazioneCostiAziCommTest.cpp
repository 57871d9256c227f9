// "Committenti" of the declaration window: the refresh of the companies'
// approved data at the closing, once per dossier, through the window's own
// transfer object, then the companies' window.

#include "../../services/ServiceCallFixture.h"
#include "support/Regia.h"
#include "DeclarationWindowFixture.h"

#include "core/Globals.h"
#include "core/cFileINI.h"
#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "platform/ini/IniFile.h"
#include "services/ServiceGlobals.h"
#include "support/ServiceStandIn.h"

#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <future>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QString kFallito = QStringLiteral(
    "Il tentativo di aggiornamento delle percentuali minime di cofinanziamento non è andato a buon fine. Per il "
    "calcolo delle quote pubbliche e private verranno utilizzati i parametri atualmente presenti nella base dati "
    "(prenderne visione nella sezione 'Aziende Allievi'.) ");

QByteArray riga(const QString& codice) {
    return QStringLiteral(
               "#1001#,#10.0.0.1#,#%1#,#A#,#900#,#Azienda %1#,#0#,##,#01234567890#,#PI#,#1000.50#,#200#,"
               "#1200#,#01#,#12#,#3#,#A#,##,#10#,#18#,#S#,#2009/1234#,#2009#,#0.5#")
        .arg(codice)
        .toLatin1();
}

class DichiarazioneCostiAziCommTest : public DeclarationWindowFixture {
protected:
    void SetUp() override {
        program.servicesAt(services.baseUrl());
        build();
        usaServiziDiProva(program.iniPath(), services.baseUrl());
        services.script(percorso("BRINA"), ScriptedReply::text("RISPOSTA: OK;12345678901"));
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
        sql("DELETE * FROM AziendeCorsi");
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        g_NumPraticaAziComm.clear();
        period("C");
    }
    ~DichiarazioneCostiAziCommTest() override {
        // The window's connection closed before the stand-in stops, which
        // would otherwise wait for it.
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_cFileINI = cFileINI();
        g_HostServizi.clear();
        g_NumPraticaAziComm.clear();
    }
    QString percorso(const QString& chiave) const { return QUrl(program.setting("CONNESSIONE", chiave)).path(); }
    void risposta(const QList<QByteArray>& aziende) {
        services.rescript(percorso("DATIPRATICHE"),
                          ScriptedReply::text("0#\r\n" + kl::test::replyContainer({{"kl_AziendeCorsi.txt", aziende}})));
    }
    int scarichi() const {
        int n = 0;
        for (const auto& r : services.requests())
            if (r.servicePath == percorso("DATIPRATICHE").toLatin1()) ++n;
        return n;
    }
    // A press of "Committenti": the companies' window comes up and is left
    // (whatever the download took), then the maturato tab refuses the
    // period that has no declaration yet. `prima` scripts what comes before.
    bool premi(const std::function<void()>& prima = {}) {
        if (prima) prima();
        dialogs.expectMessageContaining("non disponibile per il calcolo del 'maturato pubblico'")
            .withTitle("MATURATO PUBBLICO");
        bool aperta = false;
        // Looked for as long as the press lasts, however long the download.
        Regia regia;
        regia.quando(
            [] { return DichiarazioneCostiAziAll::isLoaded() && DichiarazioneCostiAziAll::instance().isVisible(); },
            [&aperta] {
                aperta = true;
                DichiarazioneCostiAziAll::instance().control<QPushButton>("CmdEsci")->click();
            });
        c<QPushButton>("cmdAziComm")->click();
        dialogs.verify();
        return aperta;
    }
    void fallimento() { dialogs.expectMessage(kFallito).withTitle("Scarico dati per verifica non eseguito."); }

    kl::test::ServiceStandIn services;
};

// A successful refresh is not repeated for the same dossier; the reply,
// longer than one chunk, is gathered whole by the window's handler.
TEST_F(DichiarazioneCostiAziCommTest, TheClosingRefreshesOncePerDossier) {
    QList<QByteArray> aziende;
    for (int i = 0; i < 30; ++i) aziende << riga(QString::number(100 + i));
    risposta(aziende);
    auto& w = opened(kl::test::fixture::kCorso);
    EXPECT_TRUE(premi());
    EXPECT_EQ(scarichi(), 1);
    EXPECT_EQ(g_NumPraticaAziComm, "2009/1234");
    EXPECT_EQ(g_Provenienza, "DICHIARAZIONECOSTI");
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi WHERE StatoAvanzamento = 18"), 30);
    EXPECT_TRUE(w.rispostaCompleta());
    EXPECT_GT(w.rispostaServer().size(), 3 * 1024);
    EXPECT_TRUE(
        w.rispostaServer().endsWith(QString::fromLatin1(kl::test::replyContainer({{"kl_AziendeCorsi.txt", aziende}}))));
    const auto* barra = c<QProgressBar>("PrgBar");
    EXPECT_EQ(barra->value(), barra->maximum());
    EXPECT_TRUE(c("PanAttesa")->isHidden());

    EXPECT_TRUE(premi());
    EXPECT_EQ(scarichi(), 1);
}

// While the download runs the user cannot close the window.
TEST_F(DichiarazioneCostiAziCommTest, TheWindowStaysWhileTheDownloadRuns) {
    // The reply is held until the user has tried to close the window.
    std::promise<void> tentato;
    services.rescript(percorso("DATIPRATICHE"),
                      ScriptedReply::text("0#\r\n" + kl::test::replyContainer({{"kl_AziendeCorsi.txt", {riga("100")}}}))
                          .heldUntil(tentato.get_future().share()));
    auto& w = opened(kl::test::fixture::kCorso);
    bool chiusa = true;
    Regia regia;
    regia.quando([this] { return scarichi() > 0; },
                 [&] {
                     chiusa = w.unload(kl::UnloadMode::FormControlMenu);
                     tentato.set_value();
                 });
    EXPECT_TRUE(premi());
    EXPECT_TRUE(regia.finita());
    EXPECT_FALSE(chiusa);
    EXPECT_TRUE(DichiarazioneCosti::isLoaded());
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 3);
}

// Nor do its own exit and confirm commands close it, and the command does
// not start again: the reply reaches the window that asked for it.
TEST_F(DichiarazioneCostiAziCommTest, TheCommandsWaitForTheDownloadThatIsRunning) {
    // The reply is held until the user has pressed every command.
    std::promise<void> tentati;
    services.rescript(percorso("DATIPRATICHE"),
                      ScriptedReply::text("0#\r\n" + kl::test::replyContainer({{"kl_AziendeCorsi.txt", {riga("100")}}}))
                          .heldUntil(tentati.get_future().share()));
    const QPointer<DichiarazioneCosti> w(&opened(kl::test::fixture::kCorso));
    Regia regia;
    regia.quando([this] { return scarichi() > 0; },
                 [w, &tentati] {
                     for (const char* comando : {"CmdAnnul", "CmdConfer", "cmdAziComm"})
                         if (w) w->control<QPushButton>(QLatin1String(comando))->click();
                     tentati.set_value();
                 });
    EXPECT_TRUE(premi());
    EXPECT_TRUE(regia.finita());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(scarichi(), 1);
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi WHERE StatoAvanzamento = 18"), 1);
}

TEST_F(DichiarazioneCostiAziCommTest, AFailingRefreshIsToldAndTriedAtEveryPress) {
    services.rescript(percorso("DATIPRATICHE"), ScriptedReply::text("0#\r\n" + kl::test::replyContainer({})));
    opened(kl::test::fixture::kCorso);
    EXPECT_TRUE(premi([this] { fallimento(); }));
    EXPECT_TRUE(premi([this] { fallimento(); }));
    EXPECT_EQ(scarichi(), 2);
    EXPECT_TRUE(g_NumPraticaAziComm.isEmpty());
}

// No refresh on a periodic declaration, on a printed closing or under a
// directive without client companies: the companies' window opens at once.
TEST_F(DichiarazioneCostiAziCommTest, NoRefreshOutsideAnUnprintedClosing) {
    risposta({riga("100")});
    const struct {
        const char* caso;
        std::function<void()> prepara;
    } casi[] = {
        {"periodic declaration", [] { period("1"); }},
        {"closing printed", [this] { printed("2009", "C"); }},
        {"directive without companies", [this] { sql("UPDATE Direttiva SET GestioneCommittenti = 'N'"); }},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        k.prepara();
        opened(kl::test::fixture::kCorso);
        EXPECT_TRUE(premi());
        closed();
        EXPECT_EQ(scarichi(), 0);
        period("C");
        sql("DELETE * FROM Stampati");
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    }
}

// The window's transfer-state handler: a transfer error shows its message
// (with the certificate advice for 12045 and the proxy hint for 12007) and
// leaves the reply incomplete.
TEST_F(DichiarazioneCostiAziCommTest, EachTransferErrorIsToldByTheWindow) {
    const QString ponte = program.setting("CONNESSIONE", "SERVIZIOPONTE");
    const QString certificato = QStringLiteral("E' necessario installare il certificato di autorizzazione");
    const QString proxy = QStringLiteral("Provare a cambiare le impostazioni del server Proxy");
    const struct {
        const char* caso;
        QString urlPonte;
        bool interrotta;
        QString presente;
    } casi[] = {
        {"dropped connection", ponte, true, QString()},
        {"host not found (12007)", "http://ponte.invalid/servizi/ServizioPonte", false, "12007 : "},
        {"certificate (12045)", QString(ponte).replace("http:", "https:"), false, "12045 : "},
    };
    auto& w = opened(kl::test::fixture::kCorso);
    for (const auto& k : casi) {
        SCOPED_TRACE(k.caso);
        kl::IniFile(program.iniPath()).write("CONNESSIONE", "SERVIZIOPONTE", k.urlPonte);
        services.rescript(percorso("DATIPRATICHE"),
                          k.interrotta ? ScriptedReply::dropped(QByteArray(4096, '#')) : ScriptedReply::text("0#"));
        const QString caso = QString::fromLatin1(k.caso);
        EXPECT_TRUE(premi([&] {
            dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, " + k.presente)
                .withTitle("Errore di trasmissione")
                .withIcon(kl::Icon::Critical);
            dialogs.expectMessageContaining("Il server ha restituito il seguente messaggio di errore");
            fallimento();
        }));
        const QString errore = dialogs.shown().at(dialogs.shown().size() - 4).text;
        EXPECT_EQ(errore.contains(certificato), caso.contains("12045"));
        EXPECT_EQ(errore.contains(proxy), caso.contains("12007"));
        EXPECT_FALSE(w.rispostaCompleta());
    }
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 0);
}

}  // namespace
