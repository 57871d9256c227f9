// "Cancella": the mode's saved data of the activity deleted after the
// questions, in one transaction, and the window reopened by the selector
// on the same activity.

#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/Sez1Deletion.h"
#include "consuntivo/Sez1DeletionQuestions.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "core/Globals.h"
#include "platform/db/Recordset.h"

void Sez1_Consuntivo_P::cmdCancella_Click() {
    sez1_consuntivo_window::perModo([this] { CancellaDatiConsuntivo(); }, [this] { CancellaDatiRiconosciuto(); });
}

// The consuntivo goes with everything built on it: the recognised data and
// the client companies' split.
void Sez1_Consuntivo_P::CancellaDatiConsuntivo() {
    sez1_consuntivo_window::cancellaConsuntivo(*this, *m_rsCorso,
                                               DomandeCancellazioneTipologiaSez1(g_TipologiaCorso, true),
                                               ui->lblFineCorso->isHidden(),
                                               {"RendOreTeoria", "RendOrePratica", "RendOreStage", "RendOre",
                                                "RendAllM", "RendAllF", "RendVA", "RiconOreTeoria", "RiconOrePratica",
                                                "RiconOreStage", "RiconOre", "RiconAllM", "RiconAllF", "RiconVA"},
                                               false);
}

void Sez1_Consuntivo_P::CancellaDatiRiconosciuto() {
    if (!ConfermaCancellazioneRiconosciutoSez1(g_IdAttivita, m_rsCorso->field("RiconosciutoAutomatico"),
                                               DomandeCancellazioneTipologiaSez1(g_TipologiaCorso, true)))
        return;
    sez1_consuntivo_window::cancellaERiapri(*this, *m_rsCorso, [this] {
        kl::Recordset& rs = *m_rsCorso;
        {
            sez1_consuntivo_window::ModificaCorso modifica(rs);
            for (const char* campo : {"RiconOreTeoria", "RiconOrePratica", "RiconOreStage", "RiconOre", "RiconAllM",
                                      "RiconAllF", "RiconVA"})
                rs.setField(QLatin1String(campo), kl::Variant::null());
            rs.setField("Certificato", kl::Variant(QString()));
            rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("N")));
            rs.setField("RiconosciutoAutomatico", kl::Variant(QStringLiteral("N")));
            rs.update();
        }
        CancellaRigheRiconosciuto(g_IdAttivita, RideterminatoCancellato::nessuno);
    });
}
