#include "../../startup/StartupFixture.h"

#include "core/Globals.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/windows/Sez3_4.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const char* const kConto[] = {"TxtContIntCC", "TxtContNumCC", "TxtContDesBanca", "TxtContAge", "TxtContIndirAge"};
const QString kSezione =
    "SELECT ContIntCC, ContNumCC, ContDesBanca, ContAge, ContIndirAge, TotaleAnticipi, TotaleAnticipiEuro FROM "
    "Rendiconti";

// The fixture dossier's Rendiconti row with nothing of sections 3 and 4,
// its operator's default account, and one reported course (1001) whose
// consuntivo totals 1.936.270 lire.
class Sez3_4Test : public StartupFixture {
protected:
    void SetUp() override {
        build();
        g_StrutturaProgetto = "N";
        g_Valuta = "LIRE";
        sql("DELETE FROM Rendiconti");
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('" + g_GrupOpe + "', " +
            QString::number(g_Operatore) + ", '" + g_AnnGest + "', '" + g_NumPratica + "')");
        sql("UPDATE Operatore SET ContIntCCSL = 'ENTE FORMAZIONE', ContNumCCSL = '000123', ContDesBancaSL = 'BANCA "
            "DEL PO', ContAgeSL = Null, ContIndirAgeSL = 'VIA PO 1'");
        sql("DELETE FROM Consuntivi");
        sql("UPDATE Corsi SET Rendicontato = 'S', ProgrAccorp = 0 WHERE IdAttivita = 1001");
        sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) VALUES "
            "(1001, 11, 1, 1936270, 1000)");
    }
    ~Sez3_4Test() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_RendicontoTrasmesso = false;
        g_ConsuntivoStampato = false;
        g_StrutturaProgetto = "N";
        g_Valuta = "EURO";
    }
    static QLineEdit* box(const char* nome) { return Sez3_4::instance().control<QLineEdit>(nome); }
    static QString label(const char* nome) { return Sez3_4::instance().control<QLabel>(nome)->text(); }
    static void click(const char* nome) { Sez3_4::instance().control<QPushButton>(nome)->click(); }
    static QStringList account() {
        QStringList testi;
        for (const char* nome : kConto) testi << box(nome)->text();
        return testi;
    }
};

TEST_F(Sez3_4Test, ANewDossierProposesTheOperatorsAccountAndStoresIt) {
    EXPECT_EQ(Sez3_4::instance().helpContext(), 20900);
    EXPECT_EQ(account(), (QStringList{"ENTE FORMAZIONE", "000123", "BANCA DEL PO", "", "VIA PO 1"}));
    EXPECT_EQ(box("TxtAnticipi")->text(), "");
    EXPECT_EQ(box("TxtAnticipiE")->text(), "");
    EXPECT_EQ(label("lblTotale"), "1.936.270 ");
    EXPECT_EQ(label("lblTotaleE"), "1.000,00");
    click("cmdConf");
    EXPECT_FALSE(Sez3_4::isLoaded());
    EXPECT_EQ(rows(kSezione), QStringList{"ENTE FORMAZIONE|000123|BANCA DEL PO||VIA PO 1|<null>|<null>"});

    sql("UPDATE Operatore SET ContIntCCSL = 'ALTRO'");
    sql("UPDATE Rendiconti SET ContIntCC = ''");
    EXPECT_EQ(account(), (QStringList{"", "000123", "BANCA DEL PO", "", "VIA PO 1"}))
        << "a saved account, even empty, is no longer replaced by the defaults";
}

TEST_F(Sez3_4Test, LireTypedShowTheirEuroWithoutDrift) {
    QTest::keyClicks(box("TxtAnticipi"), "1000000");
    EXPECT_EQ(box("TxtAnticipi")->text(), "1.000.000");
    EXPECT_EQ(box("TxtAnticipiE")->text(), "516,46");
    EXPECT_TRUE(box("TxtAnticipiE")->isReadOnly());
    click("cmdConf");
    EXPECT_EQ(rows("SELECT TotaleAnticipi, TotaleAnticipiEuro FROM Rendiconti"), QStringList{"1000000|516,46"});

    EXPECT_EQ(box("TxtAnticipi")->text(), "1.000.000") << "reopened as stored";
    EXPECT_EQ(box("TxtAnticipiE")->text(), "516,46");
    box("TxtAnticipi")->clear();
    EXPECT_EQ(box("TxtAnticipiE")->text(), "0,00");
    click("cmdConf");
    EXPECT_EQ(rows("SELECT TotaleAnticipi, TotaleAnticipiEuro FROM Rendiconti"), QStringList{"<null>|<null>"});

    QTest::keyClicks(box("TxtAnticipi"), "0");
    click("cmdConf");
    EXPECT_EQ(rows("SELECT TotaleAnticipi, TotaleAnticipiEuro FROM Rendiconti"), QStringList{"0|0"});
}

TEST_F(Sez3_4Test, EuroTypedShowTheirWholeLire) {
    g_Valuta = "EURO";
    EXPECT_TRUE(box("TxtAnticipi")->isReadOnly());
    QTest::keyClicks(box("TxtAnticipiE"), "516,46");
    EXPECT_EQ(box("TxtAnticipi")->text(), "1.000.006");
    EXPECT_EQ(box("TxtAnticipiE")->text(), "516,46") << "the lire written back do not change the euro";
    click("cmdConf");
    EXPECT_EQ(rows("SELECT TotaleAnticipi, TotaleAnticipiEuro FROM Rendiconti"), QStringList{"1000006|516,46"});
    EXPECT_EQ(box("TxtAnticipiE")->text(), "516,46") << "reopened without a round trip";
    EXPECT_EQ(box("TxtAnticipi")->text(), "1.000.006");
}

TEST_F(Sez3_4Test, TheAccountBoxesFilterTheirKeys) {
    box("TxtContIntCC")->clear();
    dialogs.expectMessage("Carattere non ammesso.").withTitle("Campo descrittivo");
    QTest::keyClicks(box("TxtContIntCC"), "ente#a");
    EXPECT_EQ(box("TxtContIntCC")->text(), "ENTEA");
    box("TxtContNumCC")->clear();
    QTest::keyClicks(box("TxtContNumCC"), "ab#1");
    EXPECT_EQ(box("TxtContNumCC")->text(), "ab#1");
    dialogs.expectMessage("Carattere non numerico").withTitle("Campo Numerico");
    QTest::keyClicks(box("TxtAnticipi"), "1a2");
    EXPECT_EQ(box("TxtAnticipi")->text(), "12");
    dialogs.verify();
}

TEST_F(Sez3_4Test, APrintedConsuntivoOrATransmittedReportLocksBothSections) {
    for (const bool trasmesso : {false, true}) {
        SCOPED_TRACE(trasmesso ? "transmitted" : "consuntivo printed");
        g_RendicontoTrasmesso = trasmesso;
        g_ConsuntivoStampato = !trasmesso;
        Sez3_4& finestra = Sez3_4::instance();
        EXPECT_FALSE(finestra.control<QGroupBox>("FraSez3")->isEnabled());
        EXPECT_FALSE(finestra.control<QGroupBox>("FraSez4")->isEnabled());
        EXPECT_FALSE(finestra.control<QPushButton>("cmdConf")->isEnabled());
        click("CmdAnn");
        EXPECT_FALSE(Sez3_4::isLoaded());
    }
    EXPECT_EQ(rows(kSezione), QStringList{"<null>|<null>|<null>|<null>|<null>|<null>|<null>"});
}

}  // namespace
