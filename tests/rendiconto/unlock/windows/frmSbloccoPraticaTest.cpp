// The unlock-request window: the latest request and the commands it
// enables, a request and an acquisition run from its commands, the
// motivation boxes' keys, help and closing.

#include "../UnlockFixture.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "platform/db/Database.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsLink.h"
#include "rendiconto/unlock/windows/frmSbloccoPratica.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <future>

namespace {

using kl::test::ScriptedReply;

class RecordedHelp : public kl::HelpDisplay {
public:
    void showTopic(const QString&, int topic) override { topics << topic; }
    QList<int> topics;
};

const QStringList kComandi{"cmdRichiestaRE", "cmdRichiestaRC", "cmdRichiestaCO",
                           "cmdScaricaRE",   "cmdScaricaRC",   "cmdScaricaCO"};

class frmSbloccoPraticaTest : public UnlockFixture {
protected:
    frmSbloccoPraticaTest() {
        costruisciBloccata();
        services.rescript(scrivi(), ScriptedReply::text("Scrittura effettuata"));
        g_Autocertificato = "S";
    }
    ~frmSbloccoPraticaTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static frmSbloccoPratica& finestra() { return frmSbloccoPratica::instance(); }
    template <class T = QWidget>
    static T* c(const char* nome) {
        return finestra().control<T>(nome);
    }
    static QString testo(const char* nome) { return c<QLineEdit>(nome)->text(); }
    static QString motivazione(const char* tipo) {
        return c<QPlainTextEdit>(qPrintable(QString("txtMotivazione") + tipo))->toPlainText();
    }
    // What a type's group shows: date|state|motivation.
    static QString gruppo(const char* tipo) {
        const QString t = tipo;
        return testo(qPrintable("txtDataRichiesta" + t)) + "|" + testo(qPrintable("txtStatoRichiesta" + t)) + "|" +
               motivazione(tipo);
    }
    // The enabled commands, in the order of kComandi.
    static QStringList abilitati() {
        QStringList a;
        for (const QString& nome : kComandi)
            if (c(qPrintable(nome))->isEnabled()) a << nome;
        return a;
    }
    void expectInizio() {
        dialogs.expectMessageContaining("Attivazione collegamento con Internet.")
            .withTitle("Scarico Dati")
            .answer(kl::Answer::Ok);
        dialogs.expectMessageContaining("è aggiornata alla versione piu' recente");
    }
};

TEST_F(frmSbloccoPraticaTest, TheLatestRequestShowsInItsGroupAndSetsTheCommands) {
    struct Caso {
        const char* nome;
        QStringList righe;  // date|type|state of the local requests
        bool rendicontoTrasmesso, consuntivoStampato, revisoreRichiesto;
        QString autocertificato;
        QString re, rc, co;  // what each group shows
        QStringList abilitati;
    };
    const QString vuoto = "||";
    const Caso casi[] = {
        {"no request, nothing printed", {}, false, false, false, "S", vuoto, vuoto, vuoto, {}},
        {"no request, the consuntivo printed", {}, false, true, false, "S", vuoto, vuoto, vuoto, {"cmdRichiestaCO"}},
        {"no request, the auditor requested", {}, false, false, true, "S", vuoto, vuoto, vuoto, {"cmdRichiestaCO"}},
        {"no request, the final report transmitted, self-certified",
         {},
         true,
         true,
         true,
         "S",
         vuoto,
         vuoto,
         vuoto,
         {"cmdRichiestaRE", "cmdRichiestaRC"}},
        {"no request, the final report transmitted, not self-certified",
         {},
         true,
         true,
         true,
         "N",
         vuoto,
         vuoto,
         vuoto,
         {"cmdRichiestaRE", "cmdRichiestaRC", "cmdRichiestaCO"}},
        {"an authorised RE, an older RC carried out",
         {"10/01/2009|RC|3", "15/02/2009|RE|2"},
         true,
         true,
         true,
         "S",
         "15/02/2009|RICHIESTA SBLOCCO AUTORIZZATA|Errore+di+importo",
         vuoto,
         vuoto,
         {"cmdScaricaRE"}},
        {"a CO sent",
         {"15/02/2009|CO|1"},
         false,
         true,
         false,
         "S",
         vuoto,
         vuoto,
         "15/02/2009|RICHIESTA SBLOCCO PRATICA|Errore+di+importo",
         {"cmdScaricaCO"}},
        {"an RC authorised",
         {"15/02/2009|RC|2"},
         true,
         true,
         true,
         "S",
         vuoto,
         "15/02/2009|RICHIESTA SBLOCCO AUTORIZZATA|Errore+di+importo",
         vuoto,
         {"cmdScaricaRC"}},
        {"an RC carried out, the final report transmitted",
         {"15/02/2009|RC|3"},
         true,
         true,
         true,
         "S",
         vuoto,
         "15/02/2009|RICHIESTA SBLOCCO EFFETTUATA|Errore+di+importo",
         vuoto,
         {"cmdRichiestaRE", "cmdRichiestaRC"}},
        {"an RE refused, the final report not transmitted",
         {"15/02/2009|RE|5"},
         false,
         false,
         false,
         "S",
         "15/02/2009|RICHIESTA SBLOCCO RIFIUTATA|Errore+di+importo",
         vuoto,
         vuoto,
         {}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        blocca();
        for (const QString& riga : caso.righe) {
            const QStringList r = riga.split('|');
            richiestaLocale(r[0], r[1], r[2]);
        }
        g_RendicontoTrasmesso = caso.rendicontoTrasmesso;
        g_ConsuntivoStampato = caso.consuntivoStampato;
        g_RevisoreRichiesto = caso.revisoreRichiesto;
        g_Autocertificato = caso.autocertificato;
        finestra().showModeless();
        EXPECT_EQ(finestra().windowTitle(), "Gestione Sblocco Pratica");
        EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), "2009/1234");
        EXPECT_EQ(gruppo("RE"), caso.re);
        EXPECT_EQ(gruppo("RC"), caso.rc);
        EXPECT_EQ(gruppo("CO"), caso.co);
        EXPECT_EQ(abilitati(), caso.abilitati);
        for (const char* tipo : {"RE", "RC", "CO"})
            EXPECT_EQ(c(qPrintable(QString("txtMotivazione") + tipo))->isEnabled(),
                      caso.abilitati.contains(QString("cmdRichiesta") + tipo))
                << tipo;
        EXPECT_FALSE(c("Panel_Attesa")->isVisible());
        EXPECT_TRUE(c("CmdEsci")->isEnabled());
        EXPECT_EQ(finestra().helpContext(), 7575);
        EXPECT_FALSE(c<QPushButton>("cmdAiuto")->icon().isNull());
        c<QPushButton>("CmdEsci")->click();
        EXPECT_FALSE(frmSbloccoPratica::isLoaded());
    }
}

// A request sent from its group: the commands are disabled and the wait
// panel shown while the central call waits, and the new request shows in
// its group once recorded.
TEST_F(frmSbloccoPraticaTest, ARequestSentFromItsGroupShowsOnceRecorded) {
    g_RendicontoTrasmesso = true;
    finestra().showModeless();
    ASSERT_EQ(abilitati(), (QStringList{"cmdRichiestaRE", "cmdRichiestaRC"}));

    // A blank motivation: the focus goes to its box, nothing is sent.
    c<QPlainTextEdit>("txtMotivazioneRC")->setPlainText("   ");
    dialogs.expectMessage("E' necessario inserire la motivazione.");
    c<QPushButton>("cmdRichiestaRC")->click();
    dialogs.verify();
    EXPECT_EQ(finestra().focusWidget(), c("txtMotivazioneRC"));
    EXPECT_TRUE(services.requests().isEmpty());

    c<QPlainTextEdit>("txtMotivazioneRE")->setPlainText("Errore d'importo\n+ IVA ");
    // The first read's reply is held until the window has been looked at.
    std::promise<void> guardata;
    services.rescript(leggi(),
                      ScriptedReply::text("#S#,##,##,##,#20/03/2009#,##,##").heldUntil(guardata.get_future().share()));
    services.script(leggi(),
                    ScriptedReply::record({"S", "20/03/2009", "RE", "1", "20/03/2009", "", "Motivo+centrale"}));
    dialogs.expectMessageContaining("Confermando l'operazione").answer(kl::Answer::Yes);
    expectInizio();
    QStringList inAttesa;
    bool attesaVisibile = false;
    bool esciAbilitato = true;
    bool chiusa = true;
    // The window is looked at once the held call has reached the stand-in,
    // so while it waits for the reply.
    const auto letture = [&] {
        int n = 0;
        for (const auto& r : services.requests())
            if (r.servicePath == leggi().toLatin1()) ++n;
        return n;
    };
    const int primaDelClic = letture();
    QTimer sonda;
    sonda.setInterval(10);
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        if (letture() == primaDelClic) return;
        sonda.stop();
        inAttesa = abilitati();
        attesaVisibile = c("Panel_Attesa")->isVisible();
        esciAbilitato = c("CmdEsci")->isEnabled();
        chiusa = finestra().close();
        guardata.set_value();
    });
    sonda.start();
    c<QPushButton>("cmdRichiestaRE")->click();
    sonda.stop();
    dialogs.verify();
    EXPECT_EQ(inAttesa, QStringList{});
    EXPECT_TRUE(attesaVisibile);
    EXPECT_FALSE(esciAbilitato);
    EXPECT_FALSE(chiusa);
    ASSERT_TRUE(frmSbloccoPratica::isLoaded());
    EXPECT_FALSE(c("Panel_Attesa")->isVisible());

    QStringList motivi;
    for (const auto& r : services.requests())
        if (r.servicePath == scrivi().toLatin1()) motivi << r.value("motivo");
    EXPECT_EQ(motivi, QStringList{"Errore+d''importo+piu''''+IVA"});
    EXPECT_EQ(richiesteLocali(), QStringList{"20/03/2009|RE|1|<null>|Motivo+centrale"});
    EXPECT_EQ(gruppo("RE"), "20/03/2009|RICHIESTA SBLOCCO PRATICA|Motivo+centrale");
    EXPECT_EQ(gruppo("RC"), "||   ") << "the other groups keep what they show";
    EXPECT_EQ(abilitati(), QStringList{"cmdScaricaRE"});
    EXPECT_TRUE(c("CmdEsci")->isEnabled());
}

// The acquisition of an authorised request from its group: both databases
// reset, the group showing the request carried out, the commands following
// the flags the reset changed, the receipts database let go.
TEST_F(frmSbloccoPraticaTest, AnAcquisitionFromItsGroupResetsTheDossierAndShowsTheRequestCarriedOut) {
    richiestaLocale("15/01/2009", "RE", "2");
    finestra().showModeless();
    ASSERT_EQ(abilitati(), QStringList{"cmdScaricaRE"});
    const auto record = [](const QByteArray& stato) {
        return ScriptedReply::record({"S", "15/01/2009", "RE", stato, "20/03/2009", "", "Errore+di+importo"});
    };
    services.rescript(leggi(), record("2"));
    services.script(leggi(), record("3"));
    expectInizio();
    dialogs.expectMessage("Sblocco del Rendiconto effettuato").withTitle("Sblocco RE");
    c<QPushButton>("cmdScaricaRE")->click();
    dialogs.verify();
    EXPECT_EQ(statoLocale(), "trasmessi 0 | |01/03/2010|S|S");
    EXPECT_EQ(richiesteLocali(), QStringList{"15/01/2009|RE|3|<null>|Errore+di+importo"});
    EXPECT_EQ(gruppo("RE"), "15/01/2009|RICHIESTA SBLOCCO EFFETTUATA|Errore+di+importo");
    // The final report is no longer transmitted, the consuntivo still printed.
    EXPECT_EQ(abilitati(), QStringList{"cmdRichiestaCO"});
    EXPECT_FALSE(g_dbVX7310 && g_dbVX7310->isOpen());
}

TEST_F(frmSbloccoPraticaTest, TheMotivationBoxesTakeOnlyTypableCharactersUpTo255) {
    g_RendicontoTrasmesso = true;
    finestra().showModeless();
    auto* casella = c<QPlainTextEdit>("txtMotivazioneRE");
    dialogs.expectMessage("Carattere non ammesso").withTitle("Caratteri non digitabili.");
    QTest::keyClicks(casella, "errore: importo");
    dialogs.verify();
    EXPECT_EQ(casella->toPlainText(), "errore importo");

    casella->setPlainText(QString(250, u'a'));
    QTextCursor cursore = casella->textCursor();
    cursore.setPosition(5);
    casella->setTextCursor(cursore);
    QTest::keyClicks(casella, "bcdefgh");
    EXPECT_EQ(casella->toPlainText(), QString(5, u'a') + "bcdef" + QString(245, u'a'));
    casella->insertPlainText(QString(10, u'x'));
    EXPECT_EQ(casella->toPlainText().size(), 255);
}

TEST_F(frmSbloccoPraticaTest, HelpAndClosingLetTheReceiptsDatabaseGo) {
    RecordedHelp aiuto;
    kl::HelpDisplay* precedente = kl::setHelpDisplay(&aiuto);
    g_FileAiuto = program.folder() + "/resources/help/index.html";
    QDir(program.folder()).mkpath("resources/help");
    QFile indice(g_FileAiuto);
    ASSERT_TRUE(indice.open(QIODevice::WriteOnly));
    indice.close();
    finestra().showModeless();
    c<QPushButton>("cmdAiuto")->click();
    kl::setHelpDisplay(precedente);
    g_FileAiuto.clear();
    EXPECT_EQ(aiuto.topics, QList<int>{7575});

    ApriDbVX7310();
    ASSERT_TRUE(g_dbVX7310 && g_dbVX7310->isOpen());
    c<QPushButton>("CmdEsci")->click();
    EXPECT_FALSE(frmSbloccoPratica::isLoaded());
    EXPECT_FALSE(g_dbVX7310 && g_dbVX7310->isOpen());
}

}  // namespace
