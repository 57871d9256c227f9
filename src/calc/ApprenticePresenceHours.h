#pragma once

// Recomputes OrePresenza of the enrolments (AllieviIscrizioni) from their
// plan, absence, training-credit and reduction hours, for the current
// activity g_IdAttivita. Hours are 16-bit whole numbers: each value read is
// rounded half to even, an empty one counts 0; a value or result outside
// -32768..32767 raises 6. Results may be negative.
//
// A module merged into a main course M under directive 13
// (CorsoAccorpatoDir13): every enrolment of every course of M, withdrawn
// trainees included, gets P - A + C - R: P and A the apprentice's plan and
// absence hours summed over all the courses of M, C and R the credit and
// reduction of the apprentice's enrolment in the current activity (0 when
// none). Then "E' stato effettuato il calcolo automatico delle ore di
// presenza per gli allievi iscritti ai moduli." when some enrolment was
// written.
//
// Any other activity: with its Corsi.RendOre present (H), every enrolment
// not withdrawn with absence hours gets the smaller of H - R - (A - C) and
// H. Then "E' stato effettuato il calcolo automatico delle ore di presenza
// per gli allievi iscritti al corso." when some enrolment was written and
// the command line is not exactly "DEBUG". Empty RendOre: nothing.
//
// The enrolments are written in one transaction: an error (6 included)
// reaches the caller with none of them changed.
void RicalcolaOrePresenzaApprendisti();
