#pragma once

// The amounts of a project-structured dossier that the final-report file's
// statement records read: for the time of the writing the principal course
// stands for its merged courses and each macro-course for its courses. Only
// Totale_Spesa_Euro of Consuntivi changes, and of Riconosciuti when the
// directive is self-certified (g_Autocertificato "S"). Errors reach the
// caller (the driver, which runs them inside its own transaction).
//
// The principal course is the IdCorsoPrincipale of the dossier's first
// Corsi row (by IdAttivita); without one the read fails (3021, or 94 when
// Null).

// Each macro-item row of the principal course becomes the sum of the
// dossier's reported merged courses (ProgrAccorp not 0) on that macro-item;
// Null when none has it.
void AggregaConsuntiviAccorpati();

// Each macro-item row of each macro-course of the dossier's reported
// courses becomes the sum of its reported courses on that macro-item. A
// reported course without macro-course raises 94.
void AggregaConsuntiviMacrocorsi();

// The principal course's amounts become 0.
void AzzeraConsuntiviCorsiPrincipali();

// The amounts of every macro-course of the dossier become 0.
void AzzeraConsuntiviMacrocorsi();
