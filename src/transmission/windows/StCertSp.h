#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "services/ServiceProtocol.h"

#include <memory>

namespace Ui {
class StCertSp;
}

// The expense certification print of the working-context period ("Stampa
// Certificazione Spese"; for period 99 "Stampa Certificazione di
// Chiusura"), opened modally. The draft (cmdConferBozza) prints at any time.
// The definitive print (CmdConfer) checks, for a closing declaration of a
// directive that requires it, the end-of-course notices on the central
// archives, then the print date, then, while no print of the period is
// recorded, whether the central archives hold the period: a period not
// transmitted is offered to the send window (frmInet) first; one that
// could not be verified is not printed. A definitive print that goes
// through is recorded in Stampati. CmdStMaturati prints the public
// maturati recalculated on the closing declaration. The window's transfer
// object serves the central checks; its report control the prints. While
// a command runs the window neither closes nor starts another.
class StCertSp : public kl::Form<StCertSp>, public FinestraServizi {
    Q_OBJECT
public:
    StCertSp();
    ~StCertSp() override;

    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override;
    void mostraAttesa(bool visibile) override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CmdConfer_Click();
    void cmdConferBozza_Click();
    void cmdImpostaStampante_Click();
    void CmdStMaturati_Click();
    // The central-archives gate of the definitive print: True when the
    // print may go on.
    bool periodoSugliArchivi();
    void ApriInvioDatiCosto();
    // Runs a print routine with the hourglass and Fra_Attesa shown; they
    // are taken away also when the routine fails.
    void stampaInAttesa(void (*routine)(kl::ReportControl&));

    std::unique_ptr<Ui::StCertSp> ui;
    kl::RunningCommands comandi_;
    kl::HttpTransfer Inet;
    kl::ReportControl CRStampa;
    QString TestoRisposta;
    qint32 CodiceErroreTrasferimento = 0;
    bool TrasferimentoCompletato = false;
    bool FineRisposta = false;
};
