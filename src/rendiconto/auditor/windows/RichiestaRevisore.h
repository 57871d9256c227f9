#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "rendiconto/auditor/ConsuntivoSend.h"

#include <memory>

namespace Ui {
class RichiestaRevisore;
}

// "Richiesta del Revisore  e  Invio dati di Consuntivo.": the auditor
// request and the consuntivo's definitive print of the working-context
// dossier, shown modally (RichiestaRevisore::instance().showModal()) by the
// final-report window, whose request date (its maskDataRichiesta) it copies
// at load; CmdDataSistema is enabled only while that date is empty. Its
// commands are those of AuditorRequestCommands.h and ConsuntivoSend.h: the
// draft and definitive prints, the system date, the send, help and exit
// (which asks first when a printed consuntivo is still to be sent). Its
// load shows the dossier's heading and the pictures of its buttons; it
// calls the central services through its own transfer object Inet, whose
// state handler writes the connection stages in LblInf2 and gathers the
// reply (TestoRisposta). The three permissions it decides are the program's
// (g_ConsentiStampaDefinitiva, g_ConsentiInvioDati,
// g_ConsentiInvioConsuntivo), never reset when it opens.
class RichiestaRevisore : public kl::Form<RichiestaRevisore>, public FinestraInvioConsuntivo {
    Q_OBJECT
public:
    RichiestaRevisore();
    ~RichiestaRevisore() override;

    // The dossier's central state and the permissions (CentralRequestState.h).
    void ScaricaData();
    void AggiornaConsentiInvio40();
    // The version check before a transmission (services/VersionCheck.h,
    // ScopoVersione::Trasmissione) on the window's transfer object: True
    // when this version may transmit; every refusal is told.
    bool ControllaVersioneTrasmissione();

    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override {
        return {TestoRisposta, EsitoTrasferimento, CodiceErroreTrasferimento, LetturaCompletata};
    }
    QString dataRichiesta() const override;
    void impostaDataRichiesta(const QString& testo) override;
    void abilitaDataRichiesta(bool abilitata) override;
    void abilitaInvio(bool abilitato) override;
    void impostaStato(const QString& testo) override;
    // frmInetRend, modally.
    void mostraInvioRendiconto() override;

protected:
    void onLoad() override;
    // Closing waits for the end of a request and of the command that made
    // it: the window owns the transfer object that a procedure is waiting
    // on, and the reply members that it reads.
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void CmdEsci_Click();

    std::unique_ptr<Ui::RichiestaRevisore> ui;
    kl::HttpTransfer Inet;
    QString TestoRisposta;
    bool EsitoTrasferimento = false;
    qint32 CodiceErroreTrasferimento = 0;
    bool LetturaCompletata = false;
    // While one runs the window refuses to close and starts no other.
    kl::RunningCommands comandi_;
};
