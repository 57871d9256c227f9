// The values-and-hours commands of the declaration window: insert/modify
// through the entry dialog, the copy of the approved values and the
// deletion of the period's declaration, the apportionment.
#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "declaration/DeclarationLookups.h"
#include "declaration/DeclarationSave.h"
#include "declaration/HoursApportionment.h"
#include "declaration/ValuesAndHours.h"
#include "declaration/windows/DeclarationGrid.h"
#include "declaration/windows/Inserisci.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace imputazione_val_att {

DichiarazioneCosti::FinestraImputaCons& finestraImputaCons() {
    static DichiarazioneCosti::FinestraImputaCons finestra;
    return finestra;
}

}  // namespace imputazione_val_att

void DichiarazioneCosti::impostaImputaCons(FinestraImputaCons finestra) {
    imputazione_val_att::finestraImputaCons() = std::move(finestra);
}

void DichiarazioneCosti::segnaCambiata() {
    if (ui->CmdAnnul->text() != QLatin1String("Annulla")) ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

void DichiarazioneCosti::cmdIns_C_Click() {
    if (CellaValAttOre(0).isNull() || kl::CStr(CellaValAttOre(0)).isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare una riga dalla tabella."), kl::vbCritical,
                   QStringLiteral("Inserisci/Modifica"));
        return;
    }
    g_Provenienza = QStringLiteral("DICHIARAZIONECOSTI");
    if (imputazione_val_att::finestraImputaCons())
        imputazione_val_att::finestraImputaCons()([this](int colonna) { return CellaValAttOre(colonna); });
    if (g_conferma == QLatin1String("CONFERMA")) {
        const int gruppo = kl::CLng(CellaValAttOre(11));
        const int spesa = kl::CLng(CellaValAttOre(13));
        dichiarazione::AggiornaOreVociDerivate(gruppo, spesa);
        AggiornaGrigliaValAttOre();
        speseConsuntivo_->posiziona({{0, double(g_IdAttivita)}, {11, double(gruppo)}, {13, double(spesa)}});
        segnaCambiata();
    }
    if (!ui->txtImpPrivRideterm->isHidden() && dichiarazione::ValAttEOreCompilati()) {
        // One unit: values and hours are never kept without the expenses
        // row that carries the private amount computed from them.
        kl::Transaction unita(databaseAperto(g_dbKL5500));
        dichiarazione::SalvaValAttEOre();
        ricalcolaImportoPrivato();
        dichiarazione::SalvaSpeseSostenute({ui->txtMaschi_C->text(), ui->txtSpeseSostenute->text(),
                                            ui->txtSpeseSostenuteE->text(), ui->txtImpPrivRideterm->text()});
        unita.commit();
    }
}

void DichiarazioneCosti::cmdCopia_Click() {
    if (g_TipologiaCorso == QLatin1String("PROGETTOtipo82")) {
        kl::MsgBox(QStringLiteral("funzionalità non disponibile per la tipologia di attività selezionata"));
        return;
    }
    const bool cambiata = dichiarazione::CopiaValAttIstruttoria();
    AggiornaGrigliaValAttOre();
    if (cambiata) segnaCambiata();
}

void DichiarazioneCosti::cmdCancella_Click() {
    if (const std::optional<QString> rifiuto = dichiarazione::RifiutoCancellazionePeriodo()) {
        kl::MsgBox(*rifiuto, kl::vbCritical, QStringLiteral("Cancellazione Non Disponibile"));
        return;
    }
    if (kl::MsgBox(QStringLiteral("Confermi cancellazione ?"), kl::vbYesNo,
                   QStringLiteral("Cancella Dichiarazione Costi")) != kl::Answer::Yes)
        return;
    if (dichiarazione::CancellaDichiarazionePeriodo())
        kl::MsgBox(QStringLiteral("Sono stati cancellati dati di chiusura di un'attività per la quale è già stata "
                                  "compilata la Sez.1 - Dati di Consuntivo del mod. R/1 di rendiconto. I dati già "
                                  "inseriti in rendiconto non sono stati cancellati, ma sarà necessario reinserire i "
                                  "dati di chiusura per l'attività, stampare il modulo di certificazione chiusura, "
                                  "quindi riconfermare i dati di rendiconto."),
                   kl::vbInformation, QStringLiteral("Dichiarazione Chiusura"));
    g_RiapriConsuntivo = true;
    if (g_TipologiaCorso == QLatin1String("MODULOtipo82")) dichiarazione::VerificaDichiarazioneProgetto();
    unload();
}

void DichiarazioneCosti::cmdRipartizione_Click() {
    const QString allievi = ui->txtMaschi_C->text().trimmed();
    if (allievi.isEmpty()) {
        kl::MsgBox(QStringLiteral("Per procedere nella Ripartizione e' necessario inserire il numero di Allievi"),
                   kl::vbCritical, QStringLiteral("Ripartizione"));
        ui->txtMaschi_C->setFocus();
        return;
    }
    // A kind the apportionment has no item selection for: nothing to share.
    if (!dichiarazione::TipologiaRipartibile()) {
        kl::MsgBox(QStringLiteral("funzionalità non disponibile per la tipologia di attività selezionata"));
        return;
    }
    Inserisci::instance().showModal();
    if (g_OreTotaliInserite.isEmpty()) return;
    const QStringList senzaOre =
        dichiarazione::RipartisciOreValAtt(kl::CLng(kl::Variant(allievi)), kl::CDbl(kl::Variant(g_OreTotaliInserite)));
    AggiornaGrigliaValAttOre();
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
    if (!senzaOre.isEmpty())
        kl::MsgBox(QStringLiteral("Per le voci di spesa ") + senzaOre.join(QStringLiteral(", ")) +
                       QStringLiteral(" non sono indicate ore approvate: le loro ore non sono state ripartite."),
                   kl::vbInformation, QStringLiteral("Ripartizione"));
}
