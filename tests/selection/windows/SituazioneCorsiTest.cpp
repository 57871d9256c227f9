// The activity status pop-ups opened on the working context.

#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "selection/windows/SituazioneCorsi.h"
#include "selection/windows/SituazioneCorsiRend.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>

namespace {

using namespace kl::test;

class SituazioneCorsiTest : public StartupFixture {
protected:
    SituazioneCorsiTest() {
        dossier.addDeclaredPeriod(fixture::kCorsoAccorpato, 2009, 1, 100, 5, 5);
        build();
    }
    ~SituazioneCorsiTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_ChiamanteSituazioneCorsi.clear();
    }
    template <class W>
    static QStringList griglia(W& w, int colonna) {
        const QAbstractItemModel* m = w.template control<QTableView>("GrdCorsi")->model();
        QStringList righe;
        if (!m) return righe;
        for (int r = 0; r < m->rowCount(); ++r) righe << m->index(r, colonna).data().toString();
        return righe;
    }
};

TEST_F(SituazioneCorsiTest, TheDeclaredActivitiesOfTheContextsPeriod) {
    g_ChiamanteSituazioneCorsi = "SELCORSO";
    SituazioneCorsi& w = SituazioneCorsi::instance();
    EXPECT_EQ(griglia(w, 12), QStringList({"NON EFFETTUATA", "EFFETTUATA", "NON EFFETTUATA"}));
    const QAbstractItemModel* m = w.control<QTableView>("GrdCorsi")->model();
    EXPECT_EQ(m->headerData(12, Qt::Horizontal).toString(), "Dichiarazione Costi");
    EXPECT_EQ(m->headerData(6, Qt::Horizontal).toString(), "Num. Corso");
    EXPECT_EQ(w.control<QPushButton>("CmdEsci")->text(), "ESCI");
    w.control<QPushButton>("CmdEsci")->click();
    EXPECT_FALSE(SituazioneCorsi::isLoaded());
}

// The closing period names the last column "Chiusura"; a dossier with no
// activity of the reported types keeps "Dichiarazione Costi".
TEST_F(SituazioneCorsiTest, TheClosingPeriodsCaptionOnlyOverAList) {
    g_ChiamanteSituazioneCorsi = "SELCORSO";
    g_QuadrimestreNum = 99;
    const auto intestazione = [] {
        const QAbstractItemModel* m = SituazioneCorsi::instance().control<QTableView>("GrdCorsi")->model();
        return m->headerData(12, Qt::Horizontal).toString();
    };
    EXPECT_EQ(intestazione(), "Chiusura");
    SituazioneCorsi::instance().unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g_NumPratica = "2000/0000";
    EXPECT_TRUE(griglia(SituazioneCorsi::instance(), 12).isEmpty());
    EXPECT_EQ(intestazione(), "Dichiarazione Costi");
}

TEST_F(SituazioneCorsiTest, AnErrorIsToldAndTheWindowStillOpens) {
    g_ChiamanteSituazioneCorsi = "SELCORSO";
    sql("DROP TABLE Situazione_Corsi");
    dialogs.expectMessageContaining("Impossibile visualizzare la situazione delle attività formative .Errore: ")
        .withTitle("DICHIARAZIONE DI SPESA")
        .withIcon(kl::Icon::Critical);
    SituazioneCorsi& w = SituazioneCorsi::instance();
    EXPECT_TRUE(SituazioneCorsi::isLoaded());
    EXPECT_TRUE(griglia(w, 0).isEmpty());
}

TEST_F(SituazioneCorsiTest, TheFinalReportsActivitiesWithTheirSectionOneState) {
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1002");
    SituazioneCorsiRend& w = SituazioneCorsiRend::instance();
    EXPECT_EQ(w.windowTitle(), "Situazione Attività Formative");
    EXPECT_EQ(griglia(w, 11), QStringList({"", "S", ""}));
    EXPECT_EQ(w.control<QTableView>("GrdCorsi")->model()->headerData(10, Qt::Horizontal).toString(),
              "Stato di Avanzamento");
}

}  // namespace
