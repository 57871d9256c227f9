#pragma once

#include "r1print/kit/R1PageState.h"

// The print state of the older M-layout R/1 form: the kit's page state,
// which the kit's routines draw with, under the names this form's pages
// use. The print window owns one for its lifetime and passes it to every
// page; NumPagina and StampaBozza keep the kit's own names. The names are
// bound to the state itself, so it is neither copied nor moved.
struct StatoRendiconti : R1PageState {
    StatoRendiconti() = default;
    StatoRendiconti(const StatoRendiconti&) = delete;
    StatoRendiconti& operator=(const StatoRendiconti&) = delete;

    // The dossier's header data, elements 0 to 100 (CaricaDatiRendiconto).
    std::array<QString, 101>& DatiRendiconto = DatiIntestazioneR1;
    // The origin of the page being drawn, twips; each page sets both.
    double& OrigineX = OffsetX;
    double& OrigineY = OffsetY;
    // The print-kind label every page header prints ("BOZZA", "ORIGINALE"...).
    QString& DescrizioneTipoStampa = DicituraStampa;
    // The window's shared selection: the driver opens each step's rows in it
    // and the pages print its current row.
    std::unique_ptr<kl::Recordset>& RsStampa = rsStampa;
    // The one-row totals of the overall-data page, opened by the driver:
    // the closing declarations' hours (RsOre, this form's own), the
    // trainees, the expected values, and the sum of the activities' closing
    // expected values (-1 when one has none).
    std::unique_ptr<kl::Recordset> RsOre;
    std::unique_ptr<kl::Recordset>& RsOreRiconosciute = rsOreRiconosciute;
    std::unique_ptr<kl::Recordset>& RsAllievi = rsAllieviRendicontati;
    std::unique_ptr<kl::Recordset>& RsAllieviRiconosciuti = rsAllieviRiconosciuti;
    std::unique_ptr<kl::Recordset>& RsValoreAtteso = rsTotaliVA;
    double& TotaleValoreAtteso = TotValoreAtteso;
    // Right ends of the three "Tot." headings of the section-1 columns, the
    // edges the figures below them end on (StampaIntestazioneColonne).
    double& m_XTotMaturato = PosXTotPreventivo;
    double& m_XTotConsuntivo = PosXTotConsuntivo;
    double& m_XTotRiconosciuto = PosXTotRiconosciuto;
};
