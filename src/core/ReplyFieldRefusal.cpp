#include "core/ReplyFieldRefusal.h"

#include "platform/base/AppError.h"

void RifiutaCampoDiRisposta(const CampoDiRisposta& campo, const QString& motivo) {
    throw kl::AppError(kl::err::TypeMismatch, RigaCampoRifiutato(campo.servizio, campo.campo, campo.testo, motivo));
}

CampoLetto<QString> TestoRichiestoDiRisposta(const QString& testo, qsizetype massimo) {
    if (testo.isEmpty()) return {std::nullopt, QStringLiteral("è vuoto")};
    return TestoDiRisposta(testo, massimo);
}
