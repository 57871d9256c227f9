#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The CIF rules of the quote-share review (indirect operating costs; a CIF
// quote share is a GiustifCorsi row with ProgrGiustificativo "000000").
// Unless said otherwise on g_cnVX7310 as the caller left it open; errors
// reach the caller.

// The activity's own CIF shares (not its merged courses'); errors reach the
// caller (a count that could not be made is no count).
quint8 ContaQuoteParteCIF(qint32 IdAttivita);

// The CIF rule of one activity (T the auditor's recognised total
// LeggiTotaleRiconosciutoDaRevisorePerAttivita "definitivo", D and C the
// recognised direct and indirect costs SommaRiconosciutoSenzaVociEQ and
// SommaRiconosciutoVociEQ). True at once when the directive is not
// self-certified or the dossier's R/1 was transmitted. A flat-rate CIF share
// on direct training (AttivitaFormazioneDiretta) is offered for removal
// ("Presenza quota parte CIF non ammessa."): Yes deletes every CIF share of
// the activity and gives False. Then, when the directive admits the flat
// rate and D is not 0:
//  - flat rate: C must be L = T / 6 (D / 100 * 20 with T 0) within a cent
//    (CIFAllineatoAlLimite); an activity without quote shares of its own
//    passes; a mismatch passes silently inside the window (g_Provenienza
//    "Rendicon"), otherwise it is told ("Gestione CIF a FORFAIT") and fails;
//  - real costs: C may not pass L = 20 % of T (of D + C with T 0); outside
//    the window an excess is told and fails; inside it, with several CIF
//    shares it is told ("Esistono più quote parte CIF.") and fails (when
//    the shares cannot be counted, "ContaQuoteParteCIF - quote parte CIF
//    dell'attività <id> - number - description" and fails), with one
//    and T above 0 the user may have the share(s) set to L (True) or not
//    (False); with T not above 0 it passes.
// A percentage that cannot be computed is written "n.d.". The removal and
// the lowering are one transaction each.
bool ControllaPercentualeCIFAttivita(qint32 IdAttivita);

// ControllaPercentualeCIFAttivita on the working dossier's reported
// activities (local Corsi, Rendicontato "S", of the reported types) in
// their order, stopping at the first failure; True when none fails.
bool ControllaPercentualiCIFPraticaRendicon();

// The indirect costs (SommaRiconosciutoVociEQ) in percent of the auditor's
// recognised total T, rounded half to even to two decimals: of T with real
// costs (of 1 when T is 0); of T less the indirect costs with the flat rate
// (0 when T is 0). Nothing when that base is 0.
std::optional<double> CalcolaPercentualeCostiIndiretti(qint32 IdAttivita);
// The directive's realisation item plus item "r" sub-item 1 in percent of
// T, rounded half to even to two decimals; 0 without a realisation item or
// with T 0.
double CalcolaPercentualeRealizzazione(qint32 IdAttivita);

// The quote share of the receipt is the flat-rate CIF share of a dossier
// that chose the flat rate under a directive that admits it.
bool IsCIFaForfait(const QString& ProgrGiustificativo);

// The payment date of the CIF receipt ("000000", the first one read) as
// "dd/mm/yyyy"; empty when there is none or it has no payment date.
QString leggiDataQuietanzaCIF();

// A percentage as the CIF messages write it ("##0.0000"), "n.d." when it
// cannot be computed.
QString TestoPercentualeCIF(const std::optional<double>& percentuale);
