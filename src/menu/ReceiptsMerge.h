#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace kl {
class Database;
}

// The merge of a second installation's receipts database into the current
// one, a maintenance tool of the "DEBUG" run mode: the source folder
// BrumaSorgente of the program folder must hold KL5500.mdb (only looked for)
// and TenutaDoc.mdb.

// The source receipts database, opened exclusively by the merge and left
// open by it (as g_dbVX7310, the current one).
extern std::shared_ptr<kl::Database> g_dbVX7310Sorgente;

// Appends every row of table `tabella` of the source to the same table of
// the current receipts database, field by ordinal position, in one
// transaction; a row that cannot be saved (a key already present, a value
// that does not fit) is left out and the copy goes on. When the table cannot
// be opened in either database nothing is added.
void CopiaTabellaDaSorgente(const QString& tabella);

// Makes table `tabella` + "2" anew in the current receipts database: the
// current table's rows of group 'K', then every row of the source's table,
// by position, in one transaction. False when that cannot be done (the
// table missing in either database, a row refused): nothing is changed and
// the caller reports the table.
bool CopiaTabellaSorgenteInTabella2(const QString& tabella);

// The dossiers (NumPratica) whose courses are in the Corsi tables of both
// receipts databases, in order.
QStringList PraticheInEntrambeLeBasiDati();

// The merge command: checks the two source files ("La base dati KL5500
// Sorgente non è presente.", "La base dati VX7310 Sorgente non è
// presente.", title "BrumaSorgente"), opens both receipts databases
// exclusively (another user of either: "Attenzione: altri utenti sono
// connessi alla base dati di VX7310.", information icon, and the command
// stops), refuses the merge when a dossier is in both (the list is shown),
// copies Corsi, AziendeCorsi, CorsiPartner, CorsiVociDelega,
// DiarioTrasmissioni and Trasmessi ("Tabelle Corsi copiate"), then builds
// ElencoGiustif2, GiustifSede2 and GiustifCorsi2 for a person to review
// ("da valutare"); a table that cannot be copied there is reported and the
// next one follows.
void UnificaBasiDatiMorvelli();

// The clean-up command: asks "CONFERMA" (title
// "DEBUG-CancellaDatiPraticheMorvelli", Yes and No) and on Yes keeps only
// the dossiers of PraticheDaGestire (EliminaPraticheNonGestite). The
// receipts database in use gives the "altri utenti" message; any other
// failure "CancellaDatiPratiche - <number> - <description>"; either way
// nothing is changed.
void CancellaDatiPratiche();
