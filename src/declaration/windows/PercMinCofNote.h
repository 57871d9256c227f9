#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "services/ServiceProtocol.h"

#include <memory>

namespace Ui {
class PercMinCofNote;
}

// "Gestione della percentuale minima di cofinanziamento.": the minimum
// private percentage at riconosciuto of the company of g_DatiPercMin, which
// the companies' window fills before showing it modally. The list starts
// with the current percentage alone; "Scarica" downloads the allowed ones
// (declaration/MinimumPercentageService.h) into the list and the grid.
// "Conferma" checks the chosen percentage and the note against the approved
// one (VerificaConfermaPercMin) and, when they hold, leaves them in
// PercMinPrivato and NotePercMin of g_DatiPercMin; "Annulla" and the close
// box leave the record as it was. A transmitted final report
// (g_RendicontoTrasmesso) leaves only the cancel. While the download waits
// for its reply the window neither closes nor starts another command.
class PercMinCofNote : public kl::Form<PercMinCofNote>, public FinestraServizi {
    Q_OBJECT
public:
    PercMinCofNote();
    ~PercMinCofNote() override;

    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override;
    void mostraAttesa(bool visibile) override;

protected:
    void onLoad() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void impostaGriglia();
    void CmdScarica_Click();
    void CmdConfer_Click();

    std::unique_ptr<Ui::PercMinCofNote> ui;
    kl::RunningCommands comandi_;
    kl::HttpTransfer inet_;
    QString risposta_;
    qint32 codice_ = 0;
};
