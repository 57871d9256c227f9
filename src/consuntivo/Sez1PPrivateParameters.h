#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The trainee parameters of the P-layout window's private contribution:
// the number of trainees on which items 17-3 and 17-4 are counted, kept in
// Val_Att_e_Ore_Provvi (AnnoSolare 0, Cod_Gruppo 17, Cod_Spesa 3 or 4,
// Quadrimestre 47 for the consuntivo, 67 for the riconosciuto).

inline constexpr int kParametriConsuntivo = 47;
inline constexpr int kParametriRiconosciuto = 67;

// A parameter as typed: a whole number of trainees from 0 to 32767, digits
// only (blanks around it allowed); nullopt for any other text, the empty
// one included.
std::optional<qint16> ParametroAllievi(const QString& testo);

// The parameter of item 17-`Cod_Spesa` stored for the period (ScriviValAtt:
// a failure leaves the stored row as it was, without a message), then
// NumAllievi of every row of macro group 17 of the activity in the work
// copy `copia` set to `allieviGruppo`, the sum of the tab's two
// parameters. Errors of that update reach the caller.
void RegistraParametroAllievi(qint32 IdAttivita, int Cod_Spesa, int Quadrimestre, const QString& copia, qint16 valore,
                              qint16 allieviGruppo);
