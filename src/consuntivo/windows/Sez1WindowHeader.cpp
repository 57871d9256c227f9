#include "consuntivo/windows/Sez1WindowHeader.h"

#include "core/ActivityLookups.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/windows/SelectedCriteria.h"
#include "platform/ui/Dialogs.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

void MostraIntestazioneSez1(const kl::Window& finestra, QLabel* attivita, QLabel* idOperazione,
                            std::initializer_list<QWidget*> operazione) {
    MostraCriteriSelezionati(finestra);
    attivita->setText(Sez1_SelCorso::isLoaded() ? Sez1_SelCorso::instance().cmbCorsi()->currentText() : QString());
    if (DirettivaConCheckList(g_CodDiret, g_AnnGest.toInt())) {
        idOperazione->setText(QString::number(RicavaIdOperazione(g_IdAttivita)));
        return;
    }
    for (QWidget* c : operazione) c->setVisible(false);
}

void AvvisaRendicontoTrasmessoSez1(QTabWidget* schede) {
    PuntatoreNormale();
    kl::MsgBox(QStringLiteral("Per l'attività selezionata è già stato stampato il mod. R/1 in definitivo.\r\n"
                              "Non sarà pertanto possibile apportare alcuna modifica alla situazione di "
                              "rendiconto già dichiarata/certificata"),
               kl::vbInformation, QStringLiteral("Rendiconto già trasmesso"));
    if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
        schede->setCurrentIndex(0);
    else if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
        schede->setCurrentIndex(2);
}
