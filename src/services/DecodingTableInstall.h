#pragma once

#include "services/DecodingTableLayouts.h"
#include "services/LoaderWindow.h"

#include <QString>

#include <functional>

// The mode of the current decoding-table load: true to install (each table
// whose file is present is emptied and reloaded), false to update (each
// record updates the row with its key, or is added).
extern bool g_InstallaTabDecodifica;

// What differs between the runs of the install.
struct OpzioniTabelleDecodifica {
    // The structure upgrade has just given Direttiva its Decentrato column
    // and wants its rows replaced by direttiva.txt: the table is emptied
    // before that file is loaded, in both modes and in the same transaction.
    bool svuotaDirettiva = false;
    // The run of the final-report window, which applies at once the tables
    // its auditor request downloaded, and of the definitive print's gate: CdC_Ms and cdc_ms_Attivita are updated by
    // key like the other tables (CdC_Ms_Azienda alone is emptied in both
    // modes); only the busy pointer shows; a load error ends the program
    // without the "DEBUG" retry, its number written after a sign position
    // ("Errore  3163 --> ..."); a line may carry up to 61 fields; the
    // directives' trainee rule (ForzaObbligoAllieviRendicontabili) is not
    // applied and g_TabDecodificaAggiornate is left to the caller.
    bool rendiconto = false;
};

// Applies the decoding files left in the program folder by a download, when
// exactly one flag file asks for it ("installa.tab": install,
// "aggiorna.tab": update). The flag file is deleted before any table is
// touched, so that a bad file cannot stop every later start; the window
// shows the progress. Both flag files: the message "Installa/Aggiorna
// tabelle di decodifica" and False, nothing touched; a flag file that
// cannot be deleted: its message and False. Otherwise True (also with no
// flag file, when nothing is done).
//
// The tables of one run are loaded in one transaction and the files move to
// TabDecodCar only after it is committed (g_TabDecodificaAggiornate is set
// once direttiva.txt has moved), so an error leaves all twenty tables as
// they were and the files in the program folder. An empty file asks whether
// to go on when its table's turn comes; "No" undoes the tables already
// loaded, closes the database and ends the program. An error in a table's load shows "Errore <n> --> <text>" ...
// "durante l'aggiornamento della tabella <T>, record <n>." "Impossibile
// continuare.", undoes the tables already loaded and ends the program; in
// the "DEBUG" run mode "RESUME" loads that table again (bounded). Errors
// outside the tables' loads reach the caller.
bool AggiornaTabelleDecodifica(FinestraCaricamento& finestra, const OpzioniTabelleDecodifica& opzioni = {});
// The same without a progress window (the final-report window's run).
bool AggiornaTabelleDecodifica(const OpzioniTabelleDecodifica& opzioni);

// Loads one decoding file into its table in the given mode (the install
// mode empties the table first), inside the caller's transaction. Each line
// is trimmed and split into at most `numeroCampi` fields; its first fields
// fill the layout's columns ("NULL" in any letter case gives Null; every
// other text is read by its column's reader, ValorePerColonna, before the
// row is looked for or changed, and one refused raises
// ErroreCampoDiRisposta naming the field, the file and AGGIORNATABELLE);
// fields past the layout's count are ignored. An empty line raises 13. A missing
// file does nothing. Raises the errors of the file, the split, the search
// or the write; `record` is then the number of records written.
void CaricaTabellaDecodifica(FinestraCaricamento& finestra, const QString& percorso,
                             const TracciatoTabellaDecodifica& tracciato, bool installa, qint64& record,
                             int numeroCampi = FinestraCaricamento::kNumCampiScarico);

// The refresh a check before a transmission asks once per run of the
// program, while g_TabDecodificaAggiornate is False: the notice naming the
// `documento` whose compilation is checked ("rendiconto", "consuntivo"),
// the download window (`mostraScarico`, modal, True when its download was
// received), then the final-report window's kind of run. False after the
// failure's message (a failed download included), the mark left False; True
// after "Aggiornamento tabelle di decodifica effettuato.", the mark set.
bool TabelleDecodificaAggiornate(const QString& documento, const std::function<bool()>& mostraScarico);
