#pragma once

#include "platform/ui/widgets/Form.h"
#include "registers/DocentiCorso.h"
#include "registers/IscrizioniCorso.h"
#include "registers/windows/PersoneCorso.h"

#include <memory>

namespace Ui {
class DocCorsi;
}

// "Docenti per corso": assigns the register's teachers to the dossier's
// reported courses and keeps each assignment's hours, hourly cost and kind
// of teacher, through the details window, which works on the current row
// of the assigned teachers (CelleCorrenti) and confirms it (ConfermaCelle)
// before this window stores it. The window holds the chosen course itself.
class DocCorsi : public kl::Form<DocCorsi, PersoneCorso> {
    Q_OBJECT
public:
    DocCorsi();
    ~DocCorsi() override;

    // The current assignment's cells (1 to 9) as the details window reads
    // and writes them.
    CelleAssegnazione& CelleCorrenti() { return celle_; }
    // Called by the details window's confirmation: the cells are to be
    // stored once it has closed.
    void ConfermaCelle() { confermate_ = true; }

protected:
    void onLoad() override;
    void onActivate() override;
    void GrigliaCaricata() override;
    void Dettaglio() override;
    bool DettaglioDisponibile() const override;

private:
    void cmbCorsi_Click(int indice);

    std::unique_ptr<Ui::DocCorsi> ui;
    QList<CorsoElenco> corsi_;
    CelleAssegnazione celle_;
    bool confermate_ = false;
    bool primaAttivazione_ = false;
};
