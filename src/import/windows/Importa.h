#pragma once

#include "import/ImportSession.h"
#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Importa;
}

// True from the import window's load until its first activation.
extern bool g_PrimaAttivazioneImporta;

// "Importa Dati Esterni": loads an external declaration file (".ds") into
// the declarations of the operator's dossiers. At its first activation it
// opens the file dialog (cmdSelezFile; a cancelled dialog keeps the earlier
// choice, lblSelezFile "nessuno" at first); cmdImport runs the import
// command (ImportDriver.h) with the wait panel (Panel_Attesa, ProgressBar1
// advanced by each transferred row) and closes the window after an import
// of every row; cmdAiuto opens help topic 2000, CmdEsci closes the window.
// The overwrite question of the checks is the window Sovrascritt.
class Importa : public kl::Form<Importa> {
    Q_OBJECT
public:
    Importa();
    ~Importa() override;

    // The file dialog: the chosen file's full path, or "nessuno".
    QString SelezionaFileDaImportare();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void importa();
    void attesa(bool mostra);

    std::unique_ptr<Ui::Importa> ui;
    Importazione imp_;
};
