// The declaration window's confirmation and its move to the maturato tab.

#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/PeriodRegisters.h"
#include "declaration/DeclarationChecks.h"
#include "declaration/DeclarationSave.h"
#include "declaration/ReceiptsOffice.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <QLineEdit>

bool DichiarazioneCosti::modificata() const { return ui->CmdAnnul->text() == QLatin1String("Annulla"); }

bool DichiarazioneCosti::ControllaDatiDichiarazione() {
    dichiarazione::CampiDichiarazione campi;
    campi.allievi = ui->txtMaschi_C->text();
    campi.speseLire = ui->txtSpeseSostenute->text();
    campi.speseEuro = ui->txtSpeseSostenuteE->text();
    campi.codIstat = ui->lblCodIstat->text();
    campi.cap = ui->txtCAP->text();
    campi.indirizzo = ui->txtIndir->text();
    campi.telefono = ui->txtTel->text();
    campi.aziendeCommittenti = !ui->cmdAziComm->isHidden();
    const dichiarazione::EsitoControlli esito = dichiarazione::ControllaDatiDichiarazione(campi);
    if (esito.superati) return true;
    using C = dichiarazione::CampoDaCorreggere;
    if (esito.tornaACosti) ui->SSTab1->setCurrentIndex(0);
    QWidget* campo = nullptr;
    switch (esito.campo) {
    case C::Allievi: campo = ui->txtMaschi_C; break;
    case C::SpeseLire: campo = ui->txtSpeseSostenute; break;
    case C::SpeseEuroDaSvuotare: ui->txtSpeseSostenuteE->clear(); break;
    case C::Comune: campo = ui->txtComune; break;
    case C::Cap: campo = ui->txtCAP; break;
    case C::Indirizzo: campo = ui->txtIndir; break;
    case C::Telefono: campo = ui->txtTel; break;
    case C::Inserimento:
        if (ui->cmdIns_C->isEnabled()) campo = ui->cmdIns_C;
        break;
    case C::Committenti:
        if (ui->cmdIns_C->isEnabled()) campo = ui->cmdAziComm;
        break;
    case C::Nessuno: break;
    }
    if (campo) campo->setFocus();
    return false;
}

dichiarazione::DatiSpeseSostenute DichiarazioneCosti::datiSpese() const {
    dichiarazione::DatiSpeseSostenute dati{ui->txtMaschi_C->text(), ui->txtSpeseSostenute->text(),
                                           ui->txtSpeseSostenuteE->text(), std::nullopt};
    if (!ui->txtImpPrivRideterm->isHidden()) dati.contribPrivato = ui->txtImpPrivRideterm->text();
    return dati;
}

void DichiarazioneCosti::salvaDichiarazione() {
    dichiarazione::SalvaSpeseSostenute(datiSpese());
    dichiarazione::SedeGiustificativi sede;
    sede.IndirSedeGiust = ui->txtIndir->text();
    sede.CodComSedeGiust = ui->lblCodIstat->text();
    sede.CAPSedeGiust = ui->txtCAP->text();
    sede.TelSedeGiust = ui->txtTel->text();
    dichiarazione::SalvaSedeGiustificativi(sede);
    dichiarazione::SalvaValAttEOre();
}

void DichiarazioneCosti::CmdConfer_Click() {
    if (!ControllaDatiDichiarazione()) return;
    if (dichiarazione::ContributoPrivatoChiusuraMancante(datiSpese())) {
        kl::MsgBox(QStringLiteral("Non è possibile confermare la dichiarazione di chiusura senza l'importo privato "
                                  "rideterminato, che non è stato possibile calcolare.\r\nVerificare i dati approvati "
                                  "della pratica (è possibile aggiornarli riscaricandola dal menù principale)."),
                   kl::vbExclamation, QStringLiteral("Dichiarazione Chiusura"));
        return;
    }
    const bool cambiata = modificata();
    const bool chiusura = g_Quadrimestre == QLatin1String("C");
    {
        // One unit: a failure rolls every table back and reaches the
        // handler's guard, which reports it; the window stays open.
        kl::Transaction unita(databaseAperto(g_dbKL5500));
        salvaDichiarazione();
        const bool maturato =
            g_TipologiaCorso == QLatin1String("PROGETTOtipo82") ? CaricaMaturatoQProgetto() : CaricaMaturatoQ();
        if (!maturato) {
            // The failure has been told; a confirmation without the
            // period's maturato or the companies' shares is not recorded.
            unita.rollback();
            kl::MsgBox(QStringLiteral("La dichiarazione non è stata confermata: il calcolo del maturato del periodo "
                                      "non è stato completato. I dati già salvati non sono stati modificati."),
                       kl::vbExclamation, QStringLiteral("Conferma dichiarazione"));
            return;
        }
        // The companies' rows once the maturato step has given them their
        // shares of what is being confirmed (not those of an earlier visit
        // to the maturato tab, or none).
        dichiarazione::AggiornaAziendeCorsiDichiarazioni();
        dichiarazione::AggiornaTabGrdMaturatoQR();
        if (cambiata && chiusura) dichiarazione::RiapriRendicontoChiusura(true);
        if (cambiata) CancellaStampaPeriodo();
        unita.commit();
    }
    if (cambiata) g_PrimaAttivazioneSelCorso = true;
    g_RiapriConsuntivo = false;
    if (g_TipologiaCorso == QLatin1String("MODULOtipo82")) dichiarazione::VerificaDichiarazioneProgetto();
    unload();
}

void DichiarazioneCosti::didascalieMaturato() {
    const bool chiusura = g_QuadrimestreNum == 99;
    ui->Label34->setText(chiusura ? QStringLiteral("Spese Sostenute") : QStringLiteral("Spese Sostenute nel quadrim."));
    ui->lblPeriodo2_dir1->setVisible(chiusura);
    ui->Label31->setText(QStringLiteral("\"Maturato pubblico\"") +
                         (chiusura ? QStringLiteral(" rideterminato") : QStringLiteral(" del quadrimestre")));
    for (QWidget* c : {static_cast<QWidget*>(ui->Label30), static_cast<QWidget*>(ui->LtxtTotMaturatoA),
                       static_cast<QWidget*>(ui->LtxtTotMaturatoAE), static_cast<QWidget*>(ui->txtTotMaturatoA),
                       static_cast<QWidget*>(ui->txtTotMaturatoAE), static_cast<QWidget*>(ui->GrdMaturatoA)})
        c->setVisible(!chiusura);
    ui->Label38->setText(chiusura ? QStringLiteral("Nota: il maturato rideterminato in caso di corso principale, "
                                                   "comprende anche quelli degli eventuali corsi accorpati.")
                                  : QStringLiteral("Nota: i maturati quadrimestrale e annuale in caso di corso "
                                                   "principale, comprendono anche quelli degli eventuali corsi "
                                                   "accorpati."));
}

void DichiarazioneCosti::SSTab1_Click(int tabPrecedente) {
    if (!ui->txtImpPrivRideterm->isHidden() && tabPrecedente == 2) ricalcolaImportoPrivato();
    if (ui->SSTab1->currentIndex() != 2) return;
    didascalieMaturato();
    if (!ControllaDatiDichiarazione()) return;
    {
        // The declaration's own rows in one unit, before the maturato reads
        // them.
        kl::Transaction unita(databaseAperto(g_dbKL5500));
        salvaDichiarazione();
        if (modificata() && g_Quadrimestre == QLatin1String("C")) dichiarazione::RiapriRendicontoChiusura(false);
        if (modificata()) CancellaStampaPeriodo();
        unita.commit();
    }
    g_RiapriConsuntivo = false;
    CaricaMaturatoPubblico();
}
