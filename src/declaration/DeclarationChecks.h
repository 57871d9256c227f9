#pragma once

#include <QString>

// The checks a declaration passes before it is saved, for the window's
// activity g_IdAttivita and the working-context period (g_AnnoSolare,
// g_QuadrimestreNum; 99 the closing declaration, whose messages speak of
// final values and trainees).
namespace dichiarazione {

// What the checks read of the window's first tab.
struct CampiDichiarazione {
    QString allievi;                  // txtMaschi_C
    QString speseLire;                // txtSpeseSostenute
    QString speseEuro;                // txtSpeseSostenuteE
    QString codIstat;                 // lblCodIstat
    QString cap;                      // txtCAP
    QString indirizzo;                // txtIndir
    QString telefono;                 // txtTel
    bool aziendeCommittenti = false;  // cmdAziComm shown
};

// Where the window is to take the operator after a refusal.
enum class CampoDaCorreggere {
    Nessuno,
    Allievi,
    SpeseLire,
    SpeseEuroDaSvuotare,  // the euro box is emptied, the focus stays
    Comune,
    Cap,
    Indirizzo,
    Telefono,
    Inserimento,  // cmdIns_C, when it is enabled
    Committenti,  // cmdAziComm, when cmdIns_C is enabled
};

struct EsitoControlli {
    bool superati = true;
    CampoDaCorreggere campo = CampoDaCorreggere::Nessuno;
    bool tornaACosti = false;  // tab 0 is to come to the front
};

// Runs the tests in their order and stops at the first failure, whose
// message it shows (critical icon, "Verifica Dati"); nothing is written but
// cost group 10's flag (AttivitaConContributoPrivato). A declared item
// without its approved stage-18 row ends the program after its message. A
// trainee count that is no whole number within 16 bits, or totals beyond
// 16 bits, raise 13 or 6 before anything is shown. Database errors reach
// the caller.
EsitoControlli ControllaDatiDichiarazione(const CampiDichiarazione& campi);

}  // namespace dichiarazione
