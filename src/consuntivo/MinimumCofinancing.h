#pragma once

#include <QString>

class FinestraCofinanziamento;

// The minimum private co-financing percentages (AziendeCorsi.PercMinPrivato)
// against those the co-financing service returns, loaded into
// TempPercAzienda. The activity is g_IdAttivita, the dossier g_NumPratica
// and g_AnnGest. A company matches on IdAttivita, AzIpAddress, AzCodice and
// AzCompSubCodice. Database errors of the loads and tests reach the caller.

// The recalculation of the section-1 window: download for the activity,
// check that its companies are still the approved ones, raise the stage-60
// percentages that fall short. True when they were already respected or
// have been raised (each with its message); False when the download failed,
// no reply file came, the file does not read (its message names the field
// refused; TempPercAzienda as it was), the companies changed ("Ricalcolo
// non effettuato") or the update failed.
bool AggiornaPercentualiMinCof(FinestraCofinanziamento& finestra);

// Loads the file into TempPercAzienda; True when the recalculation cannot
// go on: the file is empty (with its message), or the activity's approved
// (stage 18) companies of the dossier and the downloaded ones differ. A
// file that does not read raises its error, TempPercAzienda as it was.
bool VerificaVariazioneAziendeTx1(const QString& percorso);

// "ATTENZIONE: il file .txt con i dati delle Percentuali Minime di
// Cofinanziamento è vuoto.Impossibile continuare." (OK, no title).
void SegnalaFilePercentualiVuoto();

// The activity's approved (stage 18) companies of the dossier and those of
// TempPercAzienda differ.
bool AziendeScaricateVariate();

// True when every company of the activity at stage 60 (or 40) has a
// downloaded minimum equal to or below its own percentage.
bool VerificaPercMinCofAggiornate60();
bool VerificaPercMinCofAggiornate40();

// Raises the activity's stage-60 percentages below the downloaded minimum,
// on the rows whose NotePercMin is the empty text; never lowers one. False,
// with no message, when the statement failed.
bool AggiornaPercMinPrivato60();

// The comparison with a downloaded percentage file: loads the file with the
// window's wait panel and bar, then Invariate when every company of the
// dossier at `statoAvanzamento` respects its downloaded minimum (also when
// there is none); Variate at the first company whose minimum is missing or
// higher, or whose own percentage is Null (no key part can be empty: the
// table refuses it), so that its data are confirmed again. The definitive Mod. R/1 print and the
// final-report window check the consuntivo companies (40). An empty file
// gives its message and FileVuoto; so does a file that does not read or a
// line that does not split or convert, TempPercAzienda left as it was.
enum class EsitoPercentuali { Invariate, Variate, FileVuoto };
EsitoPercentuali ConfrontaPercentualiMinCofTx1(FinestraCofinanziamento& finestra, const QString& percorso,
                                               int statoAvanzamento = 60);
