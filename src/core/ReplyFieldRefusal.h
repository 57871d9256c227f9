#pragma once

#include "core/ReplyFields.h"

#include <QString>

// A refused reply field as the error that stops the command reading it:
// for the callers whose failure path reports an AppError's number and
// description, so that the one box they show names the service, the field
// and what it holds (RigaCampoRifiutato).

// What a field read gives, or the error 13 (type mismatch) whose
// description is the line naming the service, the field and the text.
// `servizio` is the service or the file the field comes from.
struct CampoDiRisposta {
    QString servizio;
    QString campo;
    QString testo;
};

[[noreturn]] void RifiutaCampoDiRisposta(const CampoDiRisposta& campo, const QString& motivo);

template <class T>
T ValoreDiRisposta(const CampoLetto<T>& letto, const CampoDiRisposta& campo) {
    if (!letto) RifiutaCampoDiRisposta(campo, letto.motivo);
    return *letto;
}

// A text that must hold something (the key column it goes to takes no
// empty value) and fits a column of `massimo` characters: the empty text is
// refused as "è vuoto", the rest as TestoDiRisposta.
CampoLetto<QString> TestoRichiestoDiRisposta(const QString& testo, qsizetype massimo);
