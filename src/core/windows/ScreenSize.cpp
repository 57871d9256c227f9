#include "core/windows/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QSize schermoPrincipale() {
    const QScreen* schermo = QGuiApplication::primaryScreen();
    return schermo ? schermo->size() : QSize();
}

std::function<QSize()>& interrogazione() {
    static std::function<QSize()> query = schermoPrincipale;
    return query;
}

}  // namespace

QSize DimensioneSchermo() { return interrogazione()(); }

void ImpostaDimensioneSchermo(std::function<QSize()> query) {
    interrogazione() = query ? std::move(query) : schermoPrincipale;
}
