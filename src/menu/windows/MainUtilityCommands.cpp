#include "menu/windows/Main.h"

#include "ui_Main.h"

#include "menu/ReceiptsMerge.h"
#include "menu/windows/Browser.h"
#include "menu/windows/frmBackup.h"

void Main::collegaComandiUtilita() {
    collegaComando(ui->cmdBackup, ui->LblBackup, [] { frmBackup::instance().showModeless(); });
    collegaComando(ui->cmdMailHelp, ui->lblMailHelp, [] { Browser::instance().showModeless(); });
    collegaComando(ui->cmdCancellaDatiPratiche, nullptr, [] { CancellaDatiPratiche(); });
    collegaComando(ui->cmdUnificaBasiDatiMorvelli, nullptr, [] { UnificaBasiDatiMorvelli(); });
}
