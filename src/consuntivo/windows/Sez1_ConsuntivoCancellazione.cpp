// "Cancella": the section-1 data of the activity deleted, the window
// reopened by the selector on the same activity.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/Sez1Deletion.h"
#include "consuntivo/Sez1DeletionQuestions.h"
#include "consuntivo/Type82Project.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/ActivityLookups.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/RecordQueries.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

using namespace sez1_consuntivo_window;

bool si(const QString& testo, const QString& titolo) {
    return kl::MsgBox(testo, kl::vbYesNo, titolo) == kl::Answer::Yes;
}

bool tipologiaPrincipale() {
    return g_TipologiaCorso == QLatin1String("PROGETTO") || g_TipologiaCorso == QLatin1String("CORSO PRINCIPALE");
}

DomandeCancellazioneSez1 domandeCancellazione() {
    DomandeCancellazioneSez1 d;
    d.principale = tipologiaPrincipale();
    d.conIntervento = d.principale || g_TipologiaCorso == kAccorpato || g_TipologiaCorso == kCorsoDiProgetto ||
                      g_TipologiaCorso == kModulo82;
    return d;
}

}  // namespace

void Sez1_Consuntivo::cmdCancella_Click() {
    comandoProtetto(QStringLiteral("cmdCancella_Click"),
                    [this] { perModo([this] { CancellaDatiConsuntivo(); }, [this] { CancellaDatiRiconosciuto(); }); });
}

void Sez1_Consuntivo::CancellaDatiConsuntivo() {
    if (!ConfermaCancellazioneConsuntivoSez1(g_IdAttivita, domandeCancellazione())) return;
    {
        kl::Transaction t(*g_dbKL5500);
        svuotaConsuntivoCorso(*rsCorso, ui->lblFineCorso->isHidden(),
                              {"RendOre", "RendOreTeoria", "RendOrePratica", "RendOreStage", "RendAllM", "RendAllF",
                               "RendVA", "RiconOre", "RiconOreTeoria", "RiconOrePratica", "RiconOreStage", "RiconAllM",
                               "RiconAllF", "RiconVA"});
        CancellaRigheConsuntivo(g_IdAttivita);
        t.commit();
    }
    g_RiapriConsuntivo = true;
    unload();
}

void Sez1_Consuntivo::CancellaDatiRiconosciuto() {
    if (g_TipologiaCorso == kModulo82) {
        g_IdCorsoPrincipaleCorrente = estraiIdProgetto(g_IdAttivita);
        if (ProgettoCertificato(g_IdCorsoPrincipaleCorrente)) {
            if (!si(QStringLiteral("La cancellazione dei dati del Modulo renderà necessario ricompilare i dati del "
                                   "Progetto.\r\nConfermi la cancellazione?"),
                    QString()))
                return;
            CancellaRiconosciutoPROGETTOtipo82(g_IdCorsoPrincipaleCorrente);
        }
    }
    if (!ConfermaCancellazioneRiconosciutoSez1(g_IdAttivita, rsCorso->field("RiconosciutoAutomatico"),
                                               domandeCancellazione()))
        return;
    // The receipts database's side first (the flat-rate share and its
    // mark), then the local deletion in one transaction.
    AnnullaRicalcoloCIF();
    {
        kl::Transaction t(*g_dbKL5500);
        svuotaRiconosciutoCorso(*rsCorso, {"RiconOre", "RiconOreTeoria", "RiconOrePratica", "RiconOreStage",
                                           "RiconAllM", "RiconAllF", "RiconVA"});
        CancellaRigheRiconosciuto(g_IdAttivita);
        t.commit();
    }
    g_RiapriConsuntivo = true;
    unload();
}
