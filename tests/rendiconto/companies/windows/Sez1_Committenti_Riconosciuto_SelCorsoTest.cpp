#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"
#include "rendiconto/companies/windows/CompaniesWindows.h"
#include "rendiconto/companies/windows/Sez1_Committenti_Riconosciuto_SelCorso.h"
#include "rendiconto/companies/windows/SituazioneCorsiRicon_Committenti.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The dossier's activities 1001 (course), 1002 (merged into 1001), 1003
// (intervention on 1001) and 5001 (the client-company course), lines 1 to
// 4 of the list.
class Sez1_Committenti_Riconosciuto_SelCorsoTest : public RiconosciutoWindowFixture {
protected:
    template <class T = QWidget>
    static T* s(const char* nome) {
        return Sez1_Committenti_Riconosciuto_SelCorso::instance().control<T>(QString::fromLatin1(nome));
    }
    static Sez1_Committenti_Riconosciuto_SelCorso& apriSelettore() {
        Sez1_Committenti_Riconosciuto_SelCorso& w = Sez1_Committenti_Riconosciuto_SelCorso::instance();
        w.showModeless();
        return w;
    }
    static void scegli(int riga) { s<QComboBox>("cmbCorsi")->setCurrentIndex(riga); }
    static void conferma() { s<QPushButton>("CmdConfer")->click(); }
    static QString stato() { return s<QLabel>("lblRendicontato")->text(); }
};

TEST_F(Sez1_Committenti_Riconosciuto_SelCorsoTest, ListsTheDossierAndShowsTheChosenActivitysState) {
    sql("UPDATE Corsi SET CommittentiGestitiRicon = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET CommittentiGestitiRicon = Null WHERE IdAttivita IN (1002, 1003)");
    Sez1_Committenti_Riconosciuto_SelCorso& w = apriSelettore();
    EXPECT_EQ(w.windowTitle(),
              "Sez. 1 - Gestione Committenti - Selezione Attività Formativa per Gestione Committenti.");
    EXPECT_EQ(w.helpContext(), 1235);
    ASSERT_EQ(w.cmbCorsi()->count(), 5);
    EXPECT_EQ(w.cmbCorsi()->currentIndex(), 0);
    EXPECT_TRUE(s("LblMsg")->isHidden());  // 5001 is still "N"
    dialogs.expectMessage("Selezionare un'attività formativa").withTitle("Selezione Attività Formativa");
    conferma();
    scegli(1);
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A RICONOSCIUTO COMPLETATA");
    EXPECT_EQ(s<QLabel>("lblRendicontato")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_FALSE(s("cmdCorsoPadre")->isEnabled());
    // A Null flag keeps the text of the activity chosen before.
    scegli(3);
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A RICONOSCIUTO COMPLETATA");
    EXPECT_TRUE(s("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(g_IdCorsoPadre, 1001);
    scegli(4);
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A RICONOSCIUTO NON ANCORA EFFETTUATA O COMPLETATA");
    EXPECT_EQ(s<QLabel>("lblRendicontato")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(std::tuple(g_IdAttivita, g_CorsoSelezParte0, g_CorsoSelezParte1, g_CorsoSelezParte2),
              std::tuple(kAttivita, QString("7"), QString("2009"), qint16(0)));
    // The empty line empties the state lines and keeps the globals.
    scegli(0);
    EXPECT_EQ(stato(), "");
    EXPECT_EQ(g_IdAttivita, kAttivita);
}

TEST_F(Sez1_Committenti_Riconosciuto_SelCorsoTest, APlainCourseNotReportedMarksTheDossiersUnreportedActivities) {
    sql("UPDATE Corsi SET Rendicontato = 'N', CommittentiGestitiRicon = 'N' WHERE IdAttivita IN (1001, 5001)");
    sql("UPDATE Corsi SET Rendicontato = 'S', CommittentiGestitiRicon = 'S' WHERE IdAttivita IN (1002, 1003)");
    apriSelettore();
    EXPECT_TRUE(s("LblMsg")->isHidden());
    scegli(4);
    dialogs.expectMessageContaining("La gestione delle committenti a riconosciuto è considerata effettuata")
        .withTitle("Attivita non rendicontata");
    conferma();
    EXPECT_FALSE(Sez1_Riconosciuto_P_Committenti::isLoaded());
    EXPECT_EQ(rows("SELECT IdAttivita, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi WHERE IdAttivita IN "
                   "(1001, 5001) ORDER BY IdAttivita"),
              QStringList({"1001|S|S", "5001|S|S"}));
    // Nothing is left with "N": the message shows at the next activation.
    bool aperta = false;
    QTimer::singleShot(0, [&aperta] {
        aperta = SituazioneCorsiRicon_Committenti::isLoaded();
        SituazioneCorsiRicon_Committenti::instance().control<QPushButton>("CmdEsci")->click();
    });
    s<QPushButton>("CmdSituazione")->click();
    EXPECT_TRUE(aperta);
    EXPECT_FALSE(s("LblMsg")->isHidden());
}

TEST_F(Sez1_Committenti_Riconosciuto_SelCorsoTest, ConfirmingOpensTheWindowAndAReopeningRunsTheChecksAgain) {
    preparaAttivita();
    aziende({"A", "B"});
    riconosciutoSez1();
    sql("UPDATE Corsi SET DenCorso = 'Saldatura - livello 2' WHERE IdAttivita = 5001");
    apriSelettore();
    scegli(4);
    int aperture = 0;
    QString intestazione;
    // The first opening asks to be reopened, as a deletion does; before the
    // second the activity is no longer certified, so the checks stop it.
    std::function<void()> utente = [&] {
        if (!Sez1_Riconosciuto_P_Committenti::isLoaded() || !Sez1_Riconosciuto_P_Committenti::instance().isVisible()) {
            QTimer::singleShot(5, utente);
            return;
        }
        ++aperture;
        auto& w = Sez1_Riconosciuto_P_Committenti::instance();
        intestazione = w.control<QLabel>("lblAttivitaFormativa")->text();
        g_RiapriConsuntivo = true;
        sql("UPDATE Corsi SET Certificato = Null WHERE IdAttivita = 5001");
        dialogs.expectMessageContaining("la certificazione del riconosciuto a livello di attività");
        w.unload();
    };
    QTimer::singleShot(0, utente);
    conferma();
    EXPECT_EQ(aperture, 1);
    EXPECT_EQ(intestazione, "7 - 2009 - 0 - C - Saldatura - livello 2 - id attività: 5001");
    EXPECT_EQ(g_CorsoSelezParte4, "Saldatura");
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_TRUE(g_RiaperturaAutomatica);
    EXPECT_TRUE(g_SaltaCopiaOre);
    // The window's closing wrote the state line.
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A RICONOSCIUTO NON ANCORA EFFETTUATA PER L'ATTIVITA' FORMATIVA");
    EXPECT_EQ(s<QComboBox>("cmbCorsi")->currentIndex(), 4);
}

TEST_F(Sez1_Committenti_Riconosciuto_SelCorsoTest, TheAuditorMenuOpensTheSelector) {
    RegistraFinestreCommittentiRiconosciuto();
    Riconosciuto::impostaSchermo([] { return QSize(1024, 768); });
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    bool aperto = false;
    QTimer::singleShot(0, [&aperto] {
        aperto = Sez1_Committenti_Riconosciuto_SelCorso::isLoaded() &&
                 Sez1_Committenti_Riconosciuto_SelCorso::instance().isVisible();
        Sez1_Committenti_Riconosciuto_SelCorso::instance().control<QPushButton>("CmdAnnul")->click();
    });
    Riconosciuto& menu = Riconosciuto::instance();
    menu.showModeless();
    auto* comando = menu.control<QPushButton>(QStringLiteral("cmdAzInt"));
    ASSERT_TRUE(comando->isEnabled());
    comando->click();
    EXPECT_TRUE(aperto);
}

}  // namespace
