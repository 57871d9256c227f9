#pragma once

#include <QString>
#include <QtGlobal>

// The auditor's check list of an operation (OperazioneCheckList), printed
// from the program's own document template ModelloR1-CheckList.dat of the
// program folder: its nine tags replaced, one table row per item from the
// bookmark "PrimaVoceLista", page numbers centred in the footer.

// The first page number of the next check list while a dossier's check
// lists are printed one after the other.
extern qint16 g_PaginaCheckList;

// Prints the check list of one operation and period: nothing (no message,
// the counter unchanged) when the operation has no item for the period;
// the template's absence is shown ("Stampa Check List non effettuabile")
// and nothing else happens. Otherwise the document's pages are numbered
// from `pagina` and g_PaginaCheckList becomes `pagina` plus its page count;
// with the command line exactly "STAMPA_SU_FILE" the document is saved in
// the program folder as "CheckList-<hh-mm-ss>-<counter> .doc" (the template
// format) instead of being printed on the program's printer. Any other
// failure shows "number - description" (with the command line exactly
// "DEBUG" the step runs again, a bounded number of times) and ends the
// check list with nothing printed or saved. A check list that was prepared
// ends with the normal pointer and one yield to the message loop. True when
// the check list was printed or saved.
bool StampaCheckList(qint32 IdOperazione, const QString& Periodo, const QString& TipoStampa, qint16 pagina);

// Prints the check lists of period "R" of every operation of the current
// dossier (g_NumPratica) whose activities are reported (Rendicontato "S",
// a reported type, ModuloApprendistato "N"), in ascending IdOperazione, the
// page numbers running on from 1. The print kind, in upper case, gives the
// text of the tag "<tagTipoStampa>": "BOZZA" and "SEZIONI-COMPILATE"
// "BOZZA", "DEFINITIVA" "ORIGINALE", any other an empty text. After a
// definitive print the items of the operations whose check list was printed
// or saved (every period) get FlagStampata "S" and DataStampa today, unless
// already marked, in one statement. Database errors of these steps reach
// the caller; `periodo` is not used.
void StampaCheckListPratica(const QString& numPratica, const QString& periodo, const QString& tipoStampa);

// The operation's name in OperazioneNumCheckList without any "^"; its header
// "AssePor4 - PeriodoAttuazIni - PeriodoAttuazFine" (a missing value as an
// empty text). A missing row (3021), or a missing name, is an error for the
// caller.
QString LeggiDenominazioneCheckList(qint32 IdOperazione);
QString LeggiTestataCheckList(qint32 IdOperazione);

// A day/month/year date text in the order of the program's short-date
// pattern, which begins with the day: the text as it is, except a date with
// today's day and month written month first, which comes back day first.
QString LeggiChiaveCorso(const QString& data);
