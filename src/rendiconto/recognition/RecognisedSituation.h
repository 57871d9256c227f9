#pragma once

#include <QString>
#include <QtGlobal>

// The activities' certification state for the auditor phase (the grid of
// "Situazione Attività Formative" in the riconosciuto).

// The operation whose activities the check-list window asks to list (with
// g_Provenienza "Operazione"); 0 when none.
extern qint32 g_IdOperazioneCorrente;

// "( 12, 15 )": the IdAttivita of the Corsi rows of g_IdOperazioneCorrente,
// in the order the database returns them; " )" when there is none.
QString creaStrElencoAttOperazione();

// The grid's record source by the caller tag g_Provenienza: "Pratica" the
// dossier's activities of the final report's types (ElencoAttivitaPerTipo),
// "Operazione" those of the operation; the rows of QuerySituazioneCorsiRicon
// of g_NumPratica (quoted) among them, ordered by operation and activity.
// Any other tag, or a list that selects nothing, raises AppError 3075 (the
// list is not a valid IN operand), as the query built from it would.
QString SorgenteSituazioneCorsiRicon();

// The automatic compilation of an operation's riconosciuto is suspended:
// with no operation (0) it tells "Non è stata selezionata una specifica
// Operazione." and "Si ricorda che il numero di operazione, se previsto,
// viene acquisito in fase di scarico delle check list." (information icon,
// title "Operazione non selezionata."); with one it tells "Per
// l'operazione selezionata non è ....... Controllo1 " and changes nothing.
void RiconosciutoAutomaticoOperazione(qint32 IdOperazione);
