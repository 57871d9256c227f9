#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The course in which a handicap intervention takes place, as the
// parent-course dialog shows it: the Corsi row whose IdAttivita is the
// given one, with its seat (Componenti on the course's Componente, Operatore
// and GrupOpe; a course without one still gives its row). Null columns read
// as empty texts. Errors reach the caller.
struct DatiCorsoPadre {
    QString ProgrAttivita;  // trimmed
    QString AnnoInizio;
    QString ProgrAccorp;  // as a number
    QString DenCorso;
    QString Componente;  // empty without a seat
    // The first 35 characters of the seat's name, " - ", its type, " - ",
    // its address; empty without a seat.
    QString DenominazioneComponente;
};

// None when the course is missing (-1 and 0 included).
std::optional<DatiCorsoPadre> LeggiCorsoPadre(qint32 IdCorsoPadre);
