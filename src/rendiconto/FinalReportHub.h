#pragma once

#include <QString>

#include <optional>

class FinestraRendiconti;

// The rules of the final-report window ("RENDICONTO") of the working-context
// dossier, without its widgets. Database errors reach the caller unless
// said otherwise.

// lblTitolo(0): "ANNO " + g_AnnGest + " - DIRETTIVA " + g_CodDiret + " " +
// g_DescrDirettiva.
QString TitoloRendiconto();
// Status-bar panel 1: g_GrupOpe + " " + g_Operatore + " - " +
// g_DenominazioneOperatore; panel 2: "Pratica: " + g_NumPratica.
QString PannelloOperatoreRendiconto();
QString PannelloPraticaRendiconto();
// The province box shows a code other than the empty one and "RV" (the
// region itself).
bool ProvinciaRendicontoVisibile(const QString& ProvPratica);

// The enabled state of the window's commands at its loading, by the
// dossier's state. A command not named here keeps its design state.
struct StatoComandiRendiconto {
    // cmdAutocertificato, with its caption label: g_Autocertificato "S", or
    // an anomalous flag (after its message).
    bool autocertificato = false;
    // cmdRichiediRev, with its caption label: "S" enabled, "N" disabled,
    // nothing for an anomalous flag (the design state stays).
    std::optional<bool> richiediRevisore;
    // cmdAzInt: the dossier manages client companies
    // (PraticaGestisceCommittenti, which may tell the user that the
    // directive table is out of date).
    bool committenti = false;
};

// The states for the working context. A g_Autocertificato other than "S"
// and "N" first shows "Anomalia: flag «certificazione riconosciuto (S/N)»
// non valido. Contattare il servizio di assistenza V.M.T. riportando questo
// messaggio." (critical icon, title "KL550").
StatoComandiRendiconto StatiComandiRendiconto();

// What the first activation did.
enum class EsitoPrimaAttivazione {
    Chiusa,   // the download answered False: the window unloads, no message
    Aperta,   // the window works on the dossier, its Rendiconti row present
    Assente,  // the clean-up removed every activity of the dossier
};

// The first activation's work: g_FormChiamante "FrmRendiconti_PrimaVolta",
// the final-report download without force (ScaricoDati); on True one yield
// to the message loop, the clean-up of the suppressed activities
// (EliminaPraticheSoppresse, which may end the program) and, while the
// dossier still has activities, PreselezioniRendiconti (g_RendicontoTrasmesso
// and the dossier's Rendiconti row when missing). A dossier the clean-up
// emptied gets no Rendiconti row: a row of a dossier not held would stop
// the download of its data once it is downloaded again.
EsitoPrimaAttivazione PrimaAttivazioneRendiconto(FinestraRendiconti& finestra);

// RendicontoTrasmesso of the first activity of the dossier (GrupOpe,
// Operatore, AnnGest, NumPratica of the working context; Null is False);
// nothing when the dossier has no activity.
std::optional<bool> RendicontoTrasmessoPrimaAttivita();

// Tells the user that the dossier is no longer in the database ("La pratica
// " + g_NumPratica + " non è più presente nella base dati.", information
// icon, title "RENDICONTO").
void AvvisaPraticaNonPiuPresente();

// The client-company section's screen check: True for a screen of at least
// 1024 x 768 pixels; otherwise shows "La risoluzione dello schermo (" + w +
// " x " + h + ")", "non è sufficiente per visualizzare la sezione in modo
// completo." and "Occorre impostare una risoluzione 1024 x 768 o
// superiore." on three lines (information icon, title "Sezione non
// visualizzabile") and answers False.
bool RisoluzioneSufficienteCommittenti(int larghezza, int altezza);

// Before sections 2 and 3-4: with the final report not transmitted and the
// consuntivo printed (g_RendicontoTrasmesso, g_ConsuntivoStampato), "Per la
// pratica " + g_NumPratica + " è già stata prodotta la stampa del
// Consuntivo, i dati non saranno modificabili." (no icon, default title).
void AvvisaConsuntivoStampatoSezione();

// The certification section's refusals: without an auditor request
// (LeggiDataRichiestaRevisore) outside the "DEBUG" run mode, "Non risulta
// essere stata inviata la Richiesta del Revisore. Non è possibile accedere
// a questa sezione." (information icon, empty title) and False; in "DEBUG"
// "(Richiesta del Revisore NON PRESENTE)." (title "ACCESSO CONSENTITO IN
// MODALITA' DEBUG") and on. Then "ATTENZIONE: la presente sezione deve essere
// compilata esclusivamente dal personale incaricato della revisione."
// (information icon, title "KL5500") and True.
bool AccessoCertificazioneRiconosciuto();
