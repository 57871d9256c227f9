#pragma once

#include "platform/ui/Dialogs.h"

#include <QString>

#include <functional>

// The printer set-up of the print windows: the system's print dialog; the
// printer chosen there, or the PDF file chosen there to print into, becomes
// the program's printer. Cancelling changes nothing. True when a printer or
// a file was chosen. The dialog proposes the print's name (nomeStampa) as
// the name of the file to print into: in the folder of the program's PDF
// file when it prints into one, in the program folder when the system has
// no printer, chosen already there.
bool ImpostaStampante(const QString& nomeStampa = QString());

// What the print dialog of a print named nomeStampa is asked with: the name
// of the document, and the file it proposes to print into (as
// ImpostaStampante says; none when the program prints to a system printer).
kl::PrinterRequest RichiestaStampante(const QString& nomeStampa);

// Before a print run. When the program's printer is the system's and the
// system has none, the printer set-up opens; cancelled, nothing is printed
// and nothing told; accepted with nothing to print to: "Nessuna stampante
// installata: la stampa non è stata effettuata." (the exclamation icon, the
// caller's title). When it is a PDF file whose last write failed (the 482
// told it), the printer set-up opens too, proposing the print's own file:
// the failed file is never printed into unasked. When it is a PDF file
// that an earlier print of another name wrote, this print goes into the
// file of its own name (nomeStampa) in the same folder; the same print
// again goes into the same file. When the file to print into exists (an
// earlier print's of the same name, or one there before), asks "Il
// file NAME esiste già. Sostituirlo ?" (Yes and No, No the default, the
// question icon, the caller's title); No opens the printer set-up. A file
// chosen in the set-up that was there already is not asked about: the
// print dialog has asked whether to replace it. True when the run may go
// on; false when the set-up is cancelled, and nothing is printed.
bool ConfermaFileDiStampa(const QString& titolo, const QString& nomeStampa = QString());

// Whether the program's printer is a PDF file whose last write failed: the
// printer error 482 has told the user, and the print that wrote it has not
// been made. The steps of that print after the failure print nothing and
// tell nothing more of it.
bool FileDiStampaFallito();

// The closing message of a print that went into a file, naming it: "Stampa
// effettuata nel file NAME." The file is where the user looks for the print,
// also when the program chose it (another print's folder).
QString TestoStampaEffettuataNelFile(const QString& file);

// The closing message of a print, "Stampa effettuata." (or the print's own
// text of it), naming the file instead (TestoStampaEffettuataNelFile) when
// the program's printer prints into one and the file is there whole with
// the print: never inside a print run, whose file is written at its end,
// so that the parts of a run say what they printed without claiming a file
// that a full disk may yet refuse.
QString TestoStampaEffettuata(const QString& testo = QStringLiteral("Stampa effettuata."));

// One print of a command, as every print window and command prints.
struct CorsaDiStampa {
    QString titolo = QString();      // of the questions before it and of its closing message
    QString nomeStampa = QString();  // proposed as the name of the file to print into
    // A print with no closing message of its own: "Stampa effettuata."
    // (TestoStampaEffettuata; the information icon, the title) once its
    // file is written.
    bool avvisaFine = false;
};

// Runs the print `stampa` as one print run: ConfermaFileDiStampa first (a
// refusal prints nothing: false), then the print, whose jobs go into one
// PDF file when the program's printer prints into one; the file is written
// whole when the print ends, before the closing message of the options. A
// print that fails writes no file (the file there before stays as it was):
// its pages are not the print. The print's errors reach the caller; so
// does a file that cannot be written (the printer error 482 with the
// file's name and the reason), with no closing message: a print whose file
// is not there has not been made. True when the print ran.
bool EseguiStampa(const CorsaDiStampa& corsa, const std::function<void()>& stampa);

// A box that a print shows before it ends: the closing message of one of
// its reports, a question on what to print next. A PDF file the program
// prints into is written once, whole, when the print ends
// (writePrintRunSoFar writes nothing of it here), so that a file there
// before stays whole until the whole new one is on the disk.
kl::Answer MessaggioDiStampa(const QString& testo, int stile, const QString& titolo);
