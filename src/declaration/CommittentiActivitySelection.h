#pragma once

#include "platform/base/Variant.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The activities that the client-company selector at consuntivo lists and
// the rules of its confirmation, for the working-context dossier. Database
// errors reach the caller.

struct RigaAttivitaCommittenti {
    qint32 IdAttivita = 0;
    QString testo;  // ProgrAttivita - AnnoInizio - ProgrAccorp - TipoAttivita - DenCorso
};
// Every activity of the dossier (GrupOpe, Operatore, AnnGest, CodDiret,
// NumPratica of the context), whatever its type or state, by IdAttivita.
QList<RigaAttivitaCommittenti> CaricaElencoAttivitaCommittenti();

// What choosing an activity shows. Sets g_IdCorsoPadre ("I": IdCorsoPadre,
// else -1), g_Componente (-1 without a component) and g_IndirizzoCorso
// (Denominazione cut to 35 characters, " - ", TipoCompo, " - ", Indirizzo;
// empty without a component).
struct AttivitaCommittenti {
    QString componente;  // g_Componente as text
    QString indirizzo;   // g_IndirizzoCorso
    bool corsoPadre = false;
    kl::Variant committentiGestiti;       // at consuntivo
    kl::Variant committentiGestitiRicon;  // at riconosciuto
};
AttivitaCommittenti LeggiAttivitaCommittenti(qint32 IdAttivita);

// No activity of the dossier (GrupOpe, Operatore, NumPratica and the
// management year of g_AnnGestEsteso) still has CommittentiGestiti "N".
bool AttivitaCommittentiTutteGestite();

// A principal project (type "P" under a directive structured in projects)
// whose flag of the phase (CommittentiGestiti at consuntivo,
// CommittentiGestitiRicon at riconosciuto) is "N" becomes "S".
enum class FaseCommittenti { Consuntivo, Riconosciuto };
void MarcaProgettoGestito(qint32 IdAttivita, FaseCommittenti fase = FaseCommittenti::Consuntivo);

// Why the confirmation refuses the activity: the message to show.
struct RifiutoAttivita {
    QString testo;
    int stile = 0;  // the message box's icon
    QString titolo;
};
// The checks of the confirmation on the chosen activity, in order: the
// directive's reported types, vouchers, a merged activity (its project is
// marked handled first, then its reporting), a handicap intervention's
// parent course, a plain course's reporting. Sets g_IdCorsoPadre and
// g_IdCorsoPrincipaleCorrente. Empty: the window may open.
std::optional<RifiutoAttivita> ControllaAttivitaCommittenti(qint32 IdAttivita, qint16 ProgrAccorp);
