#include "menu/windows/Main.h"

#include "ui_Main.h"

#include "menu/ReceiptsMerge.h"
#include "menu/windows/Browser.h"
#include "menu/windows/frmBackup.h"
#include "platform/ui/Dialogs.h"

void Main::collegaComandiUtilita() {
    collegaComando(ui->cmdBackup, ui->LblBackup, [] { frmBackup::instance().showModeless(); });
    collegaComando(ui->cmdMailHelp, ui->lblMailHelp, [] {
        kl::MsgBox(QStringLiteral("Verrà ora precompilata una mail da inviare all'assitenza V.M.T.\r\nE' opportuno "
                                  "indicare il numero di telefono, la persona di riferimento e il tipo di problema "
                                  "riscontrato"),
                   kl::vbInformation);
        Browser::instance().showModeless();
    });
    collegaComando(ui->cmdCancellaDatiPratiche, nullptr, [] { CancellaDatiPratiche(); });
    collegaComando(ui->cmdUnificaBasiDatiMorvelli, nullptr, [] { UnificaBasiDatiMorvelli(); });
}
