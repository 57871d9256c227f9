#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Form.h"
#include "rendiconto/unlock/UnlockAcquisition.h"
#include "rendiconto/unlock/UnlockRequest.h"

#include <memory>

namespace Ui {
class frmSbloccoPratica;
}
class QPlainTextEdit;

// "Gestione Sblocco Pratica": the unlock requests of the working-context
// dossier, shown modally (frmSbloccoPratica::instance().showModal()). Each
// type ("RE", "RC", "CO") has its group: the request command, the latest
// request's date, state and motivation, and the acquisition command. Its
// load shows the dossier's latest local request and sets the commands by
// it (UnlockRequest.h); every successful alignment does the same again.
//
// It calls the central services through its own transfer object Inet and
// shows Panel_Attesa during each call. While a request or an acquisition
// runs, its commands are disabled and the window refuses to close: it owns
// the transfer object the flow is waiting on. Unloading lets the receipts
// database handle go (ChiudiBaseDatiVX7310).
class frmSbloccoPratica : public kl::Form<frmSbloccoPratica>, public FinestraSblocco {
    Q_OBJECT
public:
    frmSbloccoPratica();
    ~frmSbloccoPratica() override;

    // FinestraServizi
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override {
        return {TestoRisposta, EsitoTrasferimento, CodiceErroreTrasferimento, LetturaCompletata};
    }
    void mostraAttesa(bool visibile) override;
    // FinestraSblocco
    const RichiestaSbloccoLocale& richiestaLocale() const override { return ultima_; }
    RecordSbloccoCentrale& recordCentrale() override { return centrale_; }
    // The refresh: the latest local request loaded and shown, the commands
    // set.
    void aggiorna() override { MostraUltimaRichiesta(); }

    // A request or an acquisition is running.
    bool occupata() const { return occupata_ > 0; }

protected:
    void onLoad() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void onUnload(bool& cancel) override;

private:
    class Occupata;

    void CaricaUltimaRichiesta();
    void MostraUltimaRichiesta();
    void AbilitaComandiSblocco();
    // The commands' enabled state as the latest request sets them, all
    // request and acquisition commands and the exit disabled while busy.
    void applicaComandi();
    void cmdRichiesta_Click(const QString& tipo, QPlainTextEdit* motivazione);
    void cmdScarica_Click(const QString& tipo);

    std::unique_ptr<Ui::frmSbloccoPratica> ui;
    kl::HttpTransfer Inet;
    QString TestoRisposta;
    bool EsitoTrasferimento = false;
    qint32 CodiceErroreTrasferimento = 0;
    bool LetturaCompletata = false;
    RichiestaSbloccoLocale ultima_;
    RecordSbloccoCentrale centrale_;
    ComandiSblocco comandi_;
    int occupata_ = 0;
};
