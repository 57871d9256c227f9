#include "../../startup/StartupFixture.h"
#include "CardControls.h"

#include "core/Globals.h"
#include "core/windows/OptionButtons.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/EsitoCodiceFiscale.h"
#include "registers/PersonaScelta.h"
#include "registers/windows/AllAnagrafe.h"
#include "registers/windows/AllElenco.h"
#include "registers/windows/SceltaCF.h"
#include "registers/windows/TabComu.h"
#include "registers/windows/TabNaz.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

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

// A register of three trainees in surname order: BIANCHI (born in Turin,
// free), ROSSI (born abroad, free) and VERDI (enrolled on a course).
class AllAnagrafeTest : public StartupFixture, protected ControlliScheda<AllAnagrafe> {
protected:
    AllAnagrafeTest() {
        dossier.addLocal("Comuni")
            .set("CodComune", "F205")
            .set("Denominazione", "MILANO")
            .set("Prov", "MI")
            .set("Cap", "20100");
        g_EsitoCodiceFiscale.clear();
    }
    ~AllAnagrafeTest() override {
        ++g_test;
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_EsitoCodiceFiscale.clear();
        g_PersonaScelta = {};
    }

    void treAllievi() {
        dossier.addLocal("AllieviAnagrafica")
            .set("CodFiscale", "BNCNNA80A41L219X")
            .set("Cognome", "BIANCHI")
            .set("Nome", "ANNA")
            .set("Sesso", "F")
            .set("DataNascGG", "01")
            .set("DataNascMM", "01")
            .set("DataNascAAAA", "1980")
            .set("ComuneNasc", kl::test::fixture::kComuneTorino)
            .set("Nazionalita", "I")
            .set("Cittadinanza", "000")
            .set("ComuneRes", kl::test::fixture::kComuneTorino)
            .set("CapRes", "10100")
            .set("IndirRes", "VIA PO 1")
            .set("ConsensoInternet", true);
        dossier.addLocal("AllieviAnagrafica")
            .set("CodFiscale", "RSSMRA85B02Z100J")
            .set("Cognome", "ROSSI")
            .set("Nome", "MARIO")
            .set("Sesso", "M")
            .set("DataNascGG", "02")
            .set("DataNascMM", "02")
            .set("DataNascAAAA", "1985")
            .set("EsteroNasc", "201")
            .set("CittaEsteraNasc", "TIRANA")
            .set("Nazionalita", "S")
            .set("Cittadinanza", "201")
            .set("EsteroRes", "201")
            .set("CittaEsteraRes", "DURAZZO")
            .set("ConsensoInternet", false);
        dossier.addLocal("AllieviAnagrafica")
            .set("CodFiscale", "VRDLCU75C03L219Z")
            .set("Cognome", "VERDI")
            .set("Nome", "LUCA")
            .set("Sesso", "M")
            .set("DataNascGG", "03")
            .set("DataNascMM", "03")
            .set("DataNascAAAA", "1975")
            .set("ComuneNasc", kl::test::fixture::kComuneTorino)
            .set("Nazionalita", "I")
            .set("Cittadinanza", "000")
            .set("ComuneRes", kl::test::fixture::kComuneTorino)
            .set("CapRes", "10100")
            .set("ConsensoInternet", false);
        dossier.addLocal("AllieviIscrizioni")
            .set("IdAttivita", kl::test::fixture::kCorso)
            .set("CodFiscale", "VRDLCU75C03L219Z")
            .set("Ritirato", false);
    }

    // Builds the folder (Turin with its conversion code, so that codes are
    // computed; Milan without, so that none is) and opens the card.
    AllAnagrafe& apri() {
        build();
        AllAnagrafe& w = AllAnagrafe::instance();
        w.showModeless();
        return w;
    }

    // A valid new trainee typed on the card (an insert under way).
    // The birth place first: its captions change no other box, the boxes
    // typed after it compute the code.
    static void digitaNuovo() {
        c<QLabel>("lblComNascDes")->setText("TORINO");
        c<QLabel>("lblCodComuneNasc")->setText(kl::test::fixture::kComuneTorino);
        c<QLineEdit>("txtCognome")->setText("NERI");
        c<QLineEdit>("txtNome")->setText("PAOLA");
        c<QRadioButton>("optF")->click();
        c<QLineEdit>("txtDataNascGG")->setText("15");
        c<QLineEdit>("txtDataNascMM")->setText("06");
        c<QLineEdit>("txtDataNascAA")->setText("1990");
        c<QComboBox>("cmbNaz")->setCurrentIndex(1);
        c<QComboBox>("cmbCitt")->setCurrentIndex(1);
        c<QLabel>("lblComResDes")->clear();
        c<QLineEdit>("txtCapRes")->clear();
        c<QRadioButton>("OptConsensoNo")->setChecked(true);
    }
    static void digitaCodiceCalcolato() { c<QLineEdit>("txtCodFiscale")->setText(testo("txtCodFisCalc")); }
};

TEST_F(AllAnagrafeTest, OpensOnTheFirstTraineeAndNavigatesTheRegisterInSurnameOrder) {
    treAllievi();
    AllAnagrafe& w = apri();
    EXPECT_EQ(w.windowTitle(), "Anagrafica Allievi");
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");
    EXPECT_EQ(testo("lblCodStud"), "00001");
    EXPECT_TRUE(c<QRadioButton>("optF")->isChecked());
    EXPECT_EQ(c<QComboBox>("cmbNaz")->currentText(), "I   Italiana");
    EXPECT_EQ(c<QComboBox>("cmbCitt")->currentText(), "000   ITALIANA");
    EXPECT_EQ(testo("lblComNascDes"), "TORINO");
    EXPECT_EQ(testo("lblComResDes"), "TORINO");
    EXPECT_FALSE(c("txtCittàEsteroNasc")->isEnabled());
    EXPECT_TRUE(c<QRadioButton>("optConsensoSi")->isChecked());
    // The computed code is refreshed from the loaded data.
    EXPECT_EQ(testo("txtCodFisCalc").left(15), "BNCNNA80A41L219");
    EXPECT_EQ(navigazione(), "00111");
    EXPECT_EQ(comandi(), "11111");
    EXPECT_TRUE(c("lblBloccato")->isHidden());

    clic("cmdNext");
    EXPECT_EQ(testo("txtCognome"), "ROSSI");
    EXPECT_EQ(testo("lblCodStud"), "00002");
    EXPECT_EQ(navigazione(), "11111");
    // Born and resident abroad: state shown, foreign cities open, no postal
    // code.
    EXPECT_EQ(testo("LblEsteroNascDes"), "ALBANIA");
    EXPECT_EQ(testo("LblEsteroCod"), "201");
    EXPECT_EQ(testo("lblComNascDes"), "");
    EXPECT_TRUE(c("txtCittàEsteroNasc")->isEnabled());
    EXPECT_EQ(testo("txtCittàEsteroNasc"), "TIRANA");
    EXPECT_FALSE(c("txtCapRes")->isEnabled());
    EXPECT_TRUE(c("txtCittaEsteroRes")->isEnabled());
    EXPECT_EQ(c<QComboBox>("cmbCitt")->currentText(), "201   ALBANESE");

    clic("cmdNext");
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    EXPECT_EQ(navigazione(), "11001");
    // Enrolled: the personal data locked, residence and consent open.
    EXPECT_FALSE(c("lblBloccato")->isHidden());
    EXPECT_FALSE(c("Frame2")->isEnabled());
    EXPECT_FALSE(c("Frame3")->isEnabled());
    EXPECT_TRUE(c("Frame4")->isEnabled());
    EXPECT_TRUE(c("Frame5")->isEnabled());

    clic("cmdFirst");
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");
    clic("cmdLast");
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    clic("cmdPrevious");
    EXPECT_EQ(testo("txtCognome"), "ROSSI");
    EXPECT_EQ(navigazione(), "11111");

    // Go to: the list opens on the trainee shown; its choice moves the card.
    QString aperta;
    quandoAperta<AllElenco>([&aperta](AllElenco& e) {
        aperta = g_PersonaScelta.CodFiscale;
        g_PersonaScelta = {"VRDLCU75C03L219Z", "VERDI", "LUCA"};
        e.unload();
    });
    clic("cmdVai");
    EXPECT_EQ(aperta, "RSSMRA85B02Z100J");
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    EXPECT_EQ(navigazione(), "11001");
    // A trainee the register does not hold leaves the card where it was.
    quandoAperta<AllElenco>([](AllElenco& e) {
        g_PersonaScelta = {"XXXXXX00X00X000X", "", ""};
        e.unload();
    });
    clic("cmdVai");
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    EXPECT_EQ(navigazione(), "11001");
}

TEST_F(AllAnagrafeTest, AnEmptyRegisterOffersTheInsertWithItsDefaults) {
    dialogs.expectMessage(" Nessun allievo\r\n Vuoi inserirne uno ? ")
        .withTitle("Inserimento Allievo")
        .answer(kl::Answer::No);
    apri();
    dialogs.verify();
    AllAnagrafe& w = AllAnagrafe::instance();
    EXPECT_TRUE(w.RegistroVuoto());
    EXPECT_EQ(navigazione(), "00000");
    EXPECT_EQ(comandi(), "10011");
    EXPECT_FALSE(c("txtCognome")->isEnabled());
    EXPECT_EQ(testo("lblCodStud"), "");

    clic("cmdInserisci");
    EXPECT_TRUE(w.InserimentoInCorso());
    EXPECT_EQ(comandi(), "00111");
    EXPECT_TRUE(c("txtCognome")->isEnabled());
    EXPECT_EQ(testo("lblCodStud"), "00001");
    EXPECT_EQ(c<QComboBox>("cmbNaz")->currentText(), "I   Italiana");
    EXPECT_EQ(c<QComboBox>("cmbCitt")->currentText(), "000   ITALIANA");
    EXPECT_TRUE(c<QRadioButton>("OptConsensoNo")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("optM")->isChecked());
    EXPECT_FALSE(c<QRadioButton>("optF")->isChecked());

    digitaNuovo();
    digitaCodiceCalcolato();
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Allievo Inserito").withTitle("Inserimento Allievo");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_FALSE(w.InserimentoInCorso());
    EXPECT_FALSE(w.RegistroVuoto());
    EXPECT_EQ(comandi(), "11111");
    EXPECT_EQ(navigazione(), "00000");
    EXPECT_EQ(rows("SELECT Cognome, Nome, Sesso, Nazionalita, Cittadinanza, DataNascGG, DataNascMM, DataNascAAAA, "
                   "ComuneNasc, ConsensoInternet, CodFiscaleForz, CodFiscaleErr FROM AllieviAnagrafica"),
              QStringList{"NERI|PAOLA|F|I|000|15|06|1990|001272|False|False|False"});
}

// Each check in its order: a valid new trainee with one thing wrong shows
// that check's message, puts the focus on its field and shows its page.
TEST_F(AllAnagrafeTest, TheChecksRefuseTheFirstFailingFieldWithItsMessageFocusAndPage) {
    treAllievi();
    apri();
    const struct {
        const char* caso;
        std::function<void()> errore;
        QString messaggio;
        const char* campo;
        int pagina;
        kl::Icon icona = kl::Icon::Critical;
    } casi[] = {
        {"no code", [] { c<QLineEdit>("txtCodFiscale")->clear(); }, "Specificare il codice fiscale", "txtCodFiscale",
         0},
        {"bad format", [] { c<QLineEdit>("txtCodFiscale")->setText("NRIPLA90H55L2191"); },
         "Il formato del codice fiscale specificato\r\nè errato", "txtCodFiscale", 0},
        {"duplicate", [] { c<QLineEdit>("txtCodFiscale")->setText("RSSMRA85B02Z100J"); },
         "Attenzione: si sta inserendo un codice fiscale già presente nella base dati.\n\rControllare l'esattezza dei "
         "codici fiscali e riprovare. ",
         "txtCodFiscale", 0, kl::Icon::Exclamation},
        {"no surname", [] { c<QLineEdit>("txtCognome")->clear(); }, "Specificare il cognome", "txtCognome", 0},
        {"no name", [] { c<QLineEdit>("txtNome")->clear(); }, "Specificare il nome", "txtNome", 0},
        {"no sex",
         [] {
             DeselezionaOpzioni({c<QRadioButton>("optM"), c<QRadioButton>("optF")});
         },
         "Specificare il sesso dell'allievo", "optM", 0},
        {"no nationality", [] { c<QComboBox>("cmbNaz")->setCurrentIndex(0); }, "Specificare la nazionalità", "cmbNaz",
         0},
        {"no citizenship", [] { c<QComboBox>("cmbCitt")->setCurrentIndex(0); }, "Specificare la cittadinanza",
         "cmbCitt", 0},
        {"year 1899", [] { c<QLineEdit>("txtDataNascAA")->setText("1899"); }, "Anno di nascita non valido.",
         "txtDataNascAA", 0},
        {"year 195", [] { c<QLineEdit>("txtDataNascAA")->setText("195"); }, "Anno di nascita non valido(4 cifre).",
         "txtDataNascAA", 0},
        {"month 13", [] { c<QLineEdit>("txtDataNascMM")->setText("13"); }, "Mese di nascita non valido",
         "txtDataNascMM", 0},
        {"no date",
         [] {
             for (const char* d : {"txtDataNascGG", "txtDataNascMM", "txtDataNascAA"}) c<QLineEdit>(d)->clear();
         },
         "Specificare la data di nascita.", "txtDataNascGG", 0},
        {"month 00", [] { c<QLineEdit>("txtDataNascMM")->setText("00"); }, "Data di nascita non valida",
         "txtDataNascGG", 0},
        {"31 February",
         [] {
             c<QLineEdit>("txtDataNascGG")->setText("31");
             c<QLineEdit>("txtDataNascMM")->setText("02");
         },
         "Data di nascita non valida", "txtDataNascGG", 0},
        {"no year", [] { c<QLineEdit>("txtDataNascAA")->clear(); }, "Data di nascita non valida", "txtDataNascGG", 0},
        {"no birth place",
         [] {
             c<QLabel>("lblComNascDes")->clear();
             c<QLabel>("lblCodComuneNasc")->clear();
         },
         "Selezionare un Comune o uno Stato estero di nascita", "cmdComuNasc", 0},
        {"no postal code",
         [] {
             c<QLabel>("lblComResDes")->setText("TORINO");
             c("txtCapRes")->setEnabled(true);
         },
         "Specificare il CAP del \r\ncomune di residenza", "txtCapRes", 1},
        {"short postal code",
         [] {
             c<QLabel>("lblComResDes")->setText("TORINO");
             c("txtCapRes")->setEnabled(true);
             c<QLineEdit>("txtCapRes")->setText("1012");
         },
         "Il CAP specificato per il\r\ncomune di residenza non è valido", "txtCapRes", 1},
        {"no consent",
         [] {
             DeselezionaOpzioni({c<QRadioButton>("optConsensoSi"), c<QRadioButton>("OptConsensoNo")});
         },
         "Indicare se il nominativo può\r\nessere inserito in Internet", "optConsensoSi", 1},
    };
    // The insert command stays disabled while the refused insert goes on:
    // each case types the whole card again.
    clic("cmdInserisci");
    for (const auto& caso : casi) {
        digitaNuovo();
        digitaCodiceCalcolato();
        c<QTabWidget>("SSTab1")->setCurrentIndex(caso.pagina == 0 ? 1 : 0);
        caso.errore();
        dialogs.expectMessage(caso.messaggio).withTitle("Verifica dati").withIcon(caso.icona);
        clic("cmdSalva");
        dialogs.verify();
        EXPECT_EQ(AllAnagrafe::instance().focusWidget()->objectName(), caso.campo) << caso.caso;
        EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), caso.pagina) << caso.caso;
        EXPECT_TRUE(AllAnagrafe::instance().InserimentoInCorso()) << caso.caso;
        EXPECT_EQ(number("SELECT Count(*) FROM AllieviAnagrafica"), 3) << caso.caso;
    }
    // A foreign residence needs no postal code.
    digitaNuovo();
    digitaCodiceCalcolato();
    c<QLabel>("LblStatoEsteroRes")->setText("ALBANIA");
    c<QLabel>("LblCodEsteroRes")->setText("201");
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Allievo Inserito");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT EsteroRes, CapRes FROM AllieviAnagrafica WHERE Cognome = 'NERI'"), QStringList{"201|"});
    // The register read again: the new trainee in its place.
    EXPECT_EQ(testo("txtCognome"), "NERI");
    EXPECT_EQ(testo("lblCodStud"), "00002");
    EXPECT_EQ(navigazione(), "11111");
    EXPECT_EQ(comandi(), "11111");
}

// A municipality and a foreign state of residence exclude each other; the
// telephone prefix keeps what was typed when a municipality is chosen.
TEST_F(AllAnagrafeTest, ThePlaceButtonsFillTheResidence) {
    treAllievi();
    apri();
    clic("cmdNext");
    ASSERT_EQ(testo("txtCognome"), "ROSSI");
    c<QLineEdit>("txtPrefRes")->setText("011");
    quandoAperta<TabComu>([](TabComu& p) {
        g_ComuneScelto = {"001272", "TORINO", "TO", "", "10100"};
        p.unload();
    });
    clic("cmdComuRes");
    EXPECT_EQ(testo("lblComResDes"), "TORINO");
    EXPECT_EQ(testo("lblCodComuneRes"), "001272");
    EXPECT_EQ(testo("txtCapRes"), "10100");
    EXPECT_TRUE(c("txtCapRes")->isEnabled());
    EXPECT_EQ(testo("LblStatoEsteroRes"), "");
    EXPECT_EQ(testo("txtCittaEsteroRes"), "");
    EXPECT_FALSE(c("txtCittaEsteroRes")->isEnabled());
    EXPECT_EQ(testo("txtPrefRes"), "011");

    quandoAperta<TabNaz>([](TabNaz& p) {
        g_StatoEsteroScelto = {"201", "ALBANIA"};
        p.unload();
    });
    clic("CmdStatoEstRes");
    EXPECT_EQ(testo("LblStatoEsteroRes"), "ALBANIA");
    EXPECT_EQ(testo("lblComResDes"), "");
    EXPECT_EQ(testo("txtCapRes"), "");
    EXPECT_FALSE(c("txtCapRes")->isEnabled());
    EXPECT_TRUE(c("txtCittaEsteroRes")->isEnabled());

    // A cancelled picker changes nothing.
    quandoAperta<TabComu>([](TabComu& p) { p.unload(); });
    clic("cmdComuNasc");
    EXPECT_EQ(testo("LblEsteroNascDes"), "ALBANIA");
}

// What each outcome of the comparison stores in the four tax-code columns.
TEST_F(AllAnagrafeTest, EachOutcomeOfTheComparisonWritesItsTaxCodeColumns) {
    const struct {
        const char* esito;
        std::function<QString(const QString&)> digitato;  // from the computed code
        const char* sceltaCF;                             // the answer, when asked
        bool nascitaMilano;
        std::function<QString(const QString& calcolato, const QString& digitato)> attese;
    } casi[] = {
        {"corretto", [](const QString& k) { return k; }, nullptr, false,
         [](const QString& k, const QString&) { return k + "|" + k + "|False|False"; }},
        {"omonimia", [](const QString& k) { return k.left(14) + "V" + k.mid(15); }, nullptr, false,
         [](const QString& k, const QString& d) { return d + "|" + k + "|False|False"; }},
        {"utente", [](const QString& k) { return k.left(15) + (k.endsWith('A') ? "B" : "A"); }, "cmdConferma", false,
         [](const QString& k, const QString& d) { return d + "|" + k + "|True|True"; }},
        {"calcolato", [](const QString& k) { return k.left(15) + (k.endsWith('A') ? "B" : "A"); }, "cmdSostituisci",
         false, [](const QString& k, const QString&) { return k + "|" + k + "|False|False"; }},
        {"impossibile", [](const QString&) { return QStringLiteral("NRIPLA90H55F205K"); }, nullptr, true,
         [](const QString&, const QString& d) { return d + "||True|False"; }},
    };
    build();
    for (const auto& caso : casi) {
        sql("DELETE FROM AllieviAnagrafica");
        dialogs.expectMessage(" Nessun allievo\r\n Vuoi inserirne uno ? ").answer(kl::Answer::Yes);
        AllAnagrafe::instance().showModeless();
        dialogs.verify();
        digitaNuovo();
        if (caso.nascitaMilano) {
            c<QLabel>("lblComNascDes")->setText("MILANO");
            c<QLabel>("lblCodComuneNasc")->setText("F205");
            c<QLineEdit>("txtDataNascAA")->setText("1991");
        }
        const QString calcolato = testo("txtCodFisCalc");
        EXPECT_EQ(calcolato.size(), caso.nascitaMilano ? 0 : 16) << caso.esito;
        const QString digitato = caso.digitato(calcolato);
        c<QLineEdit>("txtCodFiscale")->setText(digitato);
        if (caso.sceltaCF) {
            const QString comando = QString::fromLatin1(caso.sceltaCF);
            quandoAperta<SceltaCF>([comando](SceltaCF& d) { d.control<QPushButton>(comando)->click(); });
        }
        dialogs.expectMessage("VERIFICHE OK\r\nViduv Allievo Inserito");
        clic("cmdSalva");
        dialogs.verify();
        EXPECT_EQ(rows("SELECT CodFiscale, CodFiscaleCalc, CodFiscaleForz, CodFiscaleErr FROM AllieviAnagrafica"),
                  QStringList{caso.attese(calcolato, digitato)})
            << caso.esito;
        EXPECT_EQ(g_EsitoCodiceFiscale, "") << caso.esito;
        AllAnagrafe::instance().unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(AllAnagrafeTest, AForcedCodeWhoseDataDidNotChangeIsStoredWithoutAnyComparison) {
    treAllievi();
    apri();
    const QString calcolato = testo("txtCodFisCalc");
    AllAnagrafe::instance().unload();
    sql("UPDATE AllieviAnagrafica SET CodFiscaleCalc = '" + calcolato +
        "', CodFiscaleForz = True, CodFiscaleErr = True WHERE Cognome = 'BIANCHI'");
    AllAnagrafe::instance().showModeless();
    c<QLineEdit>("txtIndirRes")->setText("VIA ROMA 2");
    // No choice dialog: an unanswered one would fail the save.
    clic("cmdSalva");
    EXPECT_EQ(rows("SELECT CodFiscale, CodFiscaleCalc, CodFiscaleForz, CodFiscaleErr, IndirRes FROM AllieviAnagrafica "
                   "WHERE Cognome = 'BIANCHI'"),
              QStringList{"BNCNNA80A41L219X|" + calcolato + "|True|True|VIA ROMA 2"});
    EXPECT_FALSE(SceltaCF::isLoaded());
}

// The move guard stores a free trainee's edits, refuses an enrolled one's
// and drops what fails the checks; the move goes on in every case.
TEST_F(AllAnagrafeTest, TheMoveGuardStoresFreeTraineesAndRefusesEnrolledOnes) {
    treAllievi();
    apri();
    c<QLineEdit>("txtIndirRes")->setText("VIA NIZZA 3");
    c<QLineEdit>("txtNome")->setText("ANNAMARIA");
    // Answered by the comparison: the typed code no longer matches.
    quandoAperta<SceltaCF>([](SceltaCF& d) { d.control<QPushButton>("cmdConferma")->click(); });
    clic("cmdNext");
    EXPECT_EQ(rows("SELECT Nome, IndirRes FROM AllieviAnagrafica WHERE Cognome = 'BIANCHI'"),
              QStringList{"ANNAMARIA|VIA NIZZA 3"});
    EXPECT_EQ(testo("txtCognome"), "ROSSI");
    EXPECT_EQ(navigazione(), "11111");

    // Failing the checks: the message, then the move; nothing stored.
    c<QLineEdit>("txtCognome")->clear();
    dialogs.expectMessage("Specificare il cognome");
    clic("cmdLast");
    dialogs.verify();
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    EXPECT_EQ(number("SELECT Count(*) FROM AllieviAnagrafica WHERE Cognome = 'ROSSI'"), 1);

    // Enrolled: the refusal built from the stored names, then the move.
    c<QLineEdit>("txtIndirRes")->setText("CORSO FRANCIA 9");
    c<QLineEdit>("txtNome")->setText("LUCIO");
    dialogs
        .expectMessage(
            "L' allievo VERDI LUCA non può\r\nessere modificato in quanto iscritto ad uno o più corsi."
            "\r\n\r\nRimuovere le associazioni ai corsi e riprovare.")
        .withTitle("Gestione Allievi")
        .withIcon(kl::Icon::Information);
    clic("cmdPrevious");
    dialogs.verify();
    EXPECT_EQ(testo("txtCognome"), "ROSSI");
    EXPECT_EQ(rows("SELECT Nome, IndirRes FROM AllieviAnagrafica WHERE Cognome = 'VERDI'"), QStringList{"LUCA|<null>"});

    // The insert command refuses the same edits the same way.
    clic("cmdLast");
    c<QLineEdit>("txtIndirRes")->setText("CORSO FRANCIA 9");
    dialogs.expectMessage(
        "L' allievo VERDI LUCA non può\r\nessere modificato in quanto iscritto ad uno o più corsi."
        "\r\n\r\nRimuovere le associazioni ai corsi e riprovare.");
    clic("cmdInserisci");
    dialogs.verify();
    EXPECT_TRUE(AllAnagrafe::instance().InserimentoInCorso());
    EXPECT_EQ(rows("SELECT IndirRes FROM AllieviAnagrafica WHERE Cognome = 'VERDI'"), QStringList{"<null>"});
}

TEST_F(AllAnagrafeTest, SavingAnEnrolledTraineeIsRefusedEvenUnchanged) {
    treAllievi();
    apri();
    clic("cmdLast");
    dialogs
        .expectMessage(
            "L' allievo che si vuole modificare\r\nè iscritto ad uno o più corsi.\r\n\r\nRimuovere le "
            "associazioni ai corsi e riprovare.")
        .withTitle("Gestione Allievi")
        .withIcon(kl::Icon::Critical);
    clic("cmdSalva");
    dialogs.verify();
    // A free trainee with nothing changed: nothing stored, nothing shown.
    clic("cmdFirst");
    EXPECT_FALSE(AllAnagrafe::instance().Registra());
}

// A store the database refuses leaves the register as it was and the card
// on the trainee with the edits in its boxes.
TEST_F(AllAnagrafeTest, AStoreTheDatabaseRefusesChangesNothing) {
    treAllievi();
    build();
    // No code computed, so that no choice of code comes before the store.
    sql("UPDATE Comuni SET CodiceConversione = Null");
    // A telephone column narrower than its box.
    sql("ALTER TABLE AllieviAnagrafica ALTER COLUMN TelRes TEXT(6)");
    AllAnagrafe::instance().showModeless();
    c<QLineEdit>("txtIndirRes")->setText("VIA ROMA 2");
    c<QLineEdit>("txtTelRes")->setText("0123456789");
    dialogs.expectMessageContaining("SalvaDatiAllievo - 3163 - ").withIcon(kl::Icon::Critical);
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IndirRes, TelRes FROM AllieviAnagrafica WHERE Cognome = 'BIANCHI'"),
              QStringList{"VIA PO 1|<null>"});
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");
    EXPECT_EQ(testo("txtTelRes"), "0123456789");
}

// A database whose foreign states lack the place code (as an earlier
// version laid them out): the computation for the trainee born abroad fails
// with its message, and the computed-code box holds no code of the trainee
// shown before.
TEST_F(AllAnagrafeTest, AComputationThatFailsLeavesTheComputedCodeEmpty) {
    treAllievi();
    build();
    sql("DROP TABLE StatiEsteri");
    sql("CREATE TABLE StatiEsteri (CodStato TEXT(4) NOT NULL, DenomStato TEXT(100), Nazionalita TEXT(1), "
        "CONSTRAINT PrimaryKey PRIMARY KEY (CodStato))");
    sql("INSERT INTO StatiEsteri VALUES ('201', 'ALBANIA', 'S')");
    AllAnagrafe::instance().showModeless();
    ASSERT_EQ(testo("txtCodFisCalc").left(15), "BNCNNA80A41L219");
    dialogs.expectMessageContaining("3265").withIcon(kl::Icon::Critical);
    clic("cmdNext");
    dialogs.verify();
    EXPECT_EQ(testo("txtCognome"), "ROSSI");
    EXPECT_EQ(testo("txtCodFisCalc"), "");
}

TEST_F(AllAnagrafeTest, DeleteRefusesEnrolledTraineesAndShowsANeighbour) {
    treAllievi();
    apri();
    clic("cmdLast");
    dialogs.expectMessage("Confermi cancellazione allievo?").withTitle("Cancellazione allievi").answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "L' allievo che si vuole eliminare\r\nè iscritto ad uno o più corsi.\r\n\r\nRimuovere le "
            "associazioni ai corsi e riprovare.")
        .withTitle("Cancellazione Allievi");
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM AllieviAnagrafica"), 3);
    EXPECT_EQ(testo("txtCognome"), "VERDI");

    // The first trainee: the next one is shown, now the first.
    clic("cmdFirst");
    dialogs.expectMessage("Confermi cancellazione allievo?").answer(kl::Answer::No);
    clic("cmdElimina");
    dialogs.expectMessage("Confermi cancellazione allievo?").answer(kl::Answer::Yes);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Cognome FROM AllieviAnagrafica ORDER BY Cognome"), (QStringList{"ROSSI", "VERDI"}));
    EXPECT_EQ(testo("txtCognome"), "ROSSI");
    EXPECT_EQ(testo("lblCodStud"), "00001");
    EXPECT_EQ(navigazione(), "00111");
}

TEST_F(AllAnagrafeTest, DeletingTheOnlyTraineeLeavesABlankCardAndOffersTheInsert) {
    dossier.addLocal("AllieviAnagrafica")
        .set("CodFiscale", "BNCNNA80A41L219X")
        .set("Cognome", "BIANCHI")
        .set("Nome", "ANNA")
        .set("Sesso", "F");
    apri();
    EXPECT_EQ(navigazione(), "00000");
    dialogs.expectMessage("Confermi cancellazione allievo?").answer(kl::Answer::Yes);
    dialogs.expectMessage(" Nessun allievo\r\n Vuoi inserirne uno ? ")
        .withTitle("Inserimento allievi")
        .answer(kl::Answer::No);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM AllieviAnagrafica"), 0);
    EXPECT_TRUE(AllAnagrafe::instance().RegistroVuoto());
    EXPECT_EQ(testo("txtCognome"), "");
    EXPECT_EQ(navigazione(), "00000");
    EXPECT_EQ(comandi(), "10011");
    EXPECT_FALSE(c("txtCodFiscale")->isEnabled());
    // A blank card on an empty register leaves without a question.
    clic("cmdEsci");
    EXPECT_FALSE(AllAnagrafe::isLoaded());
}

TEST_F(AllAnagrafeTest, LeavingWithEditsAsksWhetherToSaveThem) {
    treAllievi();
    apri();
    const QString domanda = "Sono stati modificati uno o più dati della scheda\r\nSalvare le modifiche ?";
    c<QLineEdit>("txtIndirRes")->setText("VIA ROMA 2");
    dialogs.expectMessage(domanda)
        .withTitle("Verifica dati")
        .withButtons(kl::Buttons::YesNoCancel)
        .answer(kl::Answer::Cancel);
    clic("cmdEsci");
    dialogs.verify();
    EXPECT_TRUE(AllAnagrafe::isLoaded());
    EXPECT_EQ(testo("txtIndirRes"), "VIA ROMA 2");

    // The title bar's close asks the same.
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    AllAnagrafe::instance().close();
    QCoreApplication::processEvents();
    dialogs.verify();
    EXPECT_FALSE(AllAnagrafe::isLoaded());
    EXPECT_EQ(rows("SELECT IndirRes FROM AllieviAnagrafica WHERE Cognome = 'BIANCHI'"), QStringList{"VIA PO 1"});

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AllAnagrafe::instance().showModeless();
    c<QLineEdit>("txtIndirRes")->setText("VIA ROMA 2");
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    quandoAperta<SceltaCF>([](SceltaCF& d) { d.control<QPushButton>("cmdConferma")->click(); });
    clic("cmdEsci");
    dialogs.verify();
    EXPECT_FALSE(AllAnagrafe::isLoaded());
    EXPECT_EQ(rows("SELECT IndirRes FROM AllieviAnagrafica WHERE Cognome = 'BIANCHI'"), QStringList{"VIA ROMA 2"});

    // Right after Insert, with nothing typed, leaving asks too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AllAnagrafe::instance().showModeless();
    clic("cmdInserisci");
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    clic("cmdEsci");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM AllieviAnagrafica"), 3);
}

}  // namespace
