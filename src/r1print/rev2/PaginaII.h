#pragma once

struct R1PageState;
struct StatoRendicontiII;

// The page frame of the second-revision M-layout R/1 form. Its small page
// routines are the shared ones, called with this form's state and values:
//   StampaIntestazionePagina       StampaIntestazionePagina (kit): the day of
//                                  printing, TipoStampaTesto, "Mod. R/1 II
//                                  Revisione", all from the state
//   CentraTesto                    CentraTesto (older M form; kit's
//                                  CentraTestoStampa)
//   StampaFirmaSoggettoAttuatore,  the older M form's routines of the same
//   StampaFirmaRevisore            names (kit's StampaFirme...)
//   AggiornaAvanzamento            AggiornaAvanzamento (kit)
//   Attendi                        Attendi(secondi, kAttesaII) (kit)
//   ConvertiNullInVuoto            ValoreInStringa (core)
//   ScegliSeparatoreBarra          BarraSeValorizzato (kit)
//   LeggiDescrizioneTipoDocenti    DescrizioneTipoDocentiPlurale (kit)
//   MancanoCorsiRendicontati,      NessunaAttivitaRendicontata,
//   MancanoCorsiCertificati        NessunaAttivitaCertificata (current pages)
//   StampaAllineato                StampaAllineato (kit)
//   CalcolaConcorreValoreAttesoSTR1  AttivitaConValoreAtteso (older M form;
//                                  kit's ControllaStrutturaDirettiva)
//   CaricaDatiIntestazione         CaricaDatiIntestazione (DatiIntestazioneII.h)

// The end of a landscape page (section 1, overall data): "Pag." at 9.0 cm
// and NumeroPagina as a printed number at 10.0 cm on row 20.2 cm of the
// page's offsets, NumeroPagina then one more, the version "(" g_Versione
// ")" flush with the printable width on the same row; then the page goes
// to the printer, in the "FUNZIONARIO" and "DEBUG" run modes only after
// "Stampare?" is answered Yes (No throws it away, its number used up).
// The P-layout form of the second revision ends its pages so too.
void FinePagina(R1PageState& stato);

// The front page of the form as a print job of its own, portrait whatever
// the previous page left: the current M layout's front page with this
// form's page header, asking "Stampare?" in the "FUNZIONARIO" and "DEBUG"
// run modes. Reads DatiIntestazione; leaves NumeroPagina at 2 and the
// offsets at -340.2 and -396.9 twips. A directive structure other than "S"
// and "N" shows the structure message and ends the program at the counts,
// the page thrown away.
void StampaFrontespizio(StatoRendicontiII& stato);
