#pragma once

#include <QString>

// The coherence check of the working-context dossier's final-report data
// before the consuntivo is printed and sent (ControllaCoerenzaDatiStampa).
// After its opening notice it stops at the first of: trainees per client
// company missing from the closing declaration, the front page's legal and
// administrative seats, activities section 1 has not decided, sections 2,
// 3 and 4, the trainee and teacher checks (which may ask and end the
// program on an unmanaged directive structure), the closing declarations,
// the client companies, the consuntivo against the quote shares and the
// reduction of approved parameters (which may end the program); in the
// "DEBUG" run mode it also warns on the macro-courses. Each stop shows its
// message (or the called check's) and answers False; True when every step
// passed. Its only write is the teacher-register tidy-up.
//
// Database errors reach the caller, among them a dossier without its
// Rendiconti row or QryOperRend row (3021).
//
// The checks are kept once for both of their callers: the auditor request
// runs the whole sequence here; the R/1 print control picks the front-page
// and section steps below and the trainee and teacher steps of
// TraineeTeacherChecks.h into its own sequence, with its own exits.
bool ControllaCoerenzaDatiStampa();

// The notice opening the checks: "Verrà ora effettuata una serie di
// controlli relativi alla coerenza dei dati." and a line on their time (OK,
// no icon, the application's title).
void AnnunciaControlliCoerenza();

// The front-page and section steps of the check, for the R/1 print control,
// which asks them among its own completeness checks: the anomaly text of the
// first of the legal seat, the administrative seat (only when AmmCoincide is
// False), the activities section 1 has not decided (Rendicontato empty, no
// macro-courses), section 2 (RelazioneAttivita of QryOperRend), section 3
// (the bank data: all five Null or some empty) and section 4 (TotaleAnticipi
// Null); empty when all pass. Texts are compared untrimmed: blanks fill a
// field. A dossier without its Rendiconti or QryOperRend row raises 3021,
// or, for the R/1 print control, has that row's fields read as empty (Null).
enum class RigaMancante { Errore, CampiVuoti };
QString AnomaliaFrontespizioESezioni(RigaMancante mancante = RigaMancante::Errore);

// For a dossier that manages client companies under a directive requiring
// the closing declaration: False, after the five-line box (no icon, no
// title) asking to complete it, when a closing-declaration row of a
// reported-type activity off the voucher path lacks its trainees per
// company; True otherwise.
bool DichiarazioneChiusuraCommittentiCompleta();

// Steps the R/1 print control shares with the check:
// - the closing declarations all handled, when the directive requires them
//   (VerificaSpeseChiusuraTrasmesse): the anomaly text, empty when they are;
QString AnomaliaDichiarazioniChiusura();
// - the consuntivo and client-company consuntivo of the reported
//   activities of the final-report types, off the voucher path, agree;
//   False after the box listing those that do not;
bool ConsuntivoCommittentiCoerente();
// - when the directive compares the consuntivo totals, the consuntivo
//   against the quote shares (with or without client companies); False
//   after the called check's boxes;
bool ConsuntivoQuoteParteCoerente();
// - the first sentence of the reduction-of-approved-parameters messages.
QString NotaRiduzioneParametri();
