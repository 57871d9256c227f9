#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "calc/DeclaredValues.h"
#include "consuntivo/Sez1PPrivateParameters.h"

namespace {

using namespace kl::test::fixture;

TEST(Sez1PPrivateParameters, WhatATypedParameterIs) {
    const struct {
        const char* testo;
        std::optional<qint16> valore;
    } casi[] = {
        {"0", 0},    {"12", 12}, {" 7 ", 7},  {"32767", 32767}, {"32768", std::nullopt}, {"", {}}, {"5,0", {}},
        {"5,5", {}}, {"-3", {}}, {"tre", {}}, {"1e3", {}},      {"99999999999", {}},
    };
    for (const auto& c : casi) EXPECT_EQ(ParametroAllievi(QString::fromLatin1(c.testo)), c.valore) << c.testo;
}

class Sez1PPrivateParametersTest : public DossierFixture {};

// Each tab's parameter has its own period; storing replaces it and gives
// macro group 17 of the tab's work copy the trainees, nothing else.
TEST_F(Sez1PPrivateParametersTest, StoredByPeriodAndReadBack) {
    build();
    for (const char* tabella : {"Consuntivi_Provvi", "Riconosciuti_Provvi"})
        for (const char* riga : {"1001, 11, 1", "1001, 17, 0", "1003, 17, 0"})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M) VALUES (%2)")
                    .arg(QLatin1String(tabella), QLatin1String(riga)));
    const QString provvi = QStringLiteral("Val_Att_e_Ore_Provvi");
    RegistraParametroAllievi(kCorso, 3, kParametriConsuntivo, "Consuntivi_Provvi", 5, 9);
    RegistraParametroAllievi(kCorso, 4, kParametriRiconosciuto, "Riconosciuti_Provvi", 2, 6);
    RegistraParametroAllievi(kCorso, 4, kParametriRiconosciuto, "Riconosciuti_Provvi", 3, 7);
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 47, provvi), 5);
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 4, 67, provvi), 3);
    EXPECT_EQ(LeggiValAtt(kCorso, 17, 3, 67, provvi), 0);
    EXPECT_EQ(righeTesto("SELECT IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore FROM "
                         "Val_Att_e_Ore_Provvi ORDER BY Quadrimestre"),
              (QStringList{"1001|0|47|17|3|5|0", "1001|0|67|17|4|3|0"}));
    EXPECT_EQ(righeTesto("SELECT IdAttivita, Cod_Gruppo_M, NumAllievi FROM Consuntivi_Provvi ORDER BY IdAttivita, "
                         "Cod_Gruppo_M"),
              (QStringList{"1001|11|<null>", "1001|17|9", "1003|17|<null>"}));
    EXPECT_EQ(righeTesto("SELECT IdAttivita, Cod_Gruppo_M, NumAllievi FROM Riconosciuti_Provvi ORDER BY IdAttivita, "
                         "Cod_Gruppo_M"),
              (QStringList{"1001|11|<null>", "1001|17|7", "1003|17|<null>"}));
}

}  // namespace
