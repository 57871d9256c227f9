#pragma once

#include <QString>
#include <QtGlobal>

// The receipt and quote-share records of both transmission files, read from
// the receipts database through g_dbVX7310 (opened by the caller, with the
// right to create and drop tables) and written cleaned to the open
// transmission file and g_TestoTrasmissione. Which file is being written is
// told by what is passed: the letter ("D"/"E" declaration, "M"/"N" final
// report), the year and period texts (both empty: no period fields) and the
// stage Stato (0: no stage field; 60 also brings the recognised amount, the
// documents count and the stamped flag). A Null amount or date is written
// as an empty field. Database errors reach the caller.

// Rebuilds TempGiustifTX with the dossier's paid receipts that carry a
// quote share, the credit notes of those receipts (paid or not) and, when
// the dossier has CIF shares, the receipts of the seat shares; writes one
// record per distinct receipt but the flat-rate CIF one ("000000").
void ScriviRecordGiustificativi(const QString& Lettera, const QString& AnnoSolare, const QString& Quadrimestre,
                                quint8 Stato);

// One record per quote share of a paid receipt on the dossier's activities,
// then one, without the accounting regime, per share of the flat-rate CIF
// receipt charged as indirect operating cost.
void ScriviRecordQuoteParte(const QString& Lettera, const QString& AnnoSolare, const QString& Quadrimestre,
                            quint8 Stato);

// "O" records of the seat shares (GiustifSede) of every receipt of a type
// other than 4 (ScriviRecordQuoteSede) or of type 4 (...Tipo4).
void ScriviRecordQuoteSede(quint8 Stato);
void ScriviRecordQuoteSedeTipo4(quint8 Stato);

// Drops TempGiustifTX (any letter case) from the receipts database when it
// is there.
void EliminaTempGiustifTX();
