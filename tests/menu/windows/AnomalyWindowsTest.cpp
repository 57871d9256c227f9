#include "DossierFixture.h"

#include "core/Globals.h"
#include "menu/windows/Main.h"
#include "menu/windows/VisCorsi.h"
#include "menu/windows/VisCorsiBloccOre.h"
#include "menu/windows/VisCorsiOre.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/ini/SettingsStore.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QProgressBar>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

using namespace kl::test::fixture;

class FailingPrintDevice : public kl::RecordingPrintDevice {
public:
    void printJob(const kl::PrintJob&) override { throw kl::AppError(482, "Printer error"); }
};

// The fixture dossier, period 1 of 2009, structure "N"; the activities have
// no declared values, so their public maturato is 0.
class AnomalyWindowsTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        g_StrutturaProgetto = "N";
    }
    ~AnomalyWindowsTest() override {
        try {
            kl::Forms::unloadAll();
        } catch (const kl::ProgramEnded&) {
            // Unloading the main menu ends the program.
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_StrutturaProgetto.clear();
        g_ProseguiStampaAnomalie = false;
    }

    void dichiara(int id, int periodo, const QString& euro) {
        sql(QStringLiteral("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Euro) "
                           "VALUES (%1, 2009, %2, 0, %3)")
                .arg(id)
                .arg(periodo)
                .arg(euro));
    }
    void ore(int id, int periodo, int gruppo, int spesa, int valore) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1, 2009, %2, %3, %4, 0, %5)")
                .arg(id)
                .arg(periodo)
                .arg(gruppo)
                .arg(spesa)
                .arg(valore));
    }
    static QStringList intestazioni(const QTableWidget& grid) {
        QStringList testi;
        for (int i = 0; i < grid.columnCount(); ++i) testi << grid.horizontalHeaderItem(i)->text();
        return testi;
    }
    static QList<QStringList> celle(const QTableWidget& grid) {
        QList<QStringList> righe;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList riga;
            for (int c = 0; c < grid.columnCount(); ++c) riga << grid.item(r, c)->text();
            righe << riga;
        }
        return righe;
    }
};

TEST_F(AnomalyWindowsTest, VisCorsiListsTheActivitiesAboveTheirMaturatoForTheWorkingPeriod) {
    dichiara(kCorsoAccorpato, 1, "1234.5");
    dichiara(kCorso, 99, "10");
    VisCorsi& w = VisCorsi::instance();
    EXPECT_EQ(w.windowTitle(), "CONTROLLO ANOMALIE: Tot. Dichiarato > Tot. Maturato Pubblico Annuale");
    EXPECT_TRUE(
        w.control<QLabel>("Label1")->text().endsWith("sull'intero anno. Questa situazione potrebbe non "
                                                     "essere corretta."));
    const auto* grid = w.control<QTableWidget>("GrdCorsi");
    EXPECT_EQ(intestazioni(*grid), (QStringList{"Num.Corso", "Anno Inizio", "Accorp.", "Denominazione",
                                                "Tot. Dichiarato", "Tot. Maturato Pubblico Annuale"}));
    EXPECT_EQ(celle(*grid), (QList<QStringList>{{"1", "2009", "1", kDenCorsoAccorpato, "E. 1.234,50", "E. 0,00"}}));
    EXPECT_EQ(grid->item(0, 4)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid->item(0, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    w.control<QPushButton>("cmdNo")->click();

    // The closing period reads its own rows and says so everywhere.
    g_Quadrimestre = "C";
    g_QuadrimestreNum = 99;
    VisCorsi& chiusura = VisCorsi::instance();
    EXPECT_EQ(chiusura.windowTitle(), "CONTROLLO ANOMALIE: Tot. Dichiarato > Tot. Maturato Pubblico Rideterminato");
    const auto* gridChiusura = chiusura.control<QTableWidget>("GrdCorsi");
    EXPECT_EQ(gridChiusura->horizontalHeaderItem(5)->text(), "Tot. Maturato Pubblico Rideterminato");
    EXPECT_EQ(celle(*gridChiusura), (QList<QStringList>{{"1", "2009", "0", kDenCorso, "E. 10,00", "E. 0,00"}}));
}

TEST_F(AnomalyWindowsTest, TheListAdvancesTheMenusProgressBarAndTheActivationHidesItsWaitPanel) {
    TempFolder settings;
    kl::setSettingsFolder(settings.path());
    Main& menu = Main::instance();
    menu.showModeless();
    // As the opener leaves them.
    menu.mostraAttesa(true);
    auto* barra = menu.control<QProgressBar>("ProgressBar1");
    barra->setMinimum(0);
    barra->setValue(0);
    VisCorsi& w = VisCorsi::instance();
    EXPECT_EQ(barra->maximum(), 3) << "the dossier's activities of the reported types";
    EXPECT_EQ(barra->value(), 3);
    EXPECT_TRUE(menu.control<QGroupBox>("Panel_Attesa")->isVisibleTo(&menu));
    w.showModeless();
    QCoreApplication::processEvents();
    EXPECT_FALSE(menu.control<QGroupBox>("Panel_Attesa")->isVisibleTo(&menu));
    w.control<QPushButton>("cmdNo")->click();
    kl::setSettingsFolder(QString());
}

TEST_F(AnomalyWindowsTest, VisCorsiAnswersItsOpenerThroughTheGlobalAndOnlyItsTwoButtonsCloseIt) {
    struct Case {
        const char* button;
        bool before;
        bool answer;
    };
    for (const Case& c : {Case{"cmdSi", false, true}, Case{"cmdNo", true, false}}) {
        SCOPED_TRACE(c.button);
        g_ProseguiStampaAnomalie = c.before;
        VisCorsi& w = VisCorsi::instance();
        w.reject();  // the window's own close, or Esc
        EXPECT_TRUE(VisCorsi::isLoaded());
        EXPECT_EQ(g_ProseguiStampaAnomalie, c.before);
        w.control<QPushButton>(c.button)->click();
        EXPECT_FALSE(VisCorsi::isLoaded());
        EXPECT_EQ(g_ProseguiStampaAnomalie, c.answer);
    }
}

TEST_F(AnomalyWindowsTest, VisCorsiOreAndVisCorsiBloccOreListTheirActivitiesAndCloseOnOk) {
    ore(kCorso, 1, 2, 2, 1201);  // above 2.2 (200) and the total (600)
    ore(kIntervento, 2, 2, 1, 60);
    VisCorsiOre& ore = VisCorsiOre::instance();
    const auto* grid = ore.control<QTableWidget>("GrdCorsi");
    EXPECT_EQ(intestazioni(*grid), (QStringList{"Num.Corso", "Anno Inizio", "Accorp.", "Denominazione",
                                                "Tot.Ore Dichiarato", "Tot.Ore in Istruttoria"}));
    EXPECT_EQ(celle(*grid), (QList<QStringList>{{"1", "2009", "0", kDenCorso, "1.201", "600"}}));
    ore.control<QPushButton>("cmdOK")->click();
    EXPECT_FALSE(VisCorsiOre::isLoaded());

    VisCorsiBloccOre& blocc = VisCorsiBloccOre::instance();
    const auto* gridBlocc = blocc.control<QTableWidget>("GrdCorsi");
    EXPECT_EQ(intestazioni(*gridBlocc), (QStringList{"Num.Corso", "Anno Inizio", "Accorp.", "Denominazione"}));
    EXPECT_EQ(celle(*gridBlocc), (QList<QStringList>{{"1", "2009", "0", kDenCorso}}));
    EXPECT_TRUE(blocc.control<QLabel>("Label3")->text().startsWith("Per effettuare la correzione è sufficiente"));
    blocc.control<QPushButton>("cmdOK")->click();
    EXPECT_FALSE(VisCorsiBloccOre::isLoaded());
}

// Each window prints its list in landscape and confirms the print only when
// the printer took it.
struct PrintCase {
    const char* name;
    std::function<kl::Window&()> open;
    const char* firstLineStart;
};

class AnomalyWindowsPrint : public AnomalyWindowsTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(AnomalyWindowsPrint, StampaEffettuataOnlyAfterASuccessfulPrint) {
    dichiara(kCorso, 1, "10");
    ore(kCorso, 1, 2, 2, 1201);
    {
        auto device = std::make_shared<kl::RecordingPrintDevice>();
        kl::ScopedPrinter scope{device};
        kl::Window& w = GetParam().open();
        dialogs.expectMessage("Stampa effettuata.").withTitle("").withIcon(kl::Icon::Information);
        w.control<QPushButton>("cmdStampaElenco")->click();
        dialogs.verify();
        ASSERT_EQ(device->endedJobs().size(), 1u);
        EXPECT_EQ(device->endedJobs()[0].pages[0].orientation, kl::Orientation::Landscape);
        const QStringList righe = device->textStrings();
        ASSERT_GE(righe.size(), 3);
        EXPECT_TRUE(righe[0].startsWith(GetParam().firstLineStart));
        EXPECT_TRUE(righe.last().contains(kDenCorso)) << righe.last().toStdString();
        EXPECT_FALSE(w.isUnloaded()) << "the window stays open";
    }
    {
        auto device = std::make_shared<FailingPrintDevice>();
        kl::ScopedPrinter scope{device};
        kl::Window& w = GetParam().open();
        const qsizetype prima = dialogs.messages().size();
        dialogs.expectMessage("Errore in fase di stampa - 482 - Printer error")
            .withTitle("Contattare il V.M.T.")
            .withIcon(kl::Icon::Critical);
        w.control<QPushButton>("cmdStampaElenco")->click();
        dialogs.verify();
        EXPECT_FALSE(dialogs.messages().mid(prima).contains("Stampa effettuata."));
        EXPECT_TRUE(device->endedJobs().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AnomalyWindowsPrint,
    ::testing::Values(PrintCase{"VisCorsi", []() -> kl::Window& { return VisCorsi::instance(); },
                                "ATTENZIONE: per le seguenti attività formative è stato dichiarato un Totale Spese"},
                      PrintCase{"VisCorsiOre", []() -> kl::Window& { return VisCorsiOre::instance(); },
                                "ATTENZIONE: per le seguenti attività formative è stato dichiarato un totale ore"},
                      PrintCase{"VisCorsiBloccOre", []() -> kl::Window& { return VisCorsiBloccOre::instance(); },
                                "ATTENZIONE: le seguenti attività formative presentano almeno un centro di costo"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
