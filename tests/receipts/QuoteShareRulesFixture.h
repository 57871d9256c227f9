#pragma once

#include "../core/DossierFixture.h"

#include "platform/base/Variant.h"

namespace receipts_test {

// The fixture dossier for the rules that compare section 1 with the quote
// shares: helpers that reach the receipts database whatever the procedure
// under test left of g_cnVX7310, and paid quote shares on the intervention
// 1003, whose kind counts its own shares alone.
class QuoteShareRulesFixture : public DossierFixture {
protected:
    QuoteShareRulesFixture();
    ~QuoteShareRulesFixture() override;

    // A paid receipt `progr` with one share on the activity (before build()).
    void addPaidShare(const QString& progr, int idAttivita, const QString& voce, int sottoVoce, double euro,
                      const kl::Variant& riconosciuto = kl::Variant::null(), int tipoGiustif = 1);

    // SQL on the receipts database, through g_cnVX7310 opened shared again
    // when the procedure under test closed it.
    void receipts(const QString& statement);
    kl::Variant receiptsValue(const QString& query);
    kl::Variant localValue(const QString& query);
};

}  // namespace receipts_test
