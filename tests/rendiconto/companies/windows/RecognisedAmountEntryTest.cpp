#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"
#include "declaration/windows/ImputaMvCommAtt.h"
#include "declaration/windows/ImputaMvCommAzi.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// The entry of recognised amounts on activity 5001 with companies A and B,
// its section-1 riconosciuto recorded, nothing saved at riconosciuto yet:
// every work-copy amount starts empty.
class RecognisedAmountEntryTest : public RiconosciutoWindowFixture {
protected:
    void SetUp() override {
        RiconosciutoWindowFixture::SetUp();
        dueAziendeRiconosciute();
        apri();
    }
    static void premi(const char* nome) { c<QAbstractButton>(nome)->click(); }
    // The user's side of the next dialog: types `importo` and confirms, or
    // cancels when `importo` is null.
    template <class D>
    static void nelDialogo(const QString& importo) {
        QTimer::singleShot(0, [importo] {
            D& d = D::instance();
            if (importo.isNull()) {
                d.template control<QPushButton>("CmdAnnul")->click();
                return;
            }
            d.template control<QLineEdit>("txtTotE")->setText(importo);
            d.template control<QPushButton>("CmdConfer")->click();
        });
    }
    // The box loses the focus.
    static void esci(QLineEdit* casella) {
        QFocusEvent uscita(QEvent::FocusOut);
        QCoreApplication::sendEvent(casella, &uscita);
    }
    static QString importoGriglia(const char* griglia, int riga) {
        return c<QTableView>(griglia)->model()->index(riga, 9).data().toString();
    }
};

TEST_F(RecognisedAmountEntryTest, TheActivitysAmountIsEnteredOnTheChosenMacroItem) {
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    // Cancelled: nothing re-read, the caption stays.
    c<QTableView>("DbGridSpese60Attivita")->selectRow(1);
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    nelDialogo<ImputaMvCommAtt>(QString());
    premi("cmdIns_R_Att");
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");

    nelDialogo<ImputaMvCommAtt>("1500,5");
    premi("cmdIns_R_Att");
    EXPECT_EQ(g_Provenienza, "SEZ1_RICONOSCIUTO_SPESE_P_Committenti");
    EXPECT_EQ(rows("SELECT Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAttivita_Provvi ORDER BY Cod_Gruppo_M"),
              QStringList({"50|<null>", "51|1500,5"}));
    // The grid shows it on the same row; macro-item 51 does not count.
    EXPECT_EQ(c<QTableView>("DbGridSpese60Attivita")->currentIndex().row(), 1);
    EXPECT_EQ(importoGriglia("DbGridSpese60Attivita", 1), "1.500,50");
    EXPECT_EQ(testo("lblTotSpese_RE"), "0,00");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");

    c<QTableView>("DbGridSpese60Attivita")->selectRow(0);
    nelDialogo<ImputaMvCommAtt>("10");
    premi("cmdIns_R_Att");
    EXPECT_EQ(testo("lblTotSpese_RE"), "10,00");
}

TEST_F(RecognisedAmountEntryTest, TheCompanysAmountFollowsItsTotalsAndTheIncomeBox) {
    premi("cmdNext");
    ASSERT_EQ(g_AzIpAddress, "B");
    c<QTableView>("DBGridSpese60Committenti")->selectRow(0);
    nelDialogo<ImputaMvCommAzi>("1500,5");
    premi("cmdIns_R_Azi");
    EXPECT_EQ(g_Provenienza, "SEZ1_RICONOSCIUTO_SPESE_P_Aziende");
    EXPECT_EQ(rows("SELECT AzIpAddress, Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAzienda_Provvi WHERE TotaleSpesa Is "
                   "Not Null"),
              QStringList({"B|50|1500,5"}));
    EXPECT_EQ(importoGriglia("DBGridSpese60Committenti", 0), "1.500,50");
    EXPECT_EQ(testo("lblTotRiconosciuto"), "1500,50");
    const QTableWidgetItem* colonna = c<QTableWidget>("GrdSpese18Committenti")->item(0, 4);
    ASSERT_NE(colonna, nullptr);
    EXPECT_EQ(colonna->text(), "E. 1.500,50");
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Annulla");
    // The income box shows the amount unformatted, formatted once it loses
    // the focus; it is stored as the page is left.
    auto* reddito = c<QLineEdit>("txtCofReddAll");
    EXPECT_EQ(reddito->text(), "1500,5");
    esci(reddito);
    EXPECT_EQ(reddito->text(), "1.500,50");
    premi("cmdPrevious");
    EXPECT_EQ(rows("SELECT AzIpAddress, CofRedditoAllievi FROM AziendeCorsi60_Provvi WHERE AzIpAddress = 'B'"),
              QStringList({"B|1500,5"}));
}

TEST_F(RecognisedAmountEntryTest, ACompanyWithoutMacroItemsGetsNoDialog) {
    sql("DELETE * FROM RiconosciutiAzienda_Provvi WHERE AzIpAddress = 'A'");
    premi("cmdNext");
    premi("cmdPrevious");
    ASSERT_EQ(c<QTableView>("DBGridSpese60Committenti")->model()->rowCount(), 0);
    // The page disabled the command; a click from code is told.
    EXPECT_FALSE(c("cmdIns_R_Azi")->isEnabled());
    c("cmdIns_R_Azi")->setEnabled(true);
    dialogs.expectMessage("Selezionare una riga dalla griglia delle spese a riconosciuto dell'azienda committente.")
        .withTitle("Inserisci/Modifica")
        .withIcon(kl::Icon::Critical);
    premi("cmdIns_R_Azi");
    EXPECT_FALSE(ImputaMvCommAzi::isLoaded());
}

TEST_F(RecognisedAmountEntryTest, TheOtherCoFinancingTakesDigitsAndTheComma) {
    auto* altro = c<QLineEdit>("txtAltroCof");
    altro->setFocus();
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QTest::keyClicks(altro, "12.5");
    EXPECT_EQ(altro->text(), "125");
    altro->clear();
    QTest::keyClicks(altro, "1234,5");
    esci(altro);
    EXPECT_EQ(altro->text(), "1.234,50");
    EXPECT_TRUE(c<QLineEdit>("txtCofReddAll")->isReadOnly());
}

// Nine characters is what the user may type; the formatted amount may be
// longer, and it is kept whole, shown and stored, on every company page.
TEST_F(RecognisedAmountEntryTest, TheOtherCoFinancingKeepsAFormattedAmountLongerThanItsTyping) {
    auto* altro = c<QLineEdit>("txtAltroCof");
    altro->setFocus();
    QTest::keyClicks(altro, "123456,789");
    EXPECT_EQ(altro->text(), "123456,78") << "the tenth character typed is dropped";
    esci(altro);
    EXPECT_EQ(altro->text(), "123.456,78");
    altro->setFocus();
    altro->end(false);
    QTest::keyClicks(altro, "9");
    EXPECT_EQ(altro->text(), "123.456,78") << "nothing more can be typed into a full box";
    QTest::keyClick(altro, Qt::Key_Backspace);
    EXPECT_EQ(altro->text(), "123.456,7") << "what is there can be removed";
    QTest::keyClicks(altro, "8");
    EXPECT_EQ(altro->text(), "123.456,7");
    altro->setText("123.456,78");

    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(rows("SELECT AzIpAddress, AltroCof FROM AziendeCorsi60_Provvi WHERE AltroCof Is Not Null"),
              QStringList{"A|123456,78"});
    c<QToolButton>("cmdPrevious")->click();
    EXPECT_EQ(altro->text(), "123.456,78") << "the page shows the stored amount whole";
    c<QToolButton>("cmdNext")->click();
    EXPECT_EQ(rows("SELECT AzIpAddress, AltroCof FROM AziendeCorsi60_Provvi WHERE AltroCof Is Not Null"),
              QStringList{"A|123456,78"});

    // The income box takes the amount of the company entry whole too.
    ASSERT_EQ(g_AzIpAddress, "B");
    c<QTableView>("DBGridSpese60Committenti")->selectRow(0);
    nelDialogo<ImputaMvCommAzi>("1234567,89");
    premi("cmdIns_R_Azi");
    auto* reddito = c<QLineEdit>("txtCofReddAll");
    EXPECT_EQ(reddito->text(), "1234567,89");
    esci(reddito);
    EXPECT_EQ(reddito->text(), "1.234.567,89");
    premi("cmdPrevious");
    EXPECT_EQ(rows("SELECT AzIpAddress, CofRedditoAllievi FROM AziendeCorsi60_Provvi WHERE AzIpAddress = 'B'"),
              QStringList({"B|1234567,89"}));
}

}  // namespace
