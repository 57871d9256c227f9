#include "../../declaration/ConsuntivoCommittentiFixture.h"

#include "rendiconto/companies/RecognitionCompanyPage.h"

namespace {

class RecognitionCompanyPageTest : public ConsuntivoCommittentiFixture {};

TEST(QuoteRideterminateForfaitTest, RaisedByAFifthAndSnappedToTheApprovedValue) {
    const struct {
        double pubblica, privata;
        std::optional<double> approvatoPubblico, approvatoPrivato;
        double attesaPubblica, attesaPrivata;
    } casi[] = {
        // 100 x 1.2 = 120.00, within 0.05 of 120.04: the approved value.
        {100, 10, 120.04, 12, 120.04, 12},
        {100, 10, 130, 12.06, 120, 12},
        // 0.05 itself is within.
        {100, 10, 120.05, 11.95, 120.05, 11.95},
        // No approved row: the raised values, to the cent.
        {100, 10, std::nullopt, std::nullopt, 120, 12},
        {33.333, 0.004, std::nullopt, std::nullopt, 40, 0},
    };
    for (const auto& c : casi) {
        const QuoteRideterminate q =
            QuoteRideterminateForfait({c.pubblica, c.privata}, {c.approvatoPubblico, c.approvatoPrivato});
        EXPECT_DOUBLE_EQ(q.pubblica, c.attesaPubblica) << c.pubblica;
        EXPECT_DOUBLE_EQ(q.privata, c.attesaPrivata) << c.privata;
    }
}

TEST_F(RecognitionCompanyPageTest, ApprovedContributionsAndTheItemsForTheCompanies) {
    committente(18, "A", 1, "4", "20", {"ContribPubblico=120.04", "ContribPrivato=Null"});
    const ContributiApprovati a = LeggiContributiApprovati(kAttivita, "A", 1, 0);
    EXPECT_EQ(a.pubblico, 120.04);
    EXPECT_FALSE(a.privato.has_value());
    const ContributiApprovati b = LeggiContributiApprovati(kAttivita, "B", 1, 0);
    EXPECT_FALSE(b.pubblico.has_value());

    // Approved items but no mapping for the companies yet.
    voceApprovata(kAttivita, 41, 1, 99, 0, 500, "Null");
    EXPECT_TRUE(AttivitaSenzaVociAziende(kAttivita));
    // A mapping under another directive or year does not count.
    sql("INSERT INTO Cdc_Ms_Azienda (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES "
        "(60, '2010', 50, 0, 41, 1)");
    EXPECT_TRUE(AttivitaSenzaVociAziende(kAttivita));
    sql("INSERT INTO Cdc_Ms_Azienda (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES "
        "(60, '2009', 50, 0, 41, 1)");
    EXPECT_FALSE(AttivitaSenzaVociAziende(kAttivita));
}

}  // namespace
