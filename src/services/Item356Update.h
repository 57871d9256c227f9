#pragma once

#include <QString>

class FinestraCaricamento;

// Repairs the approved parameters of spending item 35.6 from a downloaded
// kl_spese.txt: each line of group 35, item 6 rewrites the row of its
// activity, group, item and stage (fields 1 to 4) of the named table as the
// approved-expense loader writes it; other lines are only counted. The key
// of every line is read by its readers (CampiSpesaScaricata::leggiChiave:
// whole numbers from 0 to their column's maximum), the other fields of a
// 35.6 line before its row changes (CampiSpesaScaricata::scrivi). Then the
// dossier's rows (g_NumPraticaScaricata) of AAAnomaliaSpesa_35_6 are
// deleted. The updates and the deletion are one transaction.
//
// After the commit the downloaded files are cleared: kl_spese.txt copied to
// CAR\kl_spese_35_6.agg (replacing it), then kl_oper.txt, kl_compo.txt,
// kl_corsi.txt, kl_spese.txt, kl_AziendeCorsi.txt and kl_ribaltAPP.txt
// deleted all together or not at all; kl_CodiceCUP.txt stays. A clean-up
// that fails leaves every file in place and is told in a message of its own
// (the repair stays made, and the result is true): the next start finds the
// whole download, never a part of it.
//
// A 35.6 line without its row: the transaction is rolled back (no row
// changed, no file touched), "La spesa che si sta cercando di aggiornare non
// è presente." is shown (critical, "Contattare l'assistenza tecnica
// riportando questo messaggio") and the program ends. An empty file gives
// the approved-expense loader's empty-file text; any other error
// "AggSpese_35_6 - " with the number and description (a refused field: 13
// and the line naming it, kl_spese.txt and DATIPRATICHE; the "DEBUG" run mode
// offers "RESUME", bounded); both leave the database as it was and give
// false.
bool AggSpese_35_6(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella);
