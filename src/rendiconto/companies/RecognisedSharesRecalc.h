#pragma once

#include <QtGlobal>

// The recalculation of the client companies' recognised public and private
// shares from the work copies of the client-company window at riconosciuto.
// Database errors reach the caller.

// The work copies of the activity are complete enough for the calculation:
// no company of AziendeCorsi40_Provvi without NumAllievi, PercMinPrivato,
// ContribPubblico or ContribPrivato, none of AziendeCorsi60_Provvi without
// NumAllievi, PercMinPrivato, CofRedditoAllievi or AltroCof, and no
// macro-item of RiconosciutiAzienda_Provvi without TotaleSpesa.
bool VerificaDatiRicalcoloRiconosciuto(qint32 IdAttivita);

// The share module computes the shares from the work copies into
// QuotePubblichePrivate60 (AggTabQuoteRiconosciutoDaRideterminato, mode
// "N"); when it wrote any row, one statement in one transaction copies them
// into the matching companies of AziendeCorsi60_Provvi: ContribPubblico,
// ContribPrivato and CostoTotale their sum; companies without a result
// keep theirs. False when the module wrote no row (it has told why): the
// work copy is then unchanged.
bool RicalcolaQuoteRiconosciute(qint32 IdAttivita);
