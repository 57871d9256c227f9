#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The rules of the activity selector of the client companies at
// riconosciuto, on the working-context dossier (the list and the chosen
// line are those of the consuntivo selector: declaration/
// CommittentiActivitySelection.h). Database errors reach the caller.

// Why "Conferma" refuses the chosen activity: the message to show and,
// for a plain course not reported, the flags to write once it is shown.
struct RifiutoAttivitaRicon {
    QString testo;
    int stile = 0;  // the message box's icon
    QString titolo;
    // SegnaNonRendicontateGestite runs after the message.
    bool segnaNonRendicontate = false;
};

// The checks of "Conferma" on the chosen activity, in order: the
// directive's reported types, vouchers, a merged activity (its principal
// project is recorded as handled first, then the reporting check), a
// handicap intervention's parent course, a plain course's reporting check.
// Sets g_IdCorsoPadre and g_IdCorsoPrincipaleCorrente (-1: none; a Null
// counts as none). Empty: the client-company window may open.
std::optional<RifiutoAttivitaRicon> ControllaAttivitaCommittentiRicon(qint32 IdAttivita, qint16 ProgrAccorp);

// Every activity of the dossier (g_NumPratica) that is not reported
// (Rendicontato "N"), of any type, gets CommittentiGestiti and
// CommittentiGestitiRicon "S": one statement.
void SegnaNonRendicontateGestite();

// No activity of the dossier (GrupOpe, Operatore, AnnGest, NumPratica of
// the context; any directive) still has CommittentiGestitiRicon "N"; an
// empty or Null flag does not count.
bool AttivitaCommittentiRiconTutteGestite();
