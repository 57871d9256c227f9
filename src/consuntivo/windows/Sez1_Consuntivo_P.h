#pragma once

#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Form.h"
#include "selection/windows/SelectorActivation.h"
#include "services/ServiceProtocol.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class DeclarationGrid;
class QLabel;
class QLineEdit;
namespace kl {
class Recordset;
}
namespace Ui {
class Sez1_Consuntivo_P;
}

// "Sez. 1 - Dati di Consuntivo" of a P-layout dossier (older directive
// rules, or a transmitted final report): for the activity the section-1
// selector chose (g_IdAttivita, g_TipologiaCorso, g_IdCorsoPadre,
// g_IdCorsoPrincipaleCorrente) what was approved (tab 1 "PREVENTIVO": hours,
// trainees, expected value, the budget by macro-item) beside what the
// operator declares (tab 0 "CONSUNTIVO": end date, hours, trainees, expected
// value, the spending by macro-item in the work copy Consuntivi_Provvi), or
// the activity's withdrawal from the report with a suppression cause. In
// mode "RICONOSCIUTO" (g_ModoSezione) tab 2 holds what the auditor
// recognises: hours, trainees, expected value (for directive 3 the hired
// trainees, downloaded from the region's services) and the spending by
// macro-item in Riconosciuti_Provvi, the private contribution computed.
// Help context 20700 ("CONSUNTIVO") or 30030.
//
// The amounts are entered through the amount dialog (ImputaMv), compiled
// from the budget or copied from the saved consuntivo; they stay in the
// work copies until the window is confirmed. The private-contribution
// trainee parameters are stored as they are left.
//
// The first activation decides the activity's kind and whether it started,
// loads the tabs and decides the read-only states (final report transmitted,
// with its message; the consuntivo frozen for the dossier). A database
// error there is reported once and the window closes. Closing, whatever
// its way, empties the mode's work copy and TblMaturatiParziali and writes
// the activity's state on the selector's lblRendicontato. The checks and
// "Conferma" checks the mode's data and saves them with the spending in one
// transaction; "Cancella" deletes the mode's saved data (at consuntivo the
// recognised ones too) and has the selector reopen the window. At
// riconosciuto "Riepilogo Percentuali" shows how the
// recognised total splits into delegated, indirect and realisation costs.
class Sez1_Consuntivo_P : public kl::Form<Sez1_Consuntivo_P>, public FinestraServizi {
    Q_OBJECT
public:
    Sez1_Consuntivo_P();
    ~Sez1_Consuntivo_P() override;

    // The window's variables. They outlive the window object, as the
    // original window's did between openings: each opening sets again what
    // it needs.
    struct Variabili {
        bool AttivitaAvviata = false;
        bool DatiCancellabili = false;
        bool RiaperturaAutomatica = false;
        bool DatiModificati = false;
        qint16 ContestoAiuto = 0;
        bool AllieviRendicontabili = false;
        double TotalePreventivo = 0;
    };
    static Variabili& variabili();

    // The activity's Corsi row (a dynaset on the whole table), open from the
    // first activation to the closing.
    kl::Recordset* corso() const { return m_rsCorso.get(); }

    // Loading (Sez1_Consuntivo_PCaricamento.cpp).
    void CaricaCausaliSoppressione();
    void CaricaSez1ConsuntivoP();
    void CaricaIntestazioneAttivita();
    void PreparaCampiConsuntivo();
    void CaricaDatiRendicontoCorso();
    void AbilitaDataFineEOre(bool abilita);
    void PreparaConsuntiviProvvi(const QString& modo);
    void CaricaGrigliaSpeseConsuntivo();
    void CaricaMacroVoci();

    // Loading of the riconosciuto tab (Sez1_Consuntivo_PRiconosciuto.cpp).
    void CaricaSez1RiconosciutoP();
    void CopiaOreConsuntivoInRiconosciuto();
    void PreparaCampiRiconosciuto();
    void CaricaDatiRiconosciutoCorso();
    void AbilitaOreRiconosciuto(bool abilita);
    void PreparaRiconosciutiProvvi(const QString& modo);
    void CaricaGrigliaSpeseRiconosciuto();

    // Spending entry and the private contribution (Sez1_Consuntivo_PSpese.cpp).
    void cmdIns_C_Click();
    void cmdIns_R_Click();
    void cmdCompAut_Click();
    void cmdCopia_R_Click();
    void CalcolaContributoPrivatoRiconosciuto();

    // "Conferma" at consuntivo (Sez1_Consuntivo_PConferma.cpp).
    void CmdConfer_Click();
    bool ControllaDatiConsuntivoP();
    void SalvaDatiConsuntivoP();
    bool ControllaDatiRiconosciutoP();
    void SalvaDatiRiconosciutoP();

    // "Cancella" (Sez1_Consuntivo_PCancellazione.cpp).
    void cmdCancella_Click();
    void CancellaDatiConsuntivo();
    void CancellaDatiRiconosciuto();

    // The hired trainees' download (Sez1_Consuntivo_PAssunzioni.cpp).
    void CmdScaricaAssunzioni_Click();
    kl::HttpTransfer& trasferimento() override { return inet_; }
    StatoTrasferimento statoTrasferimento() override;

    // The hour totals of one column (Sez1_Consuntivo_PCampi.cpp).
    void CalcolaTotaleOrePreventivo();
    void CalcolaTotaleOreConsuntivo();
    void CalcolaTotaleOreRiconosciuto();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    // Opening and closing (Sez1_Consuntivo_P.cpp).
    void passiAttivazione();
    void primaAttivazione();
    void decidiAttivita();
    void applicaSolaLettura();
    void finestraSolaLettura();
    void CmdAnnul_Click();
    void CmdSTdettaglioAtt18_Click();
    void cmd_RiepilogoPercent_Click();

    // Loading (Sez1_Consuntivo_PCaricamento.cpp).
    void forzaRitiro();
    void impaginaPerGruppo(int gruppo);
    void caricaPerStato(int gruppo);
    void azzeraRitiro();
    void mostraRitiroSalvato();
    void caricaDatiSalvati(int gruppo);
    void impostaCancellabili(bool cancellabili);
    // A saved activity (its `campoStato`, "Rendicontato" or "Certificato",
    // filled) without its final-report row, on a page that was not reopened
    // automatically and offers no deletion, ends the program after its
    // message.
    void verificaRendiconto(int gruppo, const char* campoStato);
    void spostaFocus(int gruppo);
    void scriviTotaleSpese(double euro, QLabel* lire, QLabel* inEuro);

    // The riconosciuto loading (Sez1_Consuntivo_PRiconosciuto.cpp).
    void impaginaRiconosciuto(int gruppo);
    void caricaRiconosciutoPerStato(int gruppo);
    void caricaRiconosciutoSalvato(int gruppo);

    // The consuntivo checks (Sez1_Consuntivo_PConferma.cpp).
    void salvaInUnaTransazione(const std::function<void()>& salva);
    bool rifiuta(const QString& messaggio, QWidget* fuoco, int scheda = 0,
                 const QString& titolo = QStringLiteral("Verifica Dati"));
    bool avvisa(const QString& messaggio);
    bool controllaRitiro();
    bool controllaDataFine();
    bool controllaDurata();
    bool controllaAllievi();
    bool controllaValoreAtteso(bool assunti);
    bool controllaSpese();

    // The riconosciuto checks and save (Sez1_Consuntivo_PControlliR.cpp).
    bool controlliRiconosciutoPerGruppo(int gruppo);
    bool controllaAllieviRendicontabili();
    void regoleRicevuteRiconosciuto();
    bool controllaMacrovociRiconosciute(bool speseprivateAmmesse, bool senza17);
    bool controllaTotaleApprovatoRiconosciuto();

    // Spending entry (Sez1_Consuntivo_PSpese.cpp).
    void collegaSpese();
    void mostraTotaliConsuntivo();
    void mostraTotaliRiconosciuto();
    void parametroLasciato(QLineEdit* casella);
    void compilazioneInterrotta(int gruppo, int spesa, const QString& riscontro);

    // Field and withdrawal handlers (Sez1_Consuntivo_PCampi.cpp).
    void collegaCampi();
    void allieviCambiati(QLineEdit* casella, QLineEdit* maschi, QLineEdit* femmine, QLineEdit* totale);
    void chkNonRendicontato_Click();

    std::unique_ptr<Ui::Sez1_Consuntivo_P> ui;
    SelectorActivation attivazione_;
    std::unique_ptr<kl::Recordset> m_rsCorso;
    std::unique_ptr<DeclarationGrid> speseConsuntivo_;
    std::unique_ptr<DeclarationGrid> speseRiconosciuto_;
    // The parameter each trainee-parameter box held when last stored or
    // loaded, shown again when a typed one is refused.
    QHash<QLineEdit*, QString> parametriValidi_;
    // The transfer object and its state (the hired trainees' download).
    kl::HttpTransfer inet_;
    QString m_RispostaServer;
    bool m_TrasferimentoRiuscito = false;
    qint32 codiceTrasferimento_ = 0;
    bool m_RispostaCompleta = false;
    // The last trainee count each box held within 16 bits.
    QHash<QLineEdit*, QString> allieviValidi_;
};
