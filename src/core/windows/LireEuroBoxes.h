#pragma once

class QAbstractButton;
class QEvent;
class QLineEdit;
class QObject;
class QString;

// The lire and euro boxes of the macro-item amount dialogs. The amount is
// typed in the working currency (g_Valuta "LIRE" or "EURO") and shown
// converted in the other box (1 euro = 1936.27 lire); an empty text or one
// that is not a number shows "0" there.

// At the dialog's loading: only the working currency's box accepts typing;
// the lire box takes g_ColoreLire, the euro box g_ColoreEuro.
void PreparaCaselleImporto(QLineEdit* lire, QLineEdit* euro);
// The question of "Annulla" ("Confermi annullamento dell'operazione ?",
// Yes and No, "Inserisci/Modifica"): true when answered Yes.
bool AnnullamentoImportoConfermato();

// At "Conferma": whether the euro box's text may be stored (empty, or a
// number within what the statements' totals hold: at most
// 999.999.999,99 euro). Otherwise the user is told why, under `titolo`,
// and nothing is stored.
bool ImportoCasellaAmmesso(const QLineEdit* euro, const QString& titolo);

// A change of the lire box: re-formatted as whole lire while typed
// ("###,###,###,##0"), then, under lire, the euro box "###,##0.00".
void CambioCasellaLire(QLineEdit* lire, QLineEdit* euro);
// A change of the euro box: under euro, the lire box "###,###,###,##0".
void CambioCasellaEuro(QLineEdit* euro, QLineEdit* lire);
// The dialog's event filter for both boxes: Enter clicks `conferma` (the
// event is then consumed: true); the euro box leaving the focus is
// re-formatted "###,##0.00".
bool EventoCaselleImporto(QObject* oggetto, QEvent* evento, QLineEdit* euro, QAbstractButton* conferma);
