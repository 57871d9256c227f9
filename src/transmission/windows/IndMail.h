#pragma once

#include "platform/ui/widgets/Form.h"

#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class IndMail;
}

// Asks the e-mail address that goes into a transmission file saved for a
// delivery outside the upload service, stores it ("FP", "Viduv Koral55",
// "E-Mail") and writes the file or files of its caller (g_ChiamanteIndMail):
//  - "Trasmis": the declaration file of the working period (CreaFileDPS);
//    the caller has held the receipts database (g_dbVX7310), which the
//    window closes;
//  - "TrasmissioneSuFloppy": the consuntivo file (40, "senza qqpp") then
//    the riconosciuto file (60, "con qqpp") (CreaFileR1), the receipts
//    database held by the window itself for the writers.
// When it has closed, g_EmailValida tells whether an address was confirmed
// and g_FileDPS names the file written last: it is empty when no file is
// there to be saved, because a writer stopped (after its own message) or
// failed ("Il file di trasmissione non è stato creato." and the error).
// Either way the receipts database is closed again.
class IndMail : public kl::Form<IndMail> {
    Q_OBJECT
public:
    IndMail();
    ~IndMail() override;

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload(bool& cancel) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Img_Conferma_Click();
    void confermaDichiarazione();
    void confermaFinalReport();
    // Panel_Attesa and the pointer as while the files are written.
    void attesa(bool inCorso);
    // The address of the box stored and taken as g_Email.
    void memorizzaIndirizzo();
    // Runs the writers (False: the receipts database was not held, the
    // window stays open), closes the receipts database and unloads; a
    // writer's failure is told first.
    void scrivi(const std::function<bool()>& scrittura);

    std::unique_ptr<Ui::IndMail> ui;
};
