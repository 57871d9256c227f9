#pragma once

struct R1PageState;
struct StatoStampaIIP;

// The page frame and the section-1 primitives of the second-revision
// P-layout R/1 form. Its small page routines are the shared ones, called
// with this form's state and values:
//   StampaTestata                   StampaIntestazionePagina (kit): the day of
//                                   printing, DicituraStampa, "Mod. R/1 II
//                                   Revisione", all from the state
//   ChiudiPagina (list pages)       SaltoPaginaSez5 (current 5-C list): the
//                                   rule from 0 to 19.5 cm at 24.9 cm, the
//                                   body's signatures, the foot at 27.8 cm,
//                                   "Stampare?" in FUNZIONARIO and DEBUG
//   StampaPiePagina                 StampaPiePagina below
//   CentraTesto                     CentraTestoStampa (kit)
//   ImpostaAvanzamento              AggiornaAvanzamento (kit)
//   Pausa                           Attendi(secondi, kAttesaP) (kit; the
//                                   monotonic clock, so midnight does not
//                                   shorten it)
//   CampoInTesto                    ValoreInStringa (core)
//   RicavaSeparatore                BarraSeValorizzato (kit)
//   StampaFirmaSoggettoAttuatore,   StampaFirmeSoggettoAttuatore,
//   StampaFirmaRevisore             StampaFirmeRevisore (kit)
//   VerificaAccorpamento            ControllaStrutturaDirettiva (kit)
//   CaricaDatiStampa                CaricaDatiStampa (DatiStampaIIP.h)
//   CalcolaXAllineata               StampaAllineato (kit)
//   StampaIntestazioneAttivitaSez1  StampaTestataSez1Attivita (kit)
//   StampaIntestazioneInterventoSez1  StampaTestataSez1Intervento (kit)
//   StampaIntestazioneMaschiFemmine StampaTabellaAllievi (P form)
//   StampaIntestazioneColonneSez1,  below
//   ChiudiPaginaSez1, StampaFrontespizio

// The plain foot of the section-2 and 3-4 pages: the offsets become -340.2
// and -396.9 twips, "Pag." at 9.6 cm and NumPagina as a printed number at
// 10.6 cm on row 28.2 cm, NumPagina then one more, the version flush with
// the printable width. No rule, and the page stays open.
void StampaPiePagina(R1PageState& stato);

// The column titles of the section-1 pages: the P form's hours frame on
// this form's 26 cm table with its " II Revisione" group; with conDurata
// the "Durata" row, which records the fourteen hour anchors of the state
// (nothing over the fourth group) and leaves bold off; without it bold
// stays on and the anchors keep their values.
void StampaIntestazioneColonneSez1(StatoStampaIIP& stato, bool conDurata);

// The end of a landscape section-1 page: a rule from (0, 20.0) to (19.5,
// 20.04 cm) of the offsets, above the foot and on the sheet; then the foot
// of this revision (FinePagina: "Pag." at 9.0 cm, NumPagina at 10.0 cm on
// row 20.2 cm, the version flush right) and the page sent to the printer, in
// the "FUNZIONARIO" and "DEBUG" run modes only after "Stampare?" is answered
// Yes (No throws it away, its number used up).
void ChiudiPaginaSez1(StatoStampaIIP& stato);

// The front page as a print job of its own, portrait whatever the previous
// page left: the current layout's front page with this form's page header,
// the administrative seat printed for entry 26 "NO" alone (any other value
// prints the sentence that the seats coincide), "Stampare?" asked in the
// "FUNZIONARIO" and "DEBUG" run modes. A province without its logo prints
// without it. Reads DatiStampa; leaves NumPagina at 2 and the offsets at
// -340.2 and -396.9 twips. A directive structure other than "S" and "N"
// shows the structure message and ends the program at the counts, the page
// thrown away.
void StampaFrontespizio(StatoStampaIIP& stato);
