// The declaration window's maturato tab and the private contribution.

#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "calc/PeriodMaturato.h"
#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyShareRecalc.h"
#include "declaration/DeclarationSave.h"
#include "declaration/DeclarationTotals.h"
#include "declaration/MaturatoAvailability.h"
#include "declaration/MaturatoGrids.h"
#include "declaration/PrivateContribution.h"
#include "declaration/windows/FlexGrid.h"
#include "platform/base/AppError.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QTableWidget>

namespace {

// The seven columns of both maturato grids, their widths in twips; the
// description to the left, the codes to the hours in the window's colour.
void erroreMaturato(const char* procedura, const kl::AppError& e) {
    kl::MsgBox(QStringLiteral("Maturato pubblico (") + QLatin1String(procedura) + QStringLiteral(") - ") +
                   QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
               kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
}

// A build of the period grid: the error reported, and in the "DEBUG" run
// mode the build offered again.
bool trappaMaturatoQ(const std::function<void()>& passi) {
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError([](const kl::AppError& e) { erroreMaturato("CaricaMaturatoQ", e); });
    return retry.run(passi);
}

}  // namespace

void DichiarazioneCosti::CaricaMaturatoPubblico() {
    const QString motivo = MotivoMaturatoNonDisponibile();
    if (!motivo.isEmpty()) {
        kl::MsgBox(motivo, kl::vbCritical, kTitoloMaturatoPubblico);
        ui->SSTab1->setCurrentIndex(0);
        return;
    }
    CaricaTotaliDichiarazione();
    if (AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_IdAttivita)) {
        dichiarazione::AggiornaQuoteAziendeDichiarazione();
        ui->frContrPubbPriv->show();
        CaricaContributiCommittenti();
    } else {
        ui->frContrPubbPriv->hide();
    }
}

void DichiarazioneCosti::CaricaTotaliDichiarazione() {
    const TestiImporto istruttoria = TotaleIstruttoria();
    ui->txtIstruttoria->setText(istruttoria.lire);
    ui->txtIstruttoriaE->setText(istruttoria.euro);
    const std::optional<TestiImporto> spese = SpeseDichiaratePeriodo();
    if (!spese) return;
    ui->txtSpeseQuad->setText(spese->lire);
    ui->txtSpeseQuadE->setText(spese->euro);
    if (g_TipologiaCorso == QLatin1String("PROGETTOtipo82")) {
        CaricaMaturatoQProgetto();
        return;
    }
    CaricaMaturatoQ();
    if (g_QuadrimestreNum != 99) CaricaMaturatoA();
}

void DichiarazioneCosti::CaricaContributiCommittenti() {
    const ContributiCommittenti somme = SommeContributiCommittenti();
    ui->txtContrPbAttivita->setText(somme.pubblico);
    ui->txtContrPrAttivita->setText(somme.privato);
}

bool DichiarazioneCosti::CaricaMaturatoQ() {
    bool quote = true;
    const bool completato = trappaMaturatoQ([this, &quote] {
        dichiarazione::CostruisciMaturatoQ();
        quote = !DirettivaCorrenteGestisceCommittenti() || RicalcolaQuoteCommittentiPeriodo();
        AggiornaGrigliaRideterminatoQRdps();
        mostraTotaliPeriodo();
    });
    return completato && quote;
}

bool DichiarazioneCosti::CaricaMaturatoQProgetto() {
    return trappaMaturatoQ([this] {
        dichiarazione::CostruisciMaturatoQProgetto();
        AggiornaGrigliaRideterminatoQRdps();
        mostraTotaliPeriodo();
    });
}

void DichiarazioneCosti::mostraTotaliPeriodo() {
    const TestiImporto totale = dichiarazione::TestiTotaleMaturato(TotaleMaturatoProvvi());
    ui->txtTotMaturatoQ->setText(totale.lire);
    ui->txtTotMaturatoQE->setText(totale.euro);
}

void DichiarazioneCosti::AggiornaGrigliaRideterminatoQRdps() {
    const QList<QStringList> righe = dichiarazione::RigheGrigliaMaturatoQ();
    preparaGrigliaMaturatoVoci(ui->GrdMaturatoQ, QStringLiteral("Maturato Rideterminato"));
    for (const QStringList& riga : righe) aggiungiRigaMaturatoVoci(ui->GrdMaturatoQ, riga);
}

void DichiarazioneCosti::CaricaMaturatoA() {
    preparaGrigliaMaturatoVoci(ui->GrdMaturatoA, QStringLiteral("Maturato Pubblico"));
    try {
        const dichiarazione::GrigliaMaturatoAnnuale griglia = dichiarazione::CalcolaGrigliaMaturatoA();
        for (const QStringList& riga : griglia.righe) aggiungiRigaMaturatoVoci(ui->GrdMaturatoA, riga);
        const TestiImporto totale = dichiarazione::TestiTotaleMaturato(griglia.totale);
        ui->txtTotMaturatoA->setText(totale.lire);
        ui->txtTotMaturatoAE->setText(totale.euro);
    } catch (const kl::AppError& e) {
        erroreMaturato("CaricaMaturatoA", e);
    }
}

void DichiarazioneCosti::MostraImportoPrivato() {
    if (!dichiarazione::AttivitaConContributoPrivato()) return;
    for (QWidget* c : {static_cast<QWidget*>(ui->lblImpPrivRideter), static_cast<QWidget*>(ui->ImgEuro3),
                       static_cast<QWidget*>(ui->txtImpPrivRideterm)})
        c->show();
    ricalcolaImportoPrivato();
}

void DichiarazioneCosti::ricalcolaImportoPrivato() {
    const std::optional<double> importo = dichiarazione::CalcolaContributoPrivatoDichiarazione(
        {[this] { CaricaMaturatoPubblico(); }, [this] { return ui->txtTotMaturatoQE->text(); }});
    ui->txtImpPrivRideterm->setText(importo ? kl::Format(kl::Variant(*importo), QStringLiteral("###,###,###,##0.00"))
                                            : QString());
}
