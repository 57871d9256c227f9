#include "registers/windows/RevAnagrafe.h"

#include "ui_RevAnagrafe.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/EmailField.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/PersonaScelta.h"
#include "registers/RegistroPersone.h"
#include "registers/RegistroRevisori.h"
#include "registers/RevisoreScelto.h"
#include "registers/windows/CampiRevisore.h"
#include "registers/windows/RevElenco.h"
#include "registers/windows/TabComu.h"
#include "services/ServiceProtocol.h"

namespace rev_anagrafe {

const QString kCrLf = QStringLiteral("\r\n");

QString campo(const kl::Recordset& rs, QAnyStringView nome) {
    return CampoInStringa(rs.field(nome), QStringLiteral("str"));
}

}  // namespace rev_anagrafe

RevAnagrafe::RevAnagrafe() : ui(std::make_unique<Ui::RevAnagrafe>()) {
    ui->setupUi(this);
    imposta({
                .tabella = QStringLiteral("RevisoreAnagrafica"),
                .sorgente = QStringLiteral("SELECT * FROM QryRevAnag ORDER BY Cognome, Nome, IdRevisore"),
                .aiuto = 30010,
                .nomeSalva = QStringLiteral("ScriviRevisore"),
                .nessuno =
                    QStringLiteral(" Nessun Revisore") + rev_anagrafe::kCrLf + QStringLiteral(" Vuoi inserirne uno ? "),
                .titoloNessunoApertura = QStringLiteral("Inserimento Revisore"),
                .titoloNessunoCancellazione = QStringLiteral("Inserimento Revisori"),
                .domandaCancellazione = QStringLiteral("Confermi cancellazione Revisore?"),
                .titoloDomandaCancellazione = QStringLiteral("Cancellazione Revisore"),
                .rifiutoCancellazione = QStringLiteral("Il revisore che si vuole eliminare") + rev_anagrafe::kCrLf +
                                        QStringLiteral("è associato ad uno o più rendiconti.") + rev_anagrafe::kCrLf +
                                        rev_anagrafe::kCrLf + QStringLiteral("Rimuovere le associazioni e riprovare."),
                .titoloRifiutoCancellazione = QStringLiteral("Cancellazione Revisore"),
                .inserito =
                    QStringLiteral("VERIFICHE OK") + rev_anagrafe::kCrLf + QStringLiteral("Viduv Revisore Inserito"),
                .titoloInserito = QStringLiteral("Inserimento Revisore"),
                .rifiutoModifica =
                    QStringLiteral("Revisore associato ad un rendiconto già stampato in definitivo: dati "
                                   "anagrafici non modificabili"),
                .titoloGestione = QStringLiteral("Anagrafica Revisore"),
                // The card hands its auditor to the list, and takes the chosen
                // one back, in g_RevisoreScelto.
                .mostraElenco =
                    [] {
                        g_RevisoreScelto = g_PersonaScelta.CodFiscale;
                        RevElenco::instance().showModal();
                        g_PersonaScelta.CodFiscale = g_RevisoreScelto;
                    },
                .chiave = QStringLiteral("IdRevisore"),
                .bloccato = [](const QString& id) { return RevisoreBloccato(*g_dbKL5500, id); },
                .associato = [](const QString& id) { return RevisoreAssociato(*g_dbKL5500, id); },
            },
            {ui->cmdFirst,    ui->cmdPrevious, ui->cmdNext,  ui->cmdLast,      ui->cmdVai,     ui->cmdInserisci,
             ui->cmdElimina,  ui->cmdSalva,    ui->cmdAiuto, ui->CmdEsci,      ui->lblFirst,   ui->lblPrevious,
             ui->lblNext,     ui->lblLast,     ui->lblVai,   ui->lblInserisci, ui->lblElimina, ui->lblSalva,
             ui->lblSalvaIns, ui->lblAiuto,    ui->lblEsci,  ui->SSTab1});
    nascondeEtichette({ui->Frame1, ui->Frame2, ui->Frame3, ui->Frame4});

    for (QLineEdit* e :
         {ui->txtCapRes, ui->txtPrefRes, ui->txtTelRes, ui->txtPrefFax, ui->txtFax, ui->txtDataIscrGG,
          ui->txtDataIscrMM, ui->txtDataIscrAA, ui->txtDataPubblGG, ui->txtDataPubblMM, ui->txtDataPubblAA})
        ApplicaFiltroTasti(e, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtCodFiscale, FiltraCarattereDescrittivo);
    for (QLineEdit* e : {ui->txtCognome, ui->txtNome, ui->txtSocieta, ui->txtIndirRes})
        ApplicaFiltroTasti(e, FiltraCarattereDescrittivoNoInvioMaiuscolo);
    for (QLineEdit* e : {ui->txtEmail, ui->txtNDM, ui->txtNPubbl})
        ApplicaFiltroTasti(e, FiltraCarattereDescrittivoNoInvio);
    for (QLineEdit* e : {ui->txtDataIscrGG, ui->txtDataIscrMM, ui->txtDataPubblGG, ui->txtDataPubblMM})
        on(e, &QLineEdit::editingFinished, [e] { e->setText(CompletaDueCifre(e->text())); });
    on(ui->SSTab1, &QTabWidget::currentChanged, [this] { setHelpContext(30010); });
    on(ui->cmdComuRes, &QPushButton::clicked, [this] { cmdComuRes_Click(); });
}

RevAnagrafe::~RevAnagrafe() = default;

DatiSchedaRevisore RevAnagrafe::Dati() const {
    DatiSchedaRevisore d;
    d.idRevisore = ui->lblCodRev->text();
    d.codFiscale = ui->txtCodFiscale->text();
    d.cognome = ui->txtCognome->text();
    d.nome = ui->txtNome->text();
    d.societa = ui->txtSocieta->text();
    d.indirizzo = ui->txtIndirRes->text();
    d.codComune = ui->lblCodComuneRes->text();
    d.cap = ui->txtCapRes->text();
    d.prefTel = ui->txtPrefRes->text();
    d.numTel = ui->txtTelRes->text();
    d.prefFax = ui->txtPrefFax->text();
    d.numFax = ui->txtFax->text();
    d.email = ui->txtEmail->text();
    d.numDM = ui->txtNDM->text();
    d.iscrGG = ui->txtDataIscrGG->text();
    d.iscrMM = ui->txtDataIscrMM->text();
    d.iscrAA = ui->txtDataIscrAA->text();
    d.numPubbl = ui->txtNPubbl->text();
    d.pubblGG = ui->txtDataPubblGG->text();
    d.pubblMM = ui->txtDataPubblMM->text();
    d.pubblAA = ui->txtDataPubblAA->text();
    return d;
}

// serves: MostraRevisore
void RevAnagrafe::CaricaDati() {
    const kl::Recordset& r = *rs();
    const bool bloccato = Bloccato(rev_anagrafe::campo(r, "IdRevisore"));
    for (QWidget* f : {ui->Frame2, ui->Frame3, ui->Frame4}) f->setEnabled(!bloccato);
    ui->lblBloccato->setVisible(bloccato);
    ui->lblCodRev->setText(rev_anagrafe::campo(r, "IdRevisore"));
    MostraCampiRevisore(*this, r);
}

void RevAnagrafe::PulisciScheda(bool nuovo) {
    for (QWidget* f : {ui->Frame2, ui->Frame3, ui->Frame4}) f->setEnabled(true);
    ui->lblBloccato->hide();
    ui->lblCodRev->setText(nuovo ? ViduvIdRevisore(*g_dbKL5500) : QString());
    PulisciCampiRevisore(*this);
    // Opened again only by a municipality choice.
    ui->txtCapRes->setEnabled(false);
}

// Every box but the postal code, and the municipality button.
// serves: AbilitaCampi
void RevAnagrafe::AbilitaDatiAnagrafici(bool abilita) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->txtCognome, ui->txtNome, ui->txtSocieta, ui->txtCodFiscale, ui->cmdComuRes,
                                         ui->txtIndirRes, ui->txtPrefRes, ui->txtTelRes, ui->txtPrefFax, ui->txtFax,
                                         ui->txtEmail, ui->txtNDM, ui->txtDataIscrGG, ui->txtDataIscrMM,
                                         ui->txtDataIscrAA, ui->txtNPubbl, ui->txtDataPubblGG, ui->txtDataPubblMM,
                                         ui->txtDataPubblAA})
        w->setEnabled(abilita);
}

int RevAnagrafe::CampoDiverso() { return CampoModificatoRevisore(*rs(), Dati()); }

QString RevAnagrafe::CodFiscaleScheda() const { return ui->lblCodRev->text(); }

void RevAnagrafe::FuocoInserimento() { ui->txtCognome->setFocus(); }

void RevAnagrafe::mostraErrore(const ErroreSchedaRevisore& errore) {
    if (errore.obbligatorio) PuntatoreNormale();
    if (!errore.messaggio.isEmpty()) kl::MsgBox(errore.messaggio, kl::vbCritical, errore.titolo);
    QWidget* campo = nullptr;
    switch (errore.campo) {
    case CampoRevisore::CodFiscale: campo = ui->txtCodFiscale; break;
    case CampoRevisore::Cognome: campo = ui->txtCognome; break;
    case CampoRevisore::Nome: campo = ui->txtNome; break;
    case CampoRevisore::Indirizzo: campo = ui->txtIndirRes; break;
    case CampoRevisore::Comune: campo = ui->cmdComuRes; break;
    case CampoRevisore::PrefTel: campo = ui->txtPrefRes; break;
    case CampoRevisore::NumTel: campo = ui->txtTelRes; break;
    case CampoRevisore::NumDM: campo = ui->txtNDM; break;
    case CampoRevisore::IscrGG: campo = ui->txtDataIscrGG; break;
    case CampoRevisore::IscrMM: campo = ui->txtDataIscrMM; break;
    case CampoRevisore::IscrAA: campo = ui->txtDataIscrAA; break;
    case CampoRevisore::NumPubbl: campo = ui->txtNPubbl; break;
    case CampoRevisore::PubblGG: campo = ui->txtDataPubblGG; break;
    case CampoRevisore::PubblMM: campo = ui->txtDataPubblMM; break;
    case CampoRevisore::PubblAA: campo = ui->txtDataPubblAA; break;
    case CampoRevisore::PrefFax: campo = ui->txtPrefFax; break;
    }
    ui->SSTab1->setCurrentIndex(errore.pagina);
    campo->setFocus();
}

// serves: VerificaDatiRevisore
bool RevAnagrafe::VerificaDati() {
    const auto duplicato = [this] {
        return ConfermaCodiceFiscaleDuplicato(*g_dbKL5500, InserimentoInCorso(), valoreMemorizzato("CodiceFiscale"),
                                              ui->txtCodFiscale->text());
    };
    if (const auto errore = VerificaCampiRevisore(Dati(), duplicato)) {
        mostraErrore(*errore);
        return false;
    }
    if (!ui->txtEmail->text().trimmed().isEmpty()) {
        g_EmailValida = false;
        ControllaEmailCampo(ui->txtEmail);
        if (!g_EmailValida) {
            ui->SSTab1->setCurrentIndex(0);
            ui->txtEmail->setFocus();
            return false;
        }
    }
    return true;
}

// ScriviRevisore on the row the register card put in editing or added. A
// register whose identifiers have reached "99999" takes no new auditor.
bool RevAnagrafe::SalvaDati() {
    if (ui->lblCodRev->text().isEmpty()) {
        kl::MsgBox(QStringLiteral("Impossibile inserire un nuovo revisore: è stato raggiunto il progressivo massimo "
                                  "(99999)."),
                   kl::vbCritical, QStringLiteral("Inserimento Revisore"));
        return false;
    }
    ScriviRevisore(*rs(), Dati());
    return true;
}

// The picker returns no telephone prefix: the prefix box keeps what the
// user typed.
void RevAnagrafe::cmdComuRes_Click() {
    PuntatoreAttesa();
    g_ComuneScelto = {};
    TabComu::instance().showModal();
    PuntatoreNormale();
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    ui->lblComResDes->setText(g_ComuneScelto.Denominazione);
    ui->lblCodComuneRes->setText(g_ComuneScelto.CodComune);
    ui->lblProvRes->setText(g_ComuneScelto.Prov);
    ui->txtCapRes->setText(g_ComuneScelto.Cap);
    ui->txtCapRes->setEnabled(true);
}

#include "moc_RevAnagrafe.cpp"
