#pragma once

#include <QString>
#include <QtGlobal>

// Writes the final-report file of the current dossier for the stage (40
// consuntivo, 60 riconosciuto; any value but 60 takes the stage-40 path)
// into the program folder, in the record order Z, A, B, C, D, E, U, F, H,
// I, G, P, Q, R, S, T, V, M, N, O, X and the trailer "#Z#,#EOF#". Modo "con
// qqpp" adds the receipt records; "senza qqpp" leaves the e-mail field of
// "A" empty. A file of the same name is deleted first.
//
// Sets g_NumInstall (the operator's installation number, LeggiNumInstall,
// as stored: the same number the transmission windows use to find the file
// again) and g_NomeFileR1; g_FileDPS becomes the name only when the file is
// complete.
//
// Needs the working context, KL5500.mdb and the receipts database held
// through g_dbVX7310, and g_Email.
//
// Every change that writing the file makes to KL5500.mdb (the work tables,
// the amounts summed into the principal course and the macro-courses and
// zeroed again, the macro-course and project totals, the check lists marked
// printed) is kept only when the trailer has been written: a file that
// stops leaves the database as it was and no file. A step that fails shows
// "number - description" and stops the file; in the "DEBUG" run mode
// "Resume" offers to run the step again (bounded) and the file goes on,
// but is not kept. A writer that stops after its own message stops the
// file too. Returns true when the file is complete; no caller may upload
// it otherwise.
bool CreaFileR1(quint8 Stato, const QString& Modo);

// "KL5500_R1_<stage>_<major>-<minor>-<revision>_<AnnGest's last two>_
// <dossier, "/" and "\" as "-">_<installation>_00.<GrupOpe><Operatore>".
QString ComponiNomeFileR1(quint8 Stato, const QString& NumInstall);

// The first record "Z", the operator record "A" (none without the
// Operatore row of the working context) and the trailer, written as built.
void ScriviInizioFileR1();
void ScriviRecordTestataR1(const QString& Email, quint8 Stato, const QString& ForfaitCIF);
void ScriviRecordEOFR1();
