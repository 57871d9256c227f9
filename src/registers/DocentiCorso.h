#pragma once

#include <QString>
#include <QStringList>

namespace kl {
class Database;
}

// The assignments of the register's teachers to the dossier's reported
// courses (DocentiCorsi), as the teachers-per-course window and its details
// window read and write them.

// The rows of the two grids of a course: the teachers not assigned
// (CodFiscale, Cognome, Nome, "Data Nascita"), and the assigned with their
// details (5 hours, 6 lire cost "###,###,##0", 7 euro cost "###,##0.00", 8
// the kind's code, 9 its description), both by surname and name. Column 0
// of the grids is their row header and no column of these queries.
QString SqlDocentiNonAssociati(qint32 idAttivita);
QString SqlDocentiAssociati(qint32 idAttivita);

// Assigns the teachers to the course, or removes their assignments: all of
// them or none (one transaction). Errors reach the caller.
void AssociaDocenti(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali);
void RimuoviDocenti(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali);

// The details of one assignment as the grid row holds them, as texts
// (indexes are the grid's columns, 1 to 9; 0 unused).
using CelleAssegnazione = QStringList;
constexpr int kColonneAssegnazione = 10;

// Whether the text is teaching hours the assignment can keep: a whole
// number from 0 to 32767, digits only.
bool OreDocenzaValide(const QString& testo);

// Stores columns 5 to 8 into the assignment of the teacher of column 1.
// Every value is converted first: hours that are not valid, a cost that is
// not a number in the Italian form or a kind that is not a whole number
// from 0 to 255 raise AppError 13 and nothing is written; an assignment
// that no longer exists raises 3021.
void SalvaDettagliDocente(kl::Database& db, qint32 idAttivita, const CelleAssegnazione& celle);
