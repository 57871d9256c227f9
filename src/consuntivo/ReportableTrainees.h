#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The reportable trainees typed at riconosciuto (Corsi.AllieviRendicontabili)
// against the recognised trainees and the trainees planned for the course.

// A rule broken: the critical message and its title.
struct RifiutoAllieviRendicontabili {
    QString messaggio;
    QString titolo;
};

// The first rule broken, or none. The reportable count must be given (an
// empty text or "0" gives none); when the recognised trainees are fewer
// than the planned ones it must equal them, otherwise it may not be fewer.
// The counts are the texts' numbers (CampoInNumero) as whole numbers,
// rounded half to even (beyond 16 bits: error 6); the message shows the
// recognised text as typed.
std::optional<RifiutoAllieviRendicontabili> ControllaAllieviRendicontabili(const QString& rendicontabili,
                                                                           const QString& riconosciuti,
                                                                           qint16 previsti);
