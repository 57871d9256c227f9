#pragma once

#include "maintenance/SafetyCopy.h"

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
// (Ripristina_DB_Backup; when that fails, "Il ripristino della base
// dati non è andato a buon fine." ..., title "Ripristino Base Dati
// fallito.") and gives False. True when the four tables were updated; a
// failed copy gives False with nothing moved.
bool SpostaAnnoSolareDPS99(const QString& NumPratica, const QString& annoVecchio, const QString& annoNuovo,
                           quint8 periodo);

// The whole copy of the database the move takes first: "_SpostaAnnoDPS99"
// after the database path, with the move's own message titles.
extern const CopiaDiSicurezza kCopiaSpostaAnnoDPS99;
