#pragma once

// Silent alignments of approved parameters, declared trainee counts and
// project end dates, run at every start over every dossier. Each runs in one
// transaction: a failure leaves the data as they were and reaches the
// caller, and the next start repeats it. Running one again changes nothing.

// Approved rows (stage 18), by the counting code of their item
// (Centri_di_Costo_Spese.Cod_Conteggio): code 1 with Ore_Spesa 0 takes the
// activity's DurataAnnOre (left alone when the activity is missing); code 4
// gets Ore_Spesa 0; code 99 in a group whose Centri_di_Costo.Concorre_Fonti
// is "N" gets Parametro_Spesa, Allievi_Valore, Ore_Spesa and Euro 0.
void CorreggiSpese();

// Handicap interventions (TipoAttivita "I") and their parent course
// (IdCorsoPadre; an intervention without one, or whose parent is missing, is
// left alone): their approved rows of every stage with Ore_Spesa Null take
// the intervention's AllieviPrevisti and the parent's DurataAnnOre; an
// intervention with DurataAnnOre Null or 0 takes the parent's. Sets
// g_TipoAttivita to "I", also when nothing changes.
void AllineaSpeseApprovateCorsi();

// Declarations (Spese_Sostenute) with female trainees (Allievi_Femmine not 0
// nor Null) keep the total in Allievi_Maschi (a Null count of males counts
// as 0) and 0 in Allievi_Femmine. A total above 32767 is an overflow (6).
void TotaleAllievi();

// Projects (TipoAttivita "P", ProgrAccorp 0) without an end date of a
// directive with StrutturaProgetto "S" take the latest end date of their
// courses (UltimaDataFineModuli); without one they stay without.
void CorreggiDataFineProgetti();
