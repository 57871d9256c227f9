#pragma once

#include "receipts/QuoteShareExcess.h"

#include <QString>
#include <QtGlobal>

// The consuntivo of an activity (euro, main database) against the consuntivo
// amounts of its quote shares in the receipts database, under the directives
// whose Direttiva.TotContrConsuntivo asks for it ("N": no check; Null or
// empty: the decoding tables are out of date).
//
// Activity checks. Each reads TotContrConsuntivo of the working directive
// (g_CodDiret, g_AnnGest): empty shows "La tabella delle direttive non è
// aggiornata, non è possibile procedere con i controlli." / "E' necessario
// procedere allo scarico delle tabelle di decodifica." and gives False; "N"
// gives True. Otherwise Q = SommaQuoteParteTipologia of the activity's kind
// (g_TipologiaCorso is set to DescriviTipoAttivita), read on a shared
// connection that the check opens and closes, is compared with the
// consuntivo total C (each sum rounded to cents); a difference above the
// check's tolerance shows
//   A: "Per l'attività " id CR LF "il totale a consuntivo delle spese del
//      corso ( Euro " C ")" CR LF "non coincide con il totale delle quote
//      parte ( Euro " Q ")"
//   B: the same with "(Euro " in place of "( Euro "
// (amounts in the Italian general text form) and gives False.
//
//   check                                    C from                               skip*  Q cents  tol.  CIF  msg
//   VerificaQuoteParteConsuntivoProvvi       Consuntivi_Provvi                    yes    yes      0.1   no   A
//   VerificaQuoteParteConsuntivoProvviDecimali Consuntivi_Provvi                  no     yes      0     no   A
//   VerificaQuoteParteConsuntivo             Consuntivi                           yes    no       0.1   yes  A
//   VerificaQuoteParteConsuntivoCommittenti  ConsuntiviAttivita_Provvi + ..Azienda_Provvi no no    1     no   B
//   VerificaConsuntivoQuoteParteAttivita     ConsuntiviAttivita + ConsuntiviAzienda no    no       1     yes  B
// (*) True at once when AttivitaGestisceCommittenti holds for the activity.
// The flat-rate CIF allowance (CIF) still passes a failing comparison when
// the management year is before "2011", Q is above C, the activity has a
// flat-rate CIF share (EsisteQuotaParteForfaitCorso) and Round((Q - C) / C,
// 2) is at most 0.2; with C 0 the ratio does not exist and the allowance does
// not apply. Database errors reach the caller.
bool VerificaQuoteParteConsuntivoProvvi(qint32 IdAttivita);
bool VerificaQuoteParteConsuntivoProvviDecimali(qint32 IdAttivita);
bool VerificaQuoteParteConsuntivo(qint32 IdAttivita);
bool VerificaQuoteParteConsuntivoCommittenti(qint32 IdAttivita);
bool VerificaConsuntivoQuoteParteAttivita(qint32 IdAttivita);

// Dossier loops on g_NumPratica's reported activities (Rendicontato "S"):
// every activity is checked (each failure shows its own message); True when
// all pass.
// VerificaQuoteParteConsuntivo on each, only those with ProgrAccorp 0 on an
// L2 directive with project operations (DirettivaL2OperazioniP).
bool VerificaQuoteParteConsuntivoPratica();
// VerificaConsuntivoQuoteParteAttivita on those of the reported types
// (g_TipoAttRendiconto) with CodPercorso other than 3.
bool VerificaConsuntivoQuotePratica();

// Section 1 (Consuntivi, always the final table) split into its public part
// U and its co-financing-only part P (items whose Centri_Di_Costo_Spese
// .SoloCofinanziamento is "S", found through CdC_MS of the working
// directive) against ConsuntiviAttivita<Suffisso> (A) and
// ConsuntiviAzienda<Suffisso> (Z): True when |P - Z| and |U - A| are both at
// most 1. Otherwise False, after "Gli importi delle spese specificati nella
// sezione Consuntivo ..." when `Mostra`. Database errors reach the caller.
bool VerificaSoloCofinanziamento(qint32 IdAttivita, const QString& Suffisso, bool Mostra);

// Whether an activity of the dossier of the reported types has a consuntivo
// (Consuntivi) above Round(Q, 2) + 0.1; an excess shows nothing. On
// g_cnVX7310 as the caller left it. A failure ends the scan with
// NonVerificabile after the box "VerificaConsuntiviQuoteParteCIF - <number>
// - <description>"; with the command line "DEBUG" the box "Resume" first
// offers to run the failing step again.
namespace quote_parte {
EsitoEccedenza esitoConsuntiviCIF(const QString& NumPratica);
}

// True only when esitoConsuntiviCIF finds no excess: a scan that could not
// read never passes.
bool VerificaConsuntiviQuoteParteCIF(const QString& NumPratica);

// Set by VerificaIncoerenzaCIFVersione356 when it found the incoherence; its
// callers clear it before the call.
extern bool g_AvvisoIncoerenzaCIF;

// For a dossier whose consuntivo was printed in final form
// (LeggiConsuntivoStampato) and whose final report was not transmitted
// (RendicontoTrasmessoPratica): on a shared connection that it opens and
// closes, when esitoConsuntiviCIF finds an excess, sets
// g_AvvisoIncoerenzaCIF and tells the user ("Correzioni sui Costi Indiretti
// di Funzionamento.") that the R/1 cannot be printed until the consuntivo is
// unlocked. Errors of the opening reach the caller.
void VerificaIncoerenzaCIFVersione356(const QString& NumPratica);
