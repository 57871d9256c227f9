// The print window of the second-revision M-layout R/1 on the fixture
// dossier: its activity list with the keys the entries carry, the criteria,
// the print kind, the buttons of the run modes, and the header data loaded
// at every activation.

#include "r1print/R1Fixture.h"
#include "r1print/ReportRunLog.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/rev2/windows/StRendicontiII.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "platform/ui/widgets/Forms.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PdfPrintDevice.h"
#include "support/FileSizeLimit.h"
#include "support/PrintDoneMessage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

namespace fx = kl::test::fixture;

class StRendicontiIITest : public R1Fixture {
protected:
    ~StRendicontiIITest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_TipoStampa.clear();
        g_ConvenzioneRep.clear();
        g_AnnGestEsteso.clear();
    }
    StRendicontiII& apri(const QString& tipo = QString()) {
        g_TipoStampa = tipo;
        StRendicontiII& f = StRendicontiII::instance();
        f.showModeless();
        return f;
    }
    template <class T>
    static T* controllo(const char* nome) {
        return StRendicontiII::instance().control<T>(nome);
    }
    static QString testo(const char* etichetta) { return controllo<QLabel>(etichetta)->text(); }
};

TEST_F(StRendicontiIITest, TheActivityListCarriesTheKeyOfEachEntry) {
    buildR1();
    // A key that is not six digits long still selects its own activity.
    sql("UPDATE Corsi SET IdAttivita = 12345678 WHERE IdAttivita = 1003");
    StRendicontiII& f = apri();
    QComboBox* corsi = controllo<QComboBox>("CmbCorso");
    ASSERT_EQ(corsi->count(), 4);
    EXPECT_EQ(corsi->itemText(0), "Tutte le attività");
    EXPECT_EQ(corsi->itemText(1), "1001 - 1 - 2009 - 0 - " + fx::kDenCorso);
    EXPECT_EQ(corsi->itemText(2), "1002 - 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato);
    EXPECT_TRUE(corsi->itemText(3).startsWith("12345678 - 2 - "));
    EXPECT_EQ(corsi->currentIndex(), 0);
    EXPECT_EQ(f.attivitaScelta(), std::nullopt);
    corsi->setCurrentIndex(2);
    EXPECT_EQ(f.attivitaScelta(), fx::kCorsoAccorpato);
    corsi->setCurrentIndex(3);
    EXPECT_EQ(f.attivitaScelta(), 12345678);
}

TEST_F(StRendicontiIITest, ADossierWithoutReportedActivitiesOffersTheWholeDossierOnly) {
    buildR1();
    sql("UPDATE Corsi SET Rendicontato = 'N'");
    apri();
    QComboBox* corsi = controllo<QComboBox>("CmbCorso");
    ASSERT_EQ(corsi->count(), 1);
    EXPECT_EQ(corsi->itemText(0), "Tutte le attività");
}

TEST_F(StRendicontiIITest, TheCriteriaThePrintKindAndTheHeaderData) {
    buildR1();
    g_AnnGestEsteso = QStringLiteral("2008/2009");
    g_ConvenzioneRep = g_NumProtAtto;
    StRendicontiII& f = apri(QStringLiteral("Bozza"));
    EXPECT_EQ(f.windowTitle(), "Stampa Mod. R/1 II Revisione");
    const std::pair<const char*, QString> criteri[] = {
        {"lblAnnoFormativo", "2008/2009"},  {"lblDirettiva", "60"},
        {"lblNumPratica", fx::kNumPratica}, {"lblNumDetermina", fx::kNumDetermina},
        {"lblDataDetermina", "15/01/2009"}, {"lblProgrConvenzione", "1"},
        {"lblConvenzioneRep", "004512"},    {"LblObiettivo", "03"},
    };
    for (const auto& [etichetta, valore] : criteri) EXPECT_EQ(testo(etichetta), valore) << etichetta;
    EXPECT_EQ(testo("LblTipStampa"), "Tipo stampa : BOZZA");
    EXPECT_TRUE(f.statoStampa().StampaBozza);
    EXPECT_EQ(f.statoStampa().DatiIntestazione[0], fx::kNumPratica);
    EXPECT_EQ(f.statoStampa().DatiIntestazione[36], "PAOLA");
    EXPECT_FALSE(controllo<QLabel>("LblStampaDi")->isVisible());

    // Every activation loads the header data again.
    f.statoStampa().DatiIntestazione.fill(QString());
    g_Obiettivo = QStringLiteral("07");
    f.hide();
    f.showModeless();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.statoStampa().DatiIntestazione[0], fx::kNumPratica);
    EXPECT_EQ(f.statoStampa().DatiIntestazione[7], "07");
    EXPECT_EQ(testo("LblObiettivo"), "07");
}

TEST_F(StRendicontiIITest, OnlyBozzaMarksADraft) {
    buildR1();
    for (const char* tipo : {"Definitiva", "MODULO-VUOTO", "ANTEPRIMA", "", "bozza"}) {
        SCOPED_TRACE(tipo);
        StRendicontiII& f = apri(tipo);
        EXPECT_EQ(testo("LblTipStampa"), "Tipo stampa : ORIGINALE");
        EXPECT_FALSE(f.statoStampa().StampaBozza);
        f.unload();
    }
}

// The preview button shows in the two run modes (exact case) and does
// nothing.
TEST_F(StRendicontiIITest, TheButtonsOfTheRunModes) {
    buildR1();
    for (const auto& [modo, anteprima] : {std::pair{"DEBUG", true}, std::pair{"FUNZIONARIO", true},
                                          std::pair{"funzionario", false}, std::pair{"", false}}) {
        SCOPED_TRACE(modo);
        g_ModoEsecuzione = modo;
        StRendicontiII& f = apri();
        EXPECT_EQ(controllo<QPushButton>("cmdAnteprima")->isVisible(), anteprima);
        EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());
        if (anteprima) controllo<QPushButton>("cmdAnteprima")->click();
        EXPECT_TRUE(device->endedJobs().empty());
        controllo<QPushButton>("CmdEsci")->click();
        EXPECT_FALSE(StRendicontiII::isLoaded());
        (void)f;
    }
    dialogs.verify();
}

// The print button: the whole form, then the statements; the buttons come
// back after the run.
TEST_F(StRendicontiIITest, ThePrintButtonPrintsTheFormAndTheStatements) {
    buildR1();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    ApriDbVX7310();
    apri(QStringLiteral("Bozza"));
    RegistroEsecuzioni registro;
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    // The sample's two paid activities after the form.
    EXPECT_EQ(registro.reports(), QStringList({"StampaSez5CII", "StampaSez5CII"}));
    EXPECT_GE(device->endedJobs().size(), 8u);
    EXPECT_TRUE(printed("Mod. R/1 II Revisione"));
    EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());
    EXPECT_TRUE(controllo<QPushButton>("CmdEsci")->isEnabled());
}

// The printer set-up of the other print windows; a PDF file that an
// earlier run wrote is replaced only when the user says so.
TEST_F(StRendicontiIITest, ThePrinterChoiceAndNoFileReplacedWithoutAsking) {
    buildR1();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    ApriDbVX7310();
    const QString pdf = QDir(program.folder()).filePath("modello-r1-II.pdf");
    apri(QStringLiteral("Bozza"));
    dialogs.expectPrinter().answer(pdf);
    controllo<QPushButton>("cmdImpostaPrinter")->click();
    dialogs.verify();
    EXPECT_EQ(kl::printer().device().name(), pdf);
    EXPECT_EQ(testo("lblImpostaPrinter"), "Imposta stampante");

    // The first run writes the file without a question; the statements'
    // box comes before it is written and does not name it, the window's
    // status line ends naming it.
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte").andDo([&] {
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(testo("LblStampaDi"), "Stampa MOD. R/1 eseguita.");
    });
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    EXPECT_EQ(testo("LblStampaDi"), kl::test::printedInto(pdf));
    const auto contenuto = [&] {
        QFile f(pdf);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray primo = contenuto();
    ASSERT_GT(primo.size(), 5000);

    // The next one asks; No opens the set-up, cancelled: nothing printed,
    // the file as it was.
    const QString domanda = "Il file " + QDir::toNativeSeparators(pdf) + " esiste già. Sostituirlo ?";
    dialogs.expectMessage(domanda)
        .withTitle("Stampa Mod. R/1 II Revisione")
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::Question)
        .withDefault(kl::DefaultButton::Second)
        .answer(kl::Answer::No);
    dialogs.expectPrinter();
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    EXPECT_EQ(contenuto(), primo);
    EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());

    // Yes: the run of one activity replaces it.
    controllo<QComboBox>("CmbCorso")->setCurrentIndex(2);
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte");
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    EXPECT_EQ(testo("LblStampaDi"), kl::test::printedInto(pdf));
    const QByteArray secondo = contenuto();
    EXPECT_GT(secondo.size(), 1000);
    EXPECT_NE(secondo, primo);
}

// A run into a PDF file on a disk that fills before the file is written:
// the statements' box names no file, the full disk is told once, and the
// status line tells no print done, and no file is there.
TEST_F(StRendicontiIITest, ARunIntoAFileOnAFullDiskLeavesNoStatusNamingIt) {
    buildR1();
    copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
    ApriDbVX7310();
    const QString pdf = QDir(program.folder()).filePath("modello-r1-II.pdf");
    kl::ScopedPrinter toPdf(std::make_shared<kl::PdfPrintDevice>(pdf));
    apri(QStringLiteral("Bozza"));
    std::optional<kl::test::FileSizeLimit> pieno;
    dialogs.expectMessage("Stampa effettuata.").withTitle("Stampa Quote Parte").andDo([&] { pieno.emplace(4096); });
    dialogs
        .expectMessage("482 - Errore della stampante: impossibile scrivere " + QDir::toNativeSeparators(pdf) +
                       ": lo spazio sul disco è esaurito. Ripetere la stampa e scegliere un altro file.")
        .withIcon(kl::Icon::Critical);
    controllo<QPushButton>("cmdStampa")->click();
    pieno.reset();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(testo("LblStampaDi"), "");
    EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());
    EXPECT_TRUE(controllo<QPushButton>("CmdEsci")->isEnabled());
}

// An error of the run: its message, the open page thrown away, no
// statements.
TEST_F(StRendicontiIITest, AnErrorOfTheRunIsShownAndItsPageDiscarded) {
    buildR1();
    apri();
    sql("DROP TABLE Consuntivi");
    dialogs.expectMessageContaining("StampaModelloR1 - ").withIcon(kl::Icon::Critical);
    controllo<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    EXPECT_FALSE(kl::printer().jobOpen());
    EXPECT_TRUE(controllo<QPushButton>("cmdStampa")->isEnabled());
}

}  // namespace
