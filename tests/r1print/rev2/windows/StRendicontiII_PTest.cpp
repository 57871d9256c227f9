// The print window of the second-revision P-layout R/1 on the fixture
// dossier: its activity list, criteria and print kind, the buttons of the run
// modes, the print button's run and statements with the buttons disabled
// while it goes on, and the guard that stops a run at its error.

#include "r1print/R1Fixture.h"
#include "r1print/ReportRunLog.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/rev2/windows/StRendicontiII_P.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "receipts/ReceiptsLink.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class StRendicontiII_PTest : public R1Fixture {
protected:
    ~StRendicontiII_PTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_TipoStampa.clear();
        g_SezioneDaStampare.clear();
        g_ModoEsecuzione.clear();
        g_AnnGestEsteso.clear();
    }
    StRendicontiII_P& apri(const QString& tipo = QString()) {
        g_TipoStampa = tipo;
        StRendicontiII_P& f = StRendicontiII_P::instance();
        f.showModeless();
        return f;
    }
    template <class T>
    static T* controllo(const char* nome) {
        return StRendicontiII_P::instance().control<T>(nome);
    }
    static QString testo(const char* etichetta) { return controllo<QLabel>(etichetta)->text(); }
};

TEST_F(StRendicontiII_PTest, TheActivityListTheCriteriaAndThePrintKind) {
    buildR1();
    g_AnnGestEsteso = QStringLiteral("2008/2009");
    StRendicontiII_P& f = apri(QStringLiteral("Bozza"));
    EXPECT_EQ(f.windowTitle(), "Stampa Mod. R/1 II Revisione");
    EXPECT_EQ(controllo<QGroupBox>("Frame1")->title(), "Stampa le quote parte delle seguenti attività.");
    EXPECT_EQ(controllo<QGroupBox>("Frame6")->title(), " Criteri Selezionati ");
    QComboBox* corsi = controllo<QComboBox>("CmbCorso");
    ASSERT_EQ(corsi->count(), 4);
    EXPECT_EQ(corsi->itemText(0), "Tutte le attività");
    EXPECT_EQ(corsi->itemText(1), "1001 - 1 - 2009 - 0 - " + fx::kDenCorso);
    EXPECT_EQ(corsi->itemText(2), "1002 - 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato);
    EXPECT_EQ(f.attivitaScelta(), std::nullopt);
    corsi->setCurrentIndex(2);
    EXPECT_EQ(f.attivitaScelta(), fx::kCorsoAccorpato);
    const std::pair<const char*, QString> criteri[] = {
        {"lblAnnoFormativo", "2008/2009"},
        {"lblDirettiva", "60"},
        {"lblNumPratica", fx::kNumPratica},
        {"lblNumDetermina", fx::kNumDetermina},
        {"lblDataDetermina", "15/01/2009"},
        {"lblProgrConvenzione", "1"},
        {"LblObiettivo", "03"},
    };
    for (const auto& [etichetta, valore] : criteri) EXPECT_EQ(testo(etichetta), valore) << etichetta;
    // The print data loaded at the activation.
    EXPECT_EQ(f.statoStampa().DatiStampa[0], fx::kNumPratica);
    EXPECT_FALSE(controllo<QLabel>("LblStampaDi")->isVisible());
    f.unload();

    for (const auto& [tipo, bozza] :
         {std::pair{"Bozza", true}, std::pair{"Definitiva", false}, std::pair{"bozza", false}, std::pair{"", false}}) {
        SCOPED_TRACE(tipo);
        StRendicontiII_P& g = apri(QString::fromLatin1(tipo));
        EXPECT_EQ(testo("LblTipStampa"), bozza ? "Tipo stampa : BOZZA" : "Tipo stampa : ORIGINALE");
        EXPECT_EQ(g.statoStampa().StampaBozza, bozza);
        g.unload();
    }
}

// The preview button shows in the two run modes (exact case) and does
// nothing.
TEST_F(StRendicontiII_PTest, TheButtonsOfTheRunModes) {
    buildR1();
    for (const auto& [modo, anteprima] : {std::pair{"DEBUG", true}, std::pair{"FUNZIONARIO", true},
                                          std::pair{"funzionario", false}, std::pair{"", false}}) {
        SCOPED_TRACE(modo);
        g_ModoEsecuzione = modo;
        apri();
        EXPECT_EQ(controllo<QPushButton>("cmdAnteprima")->isVisible(), anteprima);
        if (anteprima) controllo<QPushButton>("cmdAnteprima")->click();
        EXPECT_TRUE(device->endedJobs().empty());
        controllo<QPushButton>("CmdEsci")->click();
        EXPECT_FALSE(StRendicontiII_P::isLoaded());
    }
    dialogs.verify();
}

// The print button: the section, then the statements of the paid
// activities; while the run goes on neither button takes a press and the
// window does not close.
TEST_F(StRendicontiII_PTest, ThePrintButtonRunsTheFormThenTheStatementsWithTheButtonsDisabled) {
    buildR1();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    ApriDbVX7310();
    g_ModoEsecuzione = QStringLiteral("FUNZIONARIO");
    g_SezioneDaStampare = QStringLiteral("Frontespizio");
    StRendicontiII_P& f = apri();
    RegistroEsecuzioni registro;
    dialogs.expectMessage("Stampare?").answer(kl::Answer::Yes).andDo([&f] {
        EXPECT_FALSE(controllo<QPushButton>("cmdStampa")->isEnabled());
        EXPECT_FALSE(controllo<QPushButton>("CmdEsci")->isEnabled());
        EXPECT_EQ(testo("LblStampaDi"), "Stampa FRONTESPIZIO in corso ...");
        EXPECT_FALSE(f.unload());
    });
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    // The front page, then the two statements.
    EXPECT_EQ(device->endedJobs().size(), 3u);
    EXPECT_TRUE(printed("RENDICONTO GENERALE"));
    EXPECT_EQ(registro.reports(), QStringList({"StampaSez5CII", "StampaSez5CII"}));
    EXPECT_TRUE(StRendicontiII_P::isLoaded());
    EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());
    EXPECT_TRUE(controllo<QPushButton>("CmdEsci")->isEnabled());

    // The chosen activity limits the statements of the next press.
    g_ModoEsecuzione.clear();
    controllo<QComboBox>("CmbCorso")->setCurrentIndex(1);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    EXPECT_EQ(f.statoStampa().AttivitaScelta, fx::kCorso);
    ASSERT_EQ(registro.reports().size(), 3);
}

// An error of the run: its message, the page it was drawing thrown away, the
// run stopped there and no statements.
// The printer set-up of the other print windows: the file chosen there is
// the program's printer.
TEST_F(StRendicontiII_PTest, ThePrinterChoice) {
    buildR1();
    apri();
    const QString pdf = program.folder() + QStringLiteral("/modello-r1-II-p.pdf");
    dialogs.expectPrinter().answer(pdf);
    controllo<QPushButton>("cmdImpostaPrinter")->click();
    dialogs.verify();
    EXPECT_EQ(kl::printer().device().name(), pdf);
    EXPECT_EQ(testo("lblImpostaPrinter"), "Imposta stampante");
}

TEST_F(StRendicontiII_PTest, TheGuardReportsAnErrorStopsTheRunAndDiscardsItsPage) {
    buildR1();
    apri();
    RegistroEsecuzioni registro;
    sql("DROP TABLE Consuntivi");
    dialogs.expectMessageContaining("StampaModelloR1 - ").withIcon(kl::Icon::Critical);
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    // The front page went out; the activity page it failed on did not.
    EXPECT_EQ(device->endedJobs().size(), 1u);
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_TRUE(registro.reports().isEmpty());
    EXPECT_NE(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());
    EXPECT_TRUE(controllo<QPushButton>("CmdEsci")->isEnabled());
}

}  // namespace
