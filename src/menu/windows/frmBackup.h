#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class frmBackup;
}

// The backup and restore window ("Salvataggio/Recupero Dati"), shown
// modeless by the main menu. While it is open the menu and the assistance
// window (Browser, whose request would reopen the database) are disabled and
// g_dbKL5500 is closed, so that the database file can be zipped or replaced
// (menu/DatabaseBackup.h); unloading it reopens the same handle with its
// password and enables both windows, also after a failure. The backup file name
// last confirmed with success is kept in KL5500.ini ("BaseDati",
// FileBackup) and proposed at the next opening; without one the proposed
// folder is the user's home folder. Help context 900.
class frmBackup : public kl::Form<frmBackup> {
    Q_OBJECT
public:
    frmBackup();
    ~frmBackup() override;

protected:
    void onLoad() override;
    void onUnload(bool& cancel) override;

private:
    void cambioScheda(int scheda);
    void sfoglia(bool salvataggio);
    void confermaBackup();
    void confermaRipristino();
    // "Errore <number>" CR LF <description> (title "Errore"), then the
    // window closes.
    void erroreImprevisto(int numero, const QString& descrizione);

    std::unique_ptr<Ui::frmBackup> ui;
    QString cartellaIniziale_;
    QString nomeProposto_;
};
