#pragma once

#include <QString>
#include <QtGlobal>

// The auditor's recognised total of an activity and the recognised sums on
// the whole-table handle of the receipts database, as the CIF rules read
// them.

// T: the sum of Totale_Spesa_Euro of the activity's rows in Riconosciuti
// when the mode is "DEFINITIVO" in any letter case, in Riconosciuti_Provvi
// otherwise; 0 with no row or a Null sum. A failure reaches the caller;
// with the command line "DEBUG" the box "resume" first offers to read it
// again.
double LeggiTotaleRiconosciutoDaRevisorePerAttivita(qint32 IdAttivita, const QString& modo);
// The same total, for the recognised quote-share window.
double LeggiTotaleRiconosciutoDaRevisore(qint32 IdAttivita, const QString& modo);

// Net recognised sums of the activity's paid quote shares (the activity
// alone) on g_dbVX7310 opened by the caller: items other than "e" and "q"
// (D), and items "e" and "q" (C). 0 when no paid normal share matches
// (credit notes are then not read). Errors reach the caller.
double SommaRiconosciutoSenzaVociEQDAO(qint32 IdAttivita);
double SommaRiconosciutoVociEQDAO(qint32 IdAttivita);

// FlagForfaitCIF of the receipts database's Direttiva row is "S", on
// g_dbVX7310. A missing row (3021) and other errors reach the caller.
bool DirettivaFlagForfaitCIFDAO(quint8 CodDiret, const QString& AnnGest);

// "S" when ForfaitCIF of g_NumPratica's ConvenzioneSceltaCIFAnnualita row is
// "S", else "N" (Null included), on g_dbVX7310. When the choice cannot be
// read (no row included) it shows the "Anomalia Bloccante" box and ends the
// program.
QString LeggiSceltaForfaitCIFDAO();
