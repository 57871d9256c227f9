// "Cancella": the mode's saved data of the activity deleted after the
// questions, in one transaction, and the window reopened by the selector
// on the same activity.

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "consuntivo/Sez1Deletion.h"
#include "consuntivo/Sez1DeletionQuestions.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "core/Globals.h"

void Sez1_ConsuntivoOLD::cmdCancella_Click() {
    sez1_consuntivo_window::perModo([this] { CancellaConsuntivoOLD(); }, [this] { CancellaRiconosciutoOLD(); });
}

// The merged courses and interventions built on the activity keep their
// rows; the suppression data, the start date and the transmission flag
// stay as they are.
void Sez1_ConsuntivoOLD::CancellaConsuntivoOLD() {
    sez1_consuntivo_window::cancellaConsuntivo(*this, *rsCorsi,
                                               DomandeCancellazioneTipologiaSez1(g_TipologiaCorso, false),
                                               ui->lblFineCorso->isHidden(),
                                               {"RendOre", "RendAllM", "RendAllF", "RendVA", "RiconOre", "RiconAllM",
                                                "RiconAllF", "RiconVA"},
                                               true);
}

// The sample of an automatic riconosciuto is refused by the questions. The
// suppression data, the automatic mark, the reportable trainees and the
// consuntivo stay; the rideterminato values go with the riconosciuto.
void Sez1_ConsuntivoOLD::CancellaRiconosciutoOLD() {
    if (!ConfermaCancellazioneRiconosciutoSez1(g_IdAttivita, rsCorsi->field("RiconosciutoAutomatico"),
                                               DomandeCancellazioneTipologiaSez1(g_TipologiaCorso, false)))
        return;
    sez1_consuntivo_window::cancellaERiapri(*this, *rsCorsi, [this] {
        sez1_consuntivo_window::svuotaRiconosciutoCorso(*rsCorsi, {"RiconOre", "RiconAllM", "RiconAllF", "RiconVA"});
        CancellaRigheRiconosciuto(g_IdAttivita, RideterminatoCancellato::valori);
    });
}
