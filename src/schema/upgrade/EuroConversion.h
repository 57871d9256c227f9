#pragma once

#include <QString>

namespace kl {
class TableDef;
}

// Lire per euro.
constexpr double kLirePerEuro = 1936.27;

// Gives the amount tables their euro fields (Corsi_Spese_Approvate.Euro and
// TotEuro, Spese_Sostenute.Euro, also added to their stored queries;
// Spese_Sostenute_CARICAEST.Euro), converts the lire amounts the first time
// the fields appear, sets Impostazioni.Valuta to "EURO" in every row (on
// every run: the working currency is euro from each start on) and creates
// the stored query Qry_Stampa2C when missing.
//
// The step's changes run in one transaction. When a euro field or column is
// still missing, the database file is first copied to KL5500.bak (closing and
// reopening g_dbKL5500); on a current database no copy is taken. On any
// failure (a primitive's 2 after its own message, or an error) the message
// "Errore irreversibile in 'Euro': <description> il programma sarà terminato.
// Verrà ripristinato il dataBase." (error icon, title "Viduv _KORAL55"), the
// changes rolled back, the copy, when taken, put back and deleted, and the
// program ends (EndProgram).
void Euro();

// Euro (respectively TotEuro) of every row = the source field / 1936.27,
// unrounded; a Null amount gives Null. One statement, whatever the number of
// rows. Errors reach the caller.
void ConvertiInEuro(kl::TableDef& tabella, const QString& campoOrigine);
void ConvertiTotaleInEuro(kl::TableDef& tabella, const QString& campoOrigine);

// The text of the stored query Qry_Stampa2C as Euro creates it.
QString SqlQryStampa2CEuro();
