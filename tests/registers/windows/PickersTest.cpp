#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "registers/windows/TabComu.h"
#include "registers/windows/TabNaz.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

class PickersTest : public StartupFixture {
protected:
    PickersTest() {
        dossier.addLocal("Comuni")
            .set("CodComune", "E379")
            .set("Denominazione", "L'AQUILA")
            .set("Prov", "AQ")
            .set("Cap", "67100");
        dossier.addLocal("Comuni")
            .set("CodComune", "L220")
            .set("Denominazione", " TORRE PELLICE ")
            .set("Prov", "TO")
            .set("Cap", "10066");
        dossier.addLocal("StatiEsteri")
            .set("CodStato", "215")
            .set("DenomStato", " FRANCIA ")
            .set("CodiceConversione", "Z110");
        g_ComuneScelto = {};
        g_StatoEsteroScelto = {};
    }
    ~PickersTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_ComuneScelto = {};
        g_StatoEsteroScelto = {};
    }
    template <class W>
    static QLineEdit* edit(const char* name) {
        return W::instance().template control<QLineEdit>(QLatin1String(name));
    }
    template <class W>
    static QPushButton* button(const char* name) {
        return W::instance().template control<QPushButton>(QLatin1String(name));
    }
    // The name in the current row of the list.
    template <class W>
    static QString current(const char* grid) {
        auto* view = W::instance().template control<QTableView>(QLatin1String(grid));
        return view->model()->index(view->currentIndex().row(), 1).data().toString();
    }
};

TEST_F(PickersTest, TheMunicipalityPickerSearchesAndHandsBackItsChoice) {
    build();
    TabComu& p = TabComu::instance();
    p.showModeless();
    EXPECT_EQ(p.windowTitle(), "Tabella Comuni");
    // By name: ASTI, L'AQUILA, TORINO, " TORRE PELLICE " sorts first.
    EXPECT_EQ(current<TabComu>("GrdComu"), " TORRE PELLICE ");
    // Typed letters are upper-cased; Enter searches.
    QTest::keyClicks(edit<TabComu>("txtRicComu"), "l'a");
    EXPECT_EQ(edit<TabComu>("txtRicComu")->text(), "L'A");
    QTest::keyClick(edit<TabComu>("txtRicComu"), Qt::Key_Return);
    EXPECT_EQ(current<TabComu>("GrdComu"), "L'AQUILA");
    dialogs.expectMessage("Nessun comune trovato ");
    edit<TabComu>("txtRicComu")->setText("ROMA");
    button<TabComu>("cmdCerca2")->click();
    dialogs.verify();
    EXPECT_EQ(current<TabComu>("GrdComu"), "L'AQUILA");
    // An empty box finds the first row.
    edit<TabComu>("txtRicComu")->clear();
    p.CercaComune();
    EXPECT_EQ(current<TabComu>("GrdComu"), " TORRE PELLICE ");
    button<TabComu>("cmdSele2")->click();
    EXPECT_EQ(g_ComuneScelto.CodComune, "L220");
    EXPECT_EQ(g_ComuneScelto.Denominazione, "TORRE PELLICE");
    EXPECT_EQ(g_ComuneScelto.Prov, "TO");
    EXPECT_EQ(g_ComuneScelto.Cap, "10066");
    EXPECT_FALSE(TabComu::isLoaded());
}

TEST_F(PickersTest, CancellingOrAnEmptyListChoosesNothing) {
    build();
    sql("DELETE FROM Comuni");
    TabComu::instance().showModeless();
    dialogs.expectMessage("Selezionare un comune oppure Uscire");
    button<TabComu>("cmdSele2")->click();
    dialogs.verify();
    EXPECT_TRUE(TabComu::isLoaded());
    g_ComuneScelto.Prov = "XX";
    button<TabComu>("cmdEsci2")->click();
    EXPECT_FALSE(TabComu::isLoaded());
    EXPECT_EQ(g_ComuneScelto.CodComune, "");
    EXPECT_EQ(g_ComuneScelto.Prov, "XX");
}

TEST_F(PickersTest, TheStatePickerKeepsTheNameAsStored) {
    build();
    TabNaz& p = TabNaz::instance();
    p.showModeless();
    EXPECT_EQ(p.windowTitle(), "Elenco Nazioni");
    dialogs.expectMessage("  Nessuna nazione trovata ");
    edit<TabNaz>("txtRicNaz")->setText("X");
    p.CercaNazione();
    dialogs.verify();
    edit<TabNaz>("txtRicNaz")->setText("AL");
    p.CercaNazione();
    EXPECT_EQ(current<TabNaz>("GrdNaz"), "ALBANIA");
    button<TabNaz>("cmdSele2")->click();
    EXPECT_EQ(g_StatoEsteroScelto.CodStato, "201");
    EXPECT_EQ(g_StatoEsteroScelto.DenomStato, "ALBANIA");

    sql("DELETE FROM StatiEsteri WHERE CodStato = '201'");
    TabNaz::instance().showModeless();
    button<TabNaz>("cmdSele2")->click();
    EXPECT_EQ(g_StatoEsteroScelto.DenomStato, " FRANCIA ");
    sql("DELETE FROM StatiEsteri");
    TabNaz::instance().showModeless();
    dialogs.expectMessage("Selezionare una nazione oppure uscire");
    button<TabNaz>("cmdSele2")->click();
}

TEST_F(PickersTest, NoTypedTextEndsASearchInAnError) {
    build();
    sql("INSERT INTO Comuni (CodComune, Denominazione, Prov, Cap) VALUES ('X001', 'D''ANNUNZIO [*%?]', 'PE', '65100')");
    sql("INSERT INTO StatiEsteri (CodStato, DenomStato) VALUES ('Z999', 'D''ARTAGNAN')");
    // Each typed text and the name then current ("" when nothing was found
    // and the list stayed where it was).
    const QList<QPair<QString, QString>> comuni = {
        {"D'A", "D'ANNUNZIO [*%?]"},
        {"*", ""},
        {"[", ""},
        {"%", ""},
        {"?", ""},
        {"'", ""},
        {"L'", "L'AQUILA"},
        {"D'ANNUNZIO [*", "D'ANNUNZIO [*%?]"},
        {"", " TORRE PELLICE "},
        {"ZZZ", ""},
    };
    TabComu::instance().showModeless();
    for (const auto& [testo, atteso] : comuni) {
        const QString prima = current<TabComu>("GrdComu");
        if (atteso.isEmpty()) dialogs.expectMessage("Nessun comune trovato ");
        edit<TabComu>("txtRicComu")->setText(testo);
        button<TabComu>("cmdCerca2")->click();
        dialogs.verify();
        EXPECT_EQ(current<TabComu>("GrdComu"), atteso.isEmpty() ? prima : atteso) << testo.toStdString();
    }
    edit<TabComu>("txtRicComu")->setText("TORI");
    TabComu::instance().CercaComune();
    // The telephone prefix is not the picker's to return.
    g_ComuneScelto.Prefisso.clear();
    button<TabComu>("cmdSele2")->click();
    EXPECT_EQ(g_ComuneScelto.CodComune, "001272");
    EXPECT_EQ(g_ComuneScelto.Cap, "10100");
    EXPECT_EQ(g_ComuneScelto.Prefisso, "");

    const QList<QPair<QString, QString>> stati = {
        {"D'A", "D'ARTAGNAN"}, {"*", ""}, {"[", ""}, {"%", ""}, {"", " FRANCIA "}, {"ZZZ", ""},
    };
    TabNaz::instance().showModeless();
    for (const auto& [testo, atteso] : stati) {
        const QString prima = current<TabNaz>("GrdNaz");
        if (atteso.isEmpty()) dialogs.expectMessage("  Nessuna nazione trovata ");
        edit<TabNaz>("txtRicNaz")->setText(testo);
        button<TabNaz>("cmdCerca2")->click();
        dialogs.verify();
        EXPECT_EQ(current<TabNaz>("GrdNaz"), atteso.isEmpty() ? prima : atteso) << testo.toStdString();
    }
    // Closed from its title bar it chooses nothing.
    TabNaz::instance().close();
    EXPECT_FALSE(TabNaz::isLoaded());
    EXPECT_EQ(g_StatoEsteroScelto.CodStato, "");
}

}  // namespace
