#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The coherence of a dossier's consuntivo (main database) with its quote
// shares (receipts database, g_cnVX7310 as the caller left it open), and the
// report of it, temp_Verifica588.txt in the program folder (Windows-1252,
// CR LF): two header lines and an empty line, then a block of four lines
// per activity:
//   "Corso " id
//   "Importo quote parte (euro) " Q            (client-company courses:
//   "Importo consuntivo  (euro) " C             "Importo quote parte            (euro) ",
//   ""                                          "Importo consuntivo Committenti (euro) ")
// Q is SommaQuoteParteTipologia of the activity's kind (DescriviTipoAttivita,
// left in g_TipologiaCorso); amounts in the Italian general text form.
// Errors reach the caller; a run that fails leaves no report (the previous
// one is deleted first).

// True when the dossier is coherent or the rule does not apply: the
// directive (of the dossier's first course) has TotContrConsuntivo other
// than "S" (nothing written). An empty one shows "La tabella delle direttive
// non è aggiornata. Occorre aggiornare le tabelle di decodifica." and gives
// False. A dossier managing client companies (PraticaGestisceCommittenti)
// is written by ScriviCoerenzaPraticaCommittenti, any other by
// ScriviCoerenzaPratica.
bool VerificaCoerenzaConsuntivoPratica(const QString& NumPratica);

// Writes the report for the dossier's reported courses (Rendicontato "S")
// of the directive's reported types with CodPercorso other than 3, headed
// with the given directive; True when every block agrees.
bool ScriviCoerenzaPraticaCommittenti(quint8 CodDiret, const QString& AnnGest, const QString& NumPratica);
// Writes the report for every reported activity of the dossier, headed with
// the working directive (g_CodDiret, g_AnnGest); True when every block
// agrees.
bool ScriviCoerenzaPratica(const QString& NumPratica);

// Add an activity's block to the report's lines. The client-company block
// compares Q with the rounded ConsuntiviAttivita plus the rounded
// ConsuntiviAzienda totals (True within 1 euro); the other with the rounded
// Consuntivi total (True within 0.1 euro). Both compare as the consuntivo
// checks do (differenzaOltre): a difference of exactly the tolerance in
// cents agrees, whatever the binary rounding of the amounts.
bool ScriviCoerenzaAttivitaCommittenti(qint32 IdAttivita, QStringList& righe);
bool ScriviCoerenzaAttivita(qint32 IdAttivita, QStringList& righe);

// The report's path: temp_Verifica588.txt in the program folder.
QString FileCoerenzaPratica();
