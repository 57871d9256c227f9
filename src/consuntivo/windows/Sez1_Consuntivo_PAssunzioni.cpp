// The number of hired trainees downloaded into the recognised expected
// value (directive 3), through the window's own transfer object.

#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "core/Globals.h"
#include "services/HiredTrainees.h"

StatoTrasferimento Sez1_Consuntivo_P::statoTrasferimento() {
    return {m_RispostaServer, m_TrasferimentoRiuscito, codiceTrasferimento_, m_RispostaCompleta};
}

// The command is off while its request runs, so that no second one starts
// on the transfer object; it comes back as it was, whatever the way out.
void Sez1_Consuntivo_P::CmdScaricaAssunzioni_Click() {
    QPushButton* comando = ui->CmdScaricaAssunzioni;
    const bool abilitato = comando->isEnabled();
    comando->setEnabled(false);
    struct Ripristino {
        QPushButton* comando;
        bool abilitato;
        ~Ripristino() { comando->setEnabled(abilitato); }
    } ripristino{comando, abilitato};
    const ScaricoAssunzioni esito = ScaricaNumeroAssunzioni(*this, g_IdAttivita);
    if (esito.esito == EsitoAssunzioni::Aggiornato)
        ui->txtVA_R->setText(esito.numero);
    else if (esito.esito == EsitoAssunzioni::NonAcquisito)
        ui->txtVA_R->clear();
    update();
}
