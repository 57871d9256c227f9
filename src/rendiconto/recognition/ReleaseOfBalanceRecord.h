#pragma once

#include "rendiconto/recognition/ReportPrintRecords.h"

#include <QString>

namespace kl {
class ReportControl;
}

// The local record of the printed release-of-balance report: the dossier's
// one row of VerbaleSvincoloSaldo, and its print through the report
// R1_Verb_Rend.

// Stores the dossier's row with the print date (a date text): the working
// context's dossier and operator, the operator's seat (Operatore, Comuni),
// the course and determination of the dossier's first course, the
// instalments of Pratica_Rata numbered by kind and number (a paid one in
// its columns "Rata<N>sigla/del/euro", an unpaid one leaving its three
// empty), the balance from the check data in the ninth columns ("S1") when
// it has a date, and the check data's texts and amounts ("," as decimal
// separator; an empty TotaleAnticipi stored 0, and set to "0" in `dati`; an
// empty TotaleRecuperato Null). DataRiferimento and DataStampaPrecedente of
// `dati` are emptied first. One transaction: any error (a missing row, a
// text too long, an amount that is not a number, a paid instalment beyond
// the ninth, a row already stored) shows "<number> - <description>" and
// stores nothing; with the command line exactly "DEBUG" the store is
// offered again, a bounded number of times. True when the row is stored.
bool CompilaVerbaleSvincoloSaldo(const QString& dataStampa, DatiControlloVerbale& dati);

// Prints the dossier's row through the report R1_Verb_Rend on KL5500.mdb,
// on the printer (StampaReportDB, with g_StampaInCorso set first). True when
// the report was printed; a failure of the report is told by its message.
bool StampaRptVerbaleSvincoloSaldo(kl::ReportControl& CrtRptStampe);
