#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/IscrizioniCorso.h"
#include "registers/windows/PersoneCorso.h"

#include <memory>

namespace Ui {
class AllCorsi;
}

// "Allievi per corso": enrols the register's trainees on the dossier's
// reported courses and keeps each enrolment's details, through the
// enrolment details window, which works on the current row of the enrolled
// trainees (CelleCorrenti) and confirms it (ConfermaCelle) before this
// window stores it. It also edits the courses' end dates, written to Corsi
// when it closes.
class AllCorsi : public kl::Form<AllCorsi, PersoneCorso> {
    Q_OBJECT
public:
    AllCorsi();
    ~AllCorsi() override;

    // The current enrolment's cells (1 to 16) as the details window reads
    // and writes them.
    CelleIscrizione& CelleCorrenti() { return celle_; }
    // Called by the details window's confirmation: the cells are to be
    // stored once it has closed.
    void ConfermaCelle() { confermate_ = true; }

    // Opening the course list: an end date typed but not valid is refused.
    void cmbCorsi_DropDown();
    const QList<CorsoElenco>& Corsi() const { return corsi_; }

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void GrigliaCaricata() override;
    void Dettaglio() override;
    bool DettaglioDisponibile() const override;

private:
    void CaricaElencoCorsi();
    void cmbCorsi_Click(int indice);
    void dataFineLasciata();
    bool committenti() const;
    void CmdEsci_Click();
    bool SalvaDate();

    std::unique_ptr<Ui::AllCorsi> ui;
    QList<CorsoElenco> corsi_;
    CelleIscrizione celle_;
    bool confermate_ = false;
    bool primaAttivazione_ = false;
};
