#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "consuntivo/Sez1StatementFill.h"
#include "core/Globals.h"

namespace {

using namespace kl::test::fixture;

const OpzioniCompilazioneSez1 kFerma{.fermaSenzaRiscontro = true};

// The principal course's work copies by macro-item (11-1 direct, 12-1
// indirect, 17-1 the private contribution, group 17 the one private group)
// and another activity's rows that must not change.
class Sez1StatementFillTest : public DossierFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'N'");
        sql("UPDATE Centri_di_Costo SET Concorre_Fonti = 'S' WHERE Cod_Gruppo = 17");
        for (const char* tabella : {"Consuntivi_Provvi", "Riconosciuti_Provvi"}) {
            for (const char* riga :
                 {"1001, 11, 1, 5, 5", "1001, 12, 1, 6, 6", "1001, 17, 1, 7, 7", "1003, 11, 1, 8, 8"})
                sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, "
                                   "Totale_Spesa_Euro) VALUES (%2)")
                        .arg(QLatin1String(tabella), QLatin1String(riga)));
        }
    }
    QStringList copia(const char* tabella) {
        return righeTesto(QStringLiteral("SELECT IdAttivita, Cod_Gruppo_M, Totale_Spesa, Totale_Spesa_Euro FROM %1 "
                                         "ORDER BY IdAttivita, Cod_Gruppo_M")
                              .arg(QLatin1String(tabella)));
    }
};

// The consuntivo from the maturato: lire rounded to the whole lira, a Null
// maturato gives Null amounts, a macro group without maturato keeps its.
TEST_F(Sez1StatementFillTest, ConsuntivoCompiledFromTheMaturato) {
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 100)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 12, 1, Null)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1003, 17, 1, 9)");
    CompilaConsuntivoDaMaturato(kCorso);
    EXPECT_EQ(copia("Consuntivi_Provvi"),
              (QStringList{"1001|11|193627|100", "1001|12|<null>|<null>", "1001|17|7|7", "1003|11|8|8"}));
}

// Asked to stop, the filling ends at the first macro group without
// maturato and says which: the rows before it stay filled.
TEST_F(Sez1StatementFillTest, FillingStopsAtAGroupWithoutMaturato) {
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 100)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 17, 1, 3)");
    EXPECT_EQ(CompilaConsuntivoDaMaturato(kCorso, kFerma), std::optional(MacrovoceSez1{12, 1}));
    EXPECT_EQ(copia("Consuntivi_Provvi"),
              (QStringList{"1001|11|193627|100", "1001|12|6|6", "1001|17|7|7", "1003|11|8|8"}));
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 12, 1, 2)");
    EXPECT_EQ(CompilaConsuntivoDaMaturato(kCorso, kFerma), std::nullopt);
    EXPECT_EQ(copia("Consuntivi_Provvi"),
              (QStringList{"1001|11|193627|100", "1001|12|3873|2", "1001|17|5809|3", "1003|11|8|8"}));
}

// The recognised amounts from the saved consuntivo, never from its work
// copy; the funding-source rows and the macro groups never saved keep
// theirs.
TEST_F(Sez1StatementFillTest, RecognisedCopiedFromTheSavedConsuntivo) {
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) VALUES "
        "(1001, 11, 1, 1936270, 1000)");
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) VALUES "
        "(1001, 17, 1, 3, 3)");
    CopiaRiconosciutoDaConsuntivo(kCorso);
    EXPECT_EQ(copia("Riconosciuti_Provvi"),
              (QStringList{"1001|11|1936270|1000", "1001|12|6|6", "1001|17|7|7", "1003|11|8|8"}));
}

// Asked to stop, each filling ends at the first row without its
// counterpart and names its macro-item; the rows before it stay filled.
// By macro-item, the maturato of another item of the group does not count.
TEST_F(Sez1StatementFillTest, FillingsStopAtTheFirstRowWithoutItsCounterpart) {
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 100)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 12, 0, 2)");
    EXPECT_EQ(CompilaConsuntivoDaMaturato(kCorso, {.fermaSenzaRiscontro = true, .perMacrovoce = true}),
              std::optional(MacrovoceSez1{12, 1}));
    EXPECT_EQ(copia("Consuntivi_Provvi"),
              (QStringList{"1001|11|193627|100", "1001|12|6|6", "1001|17|7|7", "1003|11|8|8"}));

    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) VALUES "
        "(1001, 11, 1, 1936270, 1000)");
    EXPECT_EQ(CopiaRiconosciutoDaConsuntivo(kCorso, kFerma), std::optional(MacrovoceSez1{12, 1}));
    EXPECT_EQ(copia("Riconosciuti_Provvi"),
              (QStringList{"1001|11|1936270|1000", "1001|12|6|6", "1001|17|7|7", "1003|11|8|8"}));
    // The private row is never a missing counterpart.
    sql("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) VALUES "
        "(1001, 12, 1, 3873, 2)");
    EXPECT_EQ(CopiaRiconosciutoDaConsuntivo(kCorso, kFerma), std::nullopt);
    EXPECT_EQ(copia("Riconosciuti_Provvi"),
              (QStringList{"1001|11|1936270|1000", "1001|12|3873|2", "1001|17|7|7", "1003|11|8|8"}));
}

// The rideterminato from the closing declaration replaces the whole work
// copy; a failing insertion leaves it as it was.
TEST_F(Sez1StatementFillTest, RideterminatoPreloadedFromTheClosingDeclaration) {
    sql("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1003, 0, 60, 2, 1, 1, 1)");
    for (const char* riga : {"1001, 0, 99, 2, 1, 3, 40", "1001, 2009, 1, 2, 2, 4, 50", "1001, 0, 99, 4, 1, 5, Null"})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (%1)")
                .arg(QLatin1String(riga)));
    const QString select = QStringLiteral(
        "SELECT IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, "
        "Ore FROM Val_Att_e_Ore_Provvi ORDER BY IdAttivita, Cod_Gruppo");
    const QStringList prima = righeTesto(select);
    sql("ALTER TABLE Val_Att_e_Ore_Provvi DROP COLUMN Val_Att");
    EXPECT_ANY_THROW(PrecaricaRideterminatoDaChiusura(kCorso));
    sql("ALTER TABLE Val_Att_e_Ore_Provvi ADD COLUMN Val_Att DOUBLE");
    EXPECT_EQ(righeTesto(select).size(), prima.size()) << "a failure half-way keeps the rows";

    PrecaricaRideterminatoDaChiusura(kCorso);
    EXPECT_EQ(righeTesto(select), (QStringList{"1001|0|60|2|1|3|40", "1001|0|60|4|1|5|<null>"}));
}

}  // namespace
