#pragma once

#include "platform/ui/widgets/Form.h"
#include "selection/Sez1SelectionRules.h"
#include "selection/windows/SelectorActivation.h"

#include <QList>

#include <functional>

#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class Sez1_SelCorso;
}

// The section-1 activity selector, in mode g_ModoSezione ("CONSUNTIVO" or
// "RICONOSCIUTO", read at loading): the working context, the dossier's
// activities with the section-1 state of the chosen one, and the overall
// data option. "Conferma" applies the selection rules (ConfermaSez1) and
// opens the window they choose modally; when that window closes asking to
// be reopened (g_RiapriConsuntivo), the selector confirms again by itself
// (g_RiaperturaAutomatica, g_SaltaCopiaOre). Closing it resets the
// section-1 data of projects none of whose courses was handled; a database
// error there is shown ("Sez1_SelCorso (Form_Unload) - ") and the window
// closes all the same. The
// automatic compilation of directive 82 shows only with the command line
// exactly "DEBUG". Help context 20700 / 30030.
class Sez1_SelCorso : public kl::Form<Sez1_SelCorso>, private SelettoreSez1 {
    Q_OBJECT
public:
    Sez1_SelCorso();
    ~Sez1_SelCorso() override;

    // The course in which a handicap intervention takes place
    // (g_IdCorsoPadre), a window of another subsystem that the selector
    // opens modally from cmdCorsoPadre. Until one is set the command opens
    // nothing.
    using Finestra = std::function<kl::Window&()>;
    static void impostaCorsoPadre(Finestra finestra);

    // The activities' certification state, a window of the auditor phase
    // that CmdSituazione opens modally in the riconosciuto, with
    // g_Provenienza "Pratica" while it is shown. Until one is set the
    // command opens nothing in that mode.
    static void impostaSituazioneRiconosciuto(Finestra finestra);

    // Read and written by the section-1 windows: the chosen line's text
    // labels the activity; after a save they rewrite the state line.
    QComboBox* cmbCorsi() const;
    QLabel* lblRendicontato() const;

    // The section-1 editing windows belong to the subsystems above the
    // selector: each is installed here (at the program's start) for the
    // choice that names it. "Conferma" opens the chosen one modally; a
    // choice whose window is not installed only records the choice and puts
    // the normal pointer back.
    static void impostaFinestraSez1(FinestraSez1 scelta, Finestra finestra);

    // The section-1 window the last confirmation chose (Nessuna before any).
    FinestraSez1 finestraSez1Scelta() const { return sceltaSez1_; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;

private:
    void passiAttivazione();
    void primaAttivazione();
    void CaricaElencoCorsiSez1();
    void cmbCorsi_Click();
    void opzioneDati_Click();
    void CmdSituazione_Click();
    void cmdCorsoPadre_Click();

    // SelettoreSez1
    bool DatiComplessiviScelti() const override;
    QString TestoRigaScelta() const override;
    qint32 IdAttivitaScelta() const override;
    void ApriDatiComplessivi(const QString& decentrato) override;
    void FocusElenco() override;
    void Clessidra(bool attesa) override;
    void ApriFinestraSez1(FinestraSez1 finestra) override;

    std::unique_ptr<Ui::Sez1_SelCorso> ui;
    QList<qint32> IdAttivitaElenco;
    SelectorActivation attivazione;
    FinestraSez1 sceltaSez1_ = FinestraSez1::Nessuna;
    // "RICONOSCIUTO" with nothing to certify: the window unloads once shown.
    bool chiusuraRichiesta_ = false;
};
