#pragma once

#include <QString>
#include <QtGlobal>

// What the section-1 logic reads of the window: the activity on screen and
// its course kind (g_IdAttivita and g_TipologiaCorso as the course selector
// set them).
struct AttivitaSez1 {
    qint32 IdAttivita = 0;
    QString TipologiaCorso;
};

// The activity on screen, from the globals.
AttivitaSez1 AttivitaSez1Corrente();
