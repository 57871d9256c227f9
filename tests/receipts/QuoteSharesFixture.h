#pragma once

#include "../core/DossierFixture.h"

namespace receipts_test {

// The fixture dossier with recognised amounts on its quote shares and a few
// more shares, so that every filter of the sums has something to leave out.
// Recognised amounts (RiconosciutoQuotaParte) by share:
//   course 1001: teaching b/1 2000 -> 1900; tutoring b/2 600 -> 600.25
//                (delegated); credit note b/1 100 -> 80; flat-rate CIF e/31
//                1500 -> 0 (no receipt row); unpaid receipt a/1 300 -> 300;
//                indirect cost e/1 200 -> 150
//   merged course 1002: teaching b/1 500 -> 450 (delegated); indirect
//                cost e/1 70 -> 70
//   intervention 1003: credit note b/1 40 -> 40 only
class QuoteSharesFixture : public DossierFixture {
protected:
    QuoteSharesFixture();
    ~QuoteSharesFixture() override;

    // build(), then the recognised amounts of the fixture's own shares.
    void buildWithShares();
};

}  // namespace receipts_test
