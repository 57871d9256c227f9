#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class DocCorsDettagli;
}

// "Dettagli del Docente": the teaching hours, hourly cost (typed in the
// working currency, kept in both) and kind of one teacher assignment,
// taken from the current assignment of DocCorsi and, on "Conferma", once
// every check has passed, written back into it for DocCorsi to store.
// Closed any other way it writes nothing.
class DocCorsDettagli : public kl::Form<DocCorsDettagli> {
    Q_OBJECT
public:
    DocCorsDettagli();
    ~DocCorsDettagli() override;

protected:
    void onLoad() override;

private:
    void CmdConferma_Click();
    bool controllo(bool condizione, const QString& messaggio, QWidget* campo);

    std::unique_ptr<Ui::DocCorsDettagli> ui;
    bool euro_ = true;
};
