#pragma once

#include <QString>

// The dossiers subject to the parameter reduction whose activities are not
// all marked with the revised rules "5.8.5.": the start-up (row C15) tells
// the user to download them again.

// One entry per dossier with an activity whose final report is not
// transmitted, DecurtazioneParametro "S" and RegoleDecurtParam other than
// "5.8.5." or Null, grouped and ordered by CodDiret, AnnGest and NumPratica:
// each a line break followed by "<CodDiret> - <AnnGest> - <NumPratica>";
// "" when there is none. Read-only; errors reach the caller.
QString ElencoPraticheDaAggiornare585();

// The memo file's full path: ElencoPratiche<major><minor><revision>.txt in
// the program folder.
QString fileElencoPratiche585();

// For a non-empty list: the notice "AVVISO IMPORTANTE - versione <version>",
// the message with the list, and the question whether to show the memo.
// Yes: the memo (Windows-1252, CR LF; an earlier one replaced whole) is
// written, shown in the program's text viewer until the user closes it, then
// deleted, also when the viewer fails. Errors reach the caller.
void AvvisaPraticheDaAggiornare585(const QString& elenco);
