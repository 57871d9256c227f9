#include "../../declaration/ConsuntivoCommittentiFixture.h"

#include "rendiconto/companies/RecognisedSharesRecalc.h"

namespace {

class RecognisedSharesRecalcCheckTest : public ConsuntivoCommittentiFixture {};

// Each empty input of one copy stops the calculation; another activity's
// rows do not.
TEST_F(RecognisedSharesRecalcCheckTest, EachEmptyInputOfTheActivityStopsTheCalculation) {
    tabellaDiLavoro(QStringLiteral("AziendeCorsi40_Provvi"));
    tabellaDiLavoro(QStringLiteral("AziendeCorsi60_Provvi"));
    EXPECT_TRUE(VerificaDatiRicalcoloRiconosciuto(kAttivita));  // no company at all
    azienda(kAttivita, 40, "A", {"NumAllievi=1", "PercMinPrivato=20", "ContribPubblico=1", "ContribPrivato=1"},
            QStringLiteral("AziendeCorsi40_Provvi"));
    azienda(kAttivita, 60, "A", {"NumAllievi=1", "PercMinPrivato=20", "CofRedditoAllievi=0", "AltroCof=0"},
            QStringLiteral("AziendeCorsi60_Provvi"));
    sql("INSERT INTO RiconosciutiAzienda_Provvi (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
        "Cod_Spesa_M, TotaleSpesa) VALUES (5001, 'A', 1, 0, 50, 0, 0)");
    EXPECT_TRUE(VerificaDatiRicalcoloRiconosciuto(kAttivita));
    const struct {
        const char* tabella;
        const char* campo;
    } vuoti[] = {{"AziendeCorsi40_Provvi", "NumAllievi"},       {"AziendeCorsi40_Provvi", "PercMinPrivato"},
                 {"AziendeCorsi40_Provvi", "ContribPubblico"},  {"AziendeCorsi40_Provvi", "ContribPrivato"},
                 {"AziendeCorsi60_Provvi", "NumAllievi"},       {"AziendeCorsi60_Provvi", "PercMinPrivato"},
                 {"AziendeCorsi60_Provvi", "CofRedditoAllievi"}, {"AziendeCorsi60_Provvi", "AltroCof"},
                 {"RiconosciutiAzienda_Provvi", "TotaleSpesa"}};
    for (const auto& v : vuoti) {
        const QString tabella = QLatin1String(v.tabella);
        const QString campo = QLatin1String(v.campo);
        const QString prima = rows(QStringLiteral("SELECT %1 FROM %2").arg(campo, tabella)).value(0);
        sql(QStringLiteral("UPDATE %1 SET %2 = Null").arg(tabella, campo));
        EXPECT_FALSE(VerificaDatiRicalcoloRiconosciuto(kAttivita)) << v.tabella << " " << v.campo;
        EXPECT_TRUE(VerificaDatiRicalcoloRiconosciuto(kAttivita + 1)) << v.tabella << " " << v.campo;
        sql(QStringLiteral("UPDATE %1 SET %2 = %3").arg(tabella, campo, QString(prima).replace(',', '.')));
    }
    EXPECT_TRUE(VerificaDatiRicalcoloRiconosciuto(kAttivita));
}

}  // namespace
