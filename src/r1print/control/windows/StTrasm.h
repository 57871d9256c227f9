#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "r1print/control/PrintWait.h"
#include "r1print/gate/DefinitiveGate.h"
#include "services/CentralStateCheck.h"
#include "services/UnlockServices.h"
#include "services/ServiceProtocol.h"
#include "services/windows/ProgressBarLink.h"

#include <memory>

namespace Ui {
class StTrasm;
}
namespace kl {
class ClickableLabels;
}

// The print-and-send window of the final report (help topic 21200), shown
// modally by the final-report window. It prints drafts of the "Mod. R/1"
// through the print form StampaR1_M_P_NEW chooses: all compiled sections
// ("SEZIONI-COMPILATE", the kind every opening starts with), the blank
// module ("MODULO-VUOTO"), one section ("BOZZA-SINGOLA") or, in the "DEBUG"
// run mode only, the preview of one section ("ANTEPRIMA"); the print globals
// keep their values after it closes. The section "Stampa Conto Economico"
// is offered to directives whose item letters are "fghil" or "mnopq" or
// that regroup their items; its draft holds the receipts database
// exclusively (g_dbVX7310) while it prints. It also sets up the printer
// (a PDF file chosen there takes the prints), prints the maturati and the
// approved data of every activity. Its command "Stampa Definitivo
// Trasmissione Dati" (or its caption) runs the definitive print and send
// (StampaDefinitivaETrasmissione); an unexpected error of it is reported
// by the window's guard.
//
// A click on the background while the section panel is shown goes back to
// all compiled sections. The mouse over a command or its caption
// underlines that caption alone; over the background, the draft frame and
// its first two options no caption stays underlined; a caption's click
// presses its command.
//
// The window lends the central services its transfer object (Inet) with
// its reply members and its wait panel (PanAttesa).
class StTrasm : public kl::Form<StTrasm>, public FinestraCancello, private AttesaStampa {
    Q_OBJECT
public:
    StTrasm();
    ~StTrasm() override;

    // FinestraServizi
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override {
        return {m_TestoRisposta, m_RispostaRicevuta, m_CodiceErroreInet, m_FineLettura};
    }
    void mostraAttesa(bool visibile) override;

    // FinestraCofinanziamento
    void puntatoreAttesa() override { PuntatoreAttesa(); }
    void didascaliaAttesa(const QString& testo) override;
    BarraAvanzamento* barra() override { return barra_.get(); }

    // The central-service calls of the definitive print and send, each
    // after its own messages:
    //  - the dossier still the operator's (CTRLCAMBIOCODICE, the refusal on
    //    three lines, the test-database choice of the "DEBUG" command line);
    bool ControllaCambioCodiceOperatore() override;
    //  - the central stage still allowing the send (m_Campi holds the
    //    record read);
    bool ConsentiInvioRendiconto() override;
    //  - the dossier's files downloaded for the expense check, kl_spese.txt
    //    left in the program folder (the "TEST" command line: the test
    //    service).
    bool ScaricaDatiPratiche() override;
    //  - the unlock request in progress, as a text (GateUnlockRequests.h),
    //    its record kept in m_Sblocco, and its cancellation;
    QString VerificaRichiestaSblocco() override;
    bool AnnullaRichiestaSblocco() override;
    //  - the partners and delegable items downloaded for their check (the
    //    production service only).
    bool ScaricaPartnerEdelegheVX7310() override;

    // The decoding tables' download window and the send window, modal.
    bool MostraScaricoTabelleDecodifica() override;
    void MostraInvio() override;

    // The fields of the last reply record split.
    CampiRisposta m_Campi;
    // The dossier's unlock record of the last successful read.
    RecordSbloccoCentrale m_Sblocco;

    // The reply members of the window's service calls.
    QString m_TestoRisposta;
    qint32 m_CodiceErroreInet = 0;
    bool m_RispostaRicevuta = false;
    bool m_FineLettura = false;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    // AttesaStampa
    void Clessidra(bool attesa) override;
    void PannelloAttesa(bool visibile) override;

    void optSoloCompilate_Click();
    void sezioneSingola(const QString& tipo);
    void OptSez_Click(int indice);
    void cmdStBozza_Click();
    void CmdStMaturati_Click();
    void CmdSTdettaglioAtt18_Click();
    void cmdRitorna_Click();
    void cmdInvia1_Click();

    std::unique_ptr<Ui::StTrasm> ui;
    kl::ClickableLabels* etichette_;
    kl::HttpTransfer Inet;
    kl::ReportControl CRStampaMat;
    std::unique_ptr<BarraFinestra> barra_;
    // While one runs the window refuses to close and starts no other.
    kl::RunningCommands comandi_;
};
