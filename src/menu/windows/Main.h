#pragma once

#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "maintenance/closing/ClosingDownload.h"
#include "menu/CommandWindows.h"
#include "menu/DownloadCommand.h"
#include "services/ServiceProtocol.h"

#include <QSet>
#include <memory>

namespace Ui {
class Main;
}
namespace kl {
class HttpTransfer;
}
class QLabel;
class QPushButton;

// The main menu: the hub from which every function opens. It shows the
// operator, the dossier with its province and logo; at its first
// activation it tells which dossiers must be downloaded again and shows the
// note that follows an upgrade. Its wait panel (Panel_Attesa with
// ProgressBar1) and its transfer object (Inet) serve the checks and the
// service calls run from it. Unloading it makes the rotating copy of the
// database and ends the program.
//
// The server checks (src/services) run on it through FinestraServizi.
//
// The import (cmdImporta) shows the import window Importa. cmdDichiar runs the declaration command's checks, then
// shows the activity choice SelCorso; cmdStampa, cmdInvia and
// CmdRendiconto run the print, transmission and final-report checks on
// this window (its wait panel, its transfer object), then show StCertSp,
// Trasmis and FrmRendiconti.
class Main : public kl::Form<Main>, public FinestraServizi {
    Q_OBJECT
public:
    Main();
    ~Main() override;

    // The transfer object of the service calls made from the menu, and what
    // its state handler gathered: the reply text (callers empty it before a
    // request), the code of the last failed transfer (0 after a completed
    // reply), the transfer outcome (True after a completed reply, False
    // after a failed transfer), whether the last chunk of the reply was read.
    kl::HttpTransfer& Inet() { return *inet_; }
    QString RispostaInet;
    qint32 CodiceRispostaInet = 0;
    bool EsitoInet = false;
    bool RispostaCompletaInet = false;

    kl::HttpTransfer& trasferimento() override { return *inet_; }
    StatoTrasferimento statoTrasferimento() override {
        return {RispostaInet, EsitoInet, CodiceRispostaInet, RispostaCompletaInet};
    }
    // Panel_Attesa, repainted at once.
    void mostraAttesa(bool visibile) override;

    bool PrimaAttivazione() const { return primaAttivazione_; }

    // The steps of the download command, shared by every command that runs
    // it: the version check on this window, the download dialog, the
    // dossier-list and decoding-table windows and the closing declaration's
    // download, whose copies this window keeps.
    PassiScarico passiScarico();
    const CopieScaricoChiusura& copieChiusura() const { return copieChiusura_; }

    // What the print, transmission and final-report commands ask of the
    // windows: this window's wait panel and pointer, the information note,
    // the anomaly list, the download command, and `apri`, the command's
    // own window.
    FinestreComando finestreComando(std::function<void()> apri);

    // Runs a command of the menu, one at a time: a command waits for the
    // user in its windows and boxes, and for the services' replies while
    // the menu is on top; another click meanwhile (the same command, another
    // one, the backup window that would close the database under it, the
    // assistance window's request, which closes it too) starts nothing and
    // says why. The menu shows the wait pointer while it runs.
    void eseguiComando(const std::function<void()>& azione);

protected:
    void onLoad() override;
    void onActivate() override;
    // The user's close (of the menu or of its frame) waits for the end of
    // the running command, as its other commands do.
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    // Unloads the picture library, closes the database, makes the rotating
    // copy and ends the program (EndProgram).
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostraOperatore();
    void posizionaLogo();
    void AbilitaComandiDichiarazione();
    void EvidenziaEtichetta(const QString& nome);
    void statoInet(int stato);
    // Wires a command (its button, and its caption label when it has one)
    // through eseguiComando.
    void collegaComando(QPushButton* pulsante, QLabel* etichetta, std::function<void()> azione);
    // The box telling that a command is still running.
    static void comandoInCorso();
    // The utilities: backup and restore (modeless, the menu and the
    // assistance window disabled while it is open), the assistance request
    // (modeless, its request run as a command of the menu) and the two
    // maintenance commands of the "DEBUG" run mode.
    void collegaComandiUtilita();

    std::unique_ptr<Ui::Main> ui;
    kl::HttpTransfer* inet_;
    bool primaAttivazione_ = false;
    bool riscaricoNecessario_ = false;
    QString elencoPraticheDaRiscaricare_;
    QHash<QObject*, QString> etichettaDi_;     // button, window or frame -> label to highlight
    QHash<QObject*, QPushButton*> comandoDi_;  // caption label -> its button
    CopieScaricoChiusura copieChiusura_;
    kl::RunningCommands comandi_;
};
