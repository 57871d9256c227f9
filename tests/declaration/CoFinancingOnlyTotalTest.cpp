#include "DeclarationFixture.h"

#include "calc/MaturatoGridTable.h"
#include "declaration/CoFinancingOnlyTotal.h"
#include "platform/base/EndProgram.h"
#include "support/ProgramEndReset.h"

namespace {

class CoFinancingOnlyTotalTest : public DeclarationFixture {
protected:
    void SetUp() override {
        build();
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR_Provvi"));
        sql("UPDATE Centri_di_Costo_Spese SET SoloCofinanziamento = IIf(Cod_Gruppo = 17, 'S', 'N')");
    }
    void row(int gruppo, int spesa, const char* totale) {
        sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR_Provvi (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                           "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES (1001, 99, 2009, %1, %2, 'V', %3)")
                .arg(gruppo)
                .arg(spesa)
                .arg(QLatin1String(totale)));
    }
};

// The total sums the public items ("N"), never the co-financing-only ones.
TEST_F(CoFinancingOnlyTotalTest, TheTotalSumsThePublicItems) {
    EXPECT_EQ(TotaleSpeseSoloCofinanziamento(), 0);
    row(17, 1, "Null");  // not counted: its empty amount does not matter
    EXPECT_EQ(TotaleSpeseSoloCofinanziamento(), 0);
    row(2, 1, "100.25");
    row(2, 2, "50.5");
    EXPECT_DOUBLE_EQ(TotaleSpeseSoloCofinanziamento(), 150.75);
}

TEST_F(CoFinancingOnlyTotalTest, AnErrorEndsTheProgram) {
    struct Caso {
        int gruppo;
        const char* totale;
    };
    for (const Caso& caso : {Caso{4, "Null"}, Caso{9, "10"}}) {  // a Null amount; an item without its row
        SCOPED_TRACE(caso.gruppo);
        sql("DELETE * FROM TabGrdMaturatoQR_Provvi");
        row(2, 1, "100");
        row(caso.gruppo, 1, caso.totale);
        dialogs.expectMessageContaining("");  // the error's description
        EXPECT_THROW(TotaleSpeseSoloCofinanziamento(), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
    }
}

}  // namespace
