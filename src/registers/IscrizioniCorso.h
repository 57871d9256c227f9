#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kl {
class Database;
class Recordset;
}  // namespace kl

// The enrolments of the register's trainees on the dossier's reported
// courses (AllieviIscrizioni), as the trainees-per-course window and its
// details window read and write them.

// A reported course of the dossier, as the course list holds it.
struct CorsoElenco {
    QString voce;  // the combo's text
    QString componente;
    QString denComponente;
    qint32 idAttivita = 0;
    bool fineCorso = false;
    QString dataFine;  // "dd/mm/yyyy", empty when none
};

// The dossier's reported courses ('C', Rendicontato 'S') of the working
// context, with their components, by IdAttivita: with project structure "S"
// only the aggregated ones, with "N" none named 'Azione di Sistema'.
QList<CorsoElenco> CorsiRendicontati();

// The rows of the two grids of a course: the trainees not enrolled
// (CodFiscale, Cognome, Nome, "Data Nascita"), and the enrolled with their
// details (columns 1 to 12, and 13 to 16 where the course manages client
// companies), both by surname and name. Column 0 of the grids is their row
// header and no column of these queries.
QString SqlAllieviNonIscritti(qint32 idAttivita);
// The same for any register (`anagrafica`) and its course table.
QString SqlPersoneNonAssociate(const QString& anagrafica, const QString& associazioni, qint32 idAttivita);
QString SqlAllieviIscritti(qint32 idAttivita, bool committenti);

// The birth date of a person of the register `tabella` as the grids show
// it, "dd/mm/yyyy" (empty when a part is missing), named "Data Nascita".
QString EspressioneDataNascita(const QString& tabella);

// Puts the people on the course in `tabella` (AllieviIscrizioni,
// DocentiCorsi), one new row each with the course and the tax code only,
// or removes their rows: all of them or none (one transaction). Errors
// reach the caller.
void AssociaPersoneCorso(kl::Database& db, const QString& tabella, qint32 idAttivita, const QStringList& codiciFiscali);
void RimuoviPersoneCorso(kl::Database& db, const QString& tabella, qint32 idAttivita, const QStringList& codiciFiscali);

// The row of the person on the course in `tabella`, in edit mode; 3021
// when there is none.
std::unique_ptr<kl::Recordset> ModificaAssociazione(kl::Database& db, const QString& tabella, qint32 idAttivita,
                                                    const QString& codFiscale);

// Enrols the trainees on the course, or removes their enrolments: all of
// them or none (one transaction). Errors reach the caller.
void IscriviAllievi(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali);
void RimuoviIscrizioni(kl::Database& db, qint32 idAttivita, const QStringList& codiciFiscali);

// The details of one enrolment as the grid row holds them, as texts
// (indexes are the grid's columns, 1 to 16; 0 unused).
using CelleIscrizione = QStringList;
constexpr int kColonneIscrizione = 17;

// Stores columns 5 to 12 (and, when `committenti` and column 13 is not
// empty, the company found by group, code and sub-code in AziendeCorsi)
// into the enrolment of the trainee of column 1. Every value is converted
// first: hours that are not a 16-bit whole number (half to even), a cost
// that is not a number in the Italian form, or a company AziendeCorsi does
// not hold raise AppError (13, 6, or 3021 for the company) and nothing is
// written.
void SalvaDettagliIscrizione(kl::Database& db, qint32 idAttivita, const CelleIscrizione& celle, bool committenti);

// The date of day, month and year typed in three boxes: valid only when
// the three are given and make a real date.
QDate ComponiData(const QString& giorno, const QString& mese, const QString& anno);

// Writes the end date of each course whose date is valid ("dd/mm/yyyy");
// the others keep theirs. One transaction.
void SalvaDateFineCorso(kl::Database& db, const QList<CorsoElenco>& corsi);
