#pragma once

#include "platform/base/Variant.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// The client companies of an activity at consuntivo (stage 40) as the
// client-company window sees them: the work table AziendeCorsi40_Provvi,
// the companies' order and keys, and the figures read about the company on
// display. The consuntivo takes the companies in the order
// AzGruppoOperatore, AzCodOperatore, AzCompSubCodice (OrdineAziende::
// Operatore), the riconosciuto in the order of their key AzIpAddress,
// AzCodice, AzCompSubCodice (OrdineAziende::Chiave). Database errors reach
// the caller.

enum class OrdineAziende { Operatore, Chiave };
// The ORDER BY clause of an order, with its leading blank.
QString ClausolaOrdineAziende(OrdineAziende ordine);

// The key text of a company: AzIpAddress & "-" & AzCodice & "-" &
// AzCompSubCodice, a Null part written as nothing.
QString TestoChiaveAzienda(const kl::Variant& ip, const kl::Variant& codice, const kl::Variant& subCodice);
// The SQL condition on a company key: AzIpAddress (a quoted text),
// AzCodice, AzCompSubCodice, joined by AND.
QString CriterioAzienda(const QString& AzIpAddress, qint32 AzCodice, qint16 AzCompSubCodice);

// The key text of the chosen company (g_AzIpAddress, g_AzCodice,
// g_AzCompSubCodice).
QString ChiaveAziendaScelta();

// Drops `tabella` (the table of exactly that name) and makes it again from
// the activity's rows of AziendeCorsi at `stato`: the columns `colonne`
// with their types, the rows inserted in the order given, so that a table
// read without an order gives them back in it. One transaction: a failure
// leaves the previous copy. Edits never saved are thus gone.
void RicreaCopiaAziende(const QString& tabella, qint32 IdAttivita, int stato, const QString& colonne,
                        OrdineAziende ordine);

// RicreaCopiaAziende of AziendeCorsi40_Provvi from stage 40: IdAttivita,
// AzIpAddress, AzCodice, AzCompSubCodice, AzCompDenominazione,
// AzCodFiscale, AzGruppoOperatore, AzCodOperatore, NumAllievi,
// PercMinPrivato, ContribPubblico, ContribPrivato, CostoTotale.
void CreaAziendeCorsi40Provvi(qint32 IdAttivita, OrdineAziende ordine = OrdineAziende::Operatore);
// The same of AziendeCorsi60_Provvi from stage 60, with CofRedditoAllievi
// and AltroCof after PercMinPrivato and NotePercMin at the end.
void CreaAziendeCorsi60Provvi(qint32 IdAttivita, OrdineAziende ordine);

// The count of the activity's companies at a stage, and the 1-based
// position of the company whose key text is `chiave` (empty when none
// matches). The count is not bounded here: the window refuses more than
// 255 companies before it shows one.
struct PosizioneAzienda {
    int numero = 0;
    std::optional<int> posizione;
};
PosizioneAzienda CalcolaPosizioneAzienda(qint32 IdAttivita, quint8 StatoAvanzamento, const QString& chiave,
                                         OrdineAziende ordine = OrdineAziende::Operatore);

// NumAllievi of the company's stage-18 row; empty when the row is missing
// or its number is not set. 6 (overflow) beyond 16 bits.
std::optional<qint16> LeggiNumAllieviIstruttoria(qint32 IdAttivita, const QString& AzIpAddress, qint32 AzCodice,
                                                 qint16 AzCompSubCodice);

// AziendeCorsi40_Provvi holds more than one company.
bool PiuAziendeCommittenti();
// The key text of the activity's first and last company at stage 40.
QString ChiavePrimaAzienda(qint32 IdAttivita, OrdineAziende ordine = OrdineAziende::Operatore);
QString ChiaveUltimaAzienda(qint32 IdAttivita, OrdineAziende ordine = OrdineAziende::Operatore);

// Why the window cannot handle the activity's companies at stage 40 as
// they are, or nothing: no company at all, a company with an empty key
// part or minimum percentage (the window then opens read-only), or more
// companies than its counter holds (the window does not open).
struct AnomaliaAziende40 {
    QString messaggio;
    bool rifiuta = false;  // more than 255 companies: the window closes
};
std::optional<AnomaliaAziende40> ControllaAziende40(qint32 IdAttivita);
