#pragma once

#include "r1print/p/PFormState.h"

#include <QString>

#include <array>
#include <memory>

// The print state of the older P-layout R/1 form (the window
// StRendiconti_P): the current P-layout form's state, whose section-1
// tables and overall-data totals this form's pages share, under the names
// this form's pages use. The window owns one for its lifetime and passes it
// to every page; StampaBozza, DescrizioneTipoStampa's kit field
// DicituraStampa, OffsetX and OffsetY keep the kit's names. Every page
// header prints the day of printing. The names are bound to the state
// itself, so it is neither copied nor moved.
struct StatoRendicontiP : StatoStampaR1P {
    StatoRendicontiP() = default;
    StatoRendicontiP(const StatoRendicontiP&) = delete;
    StatoRendicontiP& operator=(const StatoRendicontiP&) = delete;

    // The dossier's print data, entries 0 to 100 (CaricaDatiStampa).
    std::array<QString, 101>& DatiStampa = DatiIntestazioneR1;
    // The number the next page foot prints: the driver sets 1 at the start
    // of a run; each foot prints it and adds one.
    int& NumeroPagina = NumPagina;
    // The print-kind label every page header prints ("ORIGINALE", "COPIA"...).
    QString& DescrizioneTipoStampa = DicituraStampa;

    // The driver's selection of the section being printed: the pages print
    // its current row and never move it.
    std::unique_ptr<kl::Recordset>& RsStampa = rsStampa;
    // The one-row totals of the overall-data page, opened by the driver.
    std::unique_ptr<kl::Recordset>& RsTotAllievi = rsTotAllievi;
    std::unique_ptr<kl::Recordset>& RsTotOrePreventivo = rsTotOrePreventivo;
    std::unique_ptr<kl::Recordset>& RsTotValoreAtteso = rsTotValoreAtteso;
    std::unique_ptr<kl::Recordset>& RsTotOreRiconosciute = rsTotOreRiconosciuto;
    std::unique_ptr<kl::Recordset>& RsTotAllieviRiconosciuti = rsTotAllieviRiconosciuti;
    // The projects, macro-courses and component courses of a
    // project-structured directive, positioned by the driver.
    std::unique_ptr<kl::Recordset>& RsProgetti = rsProgetti;
    std::unique_ptr<kl::Recordset>& RsMacrocorsi = rsMacrocorsi;
    std::unique_ptr<kl::Recordset>& RsCorsiComponenti = rsCorsiMacrocorso;
    // The dossier's expected value at budget over its activities; -1 when
    // one activity has none.
    double& TotValoreAttesoPreventivo = ValoreAttesoPratica;

    // The column edges of the section-1 tables, absolute twips: the right
    // end of each hours heading of the PREVENTIVO, CONSUNTIVO and
    // RICONOSCIUTO groups (the ...TotaleSx where "Tot." begins) and of each
    // trainee heading. Set by StampaIntestazioneTabella with the hours and by
    // StampaIntestazioneAllievi; kept until those print again.
    double& ColPrevTeoria = XTeoriaPreventivo;
    double& ColPrevPratica = XPraticaPreventivo;
    double& ColPrevStage = XStagePreventivo;
    double& ColPrevTotale = XTotalePreventivo;
    double& ColConsTeoria = XTeoriaConsuntivo;
    double& ColConsPratica = XPraticaConsuntivo;
    double& ColConsStage = XStageConsuntivo;
    double& ColConsTotaleSx = XInizioTotConsuntivo;
    double& ColConsTotale = XTotaleConsuntivo;
    double& ColRicTeoria = XTeoriaRiconosciuto;
    double& ColRicPratica = XPraticaRiconosciuto;
    double& ColRicStage = XStageRiconosciuto;
    double& ColRicTotaleSx = XInizioTotRiconosciuto;
    double& ColRicTotale = XTotaleRiconosciuto;
    double& ColConsMaschi = XMaschiConsuntivo;
    double& ColConsFemmine = XFemmineConsuntivo;
    double& ColConsTotAllievi = XTotAllieviConsuntivo;
    double& ColRicMaschi = XMaschiRiconosciuto;
    double& ColRicFemmine = XFemmineRiconosciuto;
    double& ColRicTotAllievi = XTotAllieviRiconosciuto;
};
