#pragma once

#include <functional>

// The checks that four commands of the auditor-phase menu ("Certificazione
// Riconosciuto") make before they open their windows, on the working
// context's dossier. Database errors reach the caller unless said otherwise.

// At least one activity of the dossier whose type is one of the final
// report's (g_TipoAttRendiconto) is reported in the consuntivo (Rendicontato
// "S"). False for a directive with no reported type.
bool EsistonoAttivitaRendicontate();

// The check-list command's refusals, in order: no reported activity ("Per la
// pratica non è ancora stato compilato alcun consuntivo." / "Non è possibile
// accedere a questa sezione.", title "Dati consuntivo non presenti."), then
// no auditor recorded (LeggiIdRevisore: "Per la pratica non è ancora stato
// selezionato un revisore." / the same second line, title "Revisore non
// individuato."); information icon. True when the check lists may open.
bool AccessoCheckListRiconosciuto();

// The quote-share command: g_cnVX7310 opened exclusively, then, with the
// busy pointer (`clessidra`), the window of the recognised quote shares
// (`mostraQuoteParte`, shown modally while the connection stays open) when
// the dossier has a paid share in QryRiepilogo; otherwise "Per la pratica "
// + g_NumPratica + " non esistono quote parte riferite a giustificativi
// quietanzati." after the normal pointer. Any error on the way - another
// user holding the receipts database among them - shows "Per effettuare la
// gestione degli importi riconosciuti nessun altro utente deve essere
// connesso alla base dati di VX7310." (no icon, the program's title). The
// connection is closed on every way out; the pointer is the caller's to
// restore.
void ComandoRiconosciutoQuoteParte(const std::function<void(bool)>& clessidra,
                                   const std::function<void()>& mostraQuoteParte);

// The section-1 command's check: g_ModoSezione becomes "RICONOSCIUTO", then
// g_cnVX7310 is opened shared for the count of the dossier's flat-rate CIF
// shares kept in the old mode (EsisteQuotaParteForfaitPraticaPOR4) and
// closed again, whatever happens. With such shares on a final report not
// transmitted (g_RendicontoTrasmesso) it tells "Per la pratica selezionata
// sono presenti una o più quote parte CIF a forfait gestite in una
// modalità ora non più prevista." and two more lines (information icon,
// title "Controllo quote parte CIF a forfait.") and answers False; True
// when the section-1 selector may open. Errors reach the caller, the
// connection closed.
bool AccessoSez1Riconosciuto();
