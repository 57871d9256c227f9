#include "core/windows/Immagini.h"

#include "core/ProgramPictures.h"
#include "platform/base/AppError.h"

Immagini::Immagini() { setObjectName(QStringLiteral("Immagini")); }

QPixmap Immagini::immagine(const QString& nome) const {
    QPixmap figura = QPixmap::fromImage(immagineProgramma(nome));
    if (figura.isNull()) throw kl::AppError(481, QStringLiteral("Immagine non valida"), nome);
    return figura;
}

#include "moc_Immagini.cpp"
