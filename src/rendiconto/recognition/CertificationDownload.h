#pragma once

#include <QString>

namespace kl {
class HttpTransfer;
}

// The auditor's certification document: the word-processor document
// published at the address of KL5500.ini, section "CERTIFICAZIONE REVISORE"
// ("SCARICO" followed by "NOMEDOC"), saved in the folder
// CertificazioniRevisore of the program folder and opened with the
// desktop's program for its type.

// What the download asks of the auditor-phase window.
class FinestraCertificazione {
public:
    virtual ~FinestraCertificazione() = default;
    // True: the busy pointer, the menu entries of the download disabled and
    // the wait panel shown with "Richiesta inoltrata. Attendere..." (drawn
    // before the transfer starts); false: all of it undone.
    virtual void scaricoInCorso(bool inCorso) = 0;
};

// The command, in order: the offer to connect (OK and Cancel, title
// "Scarico Certificazione del Revisore"); an empty "SCARICO" is refused
// ("Impossibile recuperare l'indirizzo internet di scarico.") before the
// window changes; the document fetched by GET through `trasferimento`; the
// folder created when missing, and told; the name chosen (NOMEDOC, then the
// questions on an existing file and the renaming loop); the bytes written
// whole under a temporary name then renamed into place; the window given
// back; the document opened (kl::openWithDesktop); a desktop that cannot
// open it is told with the saved file's path ("Il documento di
// certificazione è stato salvato nel file ...", exclamation icon).
//
// A failed transfer or a step that fails shows "Errore " + number + " - " +
// description + " durante lo scarico del documento. Contattare il servizio
// di assistenza VMT riportando questo messaggio." (title "Certificazione del
// Revisore"); a reply with no byte in it the same way, its description
// "Il server non ha restituito alcun dato"; a reply with an error status (a
// "not found" page) the same way, its number the status and its description
// "Il documento non è disponibile sul server". None of them writes a file. A name holding a
// path separator, "..", or (typed by the user) another extension than
// ".doc" is refused with "Nome indicato non valido. ..." (title "Nome
// File") and asked again, so nothing is written outside the folder. The
// window is given back on every way out.
void ScaricaCertificazioneRevisore(FinestraCertificazione& finestra, kl::HttpTransfer& trasferimento);

// The folder of the saved documents: the program folder's
// CertificazioniRevisore.
QString CartellaCertificazioniRevisore();
