// The release-of-balance data window: opened from the auditor-phase menu
// on the dossier's report fields, confirmed and cancelled, read-only once
// the final report is transmitted; the activity choice with its deduction
// and the answer panel; the trainee-hour totals; the instalments and the
// balance; the number request after the service login.

#include "../ReleaseOfBalanceFixture.h"
#include "support/Regia.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "rendiconto/recognition/ReleaseOfBalanceDeductions.h"
#include "rendiconto/recognition/windows/DatiVerbale.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"
#include "services/windows/FrmPwd.h"
#include "support/ModalOpening.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <future>

namespace {

using kl::test::ScriptedReply;
using namespace kl::test::fixture;

const QString kNumeroMancante =
    "Numero verbale non ancora richiesto. Sarà necessario per effettuare la stampa e la trasmissione del mod. R/1 "
    "certificato.";

class DatiVerbaleTest : public ReleaseOfBalanceFixture {
protected:
    ~DatiVerbaleTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_FormChiamante.clear();
        g_Email.clear();
    }
    static DatiVerbale& apri() {
        DatiVerbale& w = DatiVerbale::instance();
        w.showModeless();
        return w;
    }
    template <class T = QWidget>
    static T* c(const QString& nome) {
        return DatiVerbale::instance().control<T>(nome);
    }
    static void clic(const QString& nome) { c<QPushButton>(nome)->click(); }
    static void lascia(const QString& casella) {
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(c(casella), &uscita);
    }
    static void scrivi(const QString& giorno, const QString& mese, const QString& anno, const QString& note,
                       const QString& esito) {
        c<QLineEdit>("txtDataVerbaleGG")->setText(giorno);
        c<QLineEdit>("txtDataVerbaleMM")->setText(mese);
        c<QLineEdit>("txtDataVerbaleAA")->setText(anno);
        c<QPlainTextEdit>("txtNote")->setPlainText(note);
        c<QComboBox>("CmbEsito")->setCurrentText(esito);
    }
    QString rigaVerbale() {
        return rows("SELECT NumVerbale, Format(DataVerbale, 'dd/mm/yyyy'), NoteVerbale, Esito FROM Rendiconti")
            .value(0);
    }
    static void scegli(int voce) { c<QComboBox>("cmbCorsi")->setCurrentIndex(voce); }
};

TEST_F(DatiVerbaleTest, TheMenuOpensTheWindowOnTheDossiersReportFields) {
    prepara();
    sql("UPDATE Rendiconti SET NumVerbale = 55, DataVerbale = #03/15/2010#, NoteVerbale = 'Saldo', Esito = 'N'");
    Riconosciuto& menu = Riconosciuto::instance();
    menu.showModeless();
    ASSERT_TRUE(menu.control<QPushButton>("cmdDatiVerbale")->isEnabled());
    ASSERT_TRUE(menu.control<QLabel>("lblDatiVerbale")->isEnabled());
    bool aperta = false;
    QStringList visto;
    kl::test::allApertura<DatiVerbale>(aperta, [&] {
        DatiVerbale& w = DatiVerbale::instance();
        auto* schede = c<QTabWidget>("SSTab1");
        visto << w.windowTitle() << c<QLineEdit>("txtNumVerbale")->text()
              << c<QLineEdit>("txtDataVerbaleGG")->text() + "/" + c<QLineEdit>("txtDataVerbaleMM")->text() + "/" +
                     c<QLineEdit>("txtDataVerbaleAA")->text()
              << c<QPlainTextEdit>("txtNote")->toPlainText() << c<QComboBox>("CmbEsito")->currentText()
              << QString::number(schede->currentIndex()) << QString::number(schede->isTabEnabled(1))
              << QString::number(schede->isTabEnabled(2)) << QString::number(c("LblMsg")->isHidden())
              << QString::number(c<QComboBox>("cmbCorsi")->count()) << QString::number(w.helpContext());
    });
    menu.control<QPushButton>("cmdDatiVerbale")->click();
    ASSERT_TRUE(aperta);
    // No instalment: tab 2 unavailable; three reported activities after the
    // empty entry.
    EXPECT_EQ(visto, (QStringList{"Dati verbale di svincolo saldo", "55", "15/03/2010", "Saldo", "N", "0", "1", "0",
                                  "1", "4", "30040"}));
}

TEST_F(DatiVerbaleTest, ConfirmingChecksThenSavesTheReportFieldsAndCloses) {
    prepara();
    DatiVerbale& w = apri();
    EXPECT_EQ(c<QComboBox>("CmbEsito")->count(), 3);
    scrivi("5", "3", "2010", "Saldo di 6.000,00 euro", "");
    lascia("txtDataVerbaleGG");
    lascia("txtDataVerbaleMM");
    EXPECT_EQ(c<QLineEdit>("txtDataVerbaleGG")->text(), "05");
    EXPECT_EQ(c<QLineEdit>("txtDataVerbaleMM")->text(), "03");
    // A refused check keeps the window open on tab 0 and saves nothing.
    c<QTabWidget>("SSTab1")->setCurrentIndex(1);
    dialogs.expectMessage("Indicare l'esito").withTitle("Verifica dati");
    clic("CmdConfer");
    dialogs.verify();
    EXPECT_FALSE(w.isUnloaded());
    EXPECT_EQ(c<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_EQ(rigaVerbale(), "<null>|<null>|<null>|<null>");

    c<QComboBox>("CmbEsito")->setCurrentText("P");
    dialogs.expectMessage(kNumeroMancante).withIcon(kl::Icon::Information);
    // The merged course was never shown: its deduction amount is missing,
    // which is told, and the report data are saved all the same.
    dialogs
        .expectMessage(
            "La compilazione della scheda non è completa. Non sono stati confermati i dati di tutte le "
            "attività.\r\nNon sarà possibile effettuare la stampa del modello R1")
        .withIcon(kl::Icon::None)
        .withButtons(kl::Buttons::Ok);
    clic("CmdConfer");
    dialogs.verify();
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_EQ(rigaVerbale(), "<null>|05/03/2010|Saldo di 6.000,00 euro|P");
}

TEST_F(DatiVerbaleTest, AFailedSaveIsShownByNameAndKeepsTheWindowAndTheRow) {
    prepara();
    sql("UPDATE Rendiconti SET NoteVerbale = 'Prima'");
    DatiVerbale& w = apri();
    c<QLineEdit>("txtNumVerbale")->setText("9999999999");  // beyond a long
    scrivi("05", "03", "2010", "Dopo", "P");
    dialogs.expectMessageContaining("CmdConfer_Click - ").withIcon(kl::Icon::Critical);
    clic("CmdConfer");
    dialogs.verify();
    EXPECT_FALSE(w.isUnloaded());
    EXPECT_EQ(rigaVerbale(), "<null>|<null>|Prima|<null>");
}

TEST_F(DatiVerbaleTest, CancelAsksOnlyWhenSomethingChanged) {
    prepara();
    apri();
    clic("CmdAnnul");
    EXPECT_FALSE(DatiVerbale::isLoaded());

    apri();
    c<QPlainTextEdit>("txtNote")->setPlainText("Nota");
    dialogs.expectMessage("Salvare le modifiche apportate ai dati?")
        .withTitle("Dati Verbale di Svincolo Saldo")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    clic("CmdAnnul");
    EXPECT_FALSE(DatiVerbale::isLoaded());

    // Yes runs the confirmation, whose failing check keeps the window open.
    apri();
    c<QPlainTextEdit>("txtNote")->setPlainText("Nota");
    dialogs.expectMessage("Salvare le modifiche apportate ai dati?").answer(kl::Answer::Yes);
    dialogs.expectMessage("Data verbale non valida o mancante");
    clic("CmdAnnul");
    dialogs.verify();
    EXPECT_TRUE(DatiVerbale::isLoaded());
    EXPECT_EQ(rigaVerbale(), "<null>|<null>|<null>|<null>");
}

TEST_F(DatiVerbaleTest, ATransmittedDossierIsReadOnly) {
    prepara();
    caratteristica(kCorso, 1, "N");  // no deduction of the province: cleaned only while editable
    g_RendicontoTrasmesso = true;
    apri();
    EXPECT_FALSE(c("LblMsg")->isHidden());
    for (const char* spento : {"FrNumVerbale", "FrAltriDati", "CmdConfer"}) EXPECT_FALSE(c(spento)->isEnabled());
    EXPECT_TRUE(c("CmdAnnul")->isEnabled());
    EXPECT_EQ(number("SELECT Count(*) FROM Caratteristiche"), 1);
    // No answer can be given: the grid's command never shows.
    scegli(1);
    c<QTableView>("GrdCarat")->setCurrentIndex(c<QTableView>("GrdCarat")->model()->index(0, 5));
    EXPECT_TRUE(c("CmdRispCert")->isHidden());
    clic("CmdAnnul");
    EXPECT_FALSE(DatiVerbale::isLoaded());
    EXPECT_TRUE(dialogs.shown().empty());

    g_RendicontoTrasmesso = false;
    apri();
    EXPECT_EQ(number("SELECT Count(*) FROM Caratteristiche"), 0);
}

TEST_F(DatiVerbaleTest, ChoosingAnActivityShowsItsDeductionAndTheAnswersChangeIt) {
    prepara();
    quotaPubblica(kCorso, 1000);
    caratteristica(kCorso, 1, "N", 90);
    caratteristica(kCorso, 2, "S", 50);
    apri();
    scegli(1);
    EXPECT_EQ(c<QLineEdit>("TxtDecurtazioni")->text(), "100,00");
    EXPECT_EQ(c<QLineEdit>("txtQuotaPubb")->text(), "900,00");
    EXPECT_EQ(importoMemorizzato(kCorso), "100");
    EXPECT_FALSE(c("lblRispCert")->isHidden());
    auto* griglia = c<QTableView>("GrdCarat");
    ASSERT_EQ(griglia->model()->rowCount(), 2);
    EXPECT_EQ(griglia->model()->headerData(5, Qt::Horizontal).toString(), "Caratteristica");
    EXPECT_EQ(griglia->model()->headerData(10, Qt::Horizontal).toString(), "Risposta Certificata");

    // "Azzera" on the first characteristic: both boxes not determinable at
    // once; the stored amount stays until the deduction command.
    griglia->setCurrentIndex(griglia->model()->index(0, 5));
    ASSERT_FALSE(c("CmdRispCert")->isHidden());
    clic("CmdRispCert");
    EXPECT_FALSE(c("PanRispCert")->isHidden());
    EXPECT_FALSE(c("CmdConfer")->isEnabled());
    EXPECT_TRUE(c<QRadioButton>("OptRispCert_1")->isChecked());
    c<QRadioButton>("OptRispCert_2")->click();
    clic("cmdRispCertConf");
    EXPECT_TRUE(c("PanRispCert")->isHidden());
    EXPECT_TRUE(c("CmdConfer")->isEnabled());
    EXPECT_EQ(c<QLineEdit>("TxtDecurtazioni")->text(), kNonDeterminabile);
    EXPECT_EQ(c<QLineEdit>("txtQuotaPubb")->text(), kNonDeterminabile);
    EXPECT_TRUE(c("lblRispCert")->isHidden());
    EXPECT_EQ(importoMemorizzato(kCorso), "100");
    clic("CmdDecurtazioni");
    EXPECT_EQ(importoMemorizzato(kCorso), "<null>");

    // "No" on both: 90 % of 50 % of the quota remains.
    for (int riga : {0, 1}) {
        griglia->setCurrentIndex(griglia->model()->index(riga, 5));
        clic("CmdRispCert");
        c<QRadioButton>("OptRispCert_1")->click();
        clic("cmdRispCertConf");
    }
    EXPECT_EQ(c<QLineEdit>("TxtDecurtazioni")->text(), "550,00");
    // Cancelling the panel stores nothing.
    griglia->setCurrentIndex(griglia->model()->index(0, 5));
    clic("CmdRispCert");
    c<QRadioButton>("OptRispCert_0")->click();
    clic("cmdRispCertAnn");
    EXPECT_EQ(rows("SELECT RispostaCertificata FROM Caratteristiche ORDER BY CodCaratteristica"),
              (QStringList{"N", "N"}));
    // The empty entry empties the boxes.
    scegli(0);
    EXPECT_EQ(c<QLineEdit>("TxtDecurtazioni")->text(), "");
    EXPECT_EQ(c<QTableView>("GrdCarat")->model()->rowCount(), 0);
}

// The choice of an activity computes its deduction giving the message loop
// turns: the user's closing meanwhile (title-bar button, "Esci") waits for
// the figures, which the window then shows, and closes once they are shown.
TEST_F(DatiVerbaleTest, TheWindowStaysWhileAnActivitysFiguresAreComputed) {
    prepara();
    quotaPubblica(kCorso, 1000);
    caratteristica(kCorso, 1, "N", 90);
    caratteristica(kCorso, 2, "S", 50);
    const QPointer<DatiVerbale> w(&apri());
    bool tentato = false;
    QTimer::singleShot(0, [w, &tentato] {
        tentato = true;
        if (w) w->control<QPushButton>("CmdAnnul")->click();
        if (w) w->close();
    });
    scegli(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tentato);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(c<QLineEdit>("TxtDecurtazioni")->text(), "100,00");
    EXPECT_EQ(c<QLineEdit>("txtQuotaPubb")->text(), "900,00");
    w->close();
    EXPECT_TRUE(w->isUnloaded());
}

TEST_F(DatiVerbaleTest, WithTheTraineeDeductionTheHourTotalsAreShown) {
    for (int id : {2001, 2002}) addActivity(id, "M").set("IdCorsoPrincipale", kCorso);
    prepara();
    sql("UPDATE Corsi SET TotOreIter = 100, AllieviPrevisti = 10 WHERE TipoAttivita = 'M'");
    sql("UPDATE Corsi SET RiconOre = 90, RiconAllM = 5, RiconAllF = 3 WHERE IdAttivita IN (1001, 1002)");
    g_DecurtazioneAllievi = true;
    apri();
    EXPECT_FALSE(c("frameDecurtazioneAllievi")->isHidden());
    scegli(1);
    EXPECT_EQ(c<QLineEdit>("txtMonteOreApprovato")->text(), "2.000");
    EXPECT_EQ(c<QLineEdit>("txtMonteOrePiano")->text(), "1.440");
    EXPECT_EQ(c<QLineEdit>("txtMontePercentDecurt")->text(), "0,000");
    EXPECT_EQ(c<QLineEdit>("TxtDecurtazioni")->text(), "0,00");
}

TEST_F(DatiVerbaleTest, TheInstalmentsTabShowsThePaidInstalmentsAndTheBalance) {
    prepara();
    rata("A", 1, 6000, "03/15/2010");
    rata("A", 2, 2000, "06/15/2010");
    apri();
    auto* schede = c<QTabWidget>("SSTab1");
    ASSERT_TRUE(schede->isTabEnabled(2));
    EXPECT_EQ(c<QLineEdit>("TxtRataSaldo")->text(), "7.000,00");  // 10.000 + 5.000 - 8.000
    auto* griglia = c<QTableView>("GridRate");
    ASSERT_EQ(griglia->model()->rowCount(), 2);
    EXPECT_EQ(griglia->model()->headerData(4, Qt::Horizontal).toString(), "Rata");
    EXPECT_EQ(griglia->model()->headerData(7, Qt::Horizontal).toString(), "Ordinativo del");
    EXPECT_EQ(griglia->model()->headerData(8, Qt::Horizontal).toString(), "Importo E.");
    EXPECT_EQ(griglia->model()->index(0, 4).data().toString(), "A1");
    EXPECT_EQ(griglia->model()->index(0, 7).data().toString(), "15/03/2010");
    EXPECT_EQ(griglia->model()->index(0, 8).data().toString(), "6.000,00");
    // The tab recomputes the balance each time it is chosen.
    quotaPubblica(kCorsoAccorpato, 6000);
    schede->setCurrentIndex(2);
    EXPECT_EQ(c<QLineEdit>("TxtRataSaldo")->text(), "8.000,00");
    EXPECT_EQ(DatiVerbale::instance().helpContext(), 1237);
}

TEST_F(DatiVerbaleTest, TheNumberIsAskedAfterTheServiceLogin) {
    prepara();
    g_FormChiamante = "FrmRendiconti_PrimaVolta";
    sql("UPDATE Corsi SET ImportoDecurtazioni = 0");
    services.script(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "", "02/04/2010", "A1", "60"}));
    services.script(percorso("NUMVERBALE"), ScriptedReply::text("#4711#"));
    apri();
    Regia regia;
    bool loginVisto = false;
    regia.quando([] { return FrmPwd::isLoaded() && FrmPwd::instance().isVisible(); },
                 [&] {
                     loginVisto = true;
                     FrmPwd::instance().control<QLineEdit>("txtEmail")->setText("revisore@esempio.it");
                     FrmPwd::instance().control<QLineEdit>("TxtPwd")->setText("segr3t");
                     FrmPwd::instance().control<QPushButton>("cmdConferma")->click();
                 });
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Ok);
    dialogs.expectMessage("Verrà ora scaricata la data del sistema Centrale.");
    dialogs.expectMessage("La data di sistema è 02/04/2010");
    dialogs.expectMessage("Numero verbale scaricato correttamente.");
    clic("cmdNumVerbale");
    dialogs.verify();
    EXPECT_TRUE(loginVisto);
    EXPECT_EQ(c<QLineEdit>("txtNumVerbale")->text(), "4711");
    EXPECT_TRUE(c("Panel_Attesa")->isHidden());
    EXPECT_TRUE(c("CmdConfer")->isEnabled());
    // The central date bounds the report date until the next activation.
    scrivi("03", "04", "2010", "Nota", "P");
    dialogs.expectMessage("La data del verbale non puo' essere successiva alla data odierna.");
    clic("CmdConfer");
    dialogs.verify();
    scrivi("02", "04", "2010", "Nota", "P");
    clic("CmdConfer");
    EXPECT_EQ(rigaVerbale(), "4711|02/04/2010|Nota|P");
}

// While the number request waits for the central date the window neither
// closes (its exit and confirm commands, its title-bar button) nor starts
// the request again: the reply reaches the window that asked for it.
TEST_F(DatiVerbaleTest, TheWindowStaysWhileTheRequestWaitsForTheCentralDate) {
    prepara();
    g_FormChiamante = "FrmRendiconti_PrimaVolta";
    sql("UPDATE Corsi SET ImportoDecurtazioni = 0");
    // The central date is held until the user has tried every command.
    std::promise<void> tentati;
    services.script(percorso("DATASISTEMA"), ScriptedReply::record({"2009/1234", "", "02/04/2010", "A1", "60"})
                                                 .heldUntil(tentati.get_future().share()));
    services.script(percorso("NUMVERBALE"), ScriptedReply::text("#4711#"));
    const QPointer<DatiVerbale> w(&apri());
    Regia regia;
    regia.quando([] { return FrmPwd::isLoaded() && FrmPwd::instance().isVisible(); },
                 [] {
                     FrmPwd::instance().control<QLineEdit>("txtEmail")->setText("revisore@esempio.it");
                     FrmPwd::instance().control<QLineEdit>("TxtPwd")->setText("segr3t");
                     FrmPwd::instance().control<QPushButton>("cmdConferma")->click();
                 });
    regia.quando([this] { return !services.requests().isEmpty(); },
                 [w, &tentati] {
                     for (const char* comando : {"CmdAnnul", "CmdConfer", "cmdNumVerbale"})
                         if (w) w->control<QPushButton>(comando)->click();
                     if (w) w->close();
                     tentati.set_value();
                 });
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Ok);
    dialogs.expectMessage("Verrà ora scaricata la data del sistema Centrale.");
    dialogs.expectMessage("La data di sistema è 02/04/2010");
    dialogs.expectMessage("Numero verbale scaricato correttamente.");
    w->control<QPushButton>("cmdNumVerbale")->click();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->isUnloaded());
    EXPECT_EQ(w->control<QLineEdit>("txtNumVerbale")->text(), "4711");
    EXPECT_EQ(services.requests().size(), 2);
    dialogs.expectMessage("Salvare le modifiche apportate ai dati?").answer(kl::Answer::No);
    w->control<QPushButton>("CmdAnnul")->click();
    dialogs.verify();
    EXPECT_TRUE(w->isUnloaded());
}

}  // namespace

namespace {

// The sample program folder's dossier, as the program shows it.
class DatiVerbaleSampleTest : public ServiceCallFixture {
protected:
    DatiVerbaleSampleTest() { dossier = kl::test::FixtureDossier::sample(); }
    ~DatiVerbaleSampleTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_ProvPratica.clear();
    }
};

TEST_F(DatiVerbaleSampleTest, TheSampleDossiersReportFieldsAreConfirmedFromTheMenu) {
    costruisci();
    g_ProvPratica = QStringLiteral("TO");
    Riconosciuto& menu = Riconosciuto::instance();
    menu.showModeless();
    Regia regia;
    bool confermata = false;
    regia.quando([] { return DatiVerbale::isLoaded() && DatiVerbale::instance().isVisible(); },
                 [&] {
                     DatiVerbale& w = DatiVerbale::instance();
                     w.control<QLineEdit>("txtDataVerbaleGG")->setText("20");
                     w.control<QLineEdit>("txtDataVerbaleMM")->setText("05");
                     w.control<QLineEdit>("txtDataVerbaleAA")->setText("2010");
                     w.control<QPlainTextEdit>("txtNote")->setPlainText("Rata di saldo da erogare");
                     w.control<QComboBox>("CmbEsito")->setCurrentText("P");
                     w.control<QPushButton>("CmdConfer")->click();
                     confermata = !DatiVerbale::isLoaded();
                 });
    dialogs.expectMessageContaining("Numero verbale non ancora richiesto.");
    dialogs.expectMessageContaining("La compilazione della scheda non è completa.");
    menu.control<QPushButton>("cmdDatiVerbale")->click();
    dialogs.verify();
    EXPECT_TRUE(confermata);
    EXPECT_EQ(rows("SELECT NumVerbale, Format(DataVerbale, 'dd/mm/yyyy'), NoteVerbale, Esito FROM Rendiconti"),
              QStringList{"<null>|20/05/2010|Rata di saldo da erogare|P"});
}

}  // namespace
