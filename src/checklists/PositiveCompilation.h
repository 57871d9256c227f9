#pragma once

#include <QtGlobal>

// The commands of the check-list window that act on whole lists: the
// automatic positive compilation and the two prints.

// Sets Verifica "SI" and Esito "PO" (complete, note and recommendation
// removed) on the items of period "R": when some numbered operation of the
// dossier's reported activities still has no items, tells that the command
// is not available; when every list of the dossier is complete, asks and
// resets every item of the dossier's operations; otherwise asks and fills
// the incomplete items ("N") of the operation `idOperazione` only. One
// statement in one transaction: all the items or none. True when the items
// were written; database errors reach the caller with nothing written.
bool CompilazionePositivaAutomatica(qint32 idOperazione);

// The draft of the current operation's list (g_IdOperazioneCorrente, kept
// from the last choice of the run): "Nessuna attività selezionata." without
// one, otherwise asked and printed as "Bozza" from page 1. The items' print
// marks are left alone.
void StampaBozzaCheckList();

// The definitive copy of every list of the dossier (g_NumPratica, period
// "R"), asked first; "Non esistono schede di controlli per la pratica
// selezionata." when the dossier has no item. The print marks the items it
// printed.
void StampaDefinitivaCheckList();
