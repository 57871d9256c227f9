#pragma once

#include <QString>

class ContestoCaricamentoRend;

// The attendance hours of the working-context dossier recomputed before an
// auditor request, from the consuntivo hours of its ended activities
// (FineCorso, RendOre not Null). Unlike the hours of the final-report load
// (CaricaOrePresenzaModuli), attendance is capped at RendOre and a negative
// value is stored as it is.
//
// An ordinary activity: each enrolment not withdrawn whose OreAssenzaAnnue
// is not Null gets OrePresenza = (RendOre - OreRiduzione) - (OreAssenzaAnnue
// - OreCredForm), at most RendOre. The first activity merged into a
// principal course under directive 13 (CorsoAccorpatoDir13) instead gives
// every enrolment of the principal's modules (IdCorsoPrincipale) the
// trainee's module hours less reduction, less absences net of credit (the
// module sums over the principal's modules, credit and reduction of the
// merged activity, Null or missing as 0, no cap), tells "E' stato
// effettuato il calcolo automatico delle ore di presenza per gli allievi
// iscritti ai moduli." when it wrote any, and ends the walk with the empty
// text.
//
// Hours are 16-bit: a value past that range raises 6, a Null reduction or
// credit in an ordinary activity 94. The whole recomputation is one
// transaction, so an error leaves every hour as it was.
//
// Afterwards contesto.ElencoOrePresenzaVariate is emptied and, unless
// `soloRicalcolo`, refilled by CaricaStringaIscriOre and returned; its
// failure shows its error (critical icon, title "KL5500 errore durante
// aggiornamento allievi") and gives the empty text.
QString RicalcolaOrePresenzaPratica(ContestoCaricamentoRend& contesto, bool soloRicalcolo);
