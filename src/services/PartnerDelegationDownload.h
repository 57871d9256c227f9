#pragma once

#include "services/ServiceProtocol.h"

// The partners and delegable items of the working-context dossier for the
// receipts database: the central service SCARICOPRATICAVX7310, posted
// through the bridge with gruppo (g_GrupOpe), codice (g_Operatore), email
// (g_Email, also empty), pratica (g_NumPratica), vers=250 and the identity.
// With the test-database choice (`test`, the final-report window's) a test
// database takes the service's test twin and the bridge of "scaricoTEST";
// the R/1 print control asks the production service only.
//
// An empty identity shows "Autenticazione non riuscita" and sends nothing.
// A reply is accepted when its upper-cased text has no "ERRORE:", the
// transfer completed, it has neither "<H" nor "<h" and it holds no "ERRORE
// nel collegamento." (exact case); a refused one is reported (the server
// page, or the refused-reply message quoting it) and nothing is written.
// An accepted reply is written into the program folder
// (SalvaContenitoreScarico, title "Scarico Partner e Deleghe": a container
// cut off in transit writes nothing), normally CorsiPartner.txt and
// CorsiVociDelega.txt, and the decoding-table and receipts-program files it
// may also bring are deleted at once (CancellaFileTabelleDecodifica), so
// that the next start applies none of them. Which files came is not
// checked: the reloads find a missing list. True when the reply was
// accepted and written; False after a message. The busy pointer is shown
// during the call.
bool ScaricaPartnerEdelegheVX7310(FinestraServizi& finestra, InterruttoreTest test = InterruttoreTest::SceltaDatabase);
