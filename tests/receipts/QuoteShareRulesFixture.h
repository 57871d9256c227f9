#pragma once

#include "../core/DossierFixture.h"

#include "platform/base/Variant.h"

#include <QString>

#include <functional>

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

    // The dossier scan of the check named `controllo` over the intervention
    // 1003: its excess, and each way its reading fails (the receipts
    // connection closed, the activity types empty, a kind without a total).
    // `verifica` runs once a case is set up, with the start of the box the
    // user then reads (empty for the excess: no box); each case is undone
    // before the next.
    void perOgniLetturaDellaScansione(const QString& controllo,
                                      const std::function<void(const QString& box)>& verifica);
};

}  // namespace receipts_test
