#pragma once

#include <QString>

// The four windows that print the "Mod. R/1": the current and the older
// form of each of the directive's two layouts.
enum class ModuloStampaR1 {
    Nessuno,             // a layout other than "M" and "P": nothing is shown
    StRendiconti_M_NEW,  // current M layout
    StRendiconti_P_NEW,  // current P layout
    StRendiconti,        // older M layout
    StRendiconti_P,      // older P layout
};

// The form of a dossier: the current one of its layout when the directive
// both requires the closing declaration and has the section on expected
// values and hours, otherwise the older one; no form for any other layout.
ModuloStampaR1 ScegliModuloStampaR1(bool obbligoChiusura, bool sezioneVAOre, const QString& decentrato);

// The form of the working context: both directive lookups are asked every
// time (DirettivaObbligoChiusura on g_CodDiret and g_AnnGest as a small
// integer, which raises 13 when it is not a number; DirettivaConSezioneVAOre),
// with g_Decentrato. Database errors reach the caller.
ModuloStampaR1 ModuloStampaR1Corrente();
