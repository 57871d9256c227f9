#pragma once

#include "services/ServiceProtocol.h"

// The review window as the verdicts' download sees it: its transfer object
// and state, its wait panel PanAttesa (mostraAttesa) and its second panel
// Panel_Attesa, "Estrazione dati in corso...", shown while the reply is
// split into its files.
class FinestraGiustificativiControllati : public FinestraServizi {
public:
    virtual void mostraEstrazione(bool visibile) = 0;
};

// The offices' verdicts for g_NumPratica: GIUST_NON_AMMISSIBILI through the
// bridge with "pratica=" and the dossier, or - in the "DEBUG" run mode,
// when "Vuoi scaricare dal DB di test 817A?" is answered Yes - directly to
// the test database's twin with "v_pratica=" the dossier and
// "&v_flagTest=ScaricoTest". A refused reply gets the protocol's failure
// report; a reply holding "NESSUN PERIODO STAMPATO" the notice "Controlli in
// Ufficio non rilevati" and nothing written; any other reply is split
// (tmpFiles.tx1, a GiustificativiControllati.tx1 left by an earlier
// download deleted first, so that it is never applied as this one's) and
// applied with ApplicaGiustificativiControllati. Expects g_dbVX7310 open
// exclusively. True when a reply file was applied.
bool AcquisisciGiustificativiNonAmissibili(FinestraGiustificativiControllati& finestra);
