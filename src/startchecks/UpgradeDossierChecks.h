#pragma once

#include <QString>

// Dossier checks that the structure upgrade runs at every start (the first
// only in the run that adds Rendiconti.ConsuntivoTrasmesso). The lists hold
// the dossier numbers of Corsi, each once, in ascending order, each followed
// by a line break; "" when none. The upgrade shows them. Except
// VerificaCodiceConteggio_Spesa35_6, errors reach the caller.

// Directive 3-2006, final report not transmitted, Certificato "S".
QString ElencoPraticheCertificate3_2006();
// An activity with ConteggioContrPrivato 14 and an approved item 17.1.
QString ElencoPraticheContrPrivato14();
// Directive 33-2009, an activity with DurataAnnOre 0.
QString ElencoPraticheDurataZero33_2009();
// Directive 60, an activity without CodiceAzione.
QString verificaIPS();

// Empties Certificato and RiconVA of every activity of directive 3-2006 whose
// final report was not transmitted, certified or not. One statement.
void AnnullaCertificazione3_2006();

// The counting code of item 35.6 in Centri_di_Costo_Spese: when it is 99, or
// cannot be read (no row, a Null code, a missing table or column), tells the
// user that the decoding tables must be updated. Never fails.
void VerificaCodiceConteggio_Spesa35_6();
