#pragma once

#include <QString>
#include <QStringList>

namespace kl {
class TextFileWriter;
}

// The transmission file being written ("file number 1" of the writers):
// opened by a file's driver, closed by it after the trailer. Every record
// writer prints its lines through ScriviRigaTrasmissione.
class FileTrasmissioneAperto {
public:
    // Opens the file for output (Windows-1252, CR LF). It is written to a
    // temporary name and takes its name only at chiudi(): a driver that
    // stops before (an error, the program's end) leaves no file behind, nor
    // a half-written one in place of an earlier file.
    explicit FileTrasmissioneAperto(const QString& percorso);
    ~FileTrasmissioneAperto();
    FileTrasmissioneAperto(const FileTrasmissioneAperto&) = delete;
    FileTrasmissioneAperto& operator=(const FileTrasmissioneAperto&) = delete;

    void chiudi();
    // Drops the file written so far (also done when the object goes
    // without chiudi()).
    void scarta();

private:
    kl::TextFileWriter* writer_;
    int hook_;
};

// Prints the line to the open transmission file and, when aggiungiATesto,
// appends it with CR LF to g_TestoTrasmissione: one text for both. With no
// file open raises 52.
void ScriviRigaTrasmissione(const QString& riga, bool aggiungiATesto = true);

// Builds the record of the fields, cleans it when pulisci
// (PulisciTestoRecord) and writes it as ScriviRigaTrasmissione.
void ScriviRecordTrasmissione(const QStringList& campi, bool pulisci, bool aggiungiATesto = true);

// A record of the final-report file: built, cleaned when pulisci, and
// written to the open file only (that file is read back from disk for its
// upload, never through g_TestoTrasmissione).
void ScriviRecordR1(const QStringList& campi, bool pulisci);
