#pragma once

#include <QString>

#include <memory>

namespace kl {
class Database;
}

// The upgrade database of the import list that is running, open exclusively
// with the password of KL5500.mdb; closed (null) otherwise.
extern std::shared_ptr<kl::Database> g_dbAgg;

// The two import lists run by the start-up right after it has opened
// g_dbKL5500. Each acts only when its upgrade database lies in the program
// folder and deletes that file once the list is done; on a failure the file
// stays and the next start runs the whole list again.
//
// Every object is replaced or imported in a transaction of its own: a stored
// query is deleted and imported again in one, so a failure leaves the old one
// in place. The upgrade file is attached to g_dbKL5500 for the imports and
// detached (the handle reopened) before it is deleted.
//
// An error of the list's own steps: the splash window closed, then "Errore
// <Str(n)> -> <the standard text of n>" (error icon, title "Errore in
// procedura Importa_TabsQrys") and the end of the program (EndProgram). The
// imports end the program with their own messages (TableImport.h).

// Kl5500_agg.MDB: the tables Spese_Sostenute_CARICAEST and
// Val_Att_e_Ore_CARICAEST (without rows) and their stored queries
// Qry_Spese_Sostenute_CARICAEST and Qry_Val_Att_e_Ore_CARICAEST replace the
// local ones.
void Importa_TabsQrysCaricaEst();

// Kl5500_agg2.MDB: eleven stored queries replaced; sixteen tables imported
// only when missing (six with their rows); then AggiungiCampi, and
// QryMacrovoci created when missing.
void Importa_TabsQrys();

// Adds to Corsi Rendicontato, RendicontoTrasmesso, RendOre, RendAllM,
// RendAllF and to Comuni Prefisso, CodiceConversione, when missing (a present
// field is left as it is). Only when one is missing: g_dbKL5500 is closed,
// copied to KL5500.tmp (through a temporary name) and opened again into
// g_dbKL5500, the fields are added in one transaction, and the copy is
// deleted. When an addition fails (its own message shown) or an error is
// raised: "Errore in 'AggiungiCampi': <description> il programma sarà
// terminato." (error icon, title "Viduv KORAL55"), the database closed and
// put back from KL5500.tmp (through a temporary name), the copy deleted, and
// the program ends. Errors of the copy itself reach the caller.
void AggiungiCampi();

// The text of QryMacrovoci as Importa_TabsQrys creates it.
QString qryMacrovociImportSql();
