#include "ConsuntivoWindowFixture.h"

#include "core/Globals.h"
#include "declaration/windows/AziendeElenco.h"

#include <QPushButton>
#include <QTableView>

namespace {

class AziendeElencoTest : public ConsuntivoWindowFixture {
protected:
    void SetUp() override {
        ConsuntivoWindowFixture::SetUp();
        treCommittenti();
        committente(60, "Z", 9, "1");
        g_AzStatoAvanzamento = 40;
    }
    static AziendeElenco& elenco() {
        AziendeElenco& e = AziendeElenco::instance();
        e.showModeless();
        return e;
    }
    static QTableView* griglia() { return AziendeElenco::instance().control<QTableView>("GrdAziende"); }
    // The AzIpAddress column of the list, and the current row's.
    static QStringList indirizzi() {
        QStringList ip;
        for (int r = 0; r < griglia()->model()->rowCount(); ++r)
            ip << griglia()->model()->index(r, 3).data().toString();
        return ip;
    }
    static void scegliAzienda(const QString& ip, qint32 codice, qint16 sub) {
        g_AzIpAddress = ip;
        g_AzCodice = codice;
        g_AzCompSubCodice = sub;
    }
};

TEST_F(AziendeElencoTest, ListsTheStageInKeyOrderAndOpensOnTheShownCompany) {
    scegliAzienda("B", 1, 0);
    AziendeElenco& e = elenco();
    EXPECT_EQ(e.windowTitle(), "Elenco Aziende");
    EXPECT_EQ(indirizzi(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(griglia()->model()->headerData(5, Qt::Horizontal).toString(), "Gruppo");
    EXPECT_EQ(griglia()->model()->headerData(8, Qt::Horizontal).toString(), "Comp.");
    EXPECT_EQ(griglia()->currentIndex().row(), 1);
    // "Conferma" without moving gives the same key back.
    scegliAzienda("B", 7, 3);
    e.control<QPushButton>("cmdSele2")->click();
    EXPECT_FALSE(AziendeElenco::isLoaded());
    EXPECT_EQ(std::tuple(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice), std::tuple(QString("B"), 1, qint16(0)));
}

TEST_F(AziendeElencoTest, ConfirmTakesTheChosenRowAndCancelAfterMovingReturnsNothing) {
    scegliAzienda("X", 5, 5);
    AziendeElenco& e = elenco();
    EXPECT_EQ(griglia()->currentIndex().row(), 0);  // no match: the first row
    griglia()->selectRow(2);
    e.control<QPushButton>("cmdEsci2")->click();
    EXPECT_EQ(std::tuple(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice), std::tuple(QString("X"), 5, qint16(5)));

    AziendeElenco& f = elenco();
    griglia()->selectRow(2);
    f.control<QPushButton>("cmdSele2")->click();
    EXPECT_EQ(std::tuple(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice), std::tuple(QString("C"), 1, qint16(0)));
}

TEST_F(AziendeElencoTest, OtherStagesAndAnEmptyList) {
    g_AzStatoAvanzamento = 60;
    elenco();
    EXPECT_EQ(indirizzi(), QStringList({"Z"}));
    AziendeElenco::instance().unload();

    g_AzStatoAvanzamento = 18;
    g_IdAttivita = 4999;
    AziendeElenco& e = elenco();
    EXPECT_TRUE(indirizzi().isEmpty());
    dialogs.expectMessage("Selezionare una azienda oppure Uscire").withButtons(kl::Buttons::Ok);
    e.control<QPushButton>("cmdSele2")->click();
    EXPECT_TRUE(AziendeElenco::isLoaded());
}

}  // namespace
