#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Form.h"
#include "rendiconto/recognition/CertificationDownload.h"
#include "rendiconto/recognition/RecognitionRecordLine.h"
#include "rendiconto/recognition/ReportPrintCommand.h"

#include <QHash>
#include <QSize>

#include <functional>
#include <memory>

namespace Ui {
class Riconosciuto;
}
class QLabel;
class QPushButton;

// "Certificazione Riconosciuto", the auditor-phase menu of the working
// context's dossier (help context 30000), shown modally by the final-report
// window. Twelve commands, each with its label: the label presses its
// command (lblCheckList and lblGestCom only while theirs is enabled; Label1
// and Label2 press nothing) and the pointer over a label, or over one of six
// commands, underlines that label alone.
//
// Its loading enables the client-company command by the dossier
// (PraticaGestisceCommittenti) and the check-list command by the directive
// (DirettivaConCheckList), each with its picture. The section-1 command
// (checks of AccessoSez1Riconosciuto) opens Sez1_SelCorso in the
// riconosciuto; CmdMonitItinere the in-itinere monitoring report; the
// certification command downloads the auditor's document; the spreadsheet
// commands export and import the quote shares; cmdDatiVerbale opens the
// release-of-balance data (DatiVerbale) and cmdStampaVerbale prints the
// release-of-balance report (ComandoStampaVerbale). The windows of the other
// subsystems are installed at the program's start (impostaFinestra): until
// a command's window is installed the command stays disabled.
//
// A failure that a command or the loading does not trap is shown
// "Name - number - description" ("cmdRiconosciuto_Click - 3024 - ...",
// "Form_Load - 3021 - ...") and the menu stays open. While a command runs
// (a central request waiting for its reply, a window it opened) the menu
// neither closes nor starts another command.
class Riconosciuto : public kl::Form<Riconosciuto>, private FinestraCertificazione, private FinestraStampaVerbale {
    Q_OBJECT
public:
    Riconosciuto();
    ~Riconosciuto() override;

    // The windows of other subsystems that the menu opens modally, after its
    // own checks where it makes any.
    enum class Finestra { RevAnagrafe, RevSele, CheckList, Rendicon, CommittentiRiconosciuto };
    using Apertura = std::function<void()>;
    static void impostaFinestra(Finestra finestra, Apertura apertura);

    // The screen's size in pixels, read by the client-company command: the
    // one query of DimensioneSchermo (core/windows/ScreenSize.h).
    using Schermo = std::function<QSize()>;
    static void impostaSchermo(Schermo schermo);

    // The report-data and instalment lines: VarX, filled by
    // ScomponiRecordRiconosciuto.
    CampiRiconosciuto VarX;
    void ScomponiRecordRiconosciuto(const QString& riga);

protected:
    void onLoad() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FinestraCertificazione
    void scaricoInCorso(bool inCorso) override;
    // FinestraStampaVerbale
    kl::HttpTransfer& trasferimento() override { return Inet1; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, ciclo_}; }
    void mostraAttesa(bool visibile) override;
    void didascaliaAttesa(const QString& testo) override;
    QByteArray rispostaByte() const override { return byte_; }
    void comandiAttivi(bool attivi) override;
    DatiControlloVerbale& datiControllo() override { return datiControllo_; }
    kl::ReportControl& controlloReport() override { return CrtRptStampe; }

    void cmdCompilaCheckCList_Click();
    void cmdRiconQQPP_Click();
    void cmdRiconosciuto_Click();
    void cmdAzInt_Click();
    void apri(Finestra finestra);
    // Runs a command: an error it does not trap is shown with its name.
    void comando(const QString& nome, const std::function<void()>& azione);
    void sottolinea(QLabel* etichetta);
    QList<QLabel*> etichetteMenu() const;

    std::unique_ptr<Ui::Riconosciuto> ui;
    kl::RunningCommands comandi_;
    kl::HttpTransfer Inet1;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool ciclo_ = false;
    QByteArray byte_;
    DatiControlloVerbale datiControllo_;
    bool comandiSospesi_ = false;
    kl::ReportControl CrtRptStampe;
    QHash<QObject*, QLabel*> etichettaDi_;
    QHash<QLabel*, QPushButton*> comandoDi_;
};
