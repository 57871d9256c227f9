#include "RiconosciutoWindowFixture.h"

#include "core/Globals.h"

#include <QPushButton>

namespace {

// The activity's riconosciuto filled from section 1 on activity 5001
// (companies A and B; macro-items 50 and 51 in the work copy).
class RecognitionAutoFillTest : public RiconosciutoWindowFixture {
protected:
    void SetUp() override {
        RiconosciutoWindowFixture::SetUp();
        preparaAttivita();
        aziende({"A", "B"});
        riconosciutoSez1();
    }
    static void compila() { c<QPushButton>("cmdCompAut_R_Att")->click(); }
    QStringList copia() {
        return rows("SELECT Cod_Gruppo_M, TotaleSpesa FROM RiconosciutiAttivita_Provvi ORDER BY Cod_Gruppo_M");
    }
};

TEST_F(RecognitionAutoFillTest, EveryRowTakesTheSection1AmountOfMacroGroup11) {
    // Macro-group 11 twice (the first row counts), another group never read.
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (5001, 11, 2, "
        "250.5)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (5001, 11, 3, 9)");
    apri();
    sql("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = 7 WHERE Cod_Gruppo_M = 50");
    compila();
    EXPECT_EQ(copia(), QStringList({"50|250,5", "51|250,5"}));
    EXPECT_EQ(testo("lblTotSpese_RE"),
              rows("SELECT Format(Sum(TotaleSpesa), '###,###,##0.00') FROM QryRendRiconosciutoAttivita_Provvi WHERE "
                   "Concorre_Calcolo = 'S'")
                  .value(0));
    EXPECT_EQ(c<QPushButton>("CmdAnnul")->text(), "Esci");
    // Nothing reaches the final table.
    EXPECT_EQ(rows("SELECT Count(*) FROM RiconosciutiAttivita"), QStringList({"0"}));
}

TEST_F(RecognitionAutoFillTest, WithoutMacroGroup11NothingIsCompiled) {
    apri();
    sql("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = 7");
    dialogs.expectMessageContaining("non è indicata la macrovoce 11").withIcon(kl::Icon::Information);
    compila();
    dialogs.verify();
    EXPECT_EQ(copia(), QStringList({"50|7", "51|7"}));
}

}  // namespace
