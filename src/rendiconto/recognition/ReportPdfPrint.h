#pragma once

#include "rendiconto/recognition/BalanceInstalments.h"

#include <QByteArray>
#include <QString>

// The release-of-balance report printed as the PDF the central services
// produce (STAMPAVERBALE), then the dossier's instalments (RATASALDO).
//
// The PDF goes to a printer through the system's print command (lp of
// CUPS), whose path is kept in KL5500.ini, section "ACROBAT READER", key
// pathACROBATexe: the command is sent the printer chosen in the printer
// dialog (none: the default destination) and the job's document name
// "VerbaleSvincoloSaldo.pdf", and answers with the job's id; the job is then
// looked for by that id in the printer's queue as the queue lister (lpq)
// shows it.

// What the auditor-phase window lends to the PDF print.
class FinestraVerbalePdf : public FinestraRataSaldo {
public:
    // The last reply as the bytes that came (its state handler gathers
    // them beside the text).
    virtual QByteArray rispostaByte() const = 0;
    // False: the busy pointer and the menu's commands disabled, with their
    // labels (cmdAnagRev to CmdEsci); true: all of them back.
    virtual void comandiAttivi(bool attivi) = 0;
};

// The print command's path: the lp found on the program search path;
// otherwise the user is asked to type it (the Part's question, input box
// and refusals: a double quote, "@", "&", an empty answer or no such file),
// until a valid path or No ("Percorso ACROBAT READER non individuato!"
// message, empty result).
QString AcrobatIsInst();

// The text cut before its first NUL (positions 1 to 255); the argument is
// cut too.
QString TroncaStringaAlNul(QString& testo);

// The queue lister to use with a print command: lpq beside the command,
// else on the program search path; empty when there is none.
QString ListerCoda(const QString& comandoStampa);

// The queue of the printer (the default destination when empty), as the
// lister lists it, holds the job of id `lavoro` ("Ufficio-7": job number 7
// in the lister's third column). False when the lister fails or does not
// answer within 10 seconds, or for an id without a job number. The wait
// yields to the user interface.
bool VerificaStampaInCoda(const QString& lister, const QString& stampante, const QString& lavoro);

// VerbaleSvincoloSaldo.pdf in the program folder: the bytes, then CR LF,
// written under a temporary name and renamed into place. False after "Crea
// PDF - Si è verificato il seguente errore:" ... when it cannot be written.
bool CreaPDF(const QByteArray& documento);

// How long StampaPDF waits for the job before each time-out question.
constexpr int kSecondiAttesaStampa = 30;

// Prints VerbaleSvincoloSaldo.pdf: the printer dialog (rejected: "Stampa
// annullata."), a pause of 3 seconds, the print command run and waited for
// (at most 30 seconds, yielding): one that cannot start, refuses the job
// (no such printer, printer disabled) or does not answer shows "Stampa PDF -
// Si è verificato il seguente errore:" with its message and ends the print;
// then the queue polled for the job id it gave until the job is listed, with
// the question "TIME-OUT stampa verbale" after every 30 seconds without it;
// the file deleted at the end in every outcome; "Stampa effettuata." once
// the job was seen. A file chosen in the dialog gets the PDF as it came
// ("Stampa effettuata nel file FILE."), and the received document itself
// chosen stays where it is as that file; one that cannot be written is
// told with the same header, as the printer error 482 with the file and
// the reason. Waits yield; the polling goes by
// kl::clock(). False when the report was surely not printed (the dialog
// cancelled, the command's failure or refusal, the file not written); true
// once the job was seen, or when the user stopped waiting for it.
bool StampaPDF(const QString& comandoStampa);

// The whole PDF path of the print command: the command's path (INI, then
// AcrobatIsInst, written back) and its queue lister (none: "Programma lpq
// non individuato!" and the end), the report asked and printed, then the
// instalments asked, loaded and filed (also after a print that failed).
// True when both requests were answered and the report printed (StampaPDF
// true), so that the caller records the print; false when it stopped before
// the first request, when either was refused or failed, when the report
// was not printed, or on an unexpected error (its message). The window's
// commands are given back and its wait panel hidden on every way out.
bool StampaVerbaleSvincoloSaldoPDF(FinestraVerbalePdf& finestra);
