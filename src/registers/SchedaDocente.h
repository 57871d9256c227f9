#pragma once

#include "registers/SchedaAllievo.h"

#include <QString>

#include <optional>

namespace kl {
class Recordset;
}

// The teacher card's own data and rules, beside the personal data it
// shares with the trainee card: the educational qualification and the
// professional experience, one text kept in three columns of 255
// characters.

constexpr int kLunghezzaEsperienze = 765;
constexpr int kPezzoEsperienze = 255;

struct DatiSchedaDocente {
    DatiSchedaAllievo persona;  // no nationality, citizenship, prefix or consent
    QString titoloStudio;
    QString esperienze;
};

// The checks a teacher card drops from the trainee card's.
constexpr RegoleSchedaPersona kRegoleDocente{false, false, false};

// The three stored pieces of the experience (characters 1-255, 256-510,
// 511-765; a piece beyond the text's end empty), and the pieces joined
// back, a Null piece read as empty.
QStringList DividiEsperienze(const QString& esperienze);
QString UnisciEsperienze(const kl::Recordset& riga);

// The code of the first field of the teacher card that differs from the
// stored row of QryDocAnag: the common fields (in the trainee card's
// order without nationality), then the telephone 12, the qualification 13
// and the experience 14; 0 when none does.
int CampoModificatoDocente(const kl::Recordset& riga, const DatiSchedaDocente& scheda);

// The teacher's own checks, after the tax-code comparison: no "#" and no
// line break in the qualification, no "#" in the street, no "#" and no
// line break in the experience; the first that fails (title "Verifica
// Dati", page "Parte 2").
std::optional<ErroreSchedaAllievo> VerificaCampiDocente(const DatiSchedaDocente& scheda);

// The experience with each carriage return and line feed turned into one
// blank, cut to its 765 characters: what the card puts back after refusing
// a line break.
QString RiparaEsperienze(const QString& esperienze);

// Writes the teacher card into the row being edited or added (tax-code
// columns apart; the telephone prefix, which the card does not show, is
// left as stored).
void ScriviSchedaDocente(kl::Recordset& riga, const DatiSchedaDocente& scheda);
