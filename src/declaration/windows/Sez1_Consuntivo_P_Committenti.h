#pragma once

#include "declaration/ConsuntivoCommittentiChecks.h"
#include "platform/db/Recordset.h"
#include "platform/ui/widgets/Form.h"

#include <QString>

#include <memory>
#include <optional>

class GridCaptions;
class QTableView;
namespace kl {
class RecordsetModel;
}

namespace Ui {
class Sez1_Consuntivo_P_Committenti;
}

// The client companies of an activity at consuntivo (g_IdAttivita, chosen
// by the activity selector): the consuntivo by macro-item of the activity
// and of each client company, the companies' trainees and their public and
// private shares, beside the approved budget ("PREVENTIVO"). Everything is
// loaded at the first activation (g_PrimaAttivazioneSez1) into work tables,
// which closing the window empties. Read-only once the activity's final
// report is transmitted, once the dossier's consuntivo is frozen, or when
// the companies cannot be shown as they are (no company, an empty key or
// percentage). An activity with more than 255 companies is refused.
class Sez1_Consuntivo_P_Committenti : public kl::Form<Sez1_Consuntivo_P_Committenti>,
                                      private FinestraControlliCommittenti {
    Q_OBJECT
public:
    Sez1_Consuntivo_P_Committenti();
    ~Sez1_Consuntivo_P_Committenti() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Opening and display.
    void primaAttivazione();
    void CaricaSez1ConsuntivoCommittenti();
    void CaricaMacrovociAttivita();
    void CaricaMacrovociAziende();
    void AggColTotConsAzi();
    void PreparaConsuntiviAziendaProvvi(const QString& modo);
    void CaricaGrigliaConsuntivoAttivita();
    void MostraTotalePreventivo();
    void CreaAziendeCorsi40Provvi();
    void MostraAziendaCorrente();
    void AggTotaleSpeseAzienda();
    void CalcolaQuoteConsuntivoAzienda();
    void AggiornaPulsantiNavigazione(const QString& chiave);
    void DisabilitaNavigazione();
    void AbilitaNavigazione();
    void NavigazioneSuPrima();
    void NavigazioneSuUltima();
    void statoNavigazione(bool primo, bool dietro, bool avanti, bool ultimo, bool vai);
    void abilitaCancella(bool abilita);
    void bloccaModifiche();
    void ChiudiSez1ConsuntivoCommittenti();
    void txtNumAll40_Click();

    // Commands.
    void collegaComandi();
    int mostraModale(kl::Window& finestra);
    bool AggAziendaCorrenteProvvi();
    QString chiaveCorrente() const;
    void riposiziona(const QString& chiave);
    void navigazione(const QString& direzione, QWidget* pulsante);
    void SpostaAzienda(const QString& direzione);
    void cmdVai_Click();
    void cmdIns_C_Click();
    void cmdIns_C_Aziende_Click();
    void cmdCompAut_Click();
    void cmdRicalcolo_Click();
    void CmdConfer_Click();
    void CmdAnnul_Click();
    void cmdCancella_Click();
    bool inserisciImporto(QTableView* griglia, kl::RecordsetModel& dati, kl::Window& dialogo,
                          const QString& provenienza);

    // FinestraControlliCommittenti
    bool importiAttivitaVisibili() const override;
    void mostraAllievi() override;
    void mostraImportiAttivita() override;

    void impostaGriglia(QTableView* griglia, std::unique_ptr<kl::RecordsetModel>& dati, GridCaptions*& intestazioni,
                        const QString& sorgente);

    std::unique_ptr<Ui::Sez1_Consuntivo_P_Committenti> ui;
    std::unique_ptr<kl::Recordset> rsCorsi;
    std::unique_ptr<kl::Recordset> rsAziende40;
    std::unique_ptr<kl::RecordsetModel> DataSpese40Attivita;
    std::unique_ptr<kl::RecordsetModel> DataSpese40Committenti;
    GridCaptions* intestazioniAttivita_ = nullptr;
    GridCaptions* intestazioniCommittenti_ = nullptr;
    double TotPreventivoAttivita = 0;
    double TotPreventivoAziende = 0;
    int NumeroAziende = 0;
    std::optional<int> PosizioneAzienda;
    static constexpr int ContestoAiuto = 1234;
};
