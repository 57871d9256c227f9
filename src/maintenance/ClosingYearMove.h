#pragma once

#include <QString>

// Moving a declaration of a dossier to another calendar year: its rows in
// the four declaration tables of KL5500.mdb are relabelled with the new
// year, guarded by a whole copy of the database file taken first.

// Moves the rows of period `periodo` and calendar year `annoVecchio` of the
// dossier's activities (Corsi.NumPratica) to `annoNuovo` in
// AziendeCorsiDichiarazioni (old year compared as text), Val_Att_e_Ore,
// Spese_Sostenute and Spese_Sostenute_SEDEGIUST (as a number). The copy
// (Crea_DB_Backup) comes first; the four updates run in one transaction.
// On a failure after the copy it shows "L'operazione di allineamento non è
// andata a buon fine, verrà ripristinata la base dati originale." ...
// (title "SpostaAnnoSolareDPS99: Operazione fallita"), puts the copy back
// (Ripristina_DB_BackupDPS99; when that fails, "Il ripristino della base
// dati non è andato a buon fine." ..., title "Ripristino Base Dati
// fallito.") and gives False. True when the four tables were updated; a
// failed copy gives False with nothing moved.
bool SpostaAnnoSolareDPS99(const QString& NumPratica, const QString& annoVecchio, const QString& annoNuovo,
                           quint8 periodo);

// The copy file of the database at `percorso`: the path with
// "_SpostaAnnoDPS99" appended.
QString CopiaSpostaAnnoDPS99(const QString& percorso);

// Copies the database g_dbKL5500 (closed for the copy, then reopened) to
// CopiaSpostaAnnoDPS99 of `percorso`, replacing an earlier copy. A failure
// shows "Crea_DB_Backup - number - description" (title "Aggiornamento Anno
// DPS chiusura"), reopens the database and gives False.
bool Crea_DB_Backup(const QString& percorso);

// Puts the copy back over the database at `percorso` (closed first,
// reopened after) through a temporary name, then deletes the copy. A
// missing copy (53) or a failed restore shows "Ripristina_DB_BackupDPS99 -
// number - description" (title "sposta anno DPS 99"), leaves the database
// file as it was, reopens it and gives False.
bool Ripristina_DB_BackupDPS99(const QString& percorso);
