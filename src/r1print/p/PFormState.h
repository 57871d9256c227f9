#pragma once

#include "r1print/kit/R1PageState.h"

#include "platform/db/Recordset.h"

#include <memory>

// The print state of the P-layout R/1 form, owned by its window and shared by
// every page routine of the form (front page, section 1 with the
// macro-course and project pages, sections 2 to 5).
//
// What every R/1 form holds comes from the kit's state under its names there:
// StampaBozza (the P form's provisional flag FlagProvvisoria), DicituraStampa
// (the print-kind text TestoTipoStampa), DatiIntestazioneR1 (the heading
// array DatiIntestazione, loaded by CaricaDatiIntestazioneR1 with
// OpzioniDatiIntestazioneP()), NumPagina, OffsetX and OffsetY, rsStampa,
// the columns of the list of activities not reported (PosXProgrAttivita,
// PosXAnnoInizio, PosXAccorp, PosXDenominazione) and the window's status
// line and progress bar (avanzamento). The page header of a P page prints
// the day of printing.
struct StatoStampaR1P : R1PageState {
    StatoStampaR1P();

    // The one-row totals of the overall-data page, opened by the driver
    // just before the page and closed after it.
    std::unique_ptr<kl::Recordset> rsTotAllievi;              // TotAllP, TotAllM, TotAllF
    std::unique_ptr<kl::Recordset> rsTotOrePreventivo;        // TotOreTeoriaP, TotOrePraticaP, TotOreStageP
    std::unique_ptr<kl::Recordset> rsTotValoreAtteso;         // TotRendVA, TotRiconVA
    std::unique_ptr<kl::Recordset> rsTotOreRiconosciuto;      // TotOreTeoriaR, TotOrePraticaR, TotOreStageR
    std::unique_ptr<kl::Recordset> rsTotAllieviRiconosciuti;  // TotAllM_R, TotAllF_R

    // The dossier's approved expected value; -1 when it cannot be
    // determined (the activities' values differ by cost centre).
    double ValoreAttesoPratica = 0;

    // The projects, the macro-courses of the current project and the
    // courses of the current macro-course (or project) while section 1 of a
    // project-structured directive prints.
    std::unique_ptr<kl::Recordset> rsProgetti;
    std::unique_ptr<kl::Recordset> rsMacrocorsi;
    std::unique_ptr<kl::Recordset> rsCorsiMacrocorso;

    // Right edges of the column titles of the section-1 hours table
    // (PREVENTIVO, CONSUNTIVO, RICONOSCIUTO) and of the trainee table, in
    // twips: the figures under them are right-aligned on these. The two
    // XInizioTot... are where "Tot." begins. Kept until the titles print
    // again.
    double XTeoriaPreventivo = 0;
    double XPraticaPreventivo = 0;
    double XStagePreventivo = 0;
    double XTotalePreventivo = 0;
    double XTeoriaConsuntivo = 0;
    double XPraticaConsuntivo = 0;
    double XStageConsuntivo = 0;
    double XInizioTotConsuntivo = 0;
    double XTotaleConsuntivo = 0;
    double XTeoriaRiconosciuto = 0;
    double XPraticaRiconosciuto = 0;
    double XStageRiconosciuto = 0;
    double XInizioTotRiconosciuto = 0;
    double XTotaleRiconosciuto = 0;
    double XMaschiConsuntivo = 0;
    double XFemmineConsuntivo = 0;
    double XTotAllieviConsuntivo = 0;
    double XMaschiRiconosciuto = 0;
    double XFemmineRiconosciuto = 0;
    double XTotAllieviRiconosciuto = 0;

    // The lists the driver walks for section 1 under a project structure,
    // from Qry_Corsi_Componenti by IDAttivita, read-only: in rsProgetti the
    // dossier's reported projects (dossier key and determination, 'P',
    // ProgrAccorp 0); in rsMacrocorsi the reported macro-courses of the
    // current project; in rsCorsiMacrocorso the reported courses of the
    // current macro-course (`delMacrocorso`, a dossier with macro-courses)
    // or of the current project. Database errors reach the caller; a list
    // the opening needs that is not open raises 91.
    void apriProgetti();
    void apriMacrocorsi();
    void apriCorsiMacrocorso(bool delMacrocorso);

    // Closes the five totals of the overall-data page.
    void chiudiTotali();

    // Opens the totals of the overall-data page as the driver does just
    // before it, over the reported activities of the dossier (group,
    // operator, year and dossier number): in rsStampa the declared hours
    // (TotOreTeoriaC, TotOrePraticaC, TotOreStageC) and in rsTotOrePreventivo
    // the planned ones (TotOreTeoriaP ...) of the courses ("N") or of the
    // final report's types ("S"); in rsTotOreRiconosciuto the recognised
    // hours of the certified ones (TotOreTeoriaR ...); in rsTotAllievi the
    // planned and declared trainees of the final report's types (TotAllP,
    // TotAllM, TotAllF); in rsTotAllieviRiconosciuti the recognised trainees
    // of the certified interventions and courses (and projects under "S",
    // of the final report's types) (TotAllM_R, TotAllF_R); in
    // rsTotValoreAtteso the declared and recognised expected values
    // (TotRendVA, TotRiconVA). ValoreAttesoPratica is the sum of the
    // approved expected values (CaricaStampaValoreAttesoPreventivo) of the
    // dossier's macro-courses when it has any (EsistonoMacrocorsi), else of
    // its reported activities of the final report's types, and -1 from the
    // first activity whose value differs by cost centre. A directive
    // structure other than "S" and "N" shows the structure message and ends
    // the program. Database errors reach the caller.
    void apriTotaliDatiComplessivi();

    // The rows of the section-5 lists in rsStampa, as the driver opens them
    // for the dossier key of the working context, read-only: the enrolments
    // of the reported activities (QryAllCorsi, by activity, surname, name
    // and tax code) and the teachers of the reported activities
    // (QryDocCorsi, by activity, teacher type, surname, name and tax code),
    // each with the lists' counter g_ContatoreStampaR1 back at 1; the
    // activities not reported (Corsi, Rendicontato "N", of the final
    // report's types g_TipoAttRendiconto, by IdAttivita). Database errors
    // reach the caller.
    void apriElencoAllievi();
    void apriElencoDocenti();
    void apriAttivitaNonRendicontate();
};
