#pragma once

#include "consuntivo/Sez1Activity.h"
#include "platform/base/Variant.h"

#include <QtGlobal>

// The recognised amounts (RiconosciutoQuotaParte) of the paid quote shares
// (DataQuietanza not Null) of an activity, summed over the receipts
// database's stored query QryRiepilogo, as the section-1 window compares
// them with its recognised statement.
//
// Group rules, on the activity key:
//  - A: the rows whose IdCorsoPrincipale is the key when the course kind is
//    "PROGETTOtipo82" or CorsoPrincipaleConAccorpati holds, else the rows
//    whose IdAttivita is the key;
//  - B: the same, on CorsoPrincipaleConAccorpati alone.
// These are not the receipts program's own totals of the same name
// (receipts/QuoteShareSums.h), which follow other rules.
//
// Connections: "own" members open g_cnVX7310 shared ("MULTIUTENZA") and
// close it, however they end; "caller's" members use it as the caller
// opened it and neither open nor close it.
//
// A failed read (the receipts database missing or locked, the connection
// not open, the query failing) shows "Non è stato possibile calcolare
// l'importo riconosciuto ..." and gives the whole number 0, as the window
// always did; the result says so too, so that a check can stop instead of
// comparing with a 0 that was never read.
namespace sez1 {

struct SommaRiconosciuta {
    // Double (Null read as 0) for the summing members; the field as read
    // (a number, or Null when no share qualifies) for the raw ones; the
    // whole number 0 after a failure.
    kl::Variant valore;
    bool letta = false;  // False: the read failed and the message was shown
};

// Own connection, rule A, every paid share; Double.
SommaRiconosciuta TotaleRiconosciutoQQPP(const AttivitaSez1& attivita);
// Caller's connection, rule B, every paid share; Double.
SommaRiconosciuta TotaleRiconosciutoQQPPAperta(qint32 IdAttivita);
// Own connection, rule A, shares other than the flat-rate CIF share
// (ProgrGiustificativo "000000"); the raw field.
SommaRiconosciuta TotaleRiconosciutoQQPPSenzaForfait(const AttivitaSez1& attivita);
// Own connection, rule A, every paid share; the raw field.
SommaRiconosciuta LeggiTotaleRiconosciutoQQPP(const AttivitaSez1& attivita);
// Caller's connection, rule B, shares of item "r" sub-item 1; Double.
SommaRiconosciuta TotaleRiconosciutoQQPPVoceR1(qint32 IdAttivita);
// Caller's connection, rule B, the flat-rate CIF share alone; Double.
SommaRiconosciuta TotaleRiconosciutoQQPPForfait(qint32 IdAttivita);

}  // namespace sez1
