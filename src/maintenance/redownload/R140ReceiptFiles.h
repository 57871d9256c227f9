#pragma once

#include "maintenance/closing/ReceiptLoaders.h"

class ContestoCaricamentoRend;

// The receipts files of a transmitted consuntivo (R140_GIUSTIF.txt,
// R140_QQPP.txt, R140_CIF.txt in the program folder) go through the
// receipts loaders of the closing declaration (CaricaGiustDPS,
// CaricaQuoteParteDPS, CaricaCifDPS) with these channel and options.

// The final-report window's way: each line trimmed of its blanks and split
// by ScomponiRecordRendiconti into the loading context's fields (61 at
// most); a failure's text left in the context (ErroreCaricamento, shown by
// the driver); the wait panel left shown after its check caption.
CanaleScarico CanaleR140(ContestoCaricamentoRend& contesto, AttesaScarico* attesa = nullptr);

// Receipts: a type-3 line is always a new receipt, a receipt found is
// updated even when it carries a central number, the credit-note reference
// of fields 22 to 24 is written; an empty file is "AggSpese - ATTENZIONE: il
// file kl_spese.txt con i dati delle SPESE APPROVATE è vuoto.Impossibile
// continuare.". Failures are "CaricaGiustifR140 - ...".
OpzioniGiustificativi OpzioniGiustificativiR140();

// Quote shares, by their layout (R140FileLayouts.h): the year of a
// collective CIF share in field 23; a share
// whose receipt is not marked fails the load ("RESUME" in the "DEBUG" run
// mode); an empty file is "AggSpese - ATTENZIONE: il file
// PROVVI_QUOTE_PARTE.txt con i dati delle quote parte è vuoto.Impossibile
// continuare.". Failures are "CaricaQuoteParteR140 - ...". A share of
// another dossier's activity is refused as every line of the re-download
// outside the dossier (RifiutaAttivitaR140, into the context's
// ErroreCaricamento).
OpzioniQuoteParte OpzioniQuoteParteR140(ContestoCaricamentoRend& contesto);

// Seat shares, by their layout: the amount in field 12. Failures are "CaricaCifR140 - ...".
OpzioniCif OpzioniCifR140();
