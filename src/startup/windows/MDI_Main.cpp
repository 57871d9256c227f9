#include "startup/windows/MDI_Main.h"

#include "menu/windows/Immagini.h"
#include "menu/windows/Main.h"

#include <QApplication>

#include "ui_MDI_Main.h"

MDI_Main::MDI_Main() : ui(std::make_unique<Ui::MDI_Main>()) {
    ui->setupUi(this);
    setBackground(Immagini::instance().immagine(QStringLiteral("imgSfondoMain")));
}

void MDI_Main::onActivate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Main* menu = nullptr;
    try {
        menu = &Main::instance();
    } catch (...) {
        // The normal pointer comes back also when the menu fails to load.
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    showChild(*menu);
}

MDI_Main::~MDI_Main() = default;

#include "moc_MDI_Main.cpp"
