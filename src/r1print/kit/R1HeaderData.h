#pragma once

struct R1PageState;

// Where the forms count the dossier's activities differently.
struct OpzioniDatiIntestazioneR1 {
    // The rows counted: under an L2 directive with operations of kind 'P'
    // the merged ones (ProgrAccorp > 0), otherwise the principal ones
    // (ProgrAccorp 0); false counts the principal ones under every directive.
    bool accorpateSeL2Operazioni = true;
    // The determination is compared as text, as the sections' rows compare
    // it (0123 finds 0123, not 123): g_NumDetermina without its surrounding
    // blanks; false compares it as it stands.
    bool determinaSenzaSpazi = true;
    // Without the dossier's QryOperRend row, entries 17 and 26 read "non
    // specificato" and "NO" as for a row with Null columns; false leaves
    // them empty with the row's other entries.
    bool predefinitiSenzaRigaOperatore = true;
};

// Loads the dossier's header data into DatiIntestazioneR1 (every entry
// emptied first; an entry whose source is Null stays empty):
//  0 g_NumPratica; 1-5, 31, 32 the operator and the legal seat of the first
//  QryOperRend row of the dossier (no row: they stay empty, the front page
//  prints its labels alone); 6 and 10 g_ProgrConvenzione; 7 g_Obiettivo;
//  8, 9 the determination; 11, 35 the act's protocol; 12-16 the bank;
//  17 TotaleAnticipiEuro as "#,##0.00" ("non specificato" when Null or
//  without a row); 18, 19 CodDiret and AnnGest of the row; 21 g_GrupOpe;
//  22, 23, 24 the planned, activated and concluded activities; 25 the
//  operator's name; 26 "SI" when AmmCoincide is True, else "NO", and only
//  for "NO" 27-30, 33, 34 the administrative seat; 36-47 the auditor of the
//  dossier's final report. Without the QryOperRend row 17 and 26 as
//  `opzioni` say.
// The counts take the dossier's determination and rows as `opzioni` say.
// rsStampa is left closed. Database errors reach the caller.
void CaricaDatiIntestazioneR1(R1PageState& stato, const OpzioniDatiIntestazioneR1& opzioni = {});
