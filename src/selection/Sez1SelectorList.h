#pragma once

#include <QList>
#include <QString>

// The activities, states and counts that the section-1 selector shows, in
// mode g_ModoSezione ("CONSUNTIVO" or "RICONOSCIUTO"), for the
// working-context dossier. Database errors reach the caller unless said
// otherwise.
namespace sez1_selcorso {

struct RigaElenco {
    qint32 IdAttivita = 0;
    QString testo;  // ProgrAttivita - AnnoInizio - ProgrAccorp - TipoAttivita - DenCorso
};

// The dossier's activities (the full dossier key of the context, act
// included) in the order of IdAttivita; in "RICONOSCIUTO" only those
// already handled at consuntivo (Rendicontato <> '', so Null is left out
// too). The list's empty first line is not among them.
QList<RigaElenco> CaricaElencoCorsiSez1();

// What choosing a line shows, and the globals it sets.
struct StatoCorsoSez1 {
    QString componente;       // lblComp: g_Componente as text ("-1" without component)
    QString indirizzo;        // lblDenComp: g_IndirizzoCorso
    bool corsoPadre = false;  // cmdCorsoPadre enabled
    QString rendicontato;     // lblRendicontato caption
    int rosso = 0, verde = 0, blu = 0;
};
// Sets g_IdAttivita, g_IdCorsoPadre ("I": IdCorsoPadre, else -1),
// g_Componente (-1 without one) and g_IndirizzoCorso (Denominazione cut to
// 35 characters, " - ", TipoCompo, " - ", Indirizzo; empty without one).
StatoCorsoSez1 MostraStatoCorsoSez1(qint32 IdAttivita);

// Every activity of the dossier (GrupOpe, Operatore, AnnGest, NumPratica)
// is handled in the mode: Rendicontato 'S' or 'N' / Certificato <> ''.
// False when the dossier has none. A database error shows "Sez1_SelCorso
// (Tutti_Gestiti) - number - description" (title "Contattare il V.M.T.")
// and gives False.
bool Tutti_Gestiti();

// A course merged into the principal (ProgrAccorp > 0) has a Rendicontato
// (Certificato) other than the empty text; a Null counts as handled.
bool EsisteAccorpatoRendicontato(qint32 IdAttivita);
bool EsisteAccorpatoCertificato(qint32 IdAttivita);

// The dossier's activities that are not macro-courses (TipoAttivita <> 'M').
int ContaAttivitaNonMacrocorsi();

// The selector's closing clean-up, by g_StrutturaProgetto: "S" resets the
// section-1 data of each project of the dossier none of whose merged
// courses is handled in the mode (each project in one transaction);
// "N" nothing; any other value shows "Tipo di struttura della direttiva non
// gestito..." (title "KL5500") and ends the program.
void AzzeraProgettiNonGestiti();

}  // namespace sez1_selcorso
