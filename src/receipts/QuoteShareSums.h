#pragma once

#include <QString>
#include <QtGlobal>

// Sums of the quote shares that the receipts database (g_cnVX7310) charges
// to an activity. Terms:
//  - a paid share is one whose receipt (ElencoGiustif, matched on
//    ProgrGiustificativo and AnnualitaCif) has a DataQuietanza;
//  - a credit note is a receipt with TipoGiustif 4; a normal share one whose
//    receipt has another TipoGiustif or none;
//  - the net sum is the normal shares' sum minus the credit notes' sum;
//  - the course group of X is every receipts-database Corsi row whose
//    IdCorsoPrincipale is X (X included); "the activity with its group" is
//    X together with that group;
//  - the group rule: the course group counts instead of X alone when
//    AttivitaConAccorpatiDaConsiderare(X) or CorsoPrincipaleConAccorpati(X)
//    holds.
// Unless said otherwise the functions run on g_cnVX7310 as the caller left
// it open, neither open nor close it, and let every error reach the caller
// (3420 when the connection is not open).

// Whose paid quote shares a consuntivo total counts.
enum class AmbitoQuotePagate {
    Attivita,                // the activity's own shares
    PrincipaleConAccorpati,  // the activity with its group (a principal course and its merged courses)
};
// The consuntivo amount (QuotaParteEuro) of the paid shares net of the paid
// credit notes: the amount the receipts justify for an activity. When no
// paid normal share matches, the result is 0 and credit notes are not read.
// Not rounded.
double QuotePagateNette(qint32 IdAttivita, AmbitoQuotePagate ambito);

// Net sums of the recognised amount (RiconosciutoQuotaParte) of paid shares.
// When no paid normal share matches, the result is 0 and credit notes are not
// read: credit notes alone never make these sums negative. Not rounded.
//
// All paid shares; the activity alone when g_StrutturaProgetto is "S",
// otherwise the activity with its group.
double SommaRiconosciutoQuoteParte(qint32 IdAttivita);
// All paid shares of the activity with its group.
double SommaRiconosciutoQuotePartePrincipale(qint32 IdAttivita);
// Paid delegated shares (QPdelegata "S"); group rule.
double SommaRiconosciutoQuoteDelegate(qint32 IdAttivita);
// Paid delegated shares of the course group of a principal course.
double SommaRiconosciutoQuoteDelegateCorso(qint32 IdAttivita);
// Paid shares of items other than "e" and "q", of the activity alone.
double SommaRiconosciutoSenzaVociEQ(qint32 IdAttivita);
// Paid shares of the indirect-cost items "e" and "q"; group rule.
double SommaRiconosciutoVociEQ(qint32 IdAttivita);

// Net sums over the stored query QryRiepilogo, with no payment-date filter:
// the normal rows' sum minus the credit-note rows' sum, so negative when
// only credit notes match. The result is the amount as text in the
// program's Italian form ("1234,5", "0" when nothing matches); read it back
// with CDbl.
//
// Recognised amount of one item and sub-item; group rule.
QString SommaQuoteVoceSottovoce(qint32 IdAttivita, const QString& CodVoceSpesa, quint8 CodSottoVoceSpesa);
// Recognised amount of one item; group rule.
QString SommaQuoteVoce(qint32 IdAttivita, const QString& CodVoceSpesa);
// Consuntivo amount (QuotaParteEuro) of one item, of the activity alone.
QString SommaQuoteVoceConsuntivo(qint32 IdAttivita, const QString& CodVoceSpesa);
// Recognised amount of every item, of the activity alone.
QString SommaQuoteAttivita(qint32 IdAttivita);
// Consuntivo amount of every item, of the activity alone.
QString SommaQuoteAttivitaConsuntivo(qint32 IdAttivita);

// Totals that open the connection themselves (shared) and close it: the
// recognised amount of the paid QryRiepilogo rows, credit notes added as
// stored. Any failure shows "Non è stato possibile calcolare l'importo
// riconosciuto ..." and gives 0, the connection closed.
//
// Of the rows whose IdCorsoPrincipale is the activity when
// CorsoPrincipaleConAccorpati holds or the working directive is 1, otherwise
// of the activity's own rows.
double TotaleRiconosciutoQQPP(qint32 IdAttivita);
// Of the rows whose IdCorsoPrincipale is the (principal) activity.
double TotaleRiconosciutoQQPPCorsoPrincipale(qint32 IdAttivita);

// The message of a recognised total that could not be read (OK button, no
// icon, no title): the receipts database is to be checked.
void AvvisoTotaleRiconosciutoNonCalcolato();
