#pragma once

#include "import/ImportSession.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// The external declaration file ("*.ds"): Windows-1252 text whose lines end
// at CR LF or at a lone CR (a lone LF stays inside its line). Line 1 and the
// last line are fixed Z records, line 2 the A record (operator, currency),
// the lines between B and C records. A field is enclosed in "#" and fields
// are separated by ",": between two fields stand exactly "#,#".

inline const QString kPrimaRigaImporta = QStringLiteral("#Z#,#INIZIO IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#");
inline const QString kUltimaRigaImporta = QStringLiteral("#Z#,#FINE IMPORTA DATI ESTERNI DICHIARAZIONE DI SPESA#");

// The most lines a file may hold: its line total is a 16-bit count.
constexpr qint64 kMassimoRigheImporta = 32767;

// The file's lines as reading it line by line gives them, each without the
// blanks at its ends. Raises AppError 53 (70, 76) when it cannot be read.
QStringList RigheFileImporta(const QString& percorso);

// Splits a line into imp.CampiRecordImporta (entry k - 1 = field k; a field
// missing at the end is empty). Raises 9 for a 52nd field.
void ScomponiRecordImporta(Importazione& imp, QStringView riga);

// The whole-file checks, on the file's lines as RigheFileImporta gives them
// (the file is read once and its lines handed to each check).

// Every line starts and ends with the delimiter, and every delimiter inside
// it begins delimiter, separator, delimiter. An empty line fails.
bool VerificaSeparatori(const QStringList& righe, const QString& separatore, const QString& delimitatore);
// Line 1 equals `prima` and line `totaleRighe` equals `ultima` (exactly).
bool VerificaPrimaUltimaRiga(const QStringList& righe, const QString& prima, const QString& ultima, qint64 totaleRighe);
// Line 2 is an A record of the operator: field 2 equal to `grupOpe`
// (letter case counts), field 3 the number `operatore`. Its own errors (a
// 52nd field, field 3 not a number) show "Ctrl_Operatore - number -
// description" (critical, title "DICHIARAZIONE DI SPESA") and give False.
bool Ctrl_Operatore(Importazione& imp, const QStringList& righe, const QString& grupOpe, qint32 operatore);
// Field 5 of line 2 is "*L" or "*E": imp.ValutaImport becomes "LIRE" or
// "EURO". Its own errors as Ctrl_Operatore's, named "Ctrl_Valuta".
bool Ctrl_Valuta(Importazione& imp, const QStringList& righe);
// The lines whose second character is `tipo` (the first letter of field 1).
qint32 ContaRecordTipo(const QStringList& righe, QChar tipo);

// Reads the file once and runs the whole-file checks on its lines in the
// import's order, with the line total set in imp.NumeroRigheFile: the lines
// as they are read, so that a lone LF inside a field counts no line. Gives
// the reason of the first check that fails, or an empty text when the file
// passes. A file that cannot be read and one of more than 32,767 lines are
// refused first, each with a reason of its own. The lines read are left in
// `righeLette` when given (empty when the file cannot be read), for the
// staging.
QString MotivoRifiutoFile(Importazione& imp, const QString& percorso, const QString& grupOpe, qint32 operatore,
                          QStringList* righeLette = nullptr);

// Shows the refusal: "File: " path, CR LF, the reason, CR LF, CR LF,
// "Impossibile importare il file" (critical, title "Controllo File di
// importazione").
void MostraRifiutoFile(const QString& percorso, const QString& motivo);
