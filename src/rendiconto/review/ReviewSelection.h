#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The selection lists of the quote-share review window and the row sets of
// quote shares that a choice selects. Lists of the receipts database read
// g_cnVX7310 as the caller left it open; errors reach the caller.

// The view entries of the expense-item list, and the one sub-item entry
// each shows.
inline const QString kVistaTutte = QStringLiteral("Visualizza tutte le quote parte dell'attività (anche CIF)");
inline const QString kVistaDelegate = QStringLiteral("Visualizza solo le quote parte delegate");
inline const QString kVistaDelegabili = QStringLiteral("Visualizza solo le quote parte delegabili");
enum class VistaQuoteParte { Tutte, Delegate, Delegabili, Voce };
// The view an entry of the expense-item list stands for (exact text);
// Voce for an expense item.
VistaQuoteParte VistaDiVoce(const QString& testoVoce);
// "(Tutte le sottovoci collegate)", "(Tutte le sottovoci delegate)" or
// "(Tutte le sottovoci delegabili)"; empty for an item.
QString SottoVoceDiVista(VistaQuoteParte vista);

// The non-zero operation codes (IdOperazione, trimmed) of the local Corsi
// rows of the dossier with a Rendicontato, in their order.
QStringList OperazioniPratica(const QString& NumPratica);

// An entry of the activity list: "TipoAttivita - ProgrAttivita -
// AnnoInizio - ProgrAccorp - DenCorso" (an empty value an empty part).
struct AttivitaElenco {
    qint32 IdAttivita = 0;
    QString testo;
};
// The receipts database's activities of the reported types
// (g_TipoAttRendiconto) by IdAttivita: those of the operation (an operation
// code), or those of the working dossier without a CausaleSoppressione
// (empty text or "Tutte"); an activity the local database marks as
// suppressed is left out.
QList<AttivitaElenco> AttivitaQuoteParte(const QString& operazione);

// The header of an activity, from the receipts database's Corsi with its
// component. IdCorsoPadre is -1 unless the activity is an intervention
// ("I") with a parent course; Componente -1 and the line empty without a
// component; the line is the component's name cut to 35 characters,
// TipoCompo and Indirizzo joined by " - ". 3021 when the activity is not
// there.
struct TestataAttivita {
    qint32 IdCorsoPadre = -1;
    qint16 Componente = -1;
    QString IndirizzoCorso;
};
TestataAttivita LeggiTestataAttivita(qint32 IdAttivita);

// "CodFiscale - Denominazione" of the activity's partners by Denominazione.
QStringList PartnerAttivita(qint32 IdAttivita);

// Which quote shares give the expense items of the list.
enum class QuoteCIF { Tutte, SenzaCIF, SoloCIF };
// "CodVoceSpesa - Descrizione" of the items of the activity's paid quote
// shares, by code: all of them, those of shares other than the flat-rate
// CIF ("000000"), or those of the flat-rate CIF shares only.
QStringList VociSpesaAttivita(qint32 IdAttivita, QuoteCIF quote);
// "CodSottoVoceSpesa - Descrizione" of the item's sub-items among the
// activity's paid quote shares, by code.
QStringList SottoVociSpesaAttivita(qint32 IdAttivita, const QString& CodVoceSpesa);

// What a choice in the window selects: the activity, the expense-item
// entry with the item and sub-item codes read from the lists, and the
// partner's fiscal code (empty: no partner filter).
struct SelezioneQuoteParte {
    qint32 IdAttivita = 0;
    QString testoVoce;
    QString CodVoceSpesa;
    QString CodSottoVoceSpesa;
    QString partner;
};
// The condition on the quote shares of the selection's activity and view
// (partner and payment aside), on the columns of `tabella` (QryRiepilogo or
// GiustifCorsi).
QString CondizioneVista(const SelezioneQuoteParte& selezione, const QString& tabella);

// The select of every QryRiepilogo column of the chosen quote shares, in
// the view's order. The record behind the detail panel holds paid and
// unpaid shares; the grid (griglia) only paid ones in the "all" and item
// views.
QString SqlQuoteParte(const SelezioneQuoteParte& selezione, bool griglia);
