#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

// What the section-1 window reads for its activity header and its opening,
// without touching a control. Reads KL5500.mdb; database errors reach the
// caller.

// The activity's duration in hours as its closing declaration gives it:
// the hours of period 99 of Val_Att_e_Ore over the items that make up the
// duration (Centri_Di_Costo_Spese.Concorre_Totale_Ore "S"), summed, or
// their largest under directive 13 (g_CodDiret) unless `massimoDir13` is
// false; without such hours the approved duration (Corsi.DurataAnnOre);
// Null when that is Null too or the activity has no row.
kl::Variant OreDurataChiusura(qint32 IdAttivita, bool massimoDir13 = true);

// The approved split of the hours (Corsi.OreTeoria, OrePratica, OreStage)
// as texts, "0" for a Null field or a missing row.
struct SuddivisioneOre {
    QString teoria;
    QString pratica;
    QString stage;
};
SuddivisioneOre LeggiSuddivisioneOre(qint32 IdAttivita);

// The trainees of the activity's closing declaration (Spese_Sostenute,
// Quadrimestre 99): Allievi_Maschi + Allievi_Femmine, Null when either is
// Null or there is no such declaration.
kl::Variant AllieviDichiarazioneChiusura(qint32 IdAttivita);

// Consuntivi holds a row of the activity.
bool EsisteConsuntivoSez1(qint32 IdAttivita);
// Riconosciuti holds a row of the activity.
bool EsisteRiconosciutoSez1(qint32 IdAttivita);

// Rendiconti holds the working-context dossier's final-report row
// (g_GrupOpe, g_Operatore, g_AnnGest, g_NumPratica).
bool EsisteRecordRendiconto();
