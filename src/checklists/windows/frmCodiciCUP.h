#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class frmCodiciCUP;
}

// "CUP - Codice Unico Progetto": the activities of the dossier that the
// working-context window names (g_NumPraticaCUP, g_CodDiretCUP,
// g_AnnGestCUP) with their logical key, action, project code and operation,
// read once at load. "Stampa", after "Effettuare la stampa dei Codici CUP?",
// writes the printout into the program folder and shows it in the
// program's text viewer; a failure of the query or of the file is shown as
// "name - number - description". Help context 3493.
class frmCodiciCUP : public kl::Form<frmCodiciCUP> {
    Q_OBJECT
public:
    frmCodiciCUP();
    ~frmCodiciCUP() override;

protected:
    void onLoad() override;

private:
    void cmdStampa_Click();

    std::unique_ptr<Ui::frmCodiciCUP> ui;
    QString testoStampa_;
};
