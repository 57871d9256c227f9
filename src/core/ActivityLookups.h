#pragma once

#include <QString>
#include <QtGlobal>

// One-read lookups and predicates on an activity (Corsi, key IdAttivita).
// Database errors reach the caller unless said otherwise.

// IdOperazione of the activity; 0 when Null or when the activity is
// missing. Errors reach the caller: a guard that decides on the operation
// cannot take a failed read for an activity of none.
qint32 LeggiIdOperazione(qint32 IdAttivita);
// The same, 0 also on any failure (for what only shows or exports it).
qint32 RicavaIdOperazione(qint32 IdAttivita);

// IdCorsoPrincipale of the activity; 0 on any failure.
qint32 LeggiIdCorsoPrincipale(qint32 IdAttivita);

// Prov_Pratica of the dossier's first activity. No activity (3021) or a
// Null province (94) is an error for the caller.
QString LeggiProvPratica(const QString& NumPratica);

// ProgrAccorp of the activity as text ("0", "2"; of the last row returned),
// the empty text when the activity is missing or the value is Null.
QString LeggiProgrAccorpTesto(qint32 IdAttivita);

// An approved (stage 18) row of Corsi_Spese_Approvate for the item exists.
bool EsisteSpesaApprovata(qint32 IdAttivita, int Cod_Gruppo, int Cod_Spesa);

// Under directive 13, the activity's merge number read as a number is not 0
// (an empty or non-numeric merge text raises 13).
bool CorsoAccorpatoDir13(qint32 IdAttivita);
// Under an L2 directive with project operations, the merge number text is
// not "0".
bool CorsoAccorpatoL2(qint32 IdAttivita);

// Exactly one row of the activity has CausaleSoppressione not Null.
bool AttivitaSoppressa(qint32 IdAttivita);

// The sibling database's Corsi row of the activity has Certificato633 'S'.
// Reads through g_cnVX7310, which the caller opens and closes. Errors are
// shown ("number - description"); in the "DEBUG" command line the read can
// be retried; otherwise the answer is False.
bool AttivitaCertificato633(qint32 IdAttivita);

// The directive requires reportable trainees and the activity is not a
// course of the admitted relation type (AttivitaTipoRapportoAmmesso).
bool AttivitaConAllieviRendicontabili(qint32 IdAttivita);

// Every edition (type 'C' course of the principal course, not suppressed by
// DataSoppressione) has values (Val_Att_e_Ore) in the working-context period
// / is certified / is reported. True without editions.
bool CorsiSenzaValAttPeriodo(qint32 IdCorsoPrincipale);
bool CorsiNonCertificati(qint32 IdCorsoPrincipale);
bool CorsiNonRendicontati(qint32 IdCorsoPrincipale);

// Sets g_RendicontoTrasmesso: some course of the working-context dossier has
// RendicontoTrasmesso True.
void LeggiRendicontoTrasmesso();
