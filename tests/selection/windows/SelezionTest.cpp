// The working-context window: its lists positioned on the context in
// force, their chaining, the currency, the activity status pop-up on the
// choice not confirmed yet, and the confirmation from its button.

#include "../../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/Selezion.h"
#include "selection/windows/SituazioneCorsi.h"
#include "support/fixtures/DatabaseListing.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

namespace {

using namespace kl::test;

class SelezionTest : public ServiceCallFixture {
protected:
    SelezionTest() {
        // A second directive of 2009 whose closing obligation is neither
        // "S" nor "N", with a dossier of its own.
        addActivity(5001, "C").set("NumPratica", "2009/5000").set("CodDiret", 7);
        dossier.addDeclaredPeriod(fixture::kIntervento, 2010, 99, 100, 1, 0);
        costruisci();
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione, ObbligoChiusura) VALUES (7, '2009', 'Formazione "
            "continua', 'X')");
        g_Valuta = "EURO";
    }
    ~SelezionTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_Valuta.clear();
        g_ChiamanteSituazioneCorsi.clear();
    }

    static Selezion& w() { return Selezion::instance(); }
    static QComboBox* lista(const char* nome) { return w().control<QComboBox>(nome); }
    static QString testo(const char* nome) { return w().control<QLabel>(nome)->text(); }
    // Chooses an item as the user does.
    static void scegli(const char* nome, const QString& voce) {
        QComboBox* l = lista(nome);
        const int i = l->findText(voce, Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << nome << " " << voce.toStdString();
        l->setCurrentIndex(i);
        emit l->activated(i);
    }
    static QStringList voci(const char* nome) {
        QStringList v;
        for (int i = 0; i < lista(nome)->count(); ++i) v << lista(nome)->itemText(i);
        return v;
    }
    static void mostra() {
        w().showModeless();
        QCoreApplication::processEvents();
    }
};

const QString kNotaObbligo =
    "Nota: per la pratica selezionata è necessario compilare la dichiarazione di chiusura  "
    "           per poter accedere al rendiconto finale.";

TEST_F(SelezionTest, OpensOnTheWorkingContext) {
    g_AnnoSolare = "2010";
    g_Quadrimestre = "C";
    mostra();
    EXPECT_EQ(w().windowTitle(), "Impostazione Criteri");
    EXPECT_EQ(w().helpContext(), 1000);
    EXPECT_EQ(lista("cmbAnnoGest")->currentText(), "2009");
    const QString descrizione60 = rows("SELECT Descrizione FROM Direttiva WHERE CodDiret = 60").value(0);
    EXPECT_EQ(voci("cmbDirett"), QStringList({"7  Formazione continua", "60  " + descrizione60}));
    EXPECT_EQ(lista("cmbDirett")->currentIndex(), 1);
    EXPECT_EQ(lista("cmbNumPratica")->currentText(), fixture::kNumPratica);
    EXPECT_EQ(lista("cmbAnnoSolare")->currentText(), "2010");
    EXPECT_EQ(lista("cmbQuadrim")->currentText(), "CHIUSURA");
    EXPECT_EQ(voci("cmbQuadrim"), QStringList({"1", "2", "3", "CHIUSURA"}));
    EXPECT_EQ(voci("cmbAnnoSolare").first(), "2000");
    EXPECT_EQ(voci("cmbAnnoSolare").last(), QString::number(kl::clock().now().date().year() + 3));
    EXPECT_EQ(testo("LblDet"), fixture::kNumDetermina);
    EXPECT_EQ(testo("lblDataDet"), fixture::kDataDetermina);
    EXPECT_EQ(testo("Label14"), kNotaObbligo);
    EXPECT_TRUE(w().control<QRadioButton>("OptValuta", 1)->isChecked());
    EXPECT_TRUE(w().control<QPushButton>("cmdCUP")->isEnabled());
    // Its lists are the choice the receipts-database check reads.
    const SceltaSelezion& scelta = w();
    EXPECT_EQ(scelta.cmbNumPratica(), fixture::kNumPratica);
    EXPECT_EQ(scelta.cmbAnnoGest(), "2009");
    EXPECT_TRUE(scelta.cmbDirett().startsWith("60  "));
}

TEST_F(SelezionTest, TheListsChainAndAContextOutOfTheListsTakesTheFirstItem) {
    g_NumPratica = "2009/0000";
    mostra();
    EXPECT_EQ(lista("cmbNumPratica")->currentText(), fixture::kNumPratica) << "the first item";
    scegli("cmbDirett", "7  ");
    EXPECT_EQ(voci("cmbNumPratica"), QStringList({"2009/5000"}));
    EXPECT_EQ(lista("cmbDirett")->toolTip(), "7  Formazione continua");
    EXPECT_EQ(testo("Label14"), kNotaObbligo) << "a value other than S or N keeps the note";
    EXPECT_EQ(testo("LblDet"), fixture::kNumDetermina);
}

TEST_F(SelezionTest, TheCurrencyTakesEffectAtOnceEvenWhenCancelled) {
    const QStringList prima = rowLines(*g_dbKL5500, "SELECT * FROM Impostazioni");
    mostra();
    w().control<QRadioButton>("OptValuta", 0)->click();
    EXPECT_EQ(g_Valuta, "LIRE");
    w().control<QPushButton>("CmdAnnul")->click();
    EXPECT_FALSE(Selezion::isLoaded());
    EXPECT_EQ(g_Valuta, "LIRE");
    EXPECT_EQ(rowLines(*g_dbKL5500, "SELECT * FROM Impostazioni"), prima);
}

TEST_F(SelezionTest, TheStatusPopUpRefusesPeriodsBeforeTheThirdOf2000) {
    mostra();
    scegli("cmbAnnoSolare", "2000");
    for (const char* periodo : {"1", "2", "CHIUSURA"}) {
        scegli("cmbQuadrim", periodo);
        dialogs
            .expectMessage(
                "Anno Solare e Quadrimestre non compatibili. Non sono ammessi periodi inferiori al 3° "
                "quadrimestre 2000.")
            .withIcon(kl::Icon::Critical);
        w().control<QPushButton>("CmdSituazione")->click();
        dialogs.verify();
        EXPECT_FALSE(SituazioneCorsi::isLoaded());
    }
}

TEST_F(SelezionTest, TheStatusPopUpShowsTheChoiceNotConfirmedYet) {
    mostra();
    scegli("cmbAnnoSolare", "2010");
    scegli("cmbQuadrim", "CHIUSURA");
    QStringList righe;
    QString ultimaColonna;
    // The user's side, once the pop-up waits for the user: the opener and
    // the pop-up's activation both yield to the event loop on the way.
    QTimer utente;
    utente.setInterval(5);
    int attese = 0;
    QObject::connect(&utente, &QTimer::timeout, [&] {
        if (!SituazioneCorsi::isLoaded() || !SituazioneCorsi::instance().isVisible() || ++attese < 3) return;
        utente.stop();
        SituazioneCorsi& s = SituazioneCorsi::instance();
        EXPECT_EQ(s.windowTitle(), "Situazione Attività Formative");
        EXPECT_EQ(s.helpContext(), 4100);
        const QAbstractItemModel* m = s.control<QTableView>("GrdCorsi")->model();
        for (int r = 0; r < m->rowCount(); ++r)
            righe << m->index(r, 0).data().toString() + "|" + m->index(r, 12).data().toString();
        ultimaColonna = m->headerData(12, Qt::Horizontal).toString();
        s.control<QPushButton>("CmdEsci")->click();
    });
    utente.start();
    w().control<QPushButton>("CmdSituazione")->click();
    EXPECT_EQ(g_ChiamanteSituazioneCorsi, "SELEZION");
    EXPECT_EQ(righe, QStringList({"1001|NON EFFETTUATA", "1002|NON EFFETTUATA", "1003|EFFETTUATA"}));
    EXPECT_EQ(ultimaColonna, "Chiusura");
    EXPECT_EQ(g_QuadrimestreNum, 1) << "the working context is untouched";
}

TEST_F(SelezionTest, ConfirmingWritesTheContextAndClosesTheWindow) {
    mostra();
    scegli("cmbAnnoSolare", "2009");
    scegli("cmbQuadrim", "2");
    w().control<QPushButton>("CmdConfer")->click();
    EXPECT_FALSE(Selezion::isLoaded());
    EXPECT_EQ(rowLines(*g_dbKL5500, "SELECT AnnoSolare, Quadrimestre, NumPratica FROM Impostazioni"),
              QStringList({"'2009'\t'2'\t'2009/1234'"}));
    EXPECT_EQ(g_QuadrimestreNum, 2);
}

}  // namespace
