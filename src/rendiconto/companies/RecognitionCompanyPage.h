#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The figures of the company page of the client-company window at
// riconosciuto that do not come from the company copies: the approved
// values of the company (its stage-18 row of AziendeCorsi), the activity's
// items for the companies and the flat-rate rule of the company's
// rideterminato shares. A company
// is given by its key (AzIpAddress, AzCodice, AzCompSubCodice) within the
// activity. Database errors reach the caller.

// ContribPubblico and ContribPrivato of the company's stage-18 row; empty
// when the row or the value is missing.
struct ContributiApprovati {
    std::optional<double> pubblico;
    std::optional<double> privato;
};
ContributiApprovati LeggiContributiApprovati(qint32 IdAttivita, const QString& AzIpAddress, qint32 AzCodice,
                                             qint16 AzCompSubCodice);

// No approved item of the activity (Corsi_Spese_Approvate) is mapped in
// Cdc_Ms_Azienda under the activity's own directive and year (of Corsi).
bool AttivitaSenzaVociAziende(qint32 IdAttivita);

// The company's rideterminato shares: ContribPubblico and ContribPrivato of
// its period-60 row of AziendeCorsiDichiarazioni.
struct QuoteRideterminate {
    double pubblica = 0;
    double privata = 0;
};

// The shares of an activity with the flat-rate CIF share: each raised by a
// fifth (x 1.2, two decimals, half to even), then replaced by the approved
// value when that is known and within 0.05 of it (0.05 included).
QuoteRideterminate QuoteRideterminateForfait(QuoteRideterminate quote, const ContributiApprovati& approvati);
