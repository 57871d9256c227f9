#include "../../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "menu/windows/frmEmail.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "platform/ini/SettingsStore.h"
#include "platform/sys/SystemInfo.h"
#include "platform/ui/widgets/Forms.h"
#include "services/ServiceGlobals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using kl::test::ScriptedReply;
using namespace kl::test::fixture;

// The fixture dossier in a program folder whose services are played by the
// stand-in, a settings store of its own, version 6.4.2, and the service
// password of the login.
class frmEmailTest : public ServiceCallFixture {
protected:
    frmEmailTest() {
        kl::setSettingsFolder(settings.path());
        impostaVersioneProgramma({6, 4, 2});
    }
    ~frmEmailTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kl::setSettingsFolder(QString());
        resetVersioneProgramma();
        g_PasswordServizi.clear();
    }
    void SetUp() override {
        costruisci();
        g_PasswordServizi = kPassword;
    }

    // The window with every box filled in.
    frmEmail& compilata() {
        frmEmail& w = frmEmail::instance();
        w.control<QLineEdit>("txtMittente")->setText("segreteria@ente.example");
        w.control<QLineEdit>("txtNumTel")->setText("011 5551234");
        w.control<QLineEdit>("TxtRif")->setText("Maria Bianchi");
        w.control<QPlainTextEdit>("TxtProb")->setPlainText("La stampa non parte");
        return w;
    }
    void invia(frmEmail& w) { w.control<QPushButton>("InviaMail")->click(); }
    QString erroreServer() const { return program.folder() + "/ErrServer.html"; }

    // The pairs of the posted query, in order, each value decoded.
    static QList<QPair<QString, QString>> coppie(const QByteArray& corpo) {
        QList<QPair<QString, QString>> elenco;
        for (const QByteArray& coppia : corpo.split('&')) {
            const qsizetype uguale = coppia.indexOf('=');
            elenco << qMakePair(QString::fromLatin1(coppia.left(uguale)),
                                kl::windows1252::decode(QByteArray::fromPercentEncoding(coppia.mid(uguale + 1))));
        }
        return elenco;
    }

    inline static const QString kPassword = "PAROLA7SEGRETA";
    TempFolder settings;
};

TEST_F(frmEmailTest, LoadingComposesTheSummarySubjectAndSender) {
    frmEmail& w = frmEmail::instance();
    EXPECT_EQ(w.helpContext(), 18500);
    EXPECT_EQ(w.control<QLineEdit>("txtOggetto")->text(), "KL5500 (ver. 6.4.2)");
    EXPECT_EQ(w.control<QLineEdit>("txtMittente")->text(), "Indirizzo e-mail...");
    EXPECT_FALSE(w.control<QFrame>("ShpInvia")->isVisibleTo(&w));
    EXPECT_FALSE(w.control<QFrame>("ShpEsci")->isVisibleTo(&w));
    // The box may show its line breaks as single line ends.
    const QString testo = w.control<QPlainTextEdit>("TxtMessaggioFX")->toPlainText().replace("\r\n", "\n");
    const QString atteso = QString("RICHIESTA ASSISTENZA\r\n\r\nOperatore: A - 417    " + kDenominazione +
                                   "\r\n\r\nSistema Operativo: \r\n" + kl::descrizioneSistemaOperativo() + "\r\n" +
                                   kl::descrizioneBrowser() + "\r\n\r\nStato della Memoria:\r\n")
                               .replace("\r\n", "\n");
    EXPECT_TRUE(testo.startsWith(atteso)) << testo.toStdString();
    EXPECT_TRUE(testo.mid(atteso.size()).startsWith("     Total RAM = ")) << testo.toStdString();
    w.control<QPushButton>("CmdEsci")->click();
    EXPECT_FALSE(frmEmail::isLoaded());

    kl::SaveSetting("FP", "KL5500", "E-Mail", "ufficio@ente.example");
    EXPECT_EQ(frmEmail::instance().control<QLineEdit>("txtMittente")->text(), "ufficio@ente.example");
}

TEST_F(frmEmailTest, AnAcceptedReplyIsShownAsItComesAndThePasswordTravelsOnlyAsCredentials) {
    services.script(percorso("ASSISTENZA"), ScriptedReply::text("Richiesta registrata con il numero 77."));
    frmEmail& w = compilata();
    // Any text reaches the service as it is, "&", "=" and line breaks
    // included (the memory description holds "=" too).
    w.control<QPlainTextEdit>("TxtProb")->setPlainText("Stampa & invio = errore\nsulla seconda riga: è così");
    dialogs.expectMessage("Richiesta registrata con il numero 77.")
        .withTitle("Contatta l'assistenza")
        .withIcon(kl::Icon::Information);
    invia(w);
    dialogs.verify();

    const auto richieste = services.requests();
    ASSERT_EQ(richieste.size(), 1);
    const auto& r = richieste[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(QString::fromLatin1(r.path), percorso("ASSISTENZA"));
    EXPECT_EQ(g_ServizioCorrente, servizio("ASSISTENZA"));
    EXPECT_EQ(r.header("Authorization"), "Basic " + (kPassword + ":").toLatin1().toBase64());
    EXPECT_EQ(r.header("Content-Type"), "application/x-www-form-urlencoded");
    const auto q = coppie(r.body);
    QStringList chiavi;
    for (const auto& [chiave, valore] : q) chiavi << chiave;
    EXPECT_EQ(chiavi, (QStringList{"fr", "su", "g", "c", "d", "cp", "so", "ie", "mem", "tel", "rif", "prb", "ap"}));
    EXPECT_EQ(q[0].second, "segreteria@ente.example");
    EXPECT_EQ(q[1].second, "KL5500 (ver. 6.4.2)");
    EXPECT_EQ(q[2].second, "A");
    EXPECT_EQ(q[3].second, "417");
    EXPECT_EQ(q[4].second, kDenominazione);
    EXPECT_EQ(q[5].second, "");
    EXPECT_EQ(q[6].second, kl::descrizioneSistemaOperativo());
    EXPECT_EQ(q[7].second, kl::descrizioneBrowser());
    EXPECT_EQ(q[8].second.left(17), "     Total RAM = ");
    EXPECT_EQ(q[9].second, "011 5551234");
    EXPECT_EQ(q[10].second, "Maria Bianchi");
    EXPECT_EQ(q[11].second, "Stampa & invio = errore\nsulla seconda riga: è così");
    EXPECT_EQ(q[12].second, "KL5500");
    // Nowhere else: not in the URL called, the body or what was shown.
    EXPECT_FALSE(g_UrlServizio.contains(kPassword));
    EXPECT_FALSE(QString::fromLatin1(r.path).contains(kPassword));
    EXPECT_FALSE(r.body.contains(kPassword.toLatin1()));
    for (const QString& testo : dialogs.messages()) EXPECT_FALSE(testo.contains(kPassword));
    // The sender is kept for the next time.
    EXPECT_EQ(kl::GetSetting("FP", "KL5500", "E-Mail", ""), "segreteria@ente.example");

    // Without a login, no credentials at all.
    g_PasswordServizi.clear();
    services.clearRequests();
    dialogs.expectMessage("Richiesta registrata con il numero 77.");
    invia(w);
    dialogs.verify();
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_TRUE(services.requests()[0].header("Authorization").isEmpty());
}

TEST_F(frmEmailTest, RepliesThatAreNotAcceptedAreReportedByKind) {
    const QString svc = servizio("ASSISTENZA");
    const QString nonRiuscita = "Operazione non riuscita (servizio: " + svc +
                                "). Il server ha restituito il seguente messaggio di errore: \r\n\r\n%1\r\n\r\n"
                                "Controllare i dati immessi e ritentare l'operazione, oppure contattare il servizio di "
                                "assistenza VMT riportando questo messaggio.";
    frmEmail& w = compilata();

    // The service's refusal, quoted.
    services.rescript(percorso("ASSISTENZA"), ScriptedReply::refusal("telefono non valido"));
    dialogs.expectMessage(nonRiuscita.arg("ERRORE: telefono non valido"))
        .withTitle("Errore restituito dal Server")
        .withIcon(kl::Icon::Critical);
    invia(w);
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(erroreServer()));

    // A server's error page: announced, then written and opened.
    services.rescript(percorso("ASSISTENZA"), ScriptedReply::serverErrorPage(500));
    dialogs
        .expectMessage("Si è verificato un errore sul server (servizio: " + svc +
                       "), cliccando su OK il sistema cercherà di visualizzare ulteriori informazioni sull'errore. "
                       "Contattare il servizio assistenza VMT riportando questo messaggio e le informazioni "
                       "visualizzate")
        .withTitle("ERRORE")
        .withIcon(kl::Icon::Critical);
    invia(w);
    dialogs.verify();
    ASSERT_TRUE(QFile::exists(erroreServer()));
    EXPECT_TRUE(kl::textfile::readAll(erroreServer()).contains("<"));
    ASSERT_EQ(desktop.aperti.size(), 1);
    EXPECT_EQ(desktop.aperti[0].toLocalFile(), erroreServer());

    // A connection dropped half-way: reported by the transfer, then as a
    // failed operation with no reply.
    services.rescript(percorso("ASSISTENZA"), ScriptedReply::dropped("Richiesta registrata con il numero 78."));
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, ")
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(nonRiuscita.arg("")).withTitle("Errore restituito dal Server");
    invia(w);
    dialogs.verify();
    EXPECT_EQ(desktop.aperti.size(), 1) << "no page for a failed transfer";
}

TEST_F(frmEmailTest, NothingIsPostedUntilTheBoxesAreFilledIn) {
    struct Case {
        const char* name;
        std::function<void(frmEmail&)> change;
        QString message;
        QString title;
    };
    const Case cases[] = {
        {"placeholder sender", [](frmEmail& w) { w.control<QLineEdit>("txtMittente")->setText("Indirizzo e-mail..."); },
         "E' indispensabile indicare un 'indirizzo e-mail valido.", "Controllo Email"},
        {"no telephone", [](frmEmail& w) { w.control<QLineEdit>("txtNumTel")->clear(); },
         "Indicare un numero di telefono.", "Contatta l'Assistenza"},
        {"no reference person", [](frmEmail& w) { w.control<QLineEdit>("TxtRif")->clear(); },
         "Indicare una persona di riferimento.", "Contatta l'Assistenza"},
        {"no problem", [](frmEmail& w) { w.control<QPlainTextEdit>("TxtProb")->clear(); },
         "Indicare il problema riscontrato.", "Contatta l'Assistenza"},
    };
    services.script(percorso("ASSISTENZA"), ScriptedReply::text("OK"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmEmail& w = compilata();
        c.change(w);
        dialogs.expectMessage(c.message).withTitle(c.title).withIcon(kl::Icon::Critical);
        invia(w);
        dialogs.verify();
        EXPECT_TRUE(services.requests().isEmpty());
    }
}

TEST_F(frmEmailTest, TheHoverFramesFollowTheMouseAndAPressedButtonTakesTheirColour) {
    frmEmail& w = frmEmail::instance();
    w.showModeless();
    auto* invia = w.control<QPushButton>("InviaMail");
    auto* esci = w.control<QPushButton>("CmdEsci");
    auto* shpInvia = w.control<QFrame>("ShpInvia");
    auto* shpEsci = w.control<QFrame>("ShpEsci");
    const QPointF dentro(5, 5);
    QMouseEvent moto(QEvent::MouseMove, dentro, dentro, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(esci, &moto);
    EXPECT_TRUE(shpEsci->isVisibleTo(&w));
    EXPECT_FALSE(shpInvia->isVisibleTo(&w));
    QCoreApplication::sendEvent(invia, &moto);
    EXPECT_FALSE(shpEsci->isVisibleTo(&w));
    EXPECT_TRUE(shpInvia->isVisibleTo(&w));
    QMouseEvent sfondo(QEvent::MouseMove, dentro, dentro, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &sfondo);
    EXPECT_FALSE(shpEsci->isVisibleTo(&w));
    EXPECT_FALSE(shpInvia->isVisibleTo(&w));

    QMouseEvent premuto(QEvent::MouseButtonPress, dentro, dentro, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(esci, &premuto);
    EXPECT_EQ(esci->palette().color(QPalette::Button), shpEsci->palette().color(QPalette::Window));
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, dentro, dentro, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(esci, &rilasciato);
    EXPECT_EQ(esci->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
}

}  // namespace
