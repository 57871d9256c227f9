#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Form.h"
#include "maintenance/closing/DownloadRestore.h"
#include "rendiconto/FinalReportWindow.h"
#include "rendiconto/RendLoadContext.h"

#include <memory>

namespace Ui {
class FrmRendiconti;
}
class QPushButton;

// "RENDICONTO", the final-report window of the working-context dossier
// (help context 20400), shown modally. Its loading shows the year and
// directive, the operator and the dossier, the province box (not for an
// empty code or "RV"), and enables the certification, auditor-request and
// client-company commands by the dossier's state (FinalReportHub.h).
//
// At its first activation it runs the final-report download
// (PrimaAttivazioneRendiconto) and unloads itself when that answers False;
// a dossier that the clean-up left without activities is reported and the
// window unloads. Every activation shows the auditor-request date
// (maskDataRichiesta, hidden while there is none) and whether the final
// report was transmitted (lblTrasm, by the dossier's first activity).
//
// Sections 1, 2 and 3-4, the client companies of the consuntivo
// (Sez1_Committenti_SelCorso, on a screen of at least 1024 x 768), the
// auditor phase ("Certificazione Riconosciuto", after
// AccessoCertificazioneRiconosciuto), the unlock requests
// (frmSbloccoPratica), the print-and-send window (StTrasm) and the update
// command's choice between the standard update and the re-download of the
// transmitted consuntivo (FrmSceltaTipoScarico) open from here; the other
// commands stay disabled until the windows they open are part of the
// program. While a request to the central services runs, every
// command is disabled and the window refuses to close.
//
// It lends the download its transfer object (Inet) with the window's own
// transfer state, its wait panel (PanAttesa, LblInf, LblInf2, PrgBar) and
// the service login FrmPwd.
class FrmRendiconti : public kl::Form<FrmRendiconti>, public FinestraRendiconti, private AvanzamentoRendiconto {
    Q_OBJECT
public:
    FrmRendiconti();
    ~FrmRendiconti() override;

    // FinestraServizi
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override {
        return {RispostaServizioRend, RispostaCompletaRend, CodiceErroreInetRend, RispostaCompleta};
    }
    void mostraAttesa(bool visibile) override;
    // FinestraRendiconti
    ContestoCaricamentoRend& caricamento() override { return caricamento_; }
    void impostaInfo(const QString& testo) override;
    void mostraAccessoServizi() override;

    // A request to the central services is running.
    bool occupata() const { return occupata_ > 0; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    // AvanzamentoRendiconto: LblInf2, PrgBar and PanAttesa.
    void impostaDidascalia(const QString& testo) override;
    void impostaMassimo(int massimo) override;
    void impostaValore(int valore) override;
    int massimo() const override;
    int valore() const override;
    void ridisegnaAttesa() override;

    // Runs a request with every command disabled, then gives each command
    // back the state it had.
    template <class Richiesta>
    auto richiesta(Richiesta&& eseguiRichiesta);
    void MostraDataRichiestaRevisore();
    void statoInet(int stato);
    void cmdSez1_Click();
    void CmdStIIR1_Click();
    void cmdAzInt_Click();
    void cmdAutocertificato_Click();
    void cmdSez2_Click();
    void cmdSez3_4_Click();
    void cmdRichiediRev_Click();
    void CmdAggiorna_Click();
    QList<QPushButton*> comandi() const;

    std::unique_ptr<Ui::FrmRendiconti> ui;
    kl::HttpTransfer Inet;
    ContestoCaricamentoRend caricamento_{*this};
    bool PrimaAttivazioneRend = false;
    QString RispostaServizioRend;
    qint32 CodiceErroreInetRend = 0;
    bool RispostaCompletaRend = false;
    bool RispostaCompleta = false;
    int occupata_ = 0;
    // The database copies of the last re-download of the consuntivo.
    CopieScarico copieRiscarico_;
};
