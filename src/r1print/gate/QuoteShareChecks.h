#pragma once

class FinestraServizi;

// The quote-share steps of the definitive print and send, on the receipts
// database (g_cnVX7310, closed again however a step ends).

// The quote shares of the dossier's unpaid receipts: none, True. Otherwise
// the listing file is written and named, and after two Yes answers the
// shares are removed on an exclusive opening, then "Porcedere con la
// stampa/trasmissione?" gives the answer. A No to either of the first two
// questions: "Fino quando la situazione non verrà corretta non sarà
// possibile porocedere alla stampa del Modello R1Consuntivo." and False.
// When the database cannot be had exclusively nothing is removed and False
// follows "Attenzione: altri utenti sono connessi alla base dati di
// VX7310." (another user connected) or the database's own message.
bool ControllaGiustificativiNonQuietanzati();

// For a self-certified directive with the section on expected values and
// hours, whose final report is not transmitted and whose dossier has
// structured courses: False when flat-rate CIF shares of POR axis 4 are
// kept the old way, after the window's wait panel is hidden and the
// refusal "Controllo quote parte CIF a forfait." is shown; True otherwise.
bool ControllaQuoteCIFForfait(FinestraServizi& finestra);
