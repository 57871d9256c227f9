#include "core/windows/Immagini.h"

#include "platform/base/AppError.h"

Immagini::Immagini() { setObjectName(QStringLiteral("Immagini")); }

QPixmap Immagini::immagine(const QString& nome) const {
    QPixmap figura(QStringLiteral(":/immagini/") + nome + QStringLiteral(".png"));
    if (figura.isNull()) throw kl::AppError(481, QStringLiteral("Immagine non valida"), nome);
    return figura;
}
