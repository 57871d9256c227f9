#include "core/ProgramPictures.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QImage immagineProgramma(const QString& nome) {
    return QImage(QStringLiteral(":/immagini/") + nome + QStringLiteral(".png"));
}

QMap<QString, QImage> loghiProvince() {
    static const QRegularExpression codice(QStringLiteral("^[A-Za-z]{2}$"));
    QMap<QString, QImage> loghi;
    const QDir cartella(kl::programFolder());
    for (const QFileInfo& file :
         cartella.entryInfoList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!codice.match(file.completeBaseName()).hasMatch()) continue;
        QImage logo;
        if (logo.load(file.filePath(), "GIF")) loghi.insert(file.completeBaseName().toUpper(), logo);
    }
    return loghi;
}
