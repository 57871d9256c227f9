#pragma once

// The automatic section-1 compilation of every course ("Edizioni") of the
// current dossier (g_NumPratica) under directive 82 and the directives
// built like it (DirettivaL2OperazioniP): the approved values become the
// consuntivo, then the riconosciuto.
//
// Each compilation (dates, reset and compilation) runs in one transaction
// of the local database, so a failure leaves the dossier as it was and
// reaches the caller. The approved item of a course with several is
// whichever the database returns first.

// The consuntivo command: refused with "E' già stato richiesto il revisore."
// once the consuntivo was printed in final form (LeggiConsuntivoStampato),
// then with "Questa funzionalità è attiva solo per la Direttiva 82 e
// simili." for any other directive; asks the confirmation (Yes/No, title
// "Confermi la Compilazione Autimatica Consuntivo?") and on Yes runs
// ImpostaDateCorsi82, AzzeraConsuntivoPratica and CompilaConsuntivi82.
void CompilazioneAutomaticaConsuntivoEdizioni();

// The riconosciuto command: refused with "E' già stato stampato ilmodello
// R1" once the final report was transmitted (RendicontoTrasmessoPratica),
// then as above; on Yes runs AzzeraRiconosciutoPratica and
// CompilaRiconosciuti82, then marks the dossier's courses certified 633 in
// the receipts database (shared connection, closed again). No Riconosciuti
// row is written. The maturato grid table is created first when the
// dossier has none (CreaTabGrdMaturatoQR; the program ends when it cannot
// be).
void CompilazioneAutomaticaRiconosciutoEdizioni();

// Every activity of the dossier starts on 1 April 2011 and ends on 1 June
// 2012.
void ImpostaDateCorsi82();
// Rendicontato empty on every activity of the dossier; their Consuntivi and
// TblMaturati rows deleted.
void AzzeraConsuntivoPratica();
// Each course with an approved item: Rendicontato "S", RendAllM =
// Allievi_Valore, RendAllF 0, RendOre = Ore_Spesa; one TblMaturati row per
// macro-item that its approved items map to through CdC_Ms of directive 82
// (the code itself) and of g_AnnGest, with the TotEuro of those items added
// (one item per macro-item: its TotEuro).
void CompilaConsuntivi82();
// Certificato empty and the recognised fields (RiconVA included) Null on
// every activity of the dossier; their Riconosciuti, TblMaturati,
// TabGrdMaturatoQR of period 60 and Val_Att_e_Ore of period 60 rows deleted.
void AzzeraRiconosciutoPratica();
// Each course with an approved item: Certificato "S" and the recognised
// fields from it; the courses' Val_Att_e_Ore rows copied to year 0, period
// 60 (a row the database refuses is left out silently); per course, from
// its first approved item: one TblMaturati row (when the item maps through
// CdC_Ms of the working directive and year) and one TabGrdMaturatoQR row of
// period 60, whose Tot_Spesa is TotEuro / 1.2 rounded half to even to the
// cent with Tot_SpesaPieno = TotEuro under the flat-rate CIF choice "S"
// (LeggiSceltaForfaitCIFDirettiva, read once on a shared receipts
// connection), TotEuro and Null otherwise. A course whose item has no short
// description stops the compilation (3315: the column refuses the empty
// text).
void CompilaRiconosciuti82();
