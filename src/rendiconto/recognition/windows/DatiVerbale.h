#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "rendiconto/recognition/ReleaseOfBalanceReport.h"
#include "rendiconto/recognition/ReportNumberRequest.h"

#include <QDate>
#include <QList>

#include <functional>
#include <memory>

namespace Ui {
class DatiVerbale;
}
namespace kl {
class RecordsetModel;
}

// "Dati verbale di svincolo saldo": the data of the working context's
// dossier's release-of-balance report, shown modally by the auditor-phase
// menu. Three tabs: the report number (asked of the central services),
// date, note and outcome, saved in Rendiconti on confirmation after their
// checks (VerifRec); the certified answers to the validated characteristics
// of each reported activity with the deduction they cause, stored on the
// activity (Corsi.ImportoDecurtazioni); the instalments of Pratica_Rata and
// the balance still due (Calc_RataSaldo). Once the final report is
// transmitted (g_RendicontoTrasmesso) the report fields and the certified
// answers can no longer be changed.
//
// A failure that a command does not trap is shown "Name - number -
// description" ("CmdConfer_Click - 3022 - ...") and the window stays open
// with the stored rows as they were. While the number request waits for
// the central services the window neither closes nor starts another
// command.
class DatiVerbale : public kl::Form<DatiVerbale>, private FinestraNumeroVerbale {
    Q_OBJECT
public:
    DatiVerbale();
    ~DatiVerbale() override;

    // The balance instalment to show ("NON DETERMINABILE" or "#,##0.00").
    QString Calc_RataSaldo() const;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FinestraNumeroVerbale
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, ciclo_}; }
    void mostraAttesa(bool visibile) override;
    QString numeroVerbale() const override;
    void impostaNumeroVerbale(const QString& numero) override;
    void impostaDataSistemaCentrale(const QDate& data) override { DataSistemaCentrale = data; }
    void mostraAccessoServizi() override;
    void richiestaInCorso(bool inCorso) override;
    void richiestaConclusa() override;

    // A step of the loading: an error is shown "DatiVerbale(load) - ..." and
    // the loading goes on.
    void passoCaricamento(const std::function<void()>& passo);
    // Runs a command: an error it does not trap is shown with its name.
    void comando(const QString& nome, const std::function<void()>& azione);

    void CaricaDati();
    void CaricaComboCorsi();
    CampiVerbale campi() const;
    void cmbCorsi_Click();
    void sceltaAttivita();
    void caricaGriglia();
    void GrdCarat_RowColChange();
    void CmdRispCert_Click();
    void OptRispCert_Click(int indice);
    void cmdRispCertConf_Click();
    void chiudiPannello();
    void CmdDecurtazioni_Click();
    void MostraDecurtazioni();
    QString oreAllievi();
    void aggiornaCompletamento();
    bool CmdConfer_Click();
    void CmdAnnul_Click();
    void SSTab1_Click(int scheda);

    std::unique_ptr<Ui::DatiVerbale> ui;
    kl::RunningCommands comandi_;
    // An activity choice under way (cmbCorsi_Click): its figures are
    // computed with turns of the message loop, on the window.
    int sceltaInCorso_ = 0;
    kl::HttpTransfer Inet;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool ciclo_ = false;

    std::unique_ptr<kl::RecordsetModel> DataRate;
    std::unique_ptr<kl::RecordsetModel> DataCarat;
    QList<qint32> VettIdAttivita;
    QDate DataSistemaCentrale;
    int ContestoAiuto = 0;
    bool primaAttivazione_ = false;
    int CodArgomentoSel = 0;
    int CodCaratteristicaSel = 0;
    QString RispostaCertificataSel;
};
