#include "../../startup/StartupFixture.h"
#include "CardControls.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/EsitoCodiceFiscale.h"
#include "registers/PersonaScelta.h"
#include "registers/windows/DocAnagrafe.h"
#include "registers/windows/DocElenco.h"
#include "registers/windows/SceltaCF.h"
#include "registers/windows/TabComu.h"
#include "services/ServiceProtocol.h"
#include "support/ModalOpening.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using namespace kl::test::fixture;

// A register of two teachers in surname order: BIANCHI (free, with a
// 600-character experience and a telephone prefix from an import) and
// VERDI (assigned to the course, which has its end of course sent). No
// municipality has a conversion code (the fixture's are taken away), so no
// code is computed and no choice dialog comes up: every store records the
// outcome "impossibile".
class DocAnagrafeTest : public StartupFixture, protected ControlliScheda<DocAnagrafe> {
protected:
    DocAnagrafeTest() { g_EsitoCodiceFiscale.clear(); }
    ~DocAnagrafeTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_EsitoCodiceFiscale.clear();
        g_PersonaScelta = {};
    }

    static QString esperienza(int lunghezza) {
        QString testo;
        for (int i = 0; i < lunghezza; ++i) testo += QChar(u'a' + i % 26);
        return testo;
    }

    void dueDocenti() {
        const QString e = esperienza(600);
        dossier.addLocal("DocentiAnagrafica")
            .set("CodFiscale", "BNCNNA80A41L219X")
            .set("Cognome", "BIANCHI")
            .set("Nome", "ANNA")
            .set("Sesso", "F")
            .set("DataNascGG", "01")
            .set("DataNascMM", "01")
            .set("DataNascAAAA", "1980")
            .set("ComuneNasc", kComuneTorino)
            .set("ComuneRes", kComuneTorino)
            .set("CapRes", "10100")
            .set("IndirRes", "VIA PO 1")
            .set("PrefRes", "011")
            .set("TelRes", "123456")
            .set("TitoloStudio", "Laurea in Lettere")
            .set("EsperienzeProf1", e.mid(0, 255))
            .set("EsperienzeProf2", e.mid(255, 255))
            .set("EsperienzeProf3", e.mid(510));
        dossier.addLocal("DocentiAnagrafica")
            .set("CodFiscale", "VRDLCU75C03L219Z")
            .set("Cognome", "VERDI")
            .set("Nome", "LUCA")
            .set("Sesso", "M")
            .set("DataNascGG", "03")
            .set("DataNascMM", "03")
            .set("DataNascAAAA", "1975")
            .set("ComuneNasc", kComuneTorino)
            .set("ComuneRes", kComuneTorino)
            .set("CapRes", "10100")
            .set("IndirRes", "VIA NIZZA 2");
        dossier.addLocal("DocentiCorsi").set("IdAttivita", kCorso).set("CodFiscale", "VRDLCU75C03L219Z");
    }

    void build() {
        StartupFixture::build();
        sql("UPDATE Comuni SET CodiceConversione = Null");
    }

    DocAnagrafe& apri() {
        build();
        sql("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = " + QString::number(kCorso));
        DocAnagrafe& w = DocAnagrafe::instance();
        w.showModeless();
        return w;
    }

    // Turin's conversion code arrives once VERDI was stored without a
    // computed code (as "impossibile"): the card opens on him computing one.
    void apriSuVerdiConCodiceCalcolato() {
        build();
        sql("UPDATE Comuni SET CodiceConversione = 'L219' WHERE CodComune = '" + kComuneTorino + "'");
        sql("UPDATE DocentiAnagrafica SET CodFiscaleForz = True, CodFiscaleCalc = Null WHERE Cognome = 'VERDI'");
        DocAnagrafe::instance().showModeless();
        clic("cmdLast");
    }

    // A valid new teacher typed on the card (an insert under way).
    static void digitaNuovo() {
        c<QLabel>("lblComNascDes")->setText("TORINO");
        c<QLabel>("lblCodComuneNasc")->setText(kComuneTorino);
        c<QLineEdit>("txtCodFiscale")->setText("NRIPLA90H55L219K");
        c<QLineEdit>("txtCognome")->setText("NERI");
        c<QLineEdit>("txtNome")->setText("PAOLA");
        c<QRadioButton>("optF")->click();
        c<QLineEdit>("txtDataNascGG")->setText("15");
        c<QLineEdit>("txtDataNascMM")->setText("06");
        c<QLineEdit>("txtDataNascAA")->setText("1990");
        c<QLabel>("lblComResDes")->clear();
        c<QLineEdit>("txtCapRes")->clear();
        c<QLineEdit>("txtIndirRes")->setText("VIA ROMA 5");
        c<QLineEdit>("TxtTitStudio")->setText("Diploma");
        c<QPlainTextEdit>("TxtEspProf")->setPlainText("Docente di informatica");
    }
};

TEST_F(DocAnagrafeTest, OpensOnTheFirstTeacherWithTheTeacherCardsOwnBoxes) {
    dueDocenti();
    DocAnagrafe& w = apri();
    EXPECT_EQ(w.windowTitle(), "Anagrafica Docenti");
    EXPECT_EQ(w.helpContext(), 21100);
    // No nationality, citizenship, consent or telephone prefix.
    for (const char* assente : {"cmbNaz", "cmbCitt", "optConsensoSi", "OptConsensoNo", "txtPrefRes"})
        EXPECT_EQ(w.findChild<QWidget*>(assente), nullptr) << assente;
    EXPECT_EQ(c<QGroupBox>("Frame5")->title(), " Dati specifici ");
    EXPECT_EQ(c<QLineEdit>("txtTelRes")->maxLength(), 20);
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");
    EXPECT_EQ(testo("lblCodStud"), "00001");
    EXPECT_EQ(testo("TxtTitStudio"), "Laurea in Lettere");
    // The three stored pieces joined back.
    EXPECT_EQ(testo("TxtEspProf"), esperienza(600));
    EXPECT_EQ(testo("txtTelRes"), "123456");
    EXPECT_EQ(testo("lblComNascDes"), "TORINO");
    EXPECT_TRUE(c("lblBloccato")->isHidden());
    EXPECT_EQ(navigazione(), "00111");

    clic("cmdNext");
    EXPECT_EQ(testo("txtCognome"), "VERDI");
    EXPECT_EQ(testo("TxtEspProf"), "");
    // Assigned to a course: the personal data locked, residence and the
    // specific data open.
    EXPECT_FALSE(c("lblBloccato")->isHidden());
    EXPECT_EQ(testo("lblBloccato"),
              "Docente associato ad un corso, solo i \"dati di residenza\" e i \"dati specifici\" sono modificabili");
    EXPECT_FALSE(c("Frame2")->isEnabled());
    EXPECT_FALSE(c("Frame3")->isEnabled());
    EXPECT_TRUE(c("Frame4")->isEnabled());
    EXPECT_TRUE(c("Frame5")->isEnabled());

    // Go to: the teacher list opens on the teacher shown.
    bool aperta = false;
    QString posizione;
    kl::test::allApertura<DocElenco>(aperta, [&posizione] {
        posizione = g_PersonaScelta.CodFiscale;
        g_PersonaScelta = {"BNCNNA80A41L219X", "BIANCHI", "ANNA"};
    });
    clic("cmdVai");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(posizione, "VRDLCU75C03L219Z");
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");

    // A new teacher's progressive number counts the teachers, not the
    // trainees.
    dossier.addLocal("AllieviAnagrafica").set("CodFiscale", "XXXXXX00X00X000X");
    clic("cmdInserisci");
    EXPECT_EQ(testo("lblCodStud"), "00003");
    for (const char* libero : {"TxtTitStudio", "TxtEspProf", "txtTelRes", "txtCodFiscale"})
        EXPECT_TRUE(c(libero)->isEnabled()) << libero;
}

// Where the teacher card's checks differ from the trainee card's: each case
// a valid new teacher with one thing changed, refused with its message,
// title, focus and page; the refused store writes nothing.
TEST_F(DocAnagrafeTest, TheTeacherChecksRefuseWithTheirMessagesFocusAndPage) {
    dueDocenti();
    apri();
    const struct {
        const char* caso;
        std::function<void()> errore;
        QString messaggio;
        const char* titolo;
        const char* campo;
        int pagina;
    } casi[] = {
        {"year 185", [] { c<QLineEdit>("txtDataNascAA")->setText("185"); }, "Anno di nascita non valido(4 cifre).",
         "Verifica dati", "txtDataNascAA", 0},
        {"no postal code",
         [] {
             c<QLabel>("lblComResDes")->setText("TORINO");
             c("txtCapRes")->setEnabled(true);
         },
         "Specificare il CAP del \r\ncomune di residenza", "Verifica dati", "txtCapRes", 1},
        {"# in the qualification", [] { c<QLineEdit>("TxtTitStudio")->setText("Laurea #1"); },
         "Nella descrizione del TITOLO DI STUDIO non è ammesso il carattere '#'", "Verifica Dati", "TxtTitStudio", 1},
        {"line break in the qualification", [] { c<QLineEdit>("TxtTitStudio")->setText("Laurea\nMaster"); },
         "Nella descrizione del TITOLO DI STUDIO non è ammesso il carattere 'a capo' (<Invio>)", "Verifica Dati",
         "TxtTitStudio", 1},
        {"# in the street", [] { c<QLineEdit>("txtIndirRes")->setText("VIA ROMA #5"); },
         "Nell'indirizzo di residenza non è ammesso il carattere '#'", "Verifica Dati", "txtIndirRes", 1},
        {"# in the experience", [] { c<QPlainTextEdit>("TxtEspProf")->setPlainText("C# e Java"); },
         "Nella descrizione delle ESPERIENZE PROFESSIONALI non è ammesso il carattere '#'", "Verifica Dati",
         "TxtEspProf", 1},
        {"line break in the experience", [] { c<QPlainTextEdit>("TxtEspProf")->setPlainText("Docente\nTutor"); },
         "Nella descrizione delle ESPERIENZE PROFESSIONALI non è ammesso il carattere 'a capo' (<Invio>)\r\nesso "
         "verrà ora automaticamente rimosso.",
         "Verifica Dati", "TxtEspProf", 1},
    };
    clic("cmdInserisci");
    for (const auto& caso : casi) {
        digitaNuovo();
        c<QTabWidget>("SSTab1")->setCurrentIndex(caso.pagina == 0 ? 1 : 0);
        caso.errore();
        dialogs.expectMessage(caso.messaggio).withTitle(caso.titolo).withIcon(kl::Icon::Critical);
        clic("cmdSalva");
        dialogs.verify();
        EXPECT_EQ(DocAnagrafe::instance().focusWidget()->objectName(), caso.campo) << caso.caso;
        EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), caso.pagina) << caso.caso;
        EXPECT_TRUE(DocAnagrafe::instance().InserimentoInCorso()) << caso.caso;
        EXPECT_EQ(number("SELECT Count(*) FROM DocentiAnagrafica"), 2) << caso.caso;
    }
    // The refused line break was turned into a blank: the next save stores
    // the repaired text.
    EXPECT_EQ(testo("TxtEspProf"), "Docente Tutor");
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Docente Inserito.").withTitle("Inserimento Docente");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT EsperienzeProf1 FROM DocentiAnagrafica WHERE Cognome = 'NERI'"),
              QStringList{"Docente Tutor"});
}

// What the trainee card refuses or lacks and the teacher card stores: no
// nationality or consent, a year before 1900, a telephone of 20 digits, an
// experience of 765 characters in three pieces; the prefix an import wrote
// survives the teacher's saves.
TEST_F(DocAnagrafeTest, ANewTeacherAndAnEditAreStoredWithTheTeacherColumns) {
    dueDocenti();
    apri();
    clic("cmdInserisci");
    digitaNuovo();
    c<QLineEdit>("txtDataNascAA")->setText("1850");
    c<QLineEdit>("txtTelRes")->setText("01234567890123456789");
    // Pasted beyond the box's limit: cut to 765 characters.
    c<QPlainTextEdit>("TxtEspProf")->clear();
    c<QPlainTextEdit>("TxtEspProf")->insertPlainText(esperienza(800));
    EXPECT_EQ(testo("TxtEspProf").size(), 765);
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Docente Inserito.").withTitle("Inserimento Docente");
    clic("cmdSalva");
    dialogs.verify();
    const QString e = esperienza(765);
    EXPECT_EQ(rows("SELECT Cognome, Sesso, DataNascAAAA, TelRes, PrefRes, TitoloStudio, CodFiscaleForz, "
                   "CodFiscaleErr FROM DocentiAnagrafica WHERE Cognome = 'NERI'"),
              QStringList{"NERI|F|1850|01234567890123456789|<null>|Diploma|True|False"});
    EXPECT_EQ(rows("SELECT EsperienzeProf1, EsperienzeProf2, EsperienzeProf3 FROM DocentiAnagrafica WHERE "
                   "Cognome = 'NERI'"),
              QStringList{e.mid(0, 255) + "|" + e.mid(255, 255) + "|" + e.mid(510, 255)});
    EXPECT_EQ(testo("txtCognome"), "NERI");
    EXPECT_EQ(testo("TxtEspProf"), e);

    // A free teacher: a changed experience is stored at once, no question;
    // 200 characters in the first piece, the others emptied.
    clic("cmdFirst");
    ASSERT_EQ(testo("txtCognome"), "BIANCHI");
    c<QPlainTextEdit>("TxtEspProf")->setPlainText(esperienza(200));
    EXPECT_EQ(DocAnagrafe::instance().CampoModificato(), 0);
    clic("cmdSalva");
    EXPECT_EQ(rows("SELECT Len(EsperienzeProf1), EsperienzeProf2, EsperienzeProf3, PrefRes, TelRes FROM "
                   "DocentiAnagrafica WHERE Cognome = 'BIANCHI'"),
              QStringList{"200|||011|123456"});
    EXPECT_EQ(testo("TxtEspProf"), esperienza(200));
}

// The change test's codes of the teacher card.
TEST_F(DocAnagrafeTest, TheChangeTestGivesTheTeacherCodes) {
    dueDocenti();
    apri();
    const struct {
        const char* caso;
        std::function<void()> modifica;
        int codice;
    } casi[] = {
        {"nothing", [] {}, 0},
        {"foreign state of birth", [] { c<QLabel>("LblEsteroCod")->setText("201"); }, 7},
        {"street", [] { c<QLineEdit>("txtIndirRes")->setText("VIA PO 3"); }, 10},
        {"telephone", [] { c<QLineEdit>("txtTelRes")->setText("1234567"); }, 12},
        {"qualification", [] { c<QLineEdit>("TxtTitStudio")->setText("Laurea in lettere"); }, 13},
        {"experience", [] { c<QPlainTextEdit>("TxtEspProf")->setPlainText(esperienza(601)); }, 14},
    };
    // Each change stored in turn by the save, which reports it.
    for (const auto& caso : casi) {
        caso.modifica();
        EXPECT_EQ(DocAnagrafe::instance().Registra(), caso.codice != 0) << caso.caso;
        EXPECT_EQ(DocAnagrafe::instance().CampoModificato(), caso.codice) << caso.caso;
    }
    EXPECT_EQ(rows("SELECT EsteroNasc, IndirRes, TelRes, TitoloStudio, Len(EsperienzeProf3) FROM "
                   "DocentiAnagrafica WHERE Cognome = 'BIANCHI'"),
              QStringList{"201|VIA PO 3|1234567|Laurea in lettere|91"});
}

// A teacher assigned to a course: the save asks and stores on Yes (even
// with its course's end of course sent), a move and a deletion refuse.
TEST_F(DocAnagrafeTest, AnAssignedTeacherIsSavedAfterTheQuestionAndRefusedByMovesAndDeletion) {
    dueDocenti();
    apri();
    clic("cmdLast");
    ASSERT_EQ(testo("txtCognome"), "VERDI");
    const QString domanda =
        "Il docente che si vuole modificare è associato ad uno o più corsi.\r\n\r\nLe modifiche, se salvate, "
        "toccheranno tutti i corsi cui il docente è associato. Continuare?";
    const auto strada = [this] {
        return rows("SELECT IndirRes FROM DocentiAnagrafica WHERE Cognome = 'VERDI'").value(0);
    };

    // Unchanged: the question all the same; Yes stores nothing.
    dialogs.expectMessage(domanda)
        .withTitle("Gestione Docenti")
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::Yes);
    EXPECT_FALSE(DocAnagrafe::instance().Registra());
    dialogs.verify();

    c<QLineEdit>("txtIndirRes")->setText("VIA GARIBALDI 7");
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(strada(), "VIA NIZZA 2");
    EXPECT_EQ(testo("txtIndirRes"), "VIA GARIBALDI 7");

    // Leaving: Yes to saving, then No to the question keeps the window open.
    dialogs.expectMessageContaining("Salvare le modifiche ?").answer(kl::Answer::Yes);
    dialogs.expectMessage(domanda).answer(kl::Answer::No);
    clic("cmdEsci");
    dialogs.verify();
    EXPECT_TRUE(DocAnagrafe::isLoaded());
    EXPECT_EQ(testo("txtIndirRes"), "VIA GARIBALDI 7");

    // No end-of-course refusal: Yes stores.
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(strada(), "VIA GARIBALDI 7");
    EXPECT_FALSE(c("lblBloccato")->isHidden());

    // A move refuses the edits and goes on.
    c<QLineEdit>("txtIndirRes")->setText("CORSO FRANCIA 9");
    dialogs
        .expectMessage(
            "Il docente VERDI LUCA non può\r\nessere modificato in quanto associato ad uno o più corsi.\r\n\r\n"
            "Rimuovere le associazioni e riprovare.")
        .withTitle("Gestione Docenti")
        .withIcon(kl::Icon::Information);
    clic("cmdFirst");
    dialogs.verify();
    EXPECT_EQ(testo("txtCognome"), "BIANCHI");
    EXPECT_EQ(strada(), "VIA GARIBALDI 7");

    // A deletion refuses the teacher.
    clic("cmdLast");
    dialogs.expectMessage("Confermi cancellazione del docente?")
        .withTitle("Cancellazione docenti")
        .answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "Il docente che si vuole eliminare\r\nè associato ad uno o più corsi.\r\n\r\nRimuovere le "
            "associazioni e riprovare.")
        .withTitle("Cancellazione docenti")
        .withIcon(kl::Icon::Critical);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM DocentiAnagrafica"), 2);
}

// Once the choice dialog is up, presses its command `comando`.
void sceglieCodice(const char* comando) {
    auto tentativi = std::make_shared<int>(0);
    auto passo = std::make_shared<std::function<void()>>();
    *passo = [comando, tentativi, passo] {
        if (!SceltaCF::isLoaded() || !SceltaCF::instance().isVisible()) {
            if (++*tentativi < 200) QTimer::singleShot(0, *passo);
            return;
        }
        SceltaCF::instance().control<QPushButton>(QLatin1String(comando))->click();
    };
    QTimer::singleShot(0, *passo);
}

// Turin's conversion code arrives after VERDI was saved without a computed
// code: his card now computes one that differs from the stored code, and
// "Sostituisci" makes it his key. His assignment goes with him.
TEST_F(DocAnagrafeTest, ReplacingTheCodeOfAnAssignedTeacherCarriesHisAssignments) {
    dueDocenti();
    apriSuVerdiConCodiceCalcolato();
    ASSERT_EQ(testo("txtCognome"), "VERDI");
    const QString calcolato = testo("txtCodFisCalc");
    ASSERT_EQ(calcolato.size(), 16);
    ASSERT_NE(calcolato, "VRDLCU75C03L219Z");

    c<QLineEdit>("txtIndirRes")->setText("VIA GARIBALDI 7");
    dialogs.expectMessageContaining("Le modifiche, se salvate, toccheranno tutti i corsi").answer(kl::Answer::Yes);
    sceglieCodice("cmdSostituisci");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT CodFiscale, CodFiscaleCalc, CodFiscaleForz, IndirRes FROM DocentiAnagrafica WHERE "
                   "Cognome = 'VERDI'"),
              QStringList{calcolato + "|" + calcolato + "|False|VIA GARIBALDI 7"});
    // Every assignment names a teacher of the register: VERDI's, under his
    // new code.
    EXPECT_EQ(number("SELECT Count(*) FROM DocentiCorsi WHERE CodFiscale NOT IN (SELECT CodFiscale FROM "
                     "DocentiAnagrafica)"),
              0);
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale FROM DocentiCorsi"),
              QStringList{QString::number(kCorso) + "|" + calcolato});
    // Still linked: the card keeps him locked.
    EXPECT_EQ(testo("txtCodFiscale"), calcolato);
    EXPECT_FALSE(c("lblBloccato")->isHidden());
}

// The same replacement when an assignment of the course already carries
// the new code: the assignments cannot follow, the store fails with the
// database's error and nothing changes, the teacher's row included.
TEST_F(DocAnagrafeTest, AReplacedCodeTheAssignmentsCannotTakeLeavesTheTeacherAsStored) {
    dueDocenti();
    dossier.addLocal("DocentiCorsi").set("IdAttivita", kCorso).set("CodFiscale", "VRDLCU75C03L219M");
    apriSuVerdiConCodiceCalcolato();
    ASSERT_EQ(testo("txtCodFisCalc"), "VRDLCU75C03L219M");
    c<QLineEdit>("txtIndirRes")->setText("VIA GARIBALDI 7");
    dialogs.expectMessageContaining("Le modifiche, se salvate, toccheranno tutti i corsi").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("SalvaDatiDocente - 3022 - ").withIcon(kl::Icon::Critical);
    sceglieCodice("cmdSostituisci");
    clic("cmdSalva");
    dialogs.verify();
    EXPECT_EQ(rows("SELECT CodFiscale, IndirRes FROM DocentiAnagrafica WHERE Cognome = 'VERDI'"),
              QStringList{"VRDLCU75C03L219Z|VIA NIZZA 2"});
    EXPECT_EQ(rows("SELECT CodFiscale FROM DocentiCorsi ORDER BY CodFiscale"),
              (QStringList{"VRDLCU75C03L219M", "VRDLCU75C03L219Z"}));
}

TEST_F(DocAnagrafeTest, AnEmptyRegisterOffersTheInsertAndTheOnlyTeachersDeletionOffersItAgain) {
    dialogs.expectMessage(" Nessun docente\r\n Vuoi inserirne uno ? ")
        .withTitle("Inserimento Docente")
        .answer(kl::Answer::Yes);
    apri();
    dialogs.verify();
    DocAnagrafe& w = DocAnagrafe::instance();
    EXPECT_TRUE(w.InserimentoInCorso());
    EXPECT_EQ(testo("lblCodStud"), "00001");
    digitaNuovo();
    dialogs.expectMessage("VERIFICHE OK\r\nViduv Docente Inserito.");
    clic("cmdSalva");
    dialogs.verify();

    dialogs.expectMessage("Confermi cancellazione del docente?").answer(kl::Answer::Yes);
    dialogs.expectMessage(" Nessun docente\r\n Vuoi inserirne uno ? ")
        .withTitle("Inserimento docenti")
        .answer(kl::Answer::No);
    clic("cmdElimina");
    dialogs.verify();
    EXPECT_TRUE(w.RegistroVuoto());
    EXPECT_EQ(navigazione(), "00000");
    for (const char* chiuso : {"txtCodFiscale", "txtTelRes", "txtIndirRes"})
        EXPECT_FALSE(c(chiuso)->isEnabled()) << chiuso;
    // The specific data keep their state.
    EXPECT_TRUE(c("TxtTitStudio")->isEnabled());
    EXPECT_TRUE(c("TxtEspProf")->isEnabled());
}

// The place buttons of the residence leave the stored prefix alone; the
// telephone box takes digits only.
TEST_F(DocAnagrafeTest, TheResidencePickerAndTheTelephoneBox) {
    dueDocenti();
    apri();
    bool aperta = false;
    kl::test::allApertura<TabComu>(aperta, [] { g_ComuneScelto = {"F205", "MILANO", "MI", "02", "20100"}; });
    clic("cmdComuRes");
    ASSERT_TRUE(aperta);
    EXPECT_EQ(testo("lblComResDes"), "MILANO");
    EXPECT_EQ(testo("lblCodComuneRes"), "F205");
    EXPECT_EQ(testo("txtCapRes"), "20100");
    EXPECT_EQ(testo("lblProvRes"), "MI");
    EXPECT_EQ(testo("txtTelRes"), "123456");

    auto* tel = c<QLineEdit>("txtTelRes");
    tel->clear();
    tel->setFocus();
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QTest::keyClicks(tel, "12,3");
    dialogs.verify();
    EXPECT_EQ(tel->text(), "123");
    clic("cmdSalva");
    EXPECT_EQ(rows("SELECT ComuneRes, CapRes, TelRes, PrefRes FROM DocentiAnagrafica WHERE Cognome = 'BIANCHI'"),
              QStringList{"F205|20100|123|011"});
}

}  // namespace
