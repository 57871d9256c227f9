#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class PathVX7310;
}

// The receipts-database path window: the user chooses TenutaDoc.mdb, has it
// validated (VerificaBaseDatiVX7310) and cannot leave with an unusable
// database except by ending the program. Opened modally with the caller
// tag g_Provenienza: "ImpostaPreselez" (the context loader; the window
// closes itself on activation when the stored path is valid), "IMPOSTA DA
// MAIN" (the menu), "Selezion" (the context window). No control box.
class PathVX7310 : public kl::Form<PathVX7310> {
    Q_OBJECT
public:
    PathVX7310();
    ~PathVX7310() override;

    // Whether the database at the stored path (section "DATABASE ESTERNI"
    // of g_cFileINI) is usable (menu/ReceiptsExitCheck.h).
    void ConnettiVX7310Exit(bool& esito);

protected:
    void onLoad() override;
    void onActivate() override;
    // Closing by the system runs what the exit command runs, so the window
    // is never left with an unusable database.
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    // The chosen file's full path, or "nessuno" when the user cancels.
    QString SelezionaFileBaseDati();
    void conferma();
    void esci();

    std::unique_ptr<Ui::PathVX7310> ui;
};
