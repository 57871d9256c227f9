#include "consuntivo/windows/Sez1WithdrawalLayout.h"

#include "consuntivo/Sez1PActivity.h"
#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

DateAttivita DateAttivitaDelCorso(const kl::Recordset* corso) {
    if (!corso || !corso->isOpen() || corso->eof()) return {};
    const CaselleData fine = CaselleDaData(corso->field("DataFine"));
    return {CampoInStringa(corso->field("DataInizio"), QStringLiteral("date")),
            {fine.giorno, fine.mese, fine.anno},
            valoreVero(corso->field("FineCorso"))};
}

namespace {

void svuotaCausale(const ControlliRitiro& c) {
    c.cmbCausaleSoppr->setCurrentIndex(0);
    for (QLineEdit* e : c.dataSoppressione) e->clear();
}

void mostraDate(const ControlliRitiro& c, const DateAttivita& date) {
    c.lblDataInizio->setText(date.inizio);
    for (std::size_t i = 0; i < c.dataFine.size(); ++i) {
        c.dataFine[i]->setText(date.fine[i]);
        c.dataFine[i]->setEnabled(!date.fineComunicata);
    }
    c.lblFineCorso->setVisible(date.fineComunicata);
}

}  // namespace

void ImpostaRitiro(const ControlliRitiro& c, bool ritirata, const OpzioniRitiro& opzioni) {
    if (ritirata) {
        c.lblDataInizio->clear();
        for (QLineEdit* e : c.dataFine) {
            e->clear();
            e->setEnabled(false);
        }
        c.lblFineCorso->setVisible(false);
        for (QWidget* w : {c.Frame7, c.Frame10, c.Frame9, c.Frame11, c.frVA_C}) w->setVisible(false);
        opzioni.abilitaSchedaSpese(false);
        c.SSTab1->setCurrentIndex(0);
        for (QWidget* w : c.causale) w->setVisible(opzioni.causaleRichiesta);
        if (!opzioni.causaleRichiesta) svuotaCausale(c);
        c.lblNonRendicontato->setVisible(!opzioni.causaleRichiesta);
        c.cmdCancella->setEnabled(false);
        if (opzioni.riconosciuto) {
            for (QWidget* w : c.riconosciuto) w->setVisible(false);
            c.frVA_R->setVisible(false);
        }
        return;
    }
    if (opzioni.date) mostraDate(c, *opzioni.date);
    c.Frame10->setVisible(true);
    c.Frame9->setVisible(true);
    c.Frame7->setVisible(!opzioni.accorpato);
    c.Frame11->setVisible(!opzioni.accorpato);
    c.frVA_C->setVisible(opzioni.valoreAtteso);
    opzioni.abilitaSchedaSpese(true);
    for (QWidget* w : c.causale) w->setVisible(false);
    svuotaCausale(c);
    c.lblNonRendicontato->setVisible(false);
    c.cmdCancella->setEnabled(opzioni.cancellabile);
    if (opzioni.riconosciuto) {
        for (QWidget* w : c.riconosciuto) w->setVisible(true);
        c.frVA_R->setVisible(opzioni.valoreAtteso);
    }
}
