// The tab "MATURATO": the closing declaration's hours, trainees, expected
// value and public maturato by macro-item, with the end date of the
// activity in the header.

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "calc/ExpectedValue.h"
#include "calc/PartialMaturati.h"
#include "consuntivo/Sez1HeaderData.h"
#include "consuntivo/Sez1MaturatoMacrovoci.h"
#include "consuntivo/windows/Sez1MaturatoGrid.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

void Sez1_ConsuntivoOLD::CaricaDatiMaturato() {
    const QString& t = g_TipologiaCorso;
    const QString id = QString::number(g_IdAttivita);
    // Without the closing declaration's totals row the maturato's trainees
    // and hours stay empty: the consuntivo checks then refuse the statement.
    const bool chiusura = contaRighe(QStringLiteral("SELECT IdAttivita FROM Spese_Sostenute WHERE IdAttivita = ") + id +
                                     QStringLiteral(" AND Quadrimestre = 99")) > 0;
    if (t != QLatin1String("INTERVENTO HANDICAP")) {
        const QString fine = CampoInStringa(rsCorsi->field("DataFine"), QStringLiteral("date"));
        ui->txtDataFineGG->setText(fine.left(2));
        ui->txtDataFineMM->setText(fine.mid(3, 2));
        ui->txtDataFineAA->setText(fine.right(4));
        const bool fineCorso = valoreVero(rsCorsi->field("FineCorso"));
        for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(!fineCorso);
        ui->lblFineCorso->setVisible(fineCorso);
        const kl::Variant ore = OreDurataChiusura(g_IdAttivita, false);
        const QString testoOre = ore.isNull() ? QString() : kl::CStr(ore);
        ui->txtTotOre_P->setText(chiusura ? testoOre : QString());
        ui->txtTotOre_C->setText(testoOre);
    } else {
        for (QLineEdit* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->clear();
        ui->lblFineCorso->setVisible(false);
        if (!chiusura) ui->txtTotOre_P->clear();
    }
    const kl::Variant allievi = AllieviDichiarazioneChiusura(g_IdAttivita);
    ui->txtTotAll_P->setText(allievi.isNull() ? QString() : kl::CStr(allievi));

    if (!ui->Frame7->isHidden()) {
        const kl::Variant valore = CaricaStampaValoreAttesoChiusura(g_IdAttivita);
        ui->txtVA_P->setVisible(!valore.isNull());
        ui->txtVA_P->setText(valore.isNull() ? QString()
                                             : QString::number(qint64(kl::roundHalfEven(kl::CDbl(valore)))));
        ui->lblVADiverso->setVisible(valore.isNull());
    } else {
        ui->txtVA_P->clear();
    }

    if (t == QLatin1String("CORSO PRINCIPALE") || t == QLatin1String("INTERVENTO HANDICAP") ||
        t == QLatin1String("CORSO DI PROGETTO")) {
        if (!RicaricaParziali(CaricaMaturatiParziali)) {
            kl::MsgBox(QStringLiteral("In questo momento non è possibile compilare in modo corretto la Sez.1 del "
                                      "rendiconto."),
                       kl::vbCritical, QStringLiteral("Rendiconto - Sez.1"));
            return;
        }
        CaricaMacrovoci();
    } else if (t == QLatin1String("CORSO ACCORPATO")) {
        ui->Frame5->setVisible(false);
        ui->Frame11->setVisible(false);
    }
    ScriviTotaliSez1(ui->lblTotSpese_P, ui->lblTotSpese_PE, TotaleMaturatoEuro);
}

// The activity's maturato by macro-item rebuilt, with the closing
// declaration's private contribution when one is approved; a failure (told
// by the rebuild) leaves the grid empty and the total 0.
void Sez1_ConsuntivoOLD::CaricaMacrovoci() {
    TotaleMaturatoEuro = 0;
    const MaturatoMacrovoci maturato =
        ::CaricaMacrovoci(g_IdAttivita, true, [] { return EsisteContributoPrivatoApprovato(); });
    if (!maturato.fatto) return;
    AggiungiRigheMaturato(ui->GrdMaturato, maturato, g_Valuta == QLatin1String("LIRE"));
    TotaleMaturatoEuro = maturato.totale;
    if (maturato.contributoPrivato) ui->lbl17->setVisible(true);
}

void Sez1_ConsuntivoOLD::CopiaDurataRiconosciuto() {
    if (g_TipologiaCorso != QLatin1String("INTERVENTO HANDICAP")) ui->txtDurata_R->setText(ui->txtTotOre_C->text());
}
