#include "menu/windows/ImmaginiProv.h"

#include "core/ProgramPictures.h"

ImmaginiProv::ImmaginiProv() {
    setObjectName(QStringLiteral("ImmaginiProv"));
    setWindowTitle(QStringLiteral("ImmaginiProv"));
}

void ImmaginiProv::onLoad() {
    const QMap<QString, QImage> loghi = loghiProvince();
    for (auto it = loghi.cbegin(); it != loghi.cend(); ++it) loghi_.insert(it.key(), QPixmap::fromImage(it.value()));
}

#include "moc_ImmaginiProv.cpp"
