#pragma once

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ListPages.h"
#include "r1print/kit/R1BlankModule.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/kit/R1PagePrimitives.h"

// The P-layout form's own values for the routines it shares with the other
// R/1 forms. The form's page routines call the shared ones under their
// names there:
//   heading data           CaricaDatiIntestazioneR1(stato, OpzioniDatiIntestazioneP())
//   running page heading   StampaIntestazionePagina (the state prints the day)
//   signature blocks       StampaFirmeSoggettoAttuatore, StampaFirmeRevisore
//   progress, pause        AggiornaAvanzamento, Attendi(secondi, kAttesaP)
//   centred text           CentraTestoStampa
//   value texts            ValoreInStringa, BarraSeValorizzato,
//                          DescrizioneTipoDocentiPlurale
//   expected-value block   ControllaStrutturaDirettiva
//   blank template         StampaModuloVuotoR1(avanzamento, ModuloVuotoP())
//   section 2              StampaSez2, StampaPaginaTestoSez2, StampaUltimaPaginaSez2
//   sections 3 and 4       StSezione3_4
//   front page             StampaFrontespizioR1
//   aligned start x        StampaAllineato
//   section-1 page end     SaltoPagina(stato, true)
//   section-1 headings     StampaTestataSez1Attivita, StampaTestataSez1Intervento
//   no course reported or  NessunaAttivitaRendicontata,
//   certified              NessunaAttivitaCertificata
//   section 5              StampaSez5A, StampaSez5B (OpzioniElencoSez5P()),
//                          StampaSez5ARiepilogoCommittenti
//                          (OpzioniRiepilogoCommittentiP()), StampaSez5C
//                          (numbers as the printer prints them), through
//                          the entry points of Sez5ListsP.h

// The heading data of a P dossier: the activities counted are the
// principal rows (ProgrAccorp 0) under every directive, and the
// determination is compared as g_NumDetermina stands.
OpzioniDatiIntestazioneR1 OpzioniDatiIntestazioneP();

// The pause between the P form's sections blocks the window for its second.
inline constexpr AttesaR1 kAttesaP = AttesaR1::SenzaCedere;

// The P form's blank module: "ModelloR1-noChiusura.doc", or
// "ModelloR1-noChiusura_C.doc" for a self-certified directive.
ModuloVuotoR1 ModuloVuotoP();

// The P form's trainee and teacher lists: no page asks "Stampare?", no note
// on attendance hours, a row whose hours or hourly cost is Null or not a
// number prints an empty cost and adds 0, nothing is trapped, and an
// activity or group that starts on a new page is headed there once.
OpzioniElencoSez5 OpzioniElencoSez5P();

// The P form's client-company annex: no page asks "Stampare?", the
// activities of the whole dossier key, and companies that would pass the
// signature rule go on on a continuation page.
OpzioniRiepilogoCommittenti OpzioniRiepilogoCommittentiP();
