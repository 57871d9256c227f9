#include "ConsuntivoWindowFixture.h"

#include "core/Globals.h"
#include "declaration/windows/ImputaMvCommAtt.h"
#include "declaration/windows/ImputaMvCommAzi.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// The amount dialogs opened over the consuntivo window, its activity grid
// on macro-item 50 (the first row).
class ImputaMvCommTest : public ConsuntivoWindowFixture {
protected:
    void SetUp() override {
        ConsuntivoWindowFixture::SetUp();
        preparaAttivita();
        committente(40, "A", 1, "2");
        committente(40, "B", 2, "2");
        consuntivoSalvato(1000, 0, "A", "100", "Null");
        sql("UPDATE ConsuntiviAttivita SET TotaleSpesa = Null WHERE Cod_Gruppo_M = 51");
        sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
            "Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) SELECT IdAttivita, 'B', AzCodice, AzCompSubCodice, "
            "Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa * 3 FROM ConsuntiviAzienda");
        apri();
        g_conferma = QStringLiteral("prima");
    }
    static ImputaMvComm& attivita(const QString& valuta = QStringLiteral("EURO")) {
        g_Valuta = valuta;
        g_Provenienza = QStringLiteral("SEZ1_CONSUNTIVO_SPESE_P_Committenti");
        ImputaMvComm& d = ImputaMvCommAtt::instance();
        d.showModeless();
        return d;
    }
    static QLineEdit* casella(ImputaMvComm& d, const char* nome) { return d.control<QLineEdit>(nome); }
    QString totale(const QString& tabella, int macro, const QString& azienda = QString()) {
        QString sqlTesto = QStringLiteral("SELECT TotaleSpesa FROM %1 WHERE Cod_Gruppo_M = %2").arg(tabella).arg(macro);
        if (!azienda.isEmpty()) sqlTesto += QStringLiteral(" AND AzIpAddress = '%1'").arg(azienda);
        return righe(sqlTesto).value(0);
    }
};

TEST_F(ImputaMvCommTest, LireModeTypesWholeLireAndStoresTheEuroShown) {
    ImputaMvComm& d = attivita("LIRE");
    EXPECT_EQ(d.windowTitle(), "Inserisci/Modifica");
    EXPECT_EQ(d.control<QLabel>("lblSpesa")->text(), "50 - 0 - MACRO A");
    EXPECT_FALSE(casella(d, "txtTot")->isReadOnly());
    EXPECT_TRUE(casella(d, "txtTotE")->isReadOnly());
    // The euro box shows the row's amount; the lire box waits for typing.
    EXPECT_EQ(casella(d, "txtTotE")->text(), "1.000,00");
    EXPECT_EQ(casella(d, "txtTot")->text(), "");
    QTest::keyClicks(casella(d, "txtTot"), "1936");
    EXPECT_EQ(casella(d, "txtTot")->text(), "1.936");
    EXPECT_EQ(casella(d, "txtTotE")->text(), "1,00");
    d.control<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(g_conferma, "CONFERMA");
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "1");
}

TEST_F(ImputaMvCommTest, EuroModeFollowsInLireAndEmptiedMeansNull) {
    ImputaMvComm& d = attivita();
    QLineEdit* euro = casella(d, "txtTotE");
    euro->clear();
    QTest::keyClicks(euro, "1");
    EXPECT_EQ(casella(d, "txtTot")->text(), "1.936");
    // A point typed in the euro box is a comma.
    QTest::keyClicks(euro, ".5");
    EXPECT_EQ(euro->text(), "1,5");
    euro->clear();
    EXPECT_EQ(casella(d, "txtTot")->text(), "0");
    d.control<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "<null>");
}

TEST_F(ImputaMvCommTest, EnterConfirmsAllTheDecimalsLeavingTheBoxRoundsThem) {
    ImputaMvComm& d = attivita();
    QLineEdit* euro = casella(d, "txtTotE");
    euro->clear();
    QTest::keyClicks(euro, "12,345");
    QTest::keyClick(euro, Qt::Key_Return);
    EXPECT_FALSE(ImputaMvCommAtt::isLoaded());
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "12,345");

    ImputaMvComm& e = attivita();
    euro = casella(e, "txtTotE");
    euro->clear();
    QTest::keyClicks(euro, "12,346");
    QFocusEvent uscita(QEvent::FocusOut);
    QCoreApplication::sendEvent(euro, &uscita);
    EXPECT_EQ(euro->text(), "12,35");
    e.control<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "12,35");
}

TEST_F(ImputaMvCommTest, ANullRowShowsZeroAndATextThatIsNotANumberIsRefused) {
    c<QTableView>("DbGridSpese40Attivita")->selectRow(1);  // macro-item 51, never entered
    ImputaMvComm& d = attivita();
    EXPECT_EQ(casella(d, "txtTotE")->text(), "0");
    casella(d, "txtTotE")->setText("1,2,3");
    dialogs.expectMessage("L'importo indicato non è un numero valido.").withTitle("Inserisci/Modifica");
    d.control<QPushButton>("CmdConfer")->click();
    EXPECT_TRUE(ImputaMvCommAtt::isLoaded());
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 51), "<null>");
}

// An amount the totals cannot show whole is refused, as is a text that is
// no number; the highest amount held is stored.
TEST_F(ImputaMvCommTest, AnAmountBeyondWhatTheTotalsHoldIsRefused) {
    const struct {
        const char* typed;
        const char* stored;  // empty: refused
    } cases[] = {{"99999999999999", ""}, {"1000000000", ""}, {"-1000000000", ""}, {"999999999,99", "999999999,99"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        ImputaMvComm& d = attivita();
        casella(d, "txtTotE")->setText(k.typed);
        if (!*k.stored)
            dialogs.expectMessage("L'importo indicato è troppo elevato: l'importo massimo è 999.999.999,99 euro.")
                .withTitle("Inserisci/Modifica")
                .withIcon(kl::Icon::Exclamation);
        d.control<QPushButton>("CmdConfer")->click();
        EXPECT_EQ(ImputaMvCommAtt::isLoaded(), !*k.stored);
        EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), *k.stored ? k.stored : "1000");
        if (ImputaMvCommAtt::isLoaded()) d.unload();
    }
}

TEST_F(ImputaMvCommTest, CancelAskedTwiceWritesNothing) {
    ImputaMvComm& d = attivita();
    casella(d, "txtTotE")->setText("5");
    dialogs.expectMessage("Confermi annullamento dell'operazione ?")
        .withTitle("Inserisci/Modifica")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    d.control<QPushButton>("CmdAnnul")->click();
    EXPECT_TRUE(ImputaMvCommAtt::isLoaded());
    EXPECT_EQ(casella(d, "txtTotE")->text(), "5");
    dialogs.expectMessage("Confermi annullamento dell'operazione ?").answer(kl::Answer::Yes);
    d.control<QPushButton>("CmdAnnul")->click();
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "1000");

    // Closed from the title bar: nothing written, the answer left as it was.
    g_conferma = QStringLiteral("prima");
    ImputaMvComm& e = attivita();
    casella(e, "txtTotE")->setText("7");
    e.close();
    EXPECT_EQ(g_conferma, "prima");
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "1000");
}

TEST_F(ImputaMvCommTest, TheCompanyDialogEditsOnlyTheCompanyOfTheKey) {
    // The company grid shows A's rows; the key names B.
    g_AzIpAddress = QStringLiteral("B");
    g_Provenienza = QStringLiteral("SEZ1_CONSUNTIVO_SPESE_P_Aziende");
    g_Valuta = QStringLiteral("EURO");
    ImputaMvComm& d = ImputaMvCommAzi::instance();
    d.showModeless();
    EXPECT_EQ(casella(d, "txtTotE")->text(), "300,00");
    casella(d, "txtTotE")->setText("310");
    d.control<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(totale("ConsuntiviAzienda_Provvi", 50, "B"), "310");
    EXPECT_EQ(totale("ConsuntiviAzienda_Provvi", 50, "A"), "100");
}

TEST_F(ImputaMvCommTest, ATagTheDialogDoesNotServeWritesNothing) {
    g_Provenienza = QStringLiteral("SEZ1_CONSUNTIVO_SPESE_P_Aziende");
    ImputaMvComm& d = ImputaMvCommAtt::instance();
    d.showModeless();
    EXPECT_EQ(casella(d, "txtTotE")->text(), "0");
    d.control<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(g_conferma, "ANNULLA");
    EXPECT_EQ(totale("ConsuntiviAttivita_Provvi", 50), "1000");
}

}  // namespace
