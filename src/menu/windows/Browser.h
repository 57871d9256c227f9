#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Browser;
}

// The assistance request window ("Richiesta Assistenza"), shown modeless by
// the main menu, which stays usable. "Accedi" (Command2) first asks for the
// sender's e-mail address when the user has set none (kept in the settings
// store, as the options window keeps it), then closes the main
// database, checks that nobody else uses the receipts database
// (VerificaAperturaDB), packs both databases into an archive of the program
// folder (menu/AssistanceRequest.h), reopens the main database - whatever
// happened - and opens the request form in the desktop's browser, showing
// the archive to attach in lblArchivio; where no browser can be opened, a
// box gives the form's address and the archive. A reopening that fails is shown
// ("Errore n" CR LF description, title "Errore") and ends the request with
// the database closed; "Accedi" tries again. "Esci" (Command1) closes the
// window. The request runs as a command of the menu (Main::eseguiComando):
// while another command runs it starts nothing and says why, and the menu
// starts nothing while it runs; while the backup window is open (the
// database closed for it) the window is disabled, as the menu is.
class Browser : public kl::Form<Browser> {
    Q_OBJECT
public:
    Browser();
    ~Browser() override;

    // How many times a loading step that fails is tried in all.
    static constexpr int kTentativiCaricamento = 3;

protected:
    void onLoad() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Archivio { NonVerificato, Fallito, Scritto };
    // The part of the request done with the main database closed: the
    // exclusive check of the receipts database, then the archive.
    Archivio archivioABaseDatiChiusa(const QString& numInstall, QString& errore);
    void accedi();

    std::unique_ptr<Ui::Browser> ui;
    QString sistema_;
    QString browser_;
};
