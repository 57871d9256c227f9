#include "menu/windows/ImmaginiProv.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

ImmaginiProv::ImmaginiProv() {
    setObjectName(QStringLiteral("ImmaginiProv"));
    setWindowTitle(QStringLiteral("ImmaginiProv"));
}

void ImmaginiProv::onLoad() {
    static const QRegularExpression codice(QStringLiteral("^[A-Za-z]{2}$"));
    const QDir cartella(kl::programFolder());
    for (const QFileInfo& file :
         cartella.entryInfoList({QStringLiteral("*.gif")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (!codice.match(file.completeBaseName()).hasMatch()) continue;
        QPixmap logo;
        if (logo.load(file.filePath(), "GIF")) loghi_.insert(file.completeBaseName().toUpper(), logo);
    }
}
