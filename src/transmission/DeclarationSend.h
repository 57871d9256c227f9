#pragma once

#include <QString>

class FinestraInvio;

// The declaration's send sequence after the address check, run by the send
// window with its transfer object: the version check, the apprenticeship
// check (directive 13, management year 2005), the receipts database held,
// the declaration file written (its Trasmessi counter grows), the upload
// by run mode, the registration, the print record (RegistraDataStampa with
// g_DataDichiarazione), the copy offered and the file deleted.
//
// `Email` is the address the window has checked and stored; it becomes
// g_Email before the file is written. Nothing is written before the
// receipts database is held. A writer that stops (after its own message)
// or fails ("Il file di trasmissione non è stato creato." and the error)
// sends nothing. An upload that fails gets the upload's failure report and
// then, unless the certificate was refused, "La trasmissione non è stata
// effettuata: ..." (the counter has grown all the same). A failure of the
// local database or of the file system ("Errore durante la trasmissione dei
// dati: " and the error) ends the sequence there. In every case the
// receipts database is released and the pointer and the wait panel are
// back to normal.
enum class EsitoInvio {
    Fermato,   // stopped with the window usable (checks refused, a failure, "FUNZIONARIO")
    Concluso,  // the upload step ran: the window unloads
};
EsitoInvio InviaDichiarazione(FinestraInvio& finestra, const QString& Email);

// Offers nothing: copies the declaration file g_FileDPS of the program
// folder into its folder Trasmissioni (created when missing), never over a
// file of the same name ("Il file ... è già presente nella cartella ...").
// The copy is written under a temporary name and renamed. A failure is
// told with its text (title "Errore in fase di salvataggio del file " and
// the name); raises nothing.
void CopiaFileTrasmesso();
