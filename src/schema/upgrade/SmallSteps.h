#pragma once

#include <QString>

// Turns Verbali.Note from Text into Memo (not required, zero-length texts
// allowed, position 8) keeping every note; any other type is left alone. In
// place and in one transaction. Every error ends the step silently with the
// table as it was (no Verbali, no Note: nothing happens).
void ModificaNoteVerbali();

// Creates the table DirettiveMultiOp (CodDiret Byte, AnnGest Text(4), the
// engine's defaults, no key) unless a table of that exact name exists.
// Errors (a table of that name in other letter case: 3010) reach the caller.
void Crea_DirettiveMultiOp();

// Adds the period 60 "RICONOSCIUTO" to Quadrimestri unless a row 60 exists
// (whatever its description). Errors reach the caller.
void AggiungiQuadrimestre60();

// Creates the work table AAAnomaliaSpesa_35_6 (NumPratica, CodDiret,
// AnnGest, R1TX, Avvisa, typed as their source columns of Trasmessi) by a
// make-table query from the rows of Trasmessi whose dossier is "0", unless a
// table of that name exists, letter case ignored. Errors reach the caller.
void Crea_AAAnomaliaSpesa_35_6();
