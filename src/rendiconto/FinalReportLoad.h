#pragma once

class FinestraRendiconti;

// The drivers that load a final-report download split into the program
// folder, each as one unit of work (rendiconto/LoadUnit.h: the required
// files, kl5500.ren, the transaction, BAD\kl5500.bad). Each returns the
// load's outcome (EsitoCaricamento); a failure has been told to the user.

// The full load: RenCorsi.tx1, RenAnag.tx1, RenIscri.tx1,
// CorsiCodPercorso.txt, AziendeCorsi.txt, Caratteristiche.txt and
// Verbali.txt required; AggiornaCorsi, AggiornaDateInt, CaricaAnag,
// AggiornaCorsiCodPercorso, AggAziendeCorsi, AggCaratteristiche, AggVerbali,
// CancellaIscri, CaricaIscri, AggiornaCodiceCUP, CaricaOrePresenzaModuli,
// CaricaIscriAzi, ImpostaAllieviAmmessi (reports its own errors, never
// stops the unit), CaricaDocentiR140 and CaricaDocenzeR140, in this order.
// Success: the files to CARICATI as ".car" (OrePresenzaModuli.tx1 stays),
// then each dossier whose final report was already transmitted is told
// ("La pratica " + number + " è già stata trasmessa: i dati delle sue
// attività non sono stati aggiornati.", title "CARICATX1 RENDICONTO",
// information icon). Failure: RenCorsi, RenAnag, RenIscri, CorsiCodPercorso,
// AziendeCorsi, Caratteristiche, Verbali to BAD as ".bad", the two teacher
// files to CARICATI as ".bad"; RenIscriAZ.tx1, RenCodiceCUP.tx1 and
// OrePresenzaModuli.tx1 stay.
bool CaricaFileRendiconto(FinestraRendiconti& finestra);

// Without path codes, client companies, characteristics, inspection reports,
// enrolment companies and admitted flags: RenCorsi.tx1, RenAnag.tx1 and
// RenIscri.tx1 required; AggiornaCorsi, AggiornaDateInt, CaricaAnag,
// CancellaIscri, CaricaIscri, AggiornaCodiceCUP, CaricaOrePresenzaModuli,
// CorreggiFalsiAccorpati (never stops the unit), CaricaDocentiR140,
// CaricaDocenzeR140. Success: RenCorsi, RenAnag, RenIscri, RenDOCENTI,
// RenDOCENZE, RenCodiceCUP to CARICATI as ".car"; failure: the first three
// to BAD, the other three to CARICATI, as ".bad".
bool CaricaFileRendicontoRidotto(FinestraRendiconti& finestra);

// The smallest load: AggiornaCorsi, AggiornaDateInt, CaricaAnag,
// CancellaIscri, CaricaIscri, CaricaOrePresenzaModuli,
// CorreggiFalsiAccorpati; only RenCorsi, RenAnag and RenIscri are filed
// (CARICATI ".car" or BAD ".bad").
bool CaricaFileRendicontoMinimo(FinestraRendiconti& finestra);

// The trainee and enrolment reload of the auditor request: RenAnag.tx1 and
// RenIscri.tx1 required; CreaTempIscriPraticaOre (the hours before, kept
// after the load), CaricaAnagAllievi (g_ElencoAllieviNuovi emptied first),
// CaricaStringaIscriPiu (g_ElencoIscrizioniVariate emptied first),
// CreaTempIscriPratica, CancellaIscriAllievi, CaricaIscri,
// CaricaStringaIscriMeno, RipristinaCostoOrario, EliminaTempIscriPratica,
// CaricaIscriAzi, CaricaOrePresenzaModuli. Success: RenAnag, RenIscri,
// OrePresenzaModuli, RenIscriAZ to CARICATI as ".car", then, when an
// enrolment names a client company its activity lacks
// (VerificaAziendeAllievi on g_NumPratica), "La situazione delle aziende
// associate agli allievi è variata, alcune aziende collegate non sono
// presenti nella base dati." (application's title); the load stands.
// Failure: RenAnag and RenIscri to BAD as ".bad"; the change lists keep
// what the abandoned load wrote.
bool CaricaFileAllieviEdIscrizioni(FinestraRendiconti& finestra);
