#pragma once

#include <QtGlobal>

// Preparation of the section-1 rows of the two kinds of activity that are
// never chosen on their own: the principal (project) a course is merged
// into, and the macro-course a course belongs to. The first time one is met
// in a mode, its section-1 flag is set and it gets one zero row per
// macro-item, or, when it cannot be reported, it is marked so and emptied.
// Once the flag is set the activity is left alone until a reset.
//
// Context: g_CodDiret, g_AnnGest (the macro-item map CdC_Ms), g_NumPratica,
// g_IdAttivita (the activity being opened, whose client-company rule
// decides the clean-up); local database g_dbKL5500.
//
// Each preparation runs in one transaction: a failure leaves the activity,
// its flags and its rows as they were, and the error reaches the caller. An
// IdAttivita with no Corsi row (the -1 a caller passes for "no
// macro-course", a principal that was deleted) changes nothing and raises
// nothing: the caller reports a missing principal itself.
//
// Macro-items of an activity: the distinct (Cod_Gruppo_M, Cod_Spesa_M) of
// CdC_Ms of the working directive and year matched by its approved items
// (Qry_Corsi_Spese_Approvate). The riconosciuto counts only the items that
// satisfy NOT (Concorre_Calcolo = 'N'), so a Null Concorre_Calcolo leaves
// its item out too. Reportable: StatoAvanzamento 30 or more (a Null stage
// is not) and CausaleSoppressione Null.

// A project (TipoAttivita "P") of a directive structured in projects
// (Direttiva.StrutturaProgetto "S") whose Rendicontato is the empty text:
// its Consuntivi and TblMaturati rows are replaced. Reportable: hours and
// trainees 0, Rendicontato "S", RendicontoTrasmesso False, one zero
// Consuntivi row (IdCorsoPrincipale = the project) and one zero TblMaturati
// row per macro-item. Otherwise: hours and trainees Null, Rendicontato "N",
// RendicontoTrasmesso False, no rows; when the directive manages client
// companies for g_IdAttivita, also CommittentiGestiti and
// CommittentiGestitiRicon "S" and the project's client-company data cleared.
// Any other activity: nothing changes.
void PreparaConsuntivoProgetto(qint32 IdAttivita);

// The same for a macro-course of the current dossier (TipoAttivita "M",
// NumPratica g_NumPratica), with no structure test; reportable means only
// not suppressed, and its Consuntivi rows carry its own IdCorsoPrincipale
// (LeggiIdCorsoPrincipale, 0 when Null).
void PreparaConsuntivoMacrocorso(qint32 IdAttivita);

// A project of a project-structured directive whose Certificato is the
// empty text: its Riconosciuti rows are replaced. Reportable: recognised
// hours and trainees 0, Certificato "S", RendicontoTrasmesso False, one zero
// Riconosciuti row per counted macro-item. Otherwise: the recognised fields
// Null, Certificato "S", RendicontoTrasmesso False, no Riconosciuti nor
// TblMaturati row.
void PreparaRiconosciutoProgetto(qint32 IdAttivita);

// The same for a macro-course (looked up by IdAttivita alone), reportable
// when not suppressed. Its macro-items are those of the courses ("C") of
// the current dossier whose IdMacroCorso is the macro-course: the approved
// items of a macro-course are its courses'.
void PreparaRiconosciutoMacrocorso(qint32 IdAttivita);
