#pragma once

#include "platform/ui/widgets/Form.h"

#include <memory>

namespace Ui {
class Sez2;
}
class RelazioneAttivita;

// "SEZ.2": the activity report of the working context's dossier
// (Rendiconti.RelazioneAttivita), shown modally by the final-report window.
// With the final report transmitted (g_RendicontoTrasmesso) or the
// consuntivo printed (g_ConsuntivoStampato) the text can be read and
// scrolled but not changed, and the save is disabled. cmdSalva stores the
// text without its outer blanks and closes; CmdEsci and the close box close
// without writing. An error while loading is shown ("Sez2(load) - ") and the
// window opens with what it filled.
class Sez2 : public kl::Form<Sez2> {
    Q_OBJECT
public:
    Sez2();
    ~Sez2() override;

protected:
    void onLoad() override;

private:
    void cmdSalva_Click();

    std::unique_ptr<Ui::Sez2> ui;
    std::unique_ptr<RelazioneAttivita> relazione_;
};
