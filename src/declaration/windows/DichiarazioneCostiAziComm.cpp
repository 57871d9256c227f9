// The declaration window's client companies: the refresh of their approved
// data at the closing, their window, and the window's transfer state.

#include "declaration/windows/DichiarazioneCosti.h"

#include "ui_DichiarazioneCosti.h"

#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/PeriodRegisters.h"
#include "declaration/ClientCompanyRefresh.h"
#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "services/windows/ProgressBarLink.h"

#include <QLabel>

StatoTrasferimento DichiarazioneCosti::statoTrasferimento() {
    return {m_RispostaServer, m_RispostaCompleta, codiceRisposta_, fineLettura_};
}

void DichiarazioneCosti::mostraAttesa(bool visibile) {
    if (visibile) ui->PrgBar->setValue(0);
    ui->PanAttesa->setVisible(visibile);
    ui->PanAttesa->repaint();
}

void DichiarazioneCosti::statoInet(int stato) {
    OpzioniStato opzioni;
    opzioni.etichettaStato = [this](const QString& testo) {
        ui->LblInf2->setText(testo);
        ui->LblInf2->repaint();
    };
    opzioni.barra = barra_.get();
    GestisciStatoTrasferimento(stato, Inet, statoTrasferimento(), opzioni);
}

void DichiarazioneCosti::cmdAziComm_Click() {
    g_Provenienza = QStringLiteral("DICHIARAZIONECOSTI");
    // PeriodoStampato finds the closing declaration's print, stored as "C",
    // when asked for period 99: a printed closing is not refreshed.
    if (g_Quadrimestre == QLatin1String("C") &&
        !PeriodoStampato(g_NumPratica, g_AnnoSolare.toInt(), g_QuadrimestreNum) &&
        DirettivaCorrenteGestisceCommittenti() && g_NumPratica != g_NumPraticaAziComm) {
        bool aggiornate = false;
        try {
            aggiornate = ScaricoDatiVerificaAziende(*this, [this](const QString& testo) {
                ui->LblInf2->setText(testo);
                ui->LblInf2->repaint();
            });
        } catch (const kl::AppError& e) {
            // The companies' window opens all the same, on the data stored.
            kl::logError(e, QStringLiteral("DichiarazioneCosti.ScaricoDatiVerificaAziende"));
        }
        if (aggiornate)
            g_NumPraticaAziComm = g_NumPratica;
        else
            kl::MsgBox(QStringLiteral("Il tentativo di aggiornamento delle percentuali minime di cofinanziamento non "
                                      "è andato a buon fine. Per il calcolo delle quote pubbliche e private verranno "
                                      "utilizzati i parametri atualmente presenti nella base dati (prenderne visione "
                                      "nella sezione 'Aziende Allievi'.) "),
                       kl::vbInformation, QStringLiteral("Scarico dati per verifica non eseguito."));
    }
    attivazione_.showModal(DichiarazioneCostiAziAll::instance());
    CaricaMaturatoPubblico();
}
