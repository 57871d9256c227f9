#include "../DownloadFixture.h"
#include "support/Regia.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/ui/widgets/Forms.h"
#include "services/windows/FrmListPrat.h"
#include "services/windows/FrmPwd.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <future>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QList<ContainerFile> kPratica{
    {"kl_oper.txt", {"#A#,#123#"}},      {"kl_compo.txt", {"#A#,#123#,#1#"}},
    {"kl_corsi.txt", {"#1001#,#C#"}},    {"kl_spese.txt", {"#1001#,#35#,#6#"}},
    {"kl_AziendeCorsi.txt", {"#1001#"}}, {"kl_CodiceCUP.txt", {"#1001#,#x#,#y#,#CUP1#"}},
    {"kl_ribaltAPP.txt", {"#2005/13#"}},
};
const QByteArray kTabelle = "61#\r\nasse.txt\r\n#1#,#Asse uno#\r\n\r\naggiorna.tab\r\n\r\n";

class FrmListPratTest : public DownloadFixture {
protected:
    FrmListPratTest() {
        impostaVersioneProgramma({6, 4, 9});
        g_FormChiamante = "FrmListPrat_Aggiornamento";
    }
    // The operator's two dossiers, the second of a one-digit directive.
    void dueDossier() {
        services.script(percorso("LISTAPRATICHE"),
                        ScriptedReply::text("#60#,#2009#,#2009/1234#\r\n#5#,#2008#,#2008/0077#\r\nEOF\r\n"));
    }
    ~FrmListPratTest() override {
        resetVersioneProgramma();
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static FrmListPrat& lista() { return FrmListPrat::instance(); }
    template <class T>
    static T* c(const char* nome) {
        return lista().control<T>(nome);
    }
    static QStringList voci() {
        QStringList v;
        auto* l = c<QListWidget>("lstPratiche");
        for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
        return v;
    }

    // The login confirmed with a password, then `dopo` once the list window
    // is idle again.
    void accedi(std::function<void()> dopo) {
        regia
            .quando([] { return FrmPwd::isLoaded() && FrmPwd::instance().isVisible(); },
                    [this] {
                        loginVisto = true;
                        FrmPwd::instance().control<QLineEdit>("txtEmail")->setText("mario@esempio.it");
                        FrmPwd::instance().control<QLineEdit>("TxtPwd")->setText("segr3t");
                        FrmPwd::instance().control<QPushButton>("cmdConferma")->click();
                    })
            .quando([this] { return inQuiete(); }, std::move(dopo));
    }
    bool inQuiete() const {
        return loginVisto && !FrmPwd::isLoaded() && FrmListPrat::isLoaded() && !FrmListPrat::instance().occupata();
    }
    void esci() {
        regia.quando([this] { return inQuiete(); }, [] { c<QPushButton>("Command1")->click(); });
    }
    // Selects the entry, then "Scarica".
    static void scarica(int riga) {
        c<QListWidget>("lstPratiche")->setCurrentRow(riga);
        c<QPushButton>("CmdScar")->click();
    }

    Regia regia;
    bool loginVisto = false;
};

TEST_F(FrmListPratTest, GivingUpTheLoginClosesTheWindowBeforeAnyRequest) {
    regia.quando([] { return FrmPwd::isLoaded() && FrmPwd::instance().isVisible(); },
                 [] { FrmPwd::instance().control<QPushButton>("CmdEsci")->click(); });
    lista().showModal();
    EXPECT_TRUE(regia.finita());
    EXPECT_FALSE(FrmListPrat::isLoaded());
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_EQ(fileScaricati(), QStringList{});
}

TEST_F(FrmListPratTest, ARefusedIdentityRequestsNothing) {
    dueDossier();
    imposta("CONNESSIONE", "BRINA", services.url("/brina/rifiutata.asp"));
    services.script("/brina/rifiutata.asp", ScriptedReply::text("RISPOSTA: KO"));
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione").withIcon(kl::Icon::Critical);
    accedi([] {
        EXPECT_EQ(voci(), QStringList{});
        // "Scarica" with nothing to select does nothing.
        c<QPushButton>("CmdScar")->click();
        c<QPushButton>("Command1")->click();
    });
    lista().showModal();
    dialogs.verify();
    EXPECT_TRUE(richieste("LISTAPRATICHE").isEmpty());
    EXPECT_TRUE(richieste("AGGIORNATABELLE").isEmpty());
    EXPECT_EQ(g_PasswordServizi, "SEGR3T");
}

TEST_F(FrmListPratTest, AOneDigitDirectiveDossierComesDownTablesFirst) {
    dueDossier();
    services.script(percorso("AGGIORNATABELLE"), ScriptedReply::text(kTabelle));
    services.script(percorso("DATIPRATICHE"), ScriptedReply::text("0#\r\n" + kl::test::replyContainer(kPratica)));
    accedi([this] {
        EXPECT_EQ(voci(), (QStringList{"60 - 2009 - 2009/1234", " 5 - 2008 - 2008/0077"}));
        scarica(1);
    });
    lista().showModal();
    EXPECT_TRUE(regia.finita());
    EXPECT_FALSE(FrmListPrat::isLoaded());
    EXPECT_TRUE(dialogs.shown().empty());

    const auto elenco = richieste("LISTAPRATICHE");
    ASSERT_EQ(elenco.size(), 1);
    EXPECT_EQ(QString::fromLatin1(elenco[0].query),
              "gruppo=" + g_GrupOpe + "&codice=" + QString::number(g_Operatore) + "&brina_id=12345678901");
    const auto tabelle = richieste("AGGIORNATABELLE");
    ASSERT_EQ(tabelle.size(), 1);
    EXPECT_EQ(tabelle[0].body, "&vers=649");
    const auto pratica = richieste("DATIPRATICHE");
    ASSERT_EQ(pratica.size(), 1);
    EXPECT_EQ(QString::fromLatin1(pratica[0].query), "gruppo=" + g_GrupOpe + "&codice=" + QString::number(g_Operatore) +
                                                         "&anno=2008&pratica=2008/0077&brina_id=12345678901");
    EXPECT_EQ(fileScaricati(),
              (QStringList{"aggiorna.tab", "asse.txt", "kl_AziendeCorsi.txt", "kl_CodiceCUP.txt", "kl_compo.txt",
                           "kl_corsi.txt", "kl_oper.txt", "kl_ribaltAPP.txt", "kl_spese.txt"}));
    EXPECT_EQ(folder.readText("kl_corsi.txt"), "#1001#,#C#\r\n");
}

TEST_F(FrmListPratTest, ADossierAlreadySentGivesItsNoticesAndTheQuestion) {
    dueDossier();
    sql("DELETE FROM Corsi_Spese_Approvate WHERE Cod_Gruppo = 35 AND Cod_Spesa = 6");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE NumPratica = '2009/1234'");
    sql("DELETE FROM Rendiconti WHERE NumPratica = '2009/1234'");
    sql(QString("INSERT INTO Rendiconti (GrupOpe, Operatore, NumPratica, AnnGest, ConsuntivoStampato) VALUES "
                "('%1', %2, '2009/1234', '2009', 'S')")
            .arg(g_GrupOpe)
            .arg(g_Operatore));
    services.script(percorso("AGGIORNATABELLE"), ScriptedReply::text(kTabelle));
    services.script(percorso("DATIPRATICHE"), ScriptedReply::text("0#\r\n" + kl::test::replyContainer(kPratica)));
    const auto avvisi = [this] {
        dialogs
            .expectMessage(
                "Per la pratica selezionata (2009/1234) risulta già essere stato stampato il modello R1. "
                "Verrà aggiornato solo il codice CUP delle attività.")
            .withTitle("Non è possibile effettuare lo scarico dei dati.")
            .withIcon(kl::Icon::Information);
        dialogs
            .expectMessage(
                "Per la pratica selezionata (2009/1234) risulta già essere stato stampato il Consuntivo. "
                "Verranno aggiornati solo i codici CUP delle attività.")
            .withTitle("Non è possibile effettuare lo scarico dei dati.");
    };
    const QString domanda = "La pratica è gia stata rendicontata e trasmessa. La si vuole riscaricare comunque?";
    avvisi();
    dialogs.expectMessage(domanda)
        .withTitle("Riacquisizione Pratica")
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::No);
    accedi([this] {
        scarica(0);
        // Refused: the window stays on its list, nothing came down.
        EXPECT_TRUE(FrmListPrat::isLoaded());
        EXPECT_TRUE(richieste("AGGIORNATABELLE").isEmpty());
        EXPECT_EQ(fileScaricati(), QStringList{});
        dialogs.verify();
    });
    regia.quando([this] { return inQuiete() && dialogs.shown().size() == 3; },
                 [&] {
                     avvisi();
                     dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
                     scarica(0);
                 });
    lista().showModal();
    EXPECT_TRUE(regia.finita());
    dialogs.verify();
    EXPECT_FALSE(FrmListPrat::isLoaded());
    EXPECT_EQ(richieste("DATIPRATICHE").size(), 1);
    EXPECT_TRUE(fileScaricati().contains("kl_corsi.txt"));
    EXPECT_FALSE(fileScaricati().contains("tmpFiles.tx1"));
}

TEST_F(FrmListPratTest, AFailedTablesStepKeepsTheWindowAndWritesNothing) {
    dueDossier();
    services.script(percorso("AGGIORNATABELLE"), ScriptedReply::refusal("versione non ammessa"));
    dialogs.expectMessageContaining("ERRORE: versione non ammessa").withTitle("Errore restituito dal Server");
    accedi([] {
        scarica(0);
        EXPECT_TRUE(FrmListPrat::isLoaded());
        c<QPushButton>("Command1")->click();
    });
    lista().showModal();
    dialogs.verify();
    EXPECT_TRUE(richieste("DATIPRATICHE").isEmpty());
    EXPECT_EQ(fileScaricati(), QStringList{});
}

TEST_F(FrmListPratTest, ACutOffDossierClosesTheWindowAndWritesNoDossierFile) {
    dueDossier();
    services.script(percorso("AGGIORNATABELLE"), ScriptedReply::text(kTabelle));
    services.script(percorso("DATIPRATICHE"),
                    ScriptedReply::text(("0#\r\n" + kl::test::replyContainer(kPratica)).chopped(4)));
    dialogs.expectMessageContaining("ricevuto dal server è incompleto.").withTitle("Scarico Pratica");
    accedi([] { scarica(0); });
    lista().showModal();
    dialogs.verify();
    EXPECT_FALSE(FrmListPrat::isLoaded());
    EXPECT_EQ(fileScaricati(), (QStringList{"aggiorna.tab", "asse.txt"}));
}

TEST_F(FrmListPratTest, ARefusedListLeavesTheListEmpty) {
    services.script(percorso("LISTAPRATICHE"), ScriptedReply::refusal("operatore sconosciuto"));
    dialogs
        .expectMessage("Operazione non riuscita (servizio: " + servizio("LISTAPRATICHE") +
                       "). Il server ha restituito il seguente messaggio di errore: \r\n\r\nERRORE: operatore "
                       "sconosciuto\r\n\r\nControllare i dati immessi e ritentare l'operazione, oppure contattare il "
                       "servizio di assistenza VMT riportando questo messaggio.")
        .withTitle("Errore restituito dal Server");
    accedi([] {
        EXPECT_EQ(voci(), QStringList{});
        c<QPushButton>("Command1")->click();
    });
    lista().showModal();
    dialogs.verify();
}

TEST_F(FrmListPratTest, CommandsWaitForTheRequestInProgress) {
    // The list is held until "Esci" and "Scarica" have been tried; meanwhile
    // they are ignored.
    std::promise<void> tentati;
    services.script(percorso("LISTAPRATICHE"),
                    ScriptedReply::text("#60#,#2009#,#2009/1234#\r\n").heldUntil(tentati.get_future().share()));
    regia
        .quando([] { return FrmPwd::isLoaded() && FrmPwd::instance().isVisible(); },
                [this] {
                    loginVisto = true;
                    FrmPwd::instance().control<QLineEdit>("txtEmail")->setText("mario@esempio.it");
                    FrmPwd::instance().control<QPushButton>("cmdConferma")->click();
                })
        .quando([] { return FrmListPrat::isLoaded() && FrmListPrat::instance().occupata(); },
                [&tentati] {
                    c<QPushButton>("Command1")->click();
                    c<QPushButton>("CmdScar")->click();
                    EXPECT_TRUE(FrmListPrat::isLoaded());
                    tentati.set_value();
                })
        .quando([this] { return inQuiete(); },
                [] {
                    EXPECT_EQ(voci(), QStringList{"60 - 2009 - 2009/1234"});
                    c<QPushButton>("Command1")->click();
                });
    lista().showModal();
    EXPECT_TRUE(regia.finita());
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
