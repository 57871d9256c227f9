#pragma once

#include "services/ServiceProtocol.h"

#include <QString>

// The region's co-financing service (KL5500.ini, section "CONNESSIONE", key
// CALCOLACOFINANZIAMENTO, a direct service) returns the minimum private
// co-financing percentage of each client company of the activities asked
// for, as the file "calc_KL5500_id_attivita.tx1" of a reply container. The
// section-1 window asks for its activity; the R/1 print window and the
// final-report window for the whole dossier.
//
// Before posting, the transfer outcome and response code are reset and a
// reply file left by an earlier run is deleted: an accepted reply that
// lacks the file then leaves no file, instead of letting the earlier run's
// file decide.

inline const QString kFileCofinanziamento = QStringLiteral("calc_KL5500_id_attivita.tx1");

// What the calling window lends besides its transfer object and state
// (FinestraServizi, whose wait panel is PanAttesa): its status label
// (LblInf2), the caption of its wait panel, its progress bar (PrgBar) and
// the wait pointer (taken away again by PuntatoreNormale). A window
// without them does nothing.
class FinestraCofinanziamento : public FinestraServizi {
public:
    virtual void puntatoreAttesa() {}
    virtual void etichettaStato(const QString& testo) { (void)testo; }
    virtual void didascaliaAttesa(const QString& testo) { (void)testo; }
    virtual BarraAvanzamento* barra() { return nullptr; }
};

// For g_IdAttivita ("q=1&i=<id>"), after the question "Ricalcolo delle
// percentuali di cofinanziamento privato." (OK and Cancel). True when the
// reply was accepted and split into files; False when the user declined
// (no message), the reply was refused (reported as the protocol reports
// it) or an unexpected error occurred ("Errore in
// 'ScaricoDatiRicalcoloCofinanziamento': " description " - " number).
bool ScaricoDatiRicalcoloCofinanziamento(FinestraCofinanziamento& finestra);

// How a window's download of the whole dossier differs: the test-database
// choice it offers (the R/1 print window's lets the command line "DEBUG"
// pick a test twin, key CALCOLACOFINANZIAMENTOtest of "scaricoTEST"), and
// the procedure its unexpected-error message names.
struct OpzioniScaricoPratica {
    InterruttoreTest test = InterruttoreTest::Nessuno;
    QString procedura = QStringLiteral("ScaricoDatiPercentualiCofinanziamento");
};

// For every activity of the working-context dossier ("q=<n>&i=<id>..."),
// with the window's wait panel, label and bar, and the "Stampa defintiva
// Mod. R1" message after a decline or a refused reply. A test database is
// chosen before the wait panel shows.
bool ScaricoDatiPercentualiCofinanziamento(FinestraCofinanziamento& finestra,
                                           const OpzioniScaricoPratica& opzioni = {});
