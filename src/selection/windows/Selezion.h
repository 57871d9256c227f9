#pragma once

#include "platform/ui/widgets/Form.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "services/ServiceProtocol.h"

#include <memory>

namespace Ui {
class Selezion;
}
namespace kl {
class HttpTransfer;
}

// "Impostazione Criteri", the working-context window: management year,
// directive, dossier, calendar year, period and currency. Opened modally by
// the main menu (cmdSelezion). Its lists chain: a year reloads the
// directives, a directive its closing-declaration note and the dossiers, a
// dossier its approval act (selection/ContextChoice.h); the calendar years
// and periods are filled once at load. At its first activation the lists
// are positioned on the working context in force. The currency options set
// g_Valuta at once (kept even after "Annulla"). "Conferma" runs the
// confirmation (selection/ContextConfirmation.h) and unloads the window
// when it is complete; "Annulla" unloads it with nothing written.
// "Situazione Att. Form." shows SituazioneCorsi on the choice not confirmed
// yet; the path button shows PathVX7310 and checks a new path. "Codici CUP"
// shows the project codes of the dossier chosen (frmCodiciCUP). Help
// context 1000.
//
// While it is loaded its lists are the choice that the receipts-database
// check reads (SceltaSelezion). Its transfer object (Inet) and wait panel
// (Panel_Attesa) serve the central calls of the confirmation.
class Selezion : public kl::Form<Selezion>, public FinestraServizi, public SceltaSelezion {
    Q_OBJECT
public:
    Selezion();
    ~Selezion() override;

    kl::HttpTransfer& trasferimento() override { return *inet_; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, cicloConcluso_}; }
    void mostraAttesa(bool visibile) override;

    QString cmbNumPratica() const override;
    QString cmbAnnoGest() const override;
    QString cmbDirett() const override;

    // The later transmitted periods of a dossier (selection/PeriodChecks.h).
    QString EsistePeriodoSuccessivoSelez(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                         const QString& AnnoSolare, const QString& Quadrimestre);
    // The receipts database put back from its backup copy
    // (selection/FlatRateCifRealignment.h).
    void RipristinaBackUpVX7310();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;

private:
    void CaricaAnniGestione();
    void CaricaDirettive();
    void CaricaPratiche();
    void MostraDeterminaPratica();
    void MostraPeriodo(bool visibile);
    void cmbAnnoGest_Click();
    void cmbDirett_Click();
    void cmbNumPratica_Click();
    void OptValuta_Click(int indice);
    void CmdSituazione_Click();
    void cmdCUP_Click();
    void CmdVX7310_Click();
    void CmdConfer_Click();
    void statoInet(int stato);

    std::unique_ptr<Ui::Selezion> ui;
    kl::HttpTransfer* inet_;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool cicloConcluso_ = false;
};
