#include "Sez1WindowFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "selection/windows/Sez1_DatiComplessivi.h"
#include "selection/windows/Sez1_DatiComplessivi_P.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "selection/windows/SituazioneCorsiRend.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace kl::test::fixture;

class Sez1_SelCorsoTest : public Sez1WindowFixture {
protected:
    template <class T = QWidget>
    static T* c(const char* nome) {
        return Sez1_SelCorso::instance().control<T>(QString::fromLatin1(nome));
    }
    // Loads and shows the selector without waiting (its first activation).
    static Sez1_SelCorso& apri() {
        Sez1_SelCorso& s = Sez1_SelCorso::instance();
        s.showModeless();
        return s;
    }
    static void scegli(int riga) { c<QComboBox>("cmbCorsi")->setCurrentIndex(riga); }
};

TEST_F(Sez1_SelCorsoTest, ConsuntivoOpening) {
    buildSez1();
    kl::setRawCommandLine("debug");
    Sez1_SelCorso& s = apri();
    EXPECT_EQ(s.windowTitle(), "Sez. 1 - Dati di Consuntivo -   Selezione Attività Formativa");
    EXPECT_EQ(s.helpContext(), 20700);
    EXPECT_EQ(c<QRadioButton>("optDatiConsuntivo")->text(),
              "Dati Analitici sulle Attività Formative effettivamente svolte (Sez. 1)");
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60 - 2009");
    EXPECT_EQ(c<QLabel>("lblNumPratica")->text(), kNumPratica);
    EXPECT_EQ(c<QLabel>("lblProgrConvenzione")->text(), "1");
    QComboBox* elenco = s.cmbCorsi();
    ASSERT_EQ(elenco->count(), 4);
    EXPECT_EQ(elenco->itemText(0), "");
    EXPECT_EQ(elenco->itemText(2), "1 - 2009 - 1 - C - " + kDenCorsoAccorpato);
    EXPECT_EQ(elenco->currentIndex(), 0);
    EXPECT_EQ(s.lblRendicontato()->text(), "");
    // The command line "debug" is not "DEBUG".
    EXPECT_TRUE(c("cmdCompAutConsEdizioni")->isHidden());
    EXPECT_TRUE(c("cmdCompAutRiconEdizioni")->isHidden());
    EXPECT_TRUE(c("LblMsg")->isHidden());
    EXPECT_FALSE(g_PrimaAttivazioneAnagrafe);
}

TEST_F(Sez1_SelCorsoTest, ChoosingALineAndTheOverallDataOption) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1003");
    kl::setRawCommandLine("DEBUG");
    Sez1_SelCorso& s = apri();
    EXPECT_FALSE(c("cmdCompAutConsEdizioni")->isHidden());
    scegli(3);
    EXPECT_EQ(g_IdAttivita, kIntervento);
    EXPECT_EQ(s.lblRendicontato()->text(), "ATTIVITA' FORMATIVA SOPPRESSA O NON RENDICONTABILE");
    EXPECT_EQ(s.lblRendicontato()->palette().color(QPalette::WindowText), QColor(255, 128, 0));
    EXPECT_TRUE(c("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(c<QLabel>("lblComp")->text(), "1");
    EXPECT_EQ(s.cmbCorsi()->toolTip(), s.cmbCorsi()->currentText());
    scegli(1);
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(s.lblRendicontato()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    c<QRadioButton>("optDatiComplessivi")->setChecked(true);
    EXPECT_EQ(s.cmbCorsi()->currentIndex(), 0);
    EXPECT_FALSE(s.cmbCorsi()->isEnabled());
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(s.lblRendicontato()->text(), "");
    c<QRadioButton>("optDatiConsuntivo")->setChecked(true);
    EXPECT_TRUE(s.cmbCorsi()->isEnabled());
    EXPECT_FALSE(c("cmdCorsoPadre")->isEnabled());
}

TEST_F(Sez1_SelCorsoTest, RiconosciutoWithNothingHandledCloses) {
    buildSez1();
    g_ModoSezione = "RICONOSCIUTO";
    dialogs
        .expectMessage(
            "Nessuna attività è ancora stata gestita in Sez.1 - Consuntivo. E' possibile certificare solo "
            "le attività già consuntivate (rendicontate o ritirate).")
        .withTitle("Funzionalità non disponibile")
        .withIcon(kl::Icon::Critical);
    apri();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Sez1_SelCorso::isLoaded());
}

TEST_F(Sez1_SelCorsoTest, RiconosciutoWarnsWhenNotEverythingIsHandled) {
    addActivity(4002, "M");
    buildSez1();
    g_ModoSezione = "RICONOSCIUTO";
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1001, 4002)");
    dialogs
        .expectMessage(
            "ATTENZIONE: non tutte le attività della pratica sono state ancora gestite in Sez.1 - "
            "Consuntivo.\r\nSarà possibile certificare esclusivamente le attività già consuntivate "
            "(rendicontate o ritirate).")
        .withTitle("Dati Riconosciuto Certificato")
        .withIcon(kl::Icon::Information);
    Sez1_SelCorso& s = apri();
    EXPECT_EQ(s.helpContext(), 30030);
    EXPECT_EQ(s.cmbCorsi()->count(), 3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Sez1_SelCorso::isLoaded());
}

TEST_F(Sez1_SelCorsoTest, OverallDataOpensAndReopensWhenAsked) {
    buildSez1();
    Sez1_SelCorso& s = apri();
    c<QRadioButton>("optDatiComplessivi")->setChecked(true);
    int aperture = 0;
    bool automatica = false;
    bool pronta = false;
    std::function<void()> chiudi = [&] {
        // The selector yields once before it opens the window, and the
        // window once while it is being shown: the user acts on a window
        // already up.
        if (!Sez1_DatiComplessivi::isLoaded() || !pronta) {
            pronta = Sez1_DatiComplessivi::isLoaded();
            whenModal(chiudi);
            return;
        }
        pronta = false;
        ++aperture;
        automatica = g_RiaperturaAutomatica;
        // The first opening asks to be reopened.
        if (aperture == 1) {
            g_RiapriConsuntivo = true;
            whenModal(chiudi);
        }
        Sez1_DatiComplessivi::instance().unload();
    };
    whenModal(chiudi);
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(aperture, 2);
    EXPECT_TRUE(automatica);
    EXPECT_TRUE(g_SaltaCopiaOre);
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(s.isVisible());
}

TEST_F(Sez1_SelCorsoTest, TheStatusCommandShowsTheFinalReportStateInConsuntivo) {
    buildSez1();
    apri();
    bool mostrata = false;
    std::function<void()> chiudi = [&] {
        if (!SituazioneCorsiRend::isLoaded() || !SituazioneCorsiRend::instance().isVisible()) {
            whenModal(chiudi);
            return;
        }
        mostrata = true;
        SituazioneCorsiRend::instance().unload();
    };
    whenModal(chiudi);
    c<QPushButton>("CmdSituazione")->click();
    EXPECT_TRUE(mostrata);
    EXPECT_FALSE(SituazioneCorsiRend::isLoaded());
    EXPECT_TRUE(Sez1_SelCorso::instance().isVisible());
}

TEST_F(Sez1_SelCorsoTest, ConfirmingAnActivityChoosesItsWindow) {
    buildSez1();
    Sez1_SelCorso& s = apri();
    dialogs.expectMessage("Selezionare un'attività formativa");
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(s.finestraSez1Scelta(), FinestraSez1::Nessuna);
    scegli(1);
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(s.finestraSez1Scelta(), FinestraSez1::Sez1_Consuntivo);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Leaving the selector closes it.
    c<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Sez1_SelCorso::isLoaded());
}

// A database error that lasts cannot keep the user inside the selector: the
// closing tells it and the window goes; the project is left as it was.
TEST_F(Sez1_SelCorsoTest, ADatabaseErrorOnClosingIsToldAndTheWindowStillCloses) {
    addProject(2001);
    addProjectCourse(2002, 2001);
    buildSez1();
    projectStructure();
    sql("UPDATE Corsi SET Rendicontato = 'S', RendOre = 10 WHERE IdAttivita = 2001");
    sql("DROP TABLE TblMaturati");
    apri();
    dialogs.expectMessageContaining("Sez1_SelCorso (Form_Unload) - ")
        .withTitle("Contattare il V.M.T.")
        .withIcon(kl::Icon::Critical);
    c<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_FALSE(Sez1_SelCorso::isLoaded());
    EXPECT_EQ(rows("SELECT Rendicontato, RendOre FROM Corsi WHERE IdAttivita = 2001"), QStringList{"S|10"});
}

// A reopening left pending by an earlier selector is dropped on load, and
// the component line belongs to single-operator directives only.
TEST_F(Sez1_SelCorsoTest, LoadingDropsAPendingReopeningAndTheComponentLineOfMultiOperatorDirectives) {
    buildSez1();
    g_DirettivaMultiop = true;
    g_RiapriConsuntivo = true;
    g_RiaperturaAutomatica = true;
    g_SaltaCopiaOre = true;
    apri();
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_FALSE(g_RiaperturaAutomatica);
    EXPECT_FALSE(g_SaltaCopiaOre);
    for (const char* nome : {"Label19", "Shape14", "Shape15", "lblComp", "lblDenComp"})
        EXPECT_TRUE(c(nome)->isHidden()) << nome;
}

}  // namespace
