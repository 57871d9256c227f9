#pragma once

#include <QString>
#include <QStringList>

class ContestoCaricamentoRend;
class FinestraServizi;

// The transmitted consuntivo as the central archives give it back: the
// service SCARICAR140CONSUNTIVO, its control file and its fourteen record
// files.

// The record files (each + ".txt" in the program folder), in the order
// they are filed.
const QStringList& FileR140();

// One request to SCARICAR140CONSUNTIVO through the bridge (SERVIZIOPONTE of
// "CONNESSIONE"), with "gruppo", "codice", "pratica", "operazione"
// ("controllo" or "scarico") and the identity ("brina_id"): on an accepted
// reply (the transfer complete, no "ERRORE:" in any case, no server page,
// no "ERRORE nel collegamento.") the reply after its first "#" is split into
// files of the program folder and the result is True. A refused reply is
// told as the protocol tells it; an error of the request is shown ("number
// - description", no title), again at each retry with the command line
// "DEBUG". The wait panel is left visible.
bool ScaricaR140Consuntivo(FinestraServizi& finestra, const QString& operazione);

// The control file PROVVI_CONTROLLO.txt (its first line, split by
// ScomponiRecordRendiconti; its counts by R140FileLayouts.h), its names and
// counts read by ConteggiFileControllo (a field refused raises
// ErroreCampoDiRisposta naming it and SCARICAR140CONSUNTIVO): the header's
// or the consuntivo's count (fields 2, 4) at 0 is False; else neither the
// receipts' nor the quote shares' (6, 8) at 0 is True; else True only when
// every reported activity of the dossier is an excluded action
// (ElencoAttivitaTipo). Errors (a missing file 53, an empty one 62) reach
// the caller.
bool VerificaPresenzaDatiConsuntivo(ContestoCaricamentoRend& contesto);

// The record files of the program folder: deleted ("del"), or filed in
// "scaricoR140" with the extension given (".car", ".bad") in place of
// ".txt", replacing earlier copies. Errors reach the caller.
void SpostaFileR140(const QString& estensione);
