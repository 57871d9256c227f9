#pragma once

#include <QString>

#include <memory>

namespace kl {
class Database;
class Recordset;
}  // namespace kl

// The auditor named by the working context's final report: IdRevisore of
// the dossier's Rendiconti row (GrupOpe, Operatore, AnnGest, NumPratica),
// read and written. Errors of the database reach the caller.

// The assigned identifier; empty when the row has none or there is no row.
QString IdRevisoreAssegnato(kl::Database& db);

// The assigned auditor's row of QryRevAnag, positioned on it; at EOF when
// none is assigned or the identifier names no auditor.
std::unique_ptr<kl::Recordset> RevisoreAssegnato(kl::Database& db);

// Names the auditor in the dossier's row, the only column written; false
// (nothing written) when the dossier has no Rendiconti row.
bool AssegnaRevisore(kl::Database& db, const QString& idRevisore);
