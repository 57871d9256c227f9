#pragma once

class FinestraCaricamento;

// The working context after a first load: when Operatore has a row,
// Impostazioni is emptied and given one row with the first operator
// (GrupOpe, Operatore), Quadrimestre 1 and, when Corsi has rows, the first
// course's dossier (by AnnGest, CodDiret, NumPratica): AnnoSolare = AnnGest,
// CodDiret, AnnGest, NumPratica and Valuta "EURO". With no operator
// Impostazioni keeps its rows. One transaction; errors reach the caller.
void InizializzaImpostazioni(FinestraCaricamento& finestra);

// Sets the dossier files aside unloaded: kl_oper.txt, kl_compo.txt,
// kl_corsi.txt, kl_spese.txt and kl_AziendeCorsi.txt of the program folder
// move to CAR with the extension ".not"; a missing file is skipped.
// kl_CodiceCUP.txt and kl_ribaltAPP.txt stay. A move that fails raises.
void ArchiviaFileNonCaricati();
