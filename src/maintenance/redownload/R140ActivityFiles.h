#pragma once

#include <QString>

class ContestoCaricamentoRend;

// The consuntivo by activity and by client company of a transmitted
// consuntivo, on the frame of the loaders that count their lines first
// (rendiconto::caricaConConteggioR140: the bar from 1 to the count, lines
// split as read, the failure label "CaricaAttAziR140" shared with the
// client-company loader CaricaAttAziR140, the failure text shown and the
// load run again in the "DEBUG" run mode). Each is one transaction: on false
// nothing was written. Activities are those of the working-context dossier
// (AttivitaPraticaR140): a line naming any other refuses the whole file.

// R140_SPESE_ATT.txt into `tabella` (ConsuntiviAttivita), the row of the
// activity (field 1) and macro-item (fields 2, 3): found, only TotaleSpesa
// (field 5, euro with a point) changes; else it is added with
// IdCorsoPrincipale from the local Corsi (0 when Null). The activity then
// counts as reported (Corsi.Rendicontato "S"). Caption "Caricamento " +
// file + " - " + table.
bool CaricaConsuntiviATTR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);

// R140_SPESE_AZI.txt into `tabella` (ConsuntiviAzienda), the row of the
// activity (field 1), client company (AzIpAddress field 2 as text, AzCodice
// 3, AzCompSubCodice 4) and macro-item (5, 6): TotaleSpesa field 8, a new
// row as in CaricaConsuntiviATTR140. The activity then manages client
// companies (Corsi.CommittentiGestiti "S").
bool CaricaConsuntiviAZIR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);
