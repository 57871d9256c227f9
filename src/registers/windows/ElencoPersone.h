#pragma once

#include "platform/ui/widgets/Window.h"

#include <QList>
#include <QString>

#include <memory>

namespace Ui {
class ElencoPersone;
}
class PickerList;

// The search list of a register's people by surname (AllElenco for the
// trainees, DocElenco for the teachers; the two differ only in their rows,
// caption, help topic and messages). It opens on the person whose tax code
// the caller put in g_PersonaScelta (else on the first row). "Cerca" (or
// Enter in txtRicCognome, whose keys go through FiltraCarattereDescrittivo)
// makes current the first surname that begins with the typed text, every
// character taken as itself; "Conferma" fills g_PersonaScelta from the
// current row and closes; "Annulla" closes leaving it as it was.
class ElencoPersone : public kl::Window {
    Q_OBJECT
protected:
    struct Opzioni {
        QString titolo{};
        int aiuto = 0;
        QString sorgente{};        // the rows: CodFiscale, Cognome, Nome
        QString nessunoTrovato{};  // when no surname matches
        QString selezionare{};     // "Conferma" without a current row
        // The column that identifies a person, which the list opens on and
        // hands back, and the global it travels in; without one, the tax
        // code (column 0) with the names, in g_PersonaScelta.
        int chiave = 0;
        QString* scelta = nullptr;
        // The columns' widths in twips, and a column kept hidden (-1: none).
        QList<int> larghezze{};
        int nascosta = -1;
    };

    explicit ElencoPersone(QWidget* parent = nullptr);
    ~ElencoPersone() override;

    // Set by the list's constructor.
    void imposta(Opzioni opzioni);
    void cerca();

    void onLoad() override;
    void onActivate() override;

private:
    void cmdSele2_Click();

    std::unique_ptr<Ui::ElencoPersone> ui;
    Opzioni opzioni_;
    std::unique_ptr<PickerList> elenco_;
};
