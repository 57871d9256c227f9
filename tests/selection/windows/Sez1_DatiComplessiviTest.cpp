#include "Sez1WindowFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/Twips.h"
#include "selection/windows/Sez1_DatiComplessivi.h"
#include "selection/windows/Sez1_DatiComplessivi_P.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

using namespace kl::test::fixture;

class Sez1_DatiComplessiviTest : public Sez1WindowFixture {
protected:
    void completa() {
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', RendOreTeoria = 60, RendOrePratica = 30, "
            "RendOreStage = 10, RendOre = 100, RendAllM = 5, RendAllF = 7, RendVA = 12, RiconVA = 10");
        sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 1000)");
    }
    template <class T = QWidget>
    static T* p(const QString& nome) {
        return Sez1_DatiComplessivi_P::instance().control<T>(nome);
    }
};

TEST_F(Sez1_DatiComplessiviTest, ThePWindowNotSelfCertified) {
    buildSez1();
    completa();
    g_Decentrato = "P";
    g_Autocertificato = "N";
    g_ModoSezione = "RICONOSCIUTO";
    Sez1_DatiComplessivi_P& w = Sez1_DatiComplessivi_P::instance();
    EXPECT_EQ(w.windowTitle(), "Dati Complessivi Della Convenzione");
    EXPECT_EQ(w.helpContext(), 30030);
    EXPECT_EQ(p<QLabel>("lblDirettiva")->text(), "60 - 2009");
    EXPECT_EQ(p<QLabel>("Label19_0")->text(), "PREVENTIVO");
    EXPECT_EQ(p<QLineEdit>("TxtRenTot")->text(), "200");
    EXPECT_EQ(p<QLineEdit>("TxtRenAllTot")->text(), "36");
    // The RICONOSCIUTO column is hidden but filled; its expected value is
    // hidden by the self-certification too (RilevaAssunzioni "S").
    for (const char* nome : {"Label19_2", "Label10_8", "Label10_11", "txtRiconTotT", "TxtRiconTot", "TxtRiconAllTot",
                             "Label11_9", "txtTotVA_R"})
        EXPECT_TRUE(p(nome)->isHidden()) << nome;
    EXPECT_FALSE(p("txtTotVA_C")->isHidden());
    auto* griglia = p<QTableWidget>("GrdSpese");
    ASSERT_EQ(griglia->columnCount(), 4);
    EXPECT_EQ(griglia->horizontalHeaderItem(1)->text(), "Totale Preventivo");
    ASSERT_EQ(griglia->rowCount(), 1);
    EXPECT_EQ(griglia->item(0, 1)->text(), "E. 1.000,00");
    EXPECT_EQ(griglia->item(0, 3)->text(), "E. 0,00");
    EXPECT_EQ(griglia->columnWidth(0), kl::twipsToPixelsX(3640));
    EXPECT_EQ(griglia->columnWidth(3), 0);
    EXPECT_TRUE(p("LblMsg")->isVisibleTo(&w));
    EXPECT_TRUE(p("LblMsg2")->isVisibleTo(&w));
}

TEST_F(Sez1_DatiComplessiviTest, TheMWindowAndTheExpectedValuesNotSurveyed) {
    buildSez1();
    completa();
    g_RilevaAssunzioni = "N";
    sql("UPDATE Corsi SET Rendicontato = '' WHERE IdAttivita = 1003");
    Sez1_DatiComplessivi& w = Sez1_DatiComplessivi::instance();
    EXPECT_EQ(w.helpContext(), 20700);
    EXPECT_EQ(w.control<QLabel>("Label19_0")->text(), "MATURATO");
    EXPECT_EQ(w.control<QTableWidget>("GrdSpese")->horizontalHeaderItem(1)->text(), "Totale Maturato");
    EXPECT_EQ(w.control<QTableWidget>("GrdSpese")->columnWidth(3), kl::twipsToPixelsX(1940));
    for (const char* nome : {"Label11_8", "txtTotVA_C", "Label11_9", "txtTotVA_R"})
        EXPECT_TRUE(w.control(nome)->isHidden()) << nome;
    EXPECT_FALSE(w.control("Label11_0")->isHidden());
    EXPECT_FALSE(w.control("TxtRiconTot")->isHidden());
    EXPECT_FALSE(w.control("LblMsg")->isVisibleTo(&w));
}

TEST_F(Sez1_DatiComplessiviTest, ALoadingErrorKeepsTheFiguresWrittenSoFar) {
    buildSez1();
    sql("UPDATE Corsi SET Rendicontato = 'S', RendAllM = 20000, RendAllF = 20000 WHERE IdAttivita = 1001");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 1000)");
    g_Decentrato = "P";
    dialogs.expectMessageContaining("Sez1_DatiComplessivi_P (Load) - 6 - ")
        .withTitle("Contattare il V.M.T.")
        .withIcon(kl::Icon::Critical);
    Sez1_DatiComplessivi_P::instance();
    EXPECT_EQ(p<QLineEdit>("TxtRenM")->text(), "20000");
    EXPECT_EQ(p<QLineEdit>("TxtRenAllTot")->text(), "");
    EXPECT_EQ(p<QTableWidget>("GrdSpese")->rowCount(), 0);
}

}  // namespace
