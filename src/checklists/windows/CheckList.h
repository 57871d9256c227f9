#pragma once

#include "checklists/CheckListAccess.h"
#include "checklists/CheckItemEntry.h"
#include "platform/net/HttpTransfer.h"
#include "platform/ui/widgets/Form.h"

#include <functional>
#include <memory>

namespace Ui {
class CheckList;
}
class QLabel;

// "Compilazione  della Check List per le attività della pratica.": the
// auditor's check lists of the working context's operations for the final
// report (period "R"), shown modally by the auditor-phase menu (help context
// 8765). Its load repairs lists numbered 0 (CorreggiNumeriCheckListAZero);
// its first activation fetches what is missing (SequenzaAccessoCheckList)
// and may close the window, through a queued call, with no later step run.
//
// Choosing an operation shows its items, downloading its number and items
// when missing (after a question); the item panel records Verifica, Esito,
// note and recommendation under the entry rules (MotivoRifiutoVoce), and the
// three status labels show the item, the list and the dossier in red
// (incomplete) or green. The commands compile every open item as positive
// and print the current list as a draft or every list as the definitive
// copy. "Elenco Corsi" opens the activities of the chosen operation through
// the window installed with impostaElencoCorsi.
//
// An error a command does not trap is shown "Name - number - description"
// and the window stays open.
class CheckList : public kl::Form<CheckList>, public FinestraAccessoCheckList {
    Q_OBJECT
public:
    CheckList();
    ~CheckList() override;

    // Opens the activities of g_IdOperazioneCorrente (g_Provenienza
    // "Operazione") modally; installed at the program's start.
    static void impostaElencoCorsi(std::function<void()> apertura);

    // FinestraAccessoCheckList
    kl::HttpTransfer& trasferimento() override { return Inet; }
    StatoTrasferimento statoTrasferimento() override { return {risposta_, esito_, codice_, ciclo_}; }
    void mostraAttesa(bool visibile) override;
    void didascaliaAttesa(const QString& testo) override;
    void abilitaComandi(bool abilitati) override;
    qint32& numCheckListOperazione() override { return NumCheckListOperazione; }
    void mostraCriteriSelezionati() override;
    bool caricaElencoOperazioni() override;
    void aggiornaSituazionePratica() override;
    void chiudi() override;

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void cmbCorsi_Click();
    void grigliaClick();
    void CmdConfer_Click();
    void cmdCancella_Click();
    void cmdCompilaAll_Click();
    void cmdListaCorsiOperaz_Click();

    void SvuotaGrigliaVoci();
    void CaricaGrigliaVoci();
    // The grid reloaded with the row `riga` (from 0) current again, or the
    // first when it no longer exists.
    void ricaricaSullaRiga(int riga);
    void CaricaComboVerifica();
    void CaricaComboEsito();
    void MostraVoceSelezionata();
    void AzzeraDatiVoce();
    void PulisciDettaglioVoce();
    void AbilitaModifica(bool abilitata);
    void AggiornaSituazioneScheda();
    VocePannello pannello() const;
    ChiaveVoce chiaveVoce() const;
    // Saves the shown item; False when it was refused (told to the user).
    bool salvaVoce(const QString& completa);
    // `rifiuto`: the line naming a reply's field refused, when one was.
    void fallimentoScelta(const QString& rifiuto = QString());
    // Runs a command: an error it does not trap is shown with its name.
    void comando(const QString& nome, const std::function<void()>& azione);
    static void mostraSituazione(QLabel* etichetta, const Situazione& situazione);

    std::unique_ptr<Ui::CheckList> ui;
    kl::HttpTransfer Inet;
    QString risposta_;
    bool esito_ = false;
    qint32 codice_ = 0;
    bool ciclo_ = false;
    qint32 NumCheckListOperazione = 0;
    bool PrimaAttivazione = true;
    bool chiusuraRichiesta_ = false;
};
