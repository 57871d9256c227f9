#include "../core/DossierFixture.h"

#include "consuntivo/SuppressionCauses.h"

namespace {

using namespace kl::test::fixture;

class SuppressionCausesTest : public DossierFixture {
protected:
    void causale(int codice, const char* descrizione) {
        sql(QStringLiteral("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (%1, '%2')")
                .arg(codice)
                .arg(QString::fromLatin1(descrizione)));
    }
};

TEST_F(SuppressionCausesTest, OnlyTheKeptCausesAfterAnEmptyItem) {
    build();
    EXPECT_EQ(VociCausaliSoppressione(), QStringList{QString()}) << "none of the kept causes in the table";
    causale(113, "Mancato avvio");
    causale(108, "Numero allievi insufficiente");
    causale(112, "Altra causa");
    causale(110, "Rinuncia");
    EXPECT_EQ(VociCausaliSoppressione(),
              (QStringList{"", "108   Numero allievi insufficiente", "110   Rinuncia", "113   Mancato avvio"}));
}

TEST_F(SuppressionCausesTest, WhyAnActivityIsNotReportable) {
    build();
    causale(110, "Rinuncia");
    const struct {
        const char* stato;
        const char* causa;
        const char* expected;
    } cases[] = {
        {"30", "110", "CAUSALE SOPPRESSIONE: Rinuncia"},
        {"18", "Null", "STATO AVANZAMENTO: Approvata"},
        {"18", "999", "STATO AVANZAMENTO: Approvata"},
        {"25", "Null", ""},
        {"Null", "Null", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stato) + "/" + c.causa);
        sql(QStringLiteral("UPDATE Corsi SET StatoAvanzamento = %1, CausaleSoppressione = %2 WHERE IdAttivita = %3")
                .arg(QString::fromLatin1(c.stato), QString::fromLatin1(c.causa))
                .arg(kCorso));
        EXPECT_EQ(MotivoNonRendicontabile(kCorso), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(MotivoNonRendicontabile(9999), "") << "no course row";
}

}  // namespace
