#pragma once

#include "platform/db/Recordset.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/RunningCommands.h"
#include "platform/ui/widgets/Form.h"
#include "rendiconto/companies/RecognitionSaveChecks.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class GridCaptions;
class QTableView;
class QTableWidget;
namespace kl {
class RecordsetModel;
}

namespace Ui {
class Sez1_Riconosciuto_P_Committenti;
}

// The client companies of an activity at riconosciuto (g_IdAttivita, chosen
// by Sez1_Committenti_Riconosciuto_SelCorso), shown modally: the activity's
// amounts by macro-item (SSTab1) and the current company's (SSTab2) at
// consuntivo, rideterminato (the section-1 period-60 values) and
// riconosciuto, with their totals in euro and lire, company by company.
//
// The first activation (g_PrimaAttivazioneSez1, set by the load) builds the
// work copies once per opening: the consuntivo side always, the
// riconosciuto side and the stage-60 company copy only when the activity's
// section-1 riconosciuto was recorded (table Riconosciuti); without it the
// navigation and the stage-60 half of the company page stay disabled. An
// activity without client companies at stage 40 is told so and the window
// closes. An activity whose final report was transmitted is told so once
// and stays read-only. Closing empties the riconosciuto copies and the
// partial maturato tables (the consuntivo and company copies stay until the
// next opening) and writes the selector's state label. Help context 1235.
//
// A database error of the first activation is shown ("Sez1_Riconosciuto_P_
// Committenti - number - description") and leaves the window read-only; one
// while moving between companies is shown ("SpostaAzienda - number -
// description") and the page stays on the company it showed.
//
// "Conferma" runs the checks before saving, then writes the work copies
// into the final tables and the activity's completeness flag in one
// transaction and closes the window; a failure is told ("CmdConfer_Click -
// number - description"), writes nothing and leaves the window open on its
// work copies. "Cancella" deletes the activity's saved client-company
// riconosciuto in one transaction and closes the window for the selector
// to open it again on the same activity. The automatic compilation of the
// activity's riconosciuto from section 1, and (command line "DEBUG") of
// the companies' from the period-60 declarations, fill only the work
// copies. While a command runs (the checks waiting for the minimum
// percentages from the central services) the window neither closes nor
// starts another command.
class Sez1_Riconosciuto_P_Committenti : public kl::Form<Sez1_Riconosciuto_P_Committenti>,
                                        public FinestraControlliRiconosciuto {
    Q_OBJECT
public:
    Sez1_Riconosciuto_P_Committenti();
    ~Sez1_Riconosciuto_P_Committenti() override;

    // The columns of the companies' summary grid (GrdSpese18Committenti):
    // the consuntivo (2) and riconosciuto (4) of all the companies by
    // macro-item, and the companies' rideterminato total (3, first row).
    void AggColTotConsAzi();
    void AggColTotRiconAzi();
    void AggColTotRidetAzi();

    // FinestraControlliRiconosciuto: the window's transfer object and
    // state, its riconosciuto tab and the companies' entry command.
    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override;
    void puntatoreAttesa() override;
    void schedaRiconosciuto() override;
    void fuocoInserimentoAziende() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Opening, lock and closing.
    void caricamento();
    void primaAttivazione();
    bool senzaAziende40();
    void bloccaModifiche();
    void ChiudiFinestraCommittenti();

    // Work copies.
    void CaricaConsuntivoCommittenti();
    void CaricaRiconosciutoCommittenti();
    void CaricaMacrovociAttivita();
    void CaricaMacrovociAziende();
    void PreparaConsuntiviAziendaProvvi(const QString& modo);
    void PreparaRiconosciutiAziendaProvvi(const QString& modo);
    void CreaAziendeCorsi40Provvi();
    void CreaAziendeCorsi60Provvi();

    // Company page and navigation.
    QString chiave40() const;
    void ImpostaPulsantiNavigazione(const QString& chiave);
    void DisabilitaNavigazione();
    void AbilitaNavigazione();
    void AbilitaNavigazionePrimaAzienda();
    void AbilitaNavigazioneUltimaAzienda();
    void CaricaPaginaAzienda40();
    void CaricaPaginaAzienda60();
    void MostraQuoteRideterminateAzienda();
    void ContaAziendeAttivita();
    bool AggCofAziendaCorrente();
    void navigazione(const QString& direzione);
    void SpostaAzienda(const QString& direzione);
    void cmdVai_Click();

    // Entry of recognised amounts.
    void cmdIns_R_Att_Click();
    void cmdIns_R_Azi_Click();
    void txtCofReddAll_LostFocus();
    void mostraDialogo(kl::Window& dialogo);
    void cmdCalcImpRicon_Click();

    // Saving, exit and deletion.
    void CmdConfer_Click();
    void CmdAnnul_Click();
    void cmdCancella_Click();

    // Automatic compilation.
    void cmdCompAut_R_Att_Click();
    void cmdCompAut_R_da60_comm_Click();
    void rileggiAzienda60();

    // Grids and totals.
    void colonnaRiepilogo(int colonna, const QStringList& totali);
    void CaricaGrigliaConsuntivoAttivita();
    void CaricaGrigliaRiconosciutoAttivita();
    void MostraTotaleRideterminatoAttivita();
    void MostraTotaleConsuntivoAzienda();
    void MostraTotaleRiconosciutoAzienda();

    std::unique_ptr<Ui::Sez1_Riconosciuto_P_Committenti> ui;
    std::unique_ptr<kl::Recordset> rsCorsi;
    std::unique_ptr<kl::Recordset> rsAziende40;
    std::unique_ptr<kl::Recordset> rsAziende60;
    std::unique_ptr<kl::Recordset> rsAziendeDich60;
    std::unique_ptr<kl::RecordsetModel> DataSpese40Attivita;
    std::unique_ptr<kl::RecordsetModel> DataSpese40Committenti;
    std::unique_ptr<kl::RecordsetModel> DataSpese60Attivita;
    std::unique_ptr<kl::RecordsetModel> DataSpese60Committenti;
    GridCaptions* intestazioni40Attivita_ = nullptr;
    GridCaptions* intestazioni40Committenti_ = nullptr;
    GridCaptions* intestazioni60Attivita_ = nullptr;
    GridCaptions* intestazioni60Committenti_ = nullptr;
    double TotRideterminatoAttivita = 0;
    double TotRideterminatoAziende = 0;
    int NumAziende = 0;
    std::optional<int> PosizioneAzienda;
    kl::RunningCommands comandi_;
    kl::HttpTransfer inet_;
    QString RispostaServizio;
    qint32 ErroreTrasmissione = 0;
    bool RispostaCompletata = false;
    bool FineRisposta = false;
    static constexpr int ContestoAiuto = 1235;
};
