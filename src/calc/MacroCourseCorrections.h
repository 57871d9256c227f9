#pragma once

#include <QtGlobal>

// Start-up corrections of approved item 19-1 and of the macro-courses of
// directive 39-2004. They ask nothing and show nothing; errors reach the
// caller.

// Some directive's chart (Centri_di_Costo_Spese) holds item 19-1.
bool EsisteSpesa19_1();

// Every activity with declared expenses (Spese_Sostenute) and item 19-1
// approved at stage 18 that has no 19-1 row in Val_Att_e_Ore at all gets
// one row (Val_Att 0, Ore 0) per period it declared, the closing period
// included. One transaction.
void CreaValAttSpesa19_1();

// Reinstates the macro-courses of 39-2004 suppressed with cause 13, then
// gives their own consuntivo and riconosciuto rows to the macro-courses of
// 39-2004 that lack them while one of their courses has them. Each
// macro-course is corrected on its own dossier, directive and year. The
// whole correction is one transaction: a failure leaves the database as it
// was.
void CorreggiMacrocorsiDirettiva39();

// The consuntivo side of one macro-course (TipoAttivita "M"): only while
// its Rendicontato is the empty text. Not suppressed: "S", hours and
// trainees 0, one zero Consuntivi and TblMaturati row per macro-item of its
// approved items. Suppressed: "N", figures Null, and when its dossier
// manages client companies the client-company rows cleared. Nothing for an
// activity that is not a macro-course. One transaction: a failure leaves the
// database as it was.
void ImpostaRendicontatoMacrocorso(qint32 IdMacrocorso);

// The riconosciuto side: only while its Certificato is the empty text.
// Not suppressed: "S", figures 0, one zero Riconosciuti row per macro-item
// of its directive's chart that holds an approved item (taking part in the
// calculation) of any course. Suppressed: "S", figures Null, its TblMaturati
// rows deleted. One transaction, as above.
void ImpostaCertificatoMacrocorso(qint32 IdMacrocorso);
