#pragma once

#include "platform/ui/widgets/Form.h"

#include <QString>

#include <memory>

namespace Ui {
class Inserisci;
}

// The total hours of the period the apportionment shares out, as typed
// (trimmed); the empty text when the operator cancelled.
extern QString g_OreTotaliInserite;

// "INSERIMENTO ORE TOTALI": the total hours carried out so far on the
// declaration's activity. For a handicap intervention
// (g_TipologiaCorso "INTERVENTO HANDICAP") the box shows, locked, the
// hours of the period saved on its parent course (a parent that cannot be
// found ends the program after its "ANOMALIA" message). "OK" refuses an
// empty box ("Inserire le Ore Totali svolte nel quadrimestre") and a text
// that is no number ("Inserire un valore numerico", the box emptied), and
// otherwise answers the text in g_OreTotaliInserite; "Annulla", Esc and the
// close box answer the empty text.
class Inserisci : public kl::Form<Inserisci> {
    Q_OBJECT
public:
    Inserisci();
    ~Inserisci() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void OKButton_Click();

    std::unique_ptr<Ui::Inserisci> ui;
};
