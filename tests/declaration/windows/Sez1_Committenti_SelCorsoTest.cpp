#include "ConsuntivoWindowFixture.h"

#include "core/Globals.h"
#include "declaration/windows/CorsoPadre.h"
#include "declaration/windows/SituazioneCorsiRend_Committenti.h"
#include "declaration/windows/Sez1_Committenti_SelCorso.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

namespace {

// The dossier's activities 1001 (course), 1002 (course merged into 1001),
// 1003 (handicap intervention on 1001) and 5001 (the client-company course
// of the fixture), lines 1 to 4 of the list.
class Sez1_Committenti_SelCorsoTest : public ConsuntivoWindowFixture {
protected:
    void SetUp() override {
        ConsuntivoWindowFixture::SetUp();
        sql("UPDATE Corsi SET GrupOpe = 'A', Operatore = 417 WHERE IdAttivita = 5001");
    }
    template <class T = QWidget>
    static T* s(const char* nome) {
        return Sez1_Committenti_SelCorso::instance().control<T>(QString::fromLatin1(nome));
    }
    static Sez1_Committenti_SelCorso& apriSelettore() {
        Sez1_Committenti_SelCorso& w = Sez1_Committenti_SelCorso::instance();
        w.showModeless();
        return w;
    }
    static void scegli(int riga) { s<QComboBox>("cmbCorsi")->setCurrentIndex(riga); }
    static void conferma() { s<QPushButton>("CmdConfer")->click(); }
    static QString stato() { return s<QLabel>("lblRendicontato")->text(); }
};

TEST_F(Sez1_Committenti_SelCorsoTest, OpensOnTheBlankLine) {
    Sez1_Committenti_SelCorso& w = apriSelettore();
    EXPECT_EQ(w.windowTitle(), "Sez. 1 - Dati di Consuntivo -   Selezione Attività Formativa");
    EXPECT_EQ(w.helpContext(), 1234);
    EXPECT_EQ(s<QLabel>("lblNumPratica")->text(), "2009/1234");
    QComboBox* elenco = w.cmbCorsi();
    ASSERT_EQ(elenco->count(), 5);
    EXPECT_EQ(elenco->currentIndex(), 0);
    EXPECT_EQ(elenco->itemText(4), "7 - 2009 - 0 - C - ");
    EXPECT_TRUE(s<QRadioButton>("optDatiConsuntivo")->isChecked());
    EXPECT_EQ(stato(), "");
    EXPECT_EQ(s<QLabel>("lblComp")->text(), "");
    dialogs.expectMessage("Selezionare un'attività formativa").withTitle("Selezione Attività Formativa");
    conferma();
    // The overall data empty and disable the list; confirming gives the same message.
    scegli(1);
    s<QRadioButton>("optDatiComplessivi")->setChecked(true);
    EXPECT_EQ(elenco->currentIndex(), 0);
    EXPECT_FALSE(elenco->isEnabled());
    EXPECT_FALSE(s("cmdCorsoPadre")->isEnabled());
    dialogs.expectMessage("Selezionare un'attività formativa");
    conferma();
}

TEST_F(Sez1_Committenti_SelCorsoTest, StateLinesAndTheParentCourseButton) {
    g_AnnGestEsteso = QStringLiteral("2008/2009");
    sql("UPDATE Corsi SET CommittentiGestiti = 'S' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET CommittentiGestiti = 'N' WHERE IdAttivita = 1002");
    sql("UPDATE Corsi SET CommittentiGestiti = Null WHERE IdAttivita IN (1003, 5001)");
    apriSelettore();
    EXPECT_TRUE(s("LblMsg")->isHidden());  // 1002 is still "N"
    scegli(1);
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A CONSUNTIVO EFFETTUATA PER L'ATTIVITA' FORMATIVA");
    EXPECT_EQ(s<QLabel>("lblRendicontato")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_FALSE(s("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(s<QLabel>("lblComp")->text(), "1");
    scegli(2);
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A CONSUNTIVO NON ANCORA EFFETTUATA PER L'ATTIVITA' FORMATIVA");
    EXPECT_EQ(s<QLabel>("lblRendicontato")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // A Null flag keeps the state text of the activity chosen before.
    scegli(3);
    EXPECT_EQ(stato(), "GESTIONE COMMITTENTI A CONSUNTIVO NON ANCORA EFFETTUATA PER L'ATTIVITA' FORMATIVA");
    EXPECT_TRUE(s("cmdCorsoPadre")->isEnabled());
    EXPECT_EQ(g_IdCorsoPadre, 1001);
    // The button shows the parent course's dialog.
    QString mostrato;
    QTimer::singleShot(0, [&mostrato] {
        CorsoPadre& d = CorsoPadre::instance();
        mostrato = d.windowTitle();
        d.control<QPushButton>("cmdConfer")->click();
    });
    s<QPushButton>("cmdCorsoPadre")->click();
    EXPECT_EQ(mostrato, "Corso in cui si realizza l'integrazione");
    // No component: "-1".
    scegli(4);
    EXPECT_EQ(s<QLabel>("lblComp")->text(), "-1");
    EXPECT_EQ(g_IdAttivita, kAttivita);
}

TEST_F(Sez1_Committenti_SelCorsoTest, AnEmptyDossierHasNothingLeftToManage) {
    g_NumPratica = QStringLiteral("2009/9999");
    apriSelettore();
    EXPECT_EQ(s<QComboBox>("cmbCorsi")->count(), 1);
    EXPECT_FALSE(s("LblMsg")->isHidden());
}

// The refusals of the confirmation, by activity and set-up.
struct CasoRifiuto {
    const char* nome;
    int riga;
    const char* preparazione;
    const char* messaggio;
    const char* titolo;
};

const CasoRifiuto kRifiuti[] = {
    {"PlainCourseNotReported", 1, "UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1001",
     "La gestione delle committenti è considerata effettuata\r\nNon è necessario inserire alcun dato.\r\nL'attività "
     "selezionata risulta non essere rendicontata.",
     "Attivita non rendicontata"},
    {"PlainCourseNotYetDecided", 1, "UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1001",
     "E' necessario gestire prima il consuntivo.\r\nPer l'attività selezionata non è ancora stato indicato se verrà "
     "rendicontata.",
     "Attivita non ancora rendicontata"},
    {"MergedCourseNotReported", 2, "UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002",
     "La gestione delle committenti è considerata effettuata\r\nNon è necessario inserire alcun dato.\r\nL'attività "
     "selezionata risulta non essere rendicontata.",
     "Attivita non rendicontata"},
    {"InterventionWithoutItsParent", 3, "UPDATE Corsi SET IdCorsoPadre = 999 WHERE IdAttivita = 1003",
     "E' stato selezionato un intervento handicap per il quale è impossibile reperire il corso di riferimento (quello "
     "in cui si realizza l'integrazione). \r\nImpossibile gestire l'intervento. Contattare il servizio di assistenza "
     "V.M.T. riportando questo messaggio.",
     "Selezione Attività Formativa"},
    {"Voucher", 4, "UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 5001",
     "L'attività selezionata è di tipo Voucher. Non è prevista la gestione di questa sezione per questa tipologia di "
     "attività.",
     "Selezione Attività Formativa"},
};

class RifiutiSelettoreTest : public Sez1_Committenti_SelCorsoTest, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(RifiutiSelettoreTest, RefusesTheActivity) {
    const CasoRifiuto& c = GetParam();
    sql(QString::fromUtf8(c.preparazione));
    apriSelettore();
    scegli(c.riga);
    dialogs.expectMessage(QString::fromUtf8(c.messaggio)).withTitle(QString::fromUtf8(c.titolo));
    conferma();
    EXPECT_FALSE(Sez1_Consuntivo_P_Committenti::isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Casi, RifiutiSelettoreTest, ::testing::ValuesIn(kRifiuti),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(Sez1_Committenti_SelCorsoTest, TheProjectIsMarkedEvenWhenTheConfirmationStops) {
    sql("UPDATE Corsi SET TipoAttivita = 'P', CommittentiGestiti = 'N' WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET Rendicontato = 'N' WHERE IdAttivita = 1002");
    sql("UPDATE Direttiva SET StrutturaProgetto = 'S'");
    apriSelettore();
    scegli(2);
    dialogs.expectMessageContaining("La gestione delle committenti è considerata effettuata");
    conferma();
    EXPECT_EQ(value("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = 1001").stringValue(), "S");
    EXPECT_EQ(g_IdCorsoPrincipaleCorrente, 1001);
}

TEST_F(Sez1_Committenti_SelCorsoTest, OpensTheWindowOnTheChosenActivityWhateverItsName) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    sql("UPDATE Corsi SET DenCorso = 'Saldatura - livello 2' WHERE IdAttivita = 5001");
    apriSelettore();
    scegli(4);
    EXPECT_EQ(s<QComboBox>("cmbCorsi")->currentText(), "7 - 2009 - 0 - C - Saldatura - livello 2");
    QString intestazione;
    QTimer::singleShot(0, [&intestazione] {
        intestazione = Sez1_Consuntivo_P_Committenti::instance().control<QLabel>("lblAttivitaFormativa")->text();
        Sez1_Consuntivo_P_Committenti::instance().control<QPushButton>("CmdAnnul")->click();
    });
    conferma();
    EXPECT_EQ(intestazione, "7 - 2009 - 0 - C - Saldatura - livello 2 - id attività: 5001");
    EXPECT_EQ(g_IdAttivita, kAttivita);
    EXPECT_EQ(g_CorsoSelezParte2, 0);
}

TEST_F(Sez1_Committenti_SelCorsoTest, ADeletionReopensTheWindowAtOnce) {
    preparaAttivita();
    committente(40, "A", 1, "2");
    consuntivoSalvato(1000, 70, "A", "100", "Null");
    apriSelettore();
    scegli(4);
    int aperture = 0;
    // Each opening of the window: the first deletes, the second leaves.
    std::function<void()> utente = [&] {
        if (!Sez1_Consuntivo_P_Committenti::isLoaded() || !Sez1_Consuntivo_P_Committenti::instance().isVisible()) {
            QTimer::singleShot(5, utente);
            return;
        }
        ++aperture;
        auto& w = Sez1_Consuntivo_P_Committenti::instance();
        if (aperture == 1) {
            EXPECT_TRUE(w.control<QPushButton>("cmdCancella")->isEnabled());
            dialogs.expectMessageContaining("Confermi la cancellazione?").answer(kl::Answer::Yes);
            w.control<QPushButton>("cmdCancella")->click();
            QTimer::singleShot(5, utente);
        } else {
            // Reopened in "Inserisci": nothing saved any more.
            EXPECT_FALSE(w.control<QPushButton>("cmdCancella")->isEnabled());
            w.control<QPushButton>("CmdAnnul")->click();
        }
    };
    QTimer::singleShot(0, utente);
    conferma();
    EXPECT_EQ(aperture, 2);
    EXPECT_FALSE(g_RiapriConsuntivo);
    EXPECT_TRUE(g_RiaperturaAutomatica);
    EXPECT_EQ(number("SELECT Count(*) FROM ConsuntiviAttivita"), 0);
}

TEST_F(Sez1_Committenti_SelCorsoTest, TheStatusPopUpListsTheDossierByActivity) {
    apriSelettore();
    QStringList righeMostrate;
    QTimer::singleShot(0, [&righeMostrate] {
        auto* griglia = SituazioneCorsiRend_Committenti::instance().control<QTableView>("GrdCorsi");
        for (int r = 0; r < griglia->model()->rowCount(); ++r)
            righeMostrate << griglia->model()->index(r, 13).data().toString();
        EXPECT_EQ(griglia->model()->headerData(11, Qt::Horizontal).toString(), "Gestione Committenti");
        SituazioneCorsiRend_Committenti::instance().control<QPushButton>("CmdEsci")->click();
    });
    s<QPushButton>("CmdSituazione")->click();
    EXPECT_EQ(righeMostrate, QStringList({"1001", "1002", "1003"}));
}

}  // namespace
