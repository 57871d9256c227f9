#pragma once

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

// Before a print run. When the program's printer is the system's and the
// system has none, the printer set-up opens; cancelled: "Nessuna stampante
// installata: la stampa non è stata effettuata." (the exclamation icon, the
// caller's title). When the program's printer is a PDF file that exists
// (an earlier run's, or one there before), asks "Il file NAME esiste già.
// Sostituirlo ?" (Yes and No, No the default, the question icon, the
// caller's title); No opens the printer set-up, and a file chosen there is
// asked about in its turn. True when the run may go on; false when the
// set-up is cancelled, and nothing is printed.
bool ConfermaFileDiStampa(const QString& titolo, const QString& nomeStampa = QString());

// One print of a command, as every print window and command prints.
struct CorsaDiStampa {
    QString titolo = QString();      // of the questions before it and of its closing message
    QString nomeStampa = QString();  // proposed as the name of the file to print into
    // A print with no closing message of its own: "Stampa effettuata."
    // (the information icon, the title) once its file is written.
    bool avvisaFine = false;
};

// Runs the print `stampa` as one print run: ConfermaFileDiStampa first (a
// refusal prints nothing: false), then the print, whose jobs go into one
// PDF file when the program's printer prints into one; the file is written
// when the print ends, before the closing message of the options, and
// also when the print fails (the jobs it ended). The print's errors reach
// the caller. True when the print ran.
bool EseguiStampa(const CorsaDiStampa& corsa, const std::function<void()>& stampa);
