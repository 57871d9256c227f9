#pragma once

#include <QString>

// The reloads of the partners of the dossier's activities (CorsiPartner.txt
// of the program folder) and of their delegable spending items
// (CorsiVociDelega.txt), and their comparison with the receipts database's
// CorsiPartner and CorsiVociDelega, on g_dbVX7310 opened by the caller. The
// receipts database's lists are only compared, never changed.

// CorsiPartner.txt into the work table TempPartnerNew of the receipts
// database (the columns of CorsiPartner, created when missing, emptied
// first): each line adds a row of IdAttivita, CodFiscale and Denominazione
// (fields 1 to 3); an empty file loads nothing and succeeds; the file is
// copied to car\CorsiPartner.car. One transaction: a malformed line leaves
// the work table as it was. A failing load shows its error titled
// "Caricamento Partner su tabella temporanea", a failing step of its own
// titled "CaricaTempPartnerNew"; both retried in the "DEBUG" runs.
bool CaricaTempPartnerNew();
// The file loader alone: errors reach the caller.
void AggPartnerTempNew(const QString& nomeFile, const QString& nomeTabella);

// The partners of the dossier (CorsiPartner of its activities in the
// receipts database's Corsi) that TempPartnerNew does not hold by
// IdAttivita and CodFiscale: "IdCorso - Codice Fiscale - Denominazione",
// CR LF, then "<id> - <tax code> - <name>" lines each ended by CR LF, also
// written to VariazioniPartner.txt; the empty text when none. A partner
// new in the download is not reported. On an error: its message titled
// "routine EsistePartnerNonPiuPrevisto" and "Anomalia durante il
// controllo".
QString EsistePartnerNonPiuPrevisto(const QString& NumPratica);

// On the current dossier g_NumPratica: CaricaTempPartnerNew, then
// EsistePartnerNonPiuPrevisto, but only after a load that succeeded (a
// failed load would list every partner as vanished), then CorsiPartner.txt
// is deleted when present. True only when the load succeeded and no partner
// vanished. A file that cannot be deleted raises.
bool AggiornaPartnerDaScarico();

// The same for the delegable items: CorsiVociDelega.txt into TempDelegaNew
// (IdAttivita, CodVoceSpesa, CodSottoVoceSpesa; control copy
// car\CorsiDelega.car; titles "Caricamento Voci Spesa Delegabili su tabella
// temporanea" and "CaricaTempDelegaNewVX"), matched on all three columns,
// listed under "IdCorso - Voce Spesa - SottoVoce Spesa" in
// VariazioniDelega.txt (error title "routine EsisteDelegaNonPiuPrevista").
bool CaricaTempDelegaNewVX();
void AggDelegaTempNew(const QString& nomeFile, const QString& nomeTabella);
QString EsisteDelegaNonPiuPrevista(const QString& NumPratica);
bool AggiornaDelegaDaScarico();
