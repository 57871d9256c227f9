// The confirmation and the cancel of the section-1 window.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "calc/ApprenticePresenceHours.h"
#include "consuntivo/Certification633Mark.h"
#include "consuntivo/ClientCompanyTrainees.h"
#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/Sez1FlatRateCif.h"
#include "consuntivo/Type82Project.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordQueries.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"
#include "receipts/FlatRateCifShares.h"
#include "services/ServiceProtocol.h"

namespace {

using namespace sez1_consuntivo_window;

}  // namespace

// A confirmation that failed on the database is told; the window stays
// open with the operator's data and work copies.
void Sez1_Consuntivo::CmdConfer_Click() {
    comandoProtetto(QStringLiteral("CmdConfer_Click"), [this] {
        if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
            confermaConsuntivo();
        else if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
            confermaRiconosciuto();
    });
}

void Sez1_Consuntivo::confermaConsuntivo() {
    if (!ControllaDatiConsuntivo()) return;
    {
        // The course row, the statement and the reset of a former
        // certification stand or fall together.
        kl::Transaction t(*g_dbKL5500);
        SalvaDatiConsuntivo();
        SalvaConsuntivi(g_IdAttivita, ui->chkNonRendicontato->isChecked());
        if (g_Autocertificato == QLatin1String("S") && DatiModificati)
            AnnullaCertificazioneConsuntivoModificato(g_IdAttivita);
        t.commit();
    }
    if (ui->lblFineCorso->isVisible()) {
        struct Clessidra {
            Clessidra() { PuntatoreAttesa(); }
            ~Clessidra() { PuntatoreNormale(); }
        } clessidra;
        RicalcolaOrePresenzaApprendisti();
    }
    g_RiapriConsuntivo = false;
    unload();
}

void Sez1_Consuntivo::confermaRiconosciuto() {
    if (g_TipologiaCorso == kModulo82) {
        g_IdCorsoPrincipaleCorrente = estraiIdProgetto(g_IdAttivita);
        if (ProgettoCertificato(g_IdCorsoPrincipaleCorrente)) {
            if (kl::MsgBox(QStringLiteral("La modifica dei dati del Modulo renderà necessario ricompilare i dati del "
                                          "Progetto.\r\n(Se non sono state apportate modifiche scegliere 'NO' ed "
                                          "utilizzare il pulsante 'Annulla')\r\nConfermi la modifica?"),
                           kl::vbYesNo, QString()) != kl::Answer::Yes)
                return;
            CancellaRiconosciutoPROGETTOtipo82(g_IdCorsoPrincipaleCorrente);
        }
    }
    const bool ritirata = ui->chkNonRendicontato->isChecked();
    if (!ritirata) AggiornaSchedaRideterminato();
    if (!ControllaDatiRiconosciuto()) return;
    // The local saves first, then the receipts database's mark (in its own
    // transaction), then the local commit: a save that fails, or a mark
    // that the receipts database refuses, leaves neither database changed.
    // Only a commit failing after the mark needs the mark put back.
    kl::Transaction t(*g_dbKL5500);
    SalvaDatiRiconosciuto();
    SalvaRiconosciuti(g_IdAttivita, ritirata);
    if (!ritirata) {
        SalvaRideterminatoValAttOre(g_IdAttivita, schedaAbilitata(3), TotRideterminatoPubblicoEuro);
        SalvaGrdMaturatoQR60(g_IdAttivita);
    }
    // The trainees the operator entered, once saved, against those the
    // companies' split of the riconosciuto was made on: a change makes the
    // split to be compiled again.
    SalvaAziendeCorsiDichiarazioni60(g_IdAttivita);
    if (AllieviAziendeCorsiDiversi(g_IdAttivita)) AzzeraCommittentiGestitiRicon(g_IdAttivita);
    AllineaAziendeCorsiDichiarazionieAziendeCorsiStato60(g_IdAttivita);
    const kl::Variant marcaPrecedente = SegnaCertificato633(g_IdAttivita);
    try {
        t.commit();
    } catch (const kl::AppError&) {
        RipristinaCertificato633(g_IdAttivita, marcaPrecedente);
        throw;
    }
    g_RiapriConsuntivo = false;
    unload();
}

void Sez1_Consuntivo::CmdAnnul_Click() {
    const bool riconosciuto = g_ModoSezione == QLatin1String("RICONOSCIUTO");
    if (ui->CmdAnnul->text() != QLatin1String("Esci")) {
        if (!riconosciuto && g_ModoSezione != QLatin1String("CONSUNTIVO")) return;
        if (kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo,
                       riconosciuto ? QStringLiteral("Sez.1 - Dati Riconosciuto")
                                    : QStringLiteral("Sez.1 - Dati di Consuntivo")) != kl::Answer::Yes)
            return;
        // A flat-rate state that could not be undone is told, and the
        // window stays open so that the operator may try again.
        if (riconosciuto && !comandoProtetto(QStringLiteral("CmdAnnul_Click"), [this] { annullaForfaitNonSalvato(); }))
            return;
    }
    g_RiapriConsuntivo = false;
    unload();
}

// A flat-rate CIF share of a riconosciuto never saved (no recognised hours,
// or no recognised rows) goes, with the receipts database's mark; each
// finding runs the pair, the second finding nothing more to delete. A
// recalculation offered and not made marks the activity to be confirmed
// again in both databases.
void Sez1_Consuntivo::annullaForfaitNonSalvato() {
    bool quotaForfait = false;
    {
        ConnessioneVX7310Scope connessione;
        quotaForfait = EsisteQuotaParteForfaitCorso(g_IdAttivita);
    }
    const QString attivita = QString::number(g_IdAttivita);
    if (quotaForfait) {
        if (CampoInStringa(primoValoreONull(QStringLiteral("SELECT RiconOre FROM Corsi WHERE IdAttivita = ") +
                                            attivita),
                           QStringLiteral("num"))
                .isEmpty())
            RimuoviQuotaForfaitCIF(g_IdAttivita);
        if (ContaRecordSQL(QStringLiteral("SELECT Count(*) AS NumRec FROM Riconosciuti WHERE IdAttivita = ") +
                           attivita) == 0)
            RimuoviQuotaForfaitCIF(g_IdAttivita);
    } else if (abilitato(ui->cmdRicalcolaCIFconferma) && !ui->cmdRicalcolaCIFconferma->isHidden()) {
        g_dbKL5500->execute(QStringLiteral("UPDATE Corsi SET Certificato = 'N' WHERE IdAttivita = ") + attivita,
                            kl::FailOnError);
        ConnessioneVX7310Scope connessione;
        g_cnVX7310->execute(QStringLiteral("UPDATE Corsi SET Certificato633 = 'N' WHERE IdAttivita = ") + attivita,
                            kl::FailOnError);
    }
}
