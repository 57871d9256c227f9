#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/RevisoreScelto.h"
#include "registers/windows/RevAnagrafe.h"
#include "registers/windows/RevElenco.h"
#include "registers/windows/TabComu.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace rev_anagrafe_test {

// Each test's waits end with it, so that none answers a later test's window.
int g_test = 0;

// Once the modal window W is up, runs `azione` on it (which closes it);
// gives up after 200 turns of the event loop.
template <class W>
void quandoAperta(std::function<void(W&)> azione) {
    auto tentativi = std::make_shared<int>(0);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [azione, tentativi, passo, test = g_test] {
        if (test != g_test) return;
        if (!W::isLoaded() || !W::instance().isVisible()) {
            if (++*tentativi < 200) QTimer::singleShot(0, *passo);
            return;
        }
        azione(W::instance());
    };
    QTimer::singleShot(0, *passo);
}

const QString kLock =
    "Revisore associato ad un rendiconto già stampato in definitivo: dati anagrafici non modificabili";

class RevAnagrafeTest : public StartupFixture {
protected:
    ~RevAnagrafeTest() override {
        ++g_test;
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_RevisoreScelto.clear();
    }

    void revisore(const QString& id, const QString& codFiscale, const QString& cognome, const QString& nome) {
        sql(QStringLiteral(
                "INSERT INTO RevisoreAnagrafica (IdRevisore, CodiceFiscale, Nome, Cognome, Societa, "
                "Indirizzo, Cod_Comune, Cap, Prefisso_Tel, Numero_Tel, Prefisso_Fax, Numero_Fax, E_mail, "
                "Num_DM_Iscrizione, Data_DM_Iscrizione, Num_Pubbli_Iscrizione, Data_Pubbli_Iscrizione) "
                "VALUES ('%1', '%2', '%3', '%4', '', 'VIA PO 1', '001272', '10122', '011', '123456', '', '', "
                "'', 'DM 1', #05/20/1999#, 'GU 1', #06/08/1999#)")
                .arg(id, codFiscale, nome, QString(cognome).replace("'", "''")));
    }
    // BIANCHI LUCA 00002 and the namesakes ROSSI ANNA 00001 and 00003.
    void treRevisori() {
        revisore("00003", "RSSNNA70A41L219X", "ROSSI", "ANNA");
        revisore("00001", "RSSNNA71A41L219X", "ROSSI", "ANNA");
        revisore("00002", "BNCLCU70A01L219X", "BIANCHI", "LUCA");
    }
    // A final report of a dossier of the fixture's operator naming the
    // auditor; `trasmesso` marks one of its activities transmitted.
    void rendiconto(const QString& idRevisore, bool trasmesso) {
        sql(QStringLiteral("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, IdRevisore) SELECT "
                           "GrupOpe, Operatore, AnnGest, NumPratica, '%1' FROM Corsi WHERE IdAttivita = %2")
                .arg(idRevisore)
                .arg(kl::test::fixture::kCorso));
        if (trasmesso)
            sql(QStringLiteral("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = %1")
                    .arg(kl::test::fixture::kCorso));
    }

    RevAnagrafe& apri() {
        RevAnagrafe& w = RevAnagrafe::instance();
        w.showModeless();
        return w;
    }

    template <class T = QWidget>
    static T* c(const char* nome) {
        return RevAnagrafe::instance().control<T>(QString::fromUtf8(nome));
    }
    static void clic(const char* nome) { c<QAbstractButton>(nome)->click(); }
    static QString testo(const char* nome) {
        if (auto* e = qobject_cast<QLineEdit*>(c(nome))) return e->text();
        return c<QLabel>(nome)->text();
    }
    static void scrivi(const char* nome, const QString& valore) { c<QLineEdit>(nome)->setText(valore); }
    // Which of first, previous, next, last, go-to are enabled.
    static QString navigazione() {
        QString stato;
        for (const char* b : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdVai"})
            stato += c(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return stato;
    }
    // Which of insert, delete, save, help, leave are enabled.
    static QString comandi() {
        QString stato;
        for (const char* b : {"cmdInserisci", "cmdElimina", "cmdSalva", "cmdAiuto", "CmdEsci"})
            stato += c(b)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return stato;
    }
    // A valid new auditor typed on the card, the municipality as the picker
    // leaves it.
    static void digitaNuovo() {
        scrivi("txtCodFiscale", "VRDPLA80A41L219X");
        scrivi("txtCognome", "VERDI");
        scrivi("txtNome", "PAOLA");
        scrivi("txtIndirRes", "CORSO FRANCIA 5");
        c<QLabel>("lblComResDes")->setText("TORINO");
        c<QLabel>("lblCodComuneRes")->setText("001272");
        c<QLabel>("lblProvRes")->setText("TO");
        scrivi("txtCapRes", "10138");
        scrivi("txtPrefRes", "011");
        scrivi("txtTelRes", "7654321");
        scrivi("txtNDM", "DM 77");
        scrivi("txtDataIscrGG", "01");
        scrivi("txtDataIscrMM", "03");
        scrivi("txtDataIscrAA", "2004");
        scrivi("txtNPubbl", "GU 88");
        scrivi("txtDataPubblGG", "15");
        scrivi("txtDataPubblMM", "04");
        scrivi("txtDataPubblAA", "2004");
    }
    QStringList registro() {
        return rows("SELECT IdRevisore, Cognome, Nome FROM RevisoreAnagrafica ORDER BY IdRevisore");
    }
};

TEST_F(RevAnagrafeTest, OpensOnTheFirstAuditorAndWalksTheRegisterInNameOrder) {
    build();
    treRevisori();
    RevAnagrafe& w = apri();
    EXPECT_EQ(w.windowTitle(), "Anagrafica Revisori");
    EXPECT_EQ(w.helpContext(), 30010);
    EXPECT_EQ(testo("lblCodRev"), "00002");
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");
    EXPECT_EQ(testo("lblComResDes"), "TORINO");
    EXPECT_EQ(testo("lblProvRes"), "TO");
    EXPECT_EQ(testo("lblCodComuneRes"), "001272");
    EXPECT_EQ(testo("txtCapRes"), "10122");  // the auditor's own, not Turin's 10100
    EXPECT_EQ(testo("txtDataIscrGG") + "/" + testo("txtDataIscrMM") + "/" + testo("txtDataIscrAA"), "20/05/1999");
    EXPECT_EQ(testo("txtDataPubblGG") + "/" + testo("txtDataPubblMM") + "/" + testo("txtDataPubblAA"), "08/06/1999");
    EXPECT_TRUE(c("lblBloccato")->isHidden());
    EXPECT_EQ(navigazione(), "00111");
    EXPECT_EQ(comandi(), "11111");

    // Namesakes by identifier.
    clic("cmdNext");
    EXPECT_EQ(testo("lblCodRev"), "00001");
    EXPECT_EQ(navigazione(), "11111");
    clic("cmdNext");
    EXPECT_EQ(testo("lblCodRev"), "00003");
    EXPECT_EQ(navigazione(), "11001");
    clic("cmdFirst");
    EXPECT_EQ(testo("lblCodRev"), "00002");
    clic("cmdLast");
    clic("cmdPrevious");
    EXPECT_EQ(testo("lblCodRev"), "00001");

    // Go to: the list opens on the shown auditor and its choice moves the card.
    QString aperta;
    quandoAperta<RevElenco>([&aperta](RevElenco& e) {
        aperta = g_RevisoreScelto;
        g_RevisoreScelto = "00003";
        e.unload();
    });
    clic("cmdVai");
    EXPECT_EQ(aperta, "00001");
    EXPECT_EQ(testo("lblCodRev"), "00003");
    EXPECT_EQ(navigazione(), "11001");
    // Choosing the auditor shown leaves the card where it is; so does a
    // cancelled list.
    quandoAperta<RevElenco>([](RevElenco& e) { e.control<QPushButton>("cmdSele2")->click(); });
    clic("cmdVai");
    EXPECT_EQ(testo("lblCodRev"), "00003");
    quandoAperta<RevElenco>([](RevElenco& e) { e.control<QPushButton>("cmdEsci2")->click(); });
    clic("cmdVai");
    EXPECT_EQ(testo("lblCodRev"), "00003");
    EXPECT_EQ(navigazione(), "11001");
}

TEST_F(RevAnagrafeTest, AnEmptyRegisterAsksOnceAndTheFirstInsertIsNumberOne) {
    build();
    dialogs.expectMessage(" Nessun Revisore\r\n Vuoi inserirne uno ? ")
        .withTitle("Inserimento Revisore")
        .answer(kl::Answer::No);
    RevAnagrafe& w = apri();
    dialogs.verify();
    EXPECT_TRUE(w.RegistroVuoto());
    EXPECT_EQ(navigazione(), "00000");
    EXPECT_EQ(comandi(), "10011");
    EXPECT_FALSE(c("txtCognome")->isEnabled());
    EXPECT_FALSE(c("cmdComuRes")->isEnabled());
    EXPECT_EQ(testo("lblCodRev"), "");

    clic("cmdInserisci");
    EXPECT_TRUE(w.InserimentoInCorso());
    EXPECT_EQ(comandi(), "00111");
    EXPECT_EQ(navigazione(), "00000");
    EXPECT_EQ(testo("lblCodRev"), "00001");
    EXPECT_TRUE(c("txtCognome")->isEnabled());
    EXPECT_FALSE(c("txtCapRes")->isEnabled());  // until a municipality is chosen
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 0);

    digitaNuovo();
    scrivi("txtEmail", "verdi@revisori.example");
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Revisore Inserito")
        .withTitle("Inserimento Revisore")
        .withIcon(kl::Icon::Information);
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_FALSE(w.InserimentoInCorso());
    EXPECT_FALSE(w.RegistroVuoto());
    EXPECT_EQ(comandi(), "11111");
    // The only auditor: no navigation at all, the go-to included.
    EXPECT_EQ(navigazione(), "00000");
    EXPECT_EQ(rows("SELECT IdRevisore, CodiceFiscale, Cognome, Nome, Cod_Comune, Cap, E_mail, "
                   "Format(Data_DM_Iscrizione, 'dd/mm/yyyy'), Format(Data_Pubbli_Iscrizione, 'dd/mm/yyyy') FROM "
                   "RevisoreAnagrafica"),
              QStringList{
                  "00001|VRDPLA80A41L219X|VERDI|PAOLA|001272|10138|verdi@revisori.example|01/03/2004|15/04/2004"});
    // Saving it again unchanged does nothing and says nothing.
    clic("cmdSalva");
    EXPECT_TRUE(dialogs.shown().size() == 2);
}

// A few checks through the card: the focus and the page of the failing box,
// the e-mail check on the box, and the duplicate question both ways.
TEST_F(RevAnagrafeTest, ACheckThatFailsShowsItsBoxAndPageAndStoresNothing) {
    build();
    treRevisori();
    apri();
    clic("cmdInserisci");
    const struct {
        const char* caso;
        std::function<void()> errore;
        QString messaggio;
        QString titolo;
        const char* campo;
        int pagina;
    } casi[] = {
        {"no code", [] { scrivi("txtCodFiscale", ""); }, "Specificare il codice fiscale/P.IVA", "Verifica dati",
         "txtCodFiscale", 0},
        {"no municipality", [] { c<QLabel>("lblCodComuneRes")->clear(); }, "Specificare il comune", "Verifica Dati",
         "cmdComuRes", 0},
        {"no decree", [] { scrivi("txtNDM", "  "); }, "Specificare il N° D.M. iscrizione revisore", "Verifica dati",
         "txtNDM", 1},
        {"30 February",
         [] {
             scrivi("txtDataPubblGG", "30");
             scrivi("txtDataPubblMM", "02");
         },
         "Data pubblicazione iscrizione non valida", "Verifica dati", "txtDataPubblGG", 1},
        {"fax number alone", [] { scrivi("txtFax", "1234"); },
         "Numero di fax incompleto. Se si intende inserirlo, indicare prefisso e numero", "Verifica dati", "txtPrefFax",
         0},
        {"bad e-mail", [] { scrivi("txtEmail", "verdi@revisori"); }, "", "Indirizzo e-mail", "txtEmail", 0},
    };
    for (const auto& caso : casi) {
        digitaNuovo();
        scrivi("txtEmail", "");
        scrivi("txtPrefFax", "");
        scrivi("txtFax", "");
        c<QTabWidget>("SSTab1")->setCurrentIndex(caso.pagina == 0 ? 1 : 0);
        caso.errore();
        if (caso.messaggio.isEmpty())
            dialogs.expectMessageContaining("").withTitle(caso.titolo);
        else
            dialogs.expectMessage(caso.messaggio).withTitle(caso.titolo).withIcon(kl::Icon::Critical);
        clic("cmdSalva");
        dialogs.verify();
        EXPECT_EQ(RevAnagrafe::instance().focusWidget()->objectName(), caso.campo) << caso.caso;
        EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), caso.pagina) << caso.caso;
        EXPECT_TRUE(RevAnagrafe::instance().InserimentoInCorso()) << caso.caso;
        EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 3) << caso.caso;
    }

    // Another auditor's tax code: No keeps the card on the code, Yes stores.
    const QString domanda =
        "Attenzione: si sta inserendo un codice fiscale già presente nella base dati.\n\r"
        "Continuare comunque l'operazione di salvataggio?";
    digitaNuovo();
    scrivi("txtEmail", "");
    scrivi("txtCodFiscale", "BNCLCU70A01L219X");
    c<QTabWidget>("SSTab1")->setCurrentIndex(1);
    dialogs.expectMessage(domanda).withTitle("Verifica dati").answer(kl::Answer::No);
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(RevAnagrafe::instance().focusWidget()->objectName(), "txtCodFiscale");
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 3);
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Revisore Inserito");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica WHERE CodiceFiscale = 'BNCLCU70A01L219X'"), 2);
    // Editing him without touching his code never asks.
    EXPECT_EQ(testo("lblCodRev"), "00004");
    scrivi("txtTelRes", "1111111");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Numero_Tel FROM RevisoreAnagrafica WHERE IdRevisore = '00004'"), QStringList{"1111111"});
}

TEST_F(RevAnagrafeTest, ALockedAuditorIsShownReadOnlyAndNeverWritten) {
    build();
    treRevisori();
    rendiconto("00002", true);
    apri();
    ASSERT_EQ(testo("lblCodRev"), "00002");
    EXPECT_FALSE(c("lblBloccato")->isHidden());
    EXPECT_EQ(testo("lblBloccato"),
              "Revisore associato ad un rendiconto già stampato in definitivo:\ndati "
              "anagrafici non modificabili");
    for (const char* frame : {"Frame2", "Frame3", "Frame4"}) EXPECT_FALSE(c(frame)->isEnabled()) << frame;
    EXPECT_FALSE(c("txtCognome")->isEnabled());
    // Even typed by other means, the change is refused.
    scrivi("txtCognome", "BIANCO");
    dialogs.expectMessage(kLock).withTitle("Anagrafica Revisore").withIcon(kl::Icon::Critical);
    clic("cmdSalva");
    dialogs.verify();
    // The move does not save it, silently; the next auditor is free.
    clic("cmdNext");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Cognome FROM RevisoreAnagrafica WHERE IdRevisore = '00002'"), QStringList{"BIANCHI"});
    EXPECT_EQ(testo("lblCodRev"), "00001");
    EXPECT_TRUE(c("lblBloccato")->isHidden());
    EXPECT_TRUE(c("Frame2")->isEnabled());
    // Locked also means named: it cannot be deleted.
    clic("cmdFirst");
    dialogs.expectMessage("Confermi cancellazione Revisore?")
        .withTitle("Cancellazione Revisore")
        .answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "Il revisore che si vuole eliminare\r\nè associato ad uno o più rendiconti.\r\n\r\n"
            "Rimuovere le associazioni e riprovare.")
        .withTitle("Cancellazione Revisore")
        .withIcon(kl::Icon::Critical);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 3);
}

TEST_F(RevAnagrafeTest, DeletionRefusesNamedAuditorsAndLeavesTheEmptyRegisterLast) {
    build();
    treRevisori();
    rendiconto("00001", false);
    apri();
    clic("cmdNext");
    ASSERT_EQ(testo("lblCodRev"), "00001");
    // Named by a final report not transmitted: free to change, not to delete.
    EXPECT_TRUE(c("lblBloccato")->isHidden());
    EXPECT_TRUE(c("Frame2")->isEnabled());
    dialogs.expectMessage("Confermi cancellazione Revisore?").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("è associato ad uno o più rendiconti.");
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 3);
    // No keeps him.
    clic("cmdNext");
    dialogs.expectMessage("Confermi cancellazione Revisore?").answer(kl::Answer::No);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 3);
    // The last one goes: the one before him is shown.
    dialogs.expectMessage("Confermi cancellazione Revisore?").answer(kl::Answer::Yes);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(registro(), (QStringList{"00001|ROSSI|ANNA", "00002|BIANCHI|LUCA"}));
    EXPECT_EQ(testo("lblCodRev"), "00001");
    EXPECT_EQ(navigazione(), "11001");
    // The first one goes: the one after him is shown.
    sql("DELETE FROM Rendiconti");
    clic("cmdFirst");
    dialogs.expectMessage("Confermi cancellazione Revisore?").answer(kl::Answer::Yes);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(testo("lblCodRev"), "00001");
    EXPECT_EQ(navigazione(), "00000");
    // The only one goes: the empty register, with its own question's title.
    dialogs.expectMessage("Confermi cancellazione Revisore?").answer(kl::Answer::Yes);
    dialogs.expectMessage(" Nessun Revisore\r\n Vuoi inserirne uno ? ")
        .withTitle("Inserimento Revisori")
        .answer(kl::Answer::No);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_TRUE(RevAnagrafe::instance().RegistroVuoto());
    EXPECT_EQ(comandi(), "10011");
    EXPECT_EQ(testo("lblCodRev"), "");
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 0);
}

TEST_F(RevAnagrafeTest, AMoveSavesAValidChangeAndDropsAFailingOne) {
    build();
    treRevisori();
    apri();
    scrivi("txtTelRes", "999999");
    clic("cmdNext");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Numero_Tel FROM RevisoreAnagrafica WHERE IdRevisore = '00002'"), QStringList{"999999"});
    EXPECT_EQ(testo("lblCodRev"), "00001");
    // A surname change re-sorts the register; the card follows the auditor.
    scrivi("txtCognome", "ALBERTI");
    clic("cmdNext");
    EXPECT_EQ(testo("lblCodRev"), "00002");
    EXPECT_EQ(navigazione(), "11111");
    clic("cmdFirst");
    EXPECT_EQ(testo("txtCognome"), "ALBERTI");
    // A failing change: its message, then the move, the change lost.
    scrivi("txtCognome", "   ");
    dialogs.expectMessage("Specificare il cognome").withTitle("Verifica dati");
    clic("cmdNext");
    dialogs.verify();
    EXPECT_EQ(testo("lblCodRev"), "00002");
    EXPECT_EQ(registro(), (QStringList{"00001|ALBERTI|ANNA", "00002|BIANCHI|LUCA", "00003|ROSSI|ANNA"}));
}

TEST_F(RevAnagrafeTest, TheMunicipalityKeepsTheTypedPrefixAndOpensThePostalCode) {
    build();
    treRevisori();
    apri();
    // Two-digit completion of day and month boxes; the year is left alone.
    scrivi("txtDataIscrGG", "3");
    emit c<QLineEdit>("txtDataIscrGG")->editingFinished();
    scrivi("txtDataPubblMM", "7");
    emit c<QLineEdit>("txtDataPubblMM")->editingFinished();
    scrivi("txtDataPubblAA", "9");
    emit c<QLineEdit>("txtDataPubblAA")->editingFinished();
    EXPECT_EQ(testo("txtDataIscrGG"), "03");
    EXPECT_EQ(testo("txtDataPubblMM"), "07");
    EXPECT_EQ(testo("txtDataPubblAA"), "9");

    scrivi("txtPrefRes", "0141");
    quandoAperta<TabComu>([](TabComu& p) {
        g_ComuneScelto = {"005005", "ASTI", "AT", "", "14100"};
        p.unload();
    });
    clic("cmdComuRes");
    EXPECT_EQ(testo("lblComResDes"), "ASTI");
    EXPECT_EQ(testo("lblCodComuneRes"), "005005");
    EXPECT_EQ(testo("lblProvRes"), "AT");
    EXPECT_EQ(testo("txtCapRes"), "14100");
    EXPECT_TRUE(c("txtCapRes")->isEnabled());
    EXPECT_EQ(testo("txtPrefRes"), "0141");
    // Left without a choice, nothing changes.
    quandoAperta<TabComu>([](TabComu& p) { p.unload(); });
    clic("cmdComuRes");
    EXPECT_EQ(testo("lblComResDes"), "ASTI");
    EXPECT_EQ(testo("txtCapRes"), "14100");
}

// A store the database refuses keeps the card as typed and the register as
// it was; a register whose identifiers are used up takes no new auditor.
TEST_F(RevAnagrafeTest, AStoreThatCannotBeDoneChangesNothing) {
    build();
    treRevisori();
    apri();
    clic("cmdInserisci");
    digitaNuovo();
    c<QLabel>("lblCodRev")->setText("00001");  // an identifier already given
    dialogs.expectMessageContaining("ScriviRevisore - 3022 - ").withIcon(kl::Icon::Critical);
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_TRUE(RevAnagrafe::instance().InserimentoInCorso());
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    EXPECT_EQ(registro(), (QStringList{"00001|ROSSI|ANNA", "00002|BIANCHI|LUCA", "00003|ROSSI|ANNA"}));

    kl::Forms::unloadAll();
    revisore("99999", "NRIMRA70A01L219X", "NERI", "MARIA");
    apri();
    clic("cmdInserisci");
    EXPECT_EQ(testo("lblCodRev"), "");
    digitaNuovo();
    dialogs.expectMessageContaining("progressivo massimo (99999)").withTitle("Inserimento Revisore");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM RevisoreAnagrafica"), 4);
    EXPECT_TRUE(RevAnagrafe::instance().InserimentoInCorso());
}

TEST_F(RevAnagrafeTest, LeavingWithChangesAsksFirst) {
    build();
    treRevisori();
    apri();
    scrivi("txtNome", "LUCIO");
    const QString domanda = "Sono stati modificati uno o più dati della scheda\r\nSalvare le modifiche ?";
    dialogs.expectMessage(domanda).withTitle("Verifica dati").answer(kl::Answer::Cancel);
    clic("CmdEsci");
    dialogs.verify();
    EXPECT_TRUE(RevAnagrafe::isLoaded());
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    clic("CmdEsci");
    dialogs.verify();
    EXPECT_FALSE(RevAnagrafe::isLoaded());
    EXPECT_EQ(rows("SELECT Nome FROM RevisoreAnagrafica WHERE IdRevisore = '00002'"), QStringList{"LUCIO"});
}

// The search list.
class RevElencoTest : public RevAnagrafeTest {
protected:
    static QString corrente() {
        auto* griglia = RevElenco::instance().control<QTableView>("GrdAllievi");
        const int riga = griglia->currentIndex().row();
        return griglia->model()->index(riga, 3).data().toString() + " " +
               griglia->model()->index(riga, 1).data().toString();
    }
    static void clicElenco(const char* nome) { RevElenco::instance().control<QPushButton>(nome)->click(); }
};

TEST_F(RevElencoTest, OpensOnTheCardsAuditorFindsBySurnameAndHandsBackTheChoice) {
    build();
    treRevisori();
    revisore("00004", "DMCGFR75B01L219Q", "D'AMICO", "GIANFRANCO");
    revisore("00005", "STLMRA75B01L219Q", "ST*R? [X", "MARIA");
    revisore("00006", "RSSMRA75B01L219Q", "ROSSI MARCHI", "MARIO");
    g_RevisoreScelto = "00001";
    RevElenco& w = RevElenco::instance();
    w.showModeless();
    EXPECT_EQ(w.windowTitle(), "Elenco Revisori in anagrafe");
    EXPECT_EQ(w.helpContext(), 30010);
    auto* griglia = w.control<QTableView>("GrdAllievi");
    EXPECT_TRUE(griglia->isColumnHidden(3));
    EXPECT_EQ(griglia->model()->headerData(0, Qt::Horizontal).toString(), "Codice Fiscale");
    EXPECT_EQ(corrente(), "00001 ROSSI");

    const QList<QPair<QString, QString>> casi{
        {"bi", "00002 BIANCHI"},           // any case
        {"ROSSI ", "00006 ROSSI MARCHI"},  // a trailing blank counts
        {"D'A", "00004 D'AMICO"},
        {"ST*R? [", "00005 ST*R? [X"},
        {"S*", ""},
        {"\"", ""},
        {"?", ""},
        {"[", ""},
        {"", "00002 BIANCHI"},
    };
    for (const auto& [cerca, atteso] : casi) {
        const QString prima = corrente();
        if (atteso.isEmpty()) dialogs.expectMessage("Nessun Revisore trovato ");
        w.control<QLineEdit>("txtRicCognome")->setText(cerca);
        clicElenco("cmdCerca2");
        dialogs.verify();
        EXPECT_EQ(corrente(), atteso.isEmpty() ? prima : atteso) << cerca.toStdString();
    }
    // Cancel keeps the card's auditor; confirm hands back the highlighted one.
    w.control<QLineEdit>("txtRicCognome")->setText("D");
    clicElenco("cmdCerca2");
    clicElenco("cmdEsci2");
    EXPECT_EQ(g_RevisoreScelto, "00001");
    RevElenco::instance().showModeless();
    EXPECT_EQ(corrente(), "00001 ROSSI");
    RevElenco::instance().control<QLineEdit>("txtRicCognome")->setText("D");
    clicElenco("cmdCerca2");
    clicElenco("cmdSele2");
    EXPECT_EQ(g_RevisoreScelto, "00004");
    EXPECT_FALSE(RevElenco::isLoaded());
}

TEST_F(RevElencoTest, AnEmptyRegisterOrAnUnknownAuditorOpensOnTheFirstRow) {
    build();
    g_RevisoreScelto = "00002";
    RevElenco::instance().showModeless();
    dialogs.expectMessage("Selezionare un Revisore oppure Uscire");
    clicElenco("cmdSele2");
    dialogs.verify();
    EXPECT_TRUE(RevElenco::isLoaded());
    clicElenco("cmdEsci2");
    EXPECT_EQ(g_RevisoreScelto, "00002");

    treRevisori();
    g_RevisoreScelto = "00009";
    RevElenco::instance().showModeless();
    EXPECT_EQ(corrente(), "00002 BIANCHI");
}

}  // namespace rev_anagrafe_test
