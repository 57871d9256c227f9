#include "core/ReplyFieldRefusal.h"

#include "platform/base/ToldError.h"

void RifiutaCampoDiRisposta(const CampoDiRisposta& campo, const QString& motivo) {
    throw ErroreCampoDiRisposta(kl::err::TypeMismatch,
                                RigaCampoRifiutato(campo.servizio, campo.campo, campo.testo, motivo));
}

CampoLetto<QString> TestoRichiestoDiRisposta(const QString& testo, qsizetype massimo) {
    if (testo.isEmpty()) return {std::nullopt, QStringLiteral("è vuoto")};
    return TestoDiRisposta(testo, massimo);
}

void RifiutoTrattenuto::annota(const kl::AppError& errore) {
    if (const auto* rifiuto = dynamic_cast<const ErroreCampoDiRisposta*>(&errore))
        rifiuto_ = *rifiuto;
    else
        rifiuto_.reset();
}

void RifiutoTrattenuto::solleva() const {
    if (rifiuto_) throw *rifiuto_;
}

void RifiutoTrattenuto::sollevaComeDetto() const {
    if (rifiuto_) throw kl::ToldError(*rifiuto_);
}
