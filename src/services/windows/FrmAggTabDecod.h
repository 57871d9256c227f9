#pragma once

#include "platform/ui/widgets/Form.h"
#include "services/windows/FinestraTrasferimento.h"

#include <memory>

namespace Ui {
class FrmAggTabDecod;
}

// The decoding-table download: shown modally, with no arguments, by the main
// menu's download command and by the final-report gates. Its first
// activation runs ScaricaTabelleDecodifica, which always ends by unloading
// the window. When it has closed, the files of the reply container are in
// the program folder (none when the download failed: every failure has been
// reported), tmpFiles.tx1 no longer exists, and nothing else has changed;
// the openers judge and apply the files. Help context 20300.
class FrmAggTabDecod : public kl::Form<FrmAggTabDecod, FinestraTrasferimento> {
    Q_OBJECT
public:
    FrmAggTabDecod();
    ~FrmAggTabDecod() override;

    // Shows the window modally; whether its download was received and its
    // files written, for the gates that must not call an update done when
    // nothing came.
    bool scarica();

protected:
    void onLoad() override;
    void onActivate() override;

private:
    // The request AGGIORNATABELLE and the writing of its files
    // (RichiestaTabelleDecodifica), then the unloading.
    void ScaricaTabelleDecodifica();

    std::unique_ptr<Ui::FrmAggTabDecod> ui;
    bool primaAttivazione_ = false;
    bool scaricato_ = false;
};
