#pragma once

#include "../receipts/QuoteSharesFixture.h"

namespace consuntivo_test {

// The quote shares of the receipts tests with two more paid shares on the
// course 1001: the flat-rate CIF share "000000" (its receipt paid,
// recognised 1200) and item "r" sub-item 1 (recognised 90). Paid recognised
// amounts, as QryRiepilogo lists them: 1001 alone 1900 + 600.25 + 80 + 150
// + 1200 + 90 = 4020.25; its group (IdCorsoPrincipale 1001) adds the merged
// course's 450 + 70.
class RecognisedSumsFixture : public receipts_test::QuoteSharesFixture {
protected:
    RecognisedSumsFixture();
    ~RecognisedSumsFixture() override;
    void buildWithRecognisedShares();
};

}  // namespace consuntivo_test
