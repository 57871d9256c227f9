#pragma once

#include "core/ReplyFields.h"
#include "platform/base/AppError.h"

#include <QString>

#include <optional>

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

// The error of a refused field: an AppError like any other for the callers
// that stop on any error, and of its own type for those that tell it in
// their own box (its description is the line naming the field).
class ErroreCampoDiRisposta : public kl::AppError {
public:
    using kl::AppError::AppError;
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

// The refusal of a field met by a step that a retry runs (kl::DebugRetry
// catches every AppError): kept by the retry's error report, to be raised
// once the retries have ended, for the caller to tell it.
class RifiutoTrattenuto {
public:
    // Keeps `errore` when it is a refused field; forgets an earlier one
    // otherwise (the last attempt decides).
    void annota(const kl::AppError& errore);
    // Raises the kept refusal, when there is one.
    void solleva() const;
    // Raises it as told already (kl::ToldError), for a step whose own report
    // has shown it.
    void sollevaComeDetto() const;

private:
    std::optional<ErroreCampoDiRisposta> rifiuto_;
};
