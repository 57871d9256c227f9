// The tab "RICONOSCIUTO SPESE": the rideterminato values of period 60 and
// their entry, the public maturato they re-determine item by item with its
// total and the private contribution that follows, and their saving.

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "calc/PrivateContribution.h"
#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/Sez1MaturatoRideterminato.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "consuntivo/windows/Sez1RideterminatoGrid.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "declaration/windows/DeclarationGrid.h"
#include "declaration/windows/FlexGrid.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {

// A code, hours or a value as the grid shows them: plain digits with a
// point, nothing for an empty field.
QString numeroNudo(const kl::Variant& v) { return v.isNull() ? QString() : QString::number(kl::CDbl(v), 'g', 15); }

// The seven cells of an item: the parameter and the maturato in the
// working currency ("L. " and lire, or "E. " and euro).
QStringList celleVoce(const VoceMaturatoQR& voce, bool lire) {
    QStringList celle{QString::number(voce.gruppo), QString::number(voce.spesa),
                      voce.descrizione.isNull() ? QString() : kl::CStr(voce.descrizione)};
    celle << (lire ? QStringLiteral("L. ") + kl::Format(voce.parametroLire, QStringLiteral("###,##0"))
                   : QStringLiteral("E. ") + kl::Format(voce.parametroEuro, QStringLiteral("##0.00000")));
    celle << numeroNudo(voce.ore) << numeroNudo(voce.valoreAtteso);
    celle << (lire ? QStringLiteral("L. ") + kl::Format(kl::Variant(kl::roundHalfEven(voce.maturato * kLirePerEuro)),
                                                        QStringLiteral("###,###,###,##0"))
                   : QStringLiteral("E. ") + kl::Format(kl::Variant(voce.maturato), QStringLiteral("###,###,##0.00")));
    return celle;
}

}  // namespace

void Sez1_ConsuntivoOLD::CaricaGrigliaRideterminato() {
    CaricaGrigliaRideterminatoSez1(*speseRideterminato_, g_IdAttivita, {420, 420, 3900, 795, 795});
}

// The dialog edits the current row of this grid, whose activity it reads
// there too.
void Sez1_ConsuntivoOLD::cmdIns_60_Click() {
    DeclarationGrid& g = *speseRideterminato_;
    if (!ImputaRideterminatoSez1(g, g_IdAttivita, [&g](int colonna) { return g.cellaCorrente(colonna); })) return;
    AggiornaMaturatoQR();
}

void Sez1_ConsuntivoOLD::SSTab1_Click() {
    if (ui->SSTab1->currentIndex() == 3 && schedaAbilitata(3)) AggiornaMaturatoQR();
}

void Sez1_ConsuntivoOLD::AggiornaMaturatoQR() {
    if (schedaAbilitata(3)) ControllaValoriECaricaMaturatoQR();
}

// While a value is missing nothing can be re-determined: every cell is
// emptied (the headings too, the rows stay) with the total; the private
// amount keeps its text.
void Sez1_ConsuntivoOLD::ControllaValoriECaricaMaturatoQR() {
    if (!ValoriRideterminatoMancanti()) {
        CaricaMaturatoQR();
        return;
    }
    QTableWidget* griglia = ui->GrdMaturatoQR;
    for (int colonna = 0; colonna < griglia->columnCount(); ++colonna) {
        if (QTableWidgetItem* intestazione = griglia->horizontalHeaderItem(colonna)) intestazione->setText(QString());
        for (int riga = 0; riga < griglia->rowCount(); ++riga)
            if (QTableWidgetItem* cella = griglia->item(riga, colonna)) cella->setText(QString());
    }
    impostaTotaleRideterminato(kl::Variant::null());
}

// A failure is told and ends the load (retried in the "DEBUG" run mode):
// the rows added stay, the total and the private amount are not updated.
void Sez1_ConsuntivoOLD::CaricaMaturatoQR() {
    SottoTrappolaMaturatoQR([this] {
        preparaGrigliaMaturatoVoci(ui->GrdMaturatoQR, QStringLiteral("Maturato Rideterminato"));
        const bool lire = g_Valuta == QLatin1String("LIRE");
        double totale = 0;
        PercorriVociMaturatoQR(g_IdAttivita, [&](const VoceMaturatoQR& voce) {
            totale += voce.maturato;
            aggiungiRigaMaturatoVoci(ui->GrdMaturatoQR, celleVoce(voce, lire));
        });
        impostaTotaleRideterminato(kl::Variant(totale));
        if (!ui->txtImpPrivRideterm60->isHidden())
            ui->txtImpPrivRideterm60->setText(
                kl::Format(kl::Variant(CalcolaContrPrivatoRideterminato()), QStringLiteral("###,###,###,##0.00")));
    });
}

double Sez1_ConsuntivoOLD::CalcolaContrPrivatoRideterminato() {
    std::optional<double> totale;
    if (!TotaleRideterminatoEuro.isNull()) totale = kl::roundHalfEven(kl::CDbl(TotaleRideterminatoEuro), 2);
    return ::CalcolaContrPrivatoRideterminato(g_IdAttivita, ui->txtNumAllContPrivRicon->text(), totale);
}

// The caption in euro whatever the currency; the number is kept beside it
// for the checks and the saving.
void Sez1_ConsuntivoOLD::impostaTotaleRideterminato(const kl::Variant& totaleEuro) {
    TotaleRideterminatoEuro = totaleEuro;
    ui->lblTot_E_R_60->setText(totaleEuro.isNull() ? QString()
                                                   : kl::Format(totaleEuro, QStringLiteral("###,###,##0.00")));
}

// Without a total (a value missing on a withdrawn activity) the period's
// rows are only deleted and RideterPubbRicon is emptied, as with the tab
// closed.
void Sez1_ConsuntivoOLD::SalvaRideterminato() {
    const bool completo = schedaAbilitata(3) && !TotaleRideterminatoEuro.isNull();
    SalvaRideterminatoValAttOre(g_IdAttivita, completo, TotaleRideterminatoEuro);
}
