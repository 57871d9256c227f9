#pragma once

#include "receipts/QuoteShareExcess.h"

#include <QString>
#include <QtGlobal>

// The recognised total of an activity (section 1, main database) against the
// recognised amount of its quote shares, under the directives whose
// Direttiva.TotContrRiconosciuto asks for it. Only an excess fails.
//
// Activity checks. TotContrRiconosciuto of the working directive: empty
// shows the not-up-to-date message of the consuntivo checks and gives False;
// "N" gives True. Otherwise R (each part rounded to cents, then added) is
// compared with Q, a total that opens and closes its own shared connection
// (showing its own message and counting 0 when it cannot be read); a failure
// shows its message (amounts in the Italian general text form) and gives
// False.
//
//   check                               R from                                             skip*  Q fails when      msg
//   VerificaQuoteParteRiconCommittenti  RiconosciutiAttivita_Provvi + co-financing of every AziendeCorsi60_Provvi row
//   no  TotaleRiconosciutoQQPP  R > Q in whole euro  C VerificaQuoteParteRiconAziende      RiconosciutiAttivita +
//   co-financing of the activity's AziendeCorsi rows at stage 60  no  TotaleRiconosciutoQQPP  whole euro  D
//   VerificaQuoteParteRiconProvvi       Riconosciuti_Provvi                                yes TotaleRiconosciutoQQPP
//   R > Q in cents  E VerificaQuoteParteRicon             Riconosciuti                                       yes
//   TotaleRiconosciutoQQPP                 cents           E VerificaQuoteParteRiconPiano        Riconosciuti yes
//   TotaleRiconosciutoQQPPCorsoPrincipale  cents           E
// (*) True at once when AttivitaGestisceCommittenti holds. The co-financing
// is Sum(CofRedditoAllievi) + Sum(AltroCof), Null (0) when either is Null.
//   C: "Per l'attività " id CR LF "Il totale riconosciuto delle spese del
//      corso (" R ")" CR LF "eccede il totale riconosciuto delle quote parte
//      ( Euro  " Q ")" (two blanks after Euro)
//   D: the same with one blank after "Euro"
//   E: "Per l'attività: " id " il totale riconosciuto delle spese del corso
//      ( Euro " R ")" CR LF "eccede il totale riconosciuto delle quote parte
//      ( Euro " Q ")"
// Database errors reach the caller.
bool VerificaQuoteParteRiconCommittenti(qint32 IdAttivita);
bool VerificaQuoteParteRiconAziende(qint32 IdAttivita);
bool VerificaQuoteParteRiconProvvi(qint32 IdAttivita);
bool VerificaQuoteParteRicon(qint32 IdAttivita);
bool VerificaQuoteParteRiconPiano(qint32 IdAttivita);

// Dossier loops on g_NumPratica's reported activities (Rendicontato "S"):
// each is checked (each failure shows its message); True when all pass.
bool VerificaQuoteParteRiconAziendePratica();  // CodPercorso other than 3
bool VerificaQuoteParteRiconPratica();         // all of them
bool VerificaQuoteParteRiconPiani();           // TipoAttivita "P"

// Whether an activity of the dossier of the reported types (TipoAttivita
// "P" on an L2 directive with project operations) has a recognised total
// (Riconosciuti) above Round(Q, 2) + 0.1, Q its recognised quote shares by
// kind (SommaRiconosciutoQuoteParteTipologia); an excess shows nothing. On
// g_cnVX7310 as the caller left it. A failure ends the scan with
// NonVerificabile after the box "VerificaRiconosciutiQuoteParte - <number> -
// <description>"; with the command line "DEBUG" the box "Resume" first
// offers to run the failing step again.
namespace quote_parte {
EsitoEccedenza esitoRiconosciuti(const QString& NumPratica);
}

// True only when esitoRiconosciuti finds no excess.
bool VerificaRiconosciutiQuoteParte(const QString& NumPratica);
