#include "registers/windows/AllAnagrafe.h"

#include "ui_AllAnagrafe.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/OptionButtons.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/EsitoCodiceFiscale.h"
#include "registers/RegistroPersone.h"
#include "registers/windows/AllElenco.h"
#include "registers/windows/SceltaCF.h"
#include "registers/windows/TabComu.h"
#include "registers/windows/TabNaz.h"
#include "services/ServiceProtocol.h"

namespace all_anagrafe {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTre = QStringLiteral("   ");

QString campo(const kl::Recordset& rs, QAnyStringView nome) {
    return CampoInStringa(rs.field(nome), QStringLiteral("str"));
}

// A list's entry whose text is given, or its empty first entry.
void seleziona(QComboBox* lista, const QString& testo) {
    const int indice = testo.isEmpty() ? 0 : lista->findText(testo, Qt::MatchExactly);
    lista->setCurrentIndex(indice < 0 ? 0 : indice);
}

}  // namespace all_anagrafe

using namespace all_anagrafe;

AllAnagrafe::AllAnagrafe() : ui(std::make_unique<Ui::AllAnagrafe>()) {
    ui->setupUi(this);
    imposta({
                .tabella = QStringLiteral("AllieviAnagrafica"),
                .sorgente = QStringLiteral("SELECT * FROM QryAllAnag ORDER BY Cognome, Nome, CodFiscale"),
                .tabellaIscrizioni = QStringLiteral("AllieviIscrizioni"),
                .aiuto = 21000,
                .nomeSalva = QStringLiteral("SalvaDatiAllievo"),
                .nessuno = QStringLiteral(" Nessun allievo") + kCrLf + QStringLiteral(" Vuoi inserirne uno ? "),
                .titoloNessunoApertura = QStringLiteral("Inserimento Allievo"),
                .titoloNessunoCancellazione = QStringLiteral("Inserimento allievi"),
                .domandaCancellazione = QStringLiteral("Confermi cancellazione allievo?"),
                .titoloDomandaCancellazione = QStringLiteral("Cancellazione allievi"),
                .rifiutoCancellazione = QStringLiteral("L' allievo che si vuole eliminare") + kCrLf +
                                        QStringLiteral("è iscritto ad uno o più corsi.") + kCrLf + kCrLf +
                                        QStringLiteral("Rimuovere le associazioni ai corsi e riprovare."),
                .titoloRifiutoCancellazione = QStringLiteral("Cancellazione Allievi"),
                .inserito = QStringLiteral("VERIFICHE OK") + kCrLf + QStringLiteral("Viduv Allievo Inserito"),
                .titoloInserito = QStringLiteral("Inserimento Allievo"),
                .rifiutoModifica = QStringLiteral("L' allievo che si vuole modificare") + kCrLf +
                                   QStringLiteral("è iscritto ad uno o più corsi.") + kCrLf + kCrLf +
                                   QStringLiteral("Rimuovere le associazioni ai corsi e riprovare."),
                .titoloGestione = QStringLiteral("Gestione Allievi"),
                .rifiutoSpostamento =
                    [](const QString& cognome, const QString& nome) {
                        return QStringLiteral("L' allievo ") + cognome + QLatin1Char(' ') + nome +
                               QStringLiteral(" non può") + kCrLf +
                               QStringLiteral("essere modificato in quanto iscritto ad uno o più corsi.") + kCrLf +
                               kCrLf + QStringLiteral("Rimuovere le associazioni ai corsi e riprovare.");
                    },
                .mostraElenco = [] { AllElenco::instance().showModal(); },
            },
            {ui->cmdFirst,    ui->cmdPrevious, ui->cmdNext,  ui->cmdLast,      ui->cmdVai,     ui->cmdInserisci,
             ui->cmdElimina,  ui->cmdSalva,    ui->cmdAiuto, ui->cmdEsci,      ui->lblFirst,   ui->lblPrevious,
             ui->lblNext,     ui->lblLast,     ui->lblVai,   ui->lblInserisci, ui->lblElimina, ui->lblSalva,
             ui->lblSalvaIns, ui->lblAiuto,    ui->lblEsci,  ui->SSTab1});
    nascondeEtichette({ui->Frame1, ui->Frame3, ui->Frame4, ui->Frame5});

    for (QLineEdit* e : {ui->txtCognome, ui->txtNome}) ApplicaFiltroTasti(e, FiltraCarattereNominativo);
    for (QLineEdit* e : {ui->txtCodFiscale, ui->txtCittàEsteroNasc, ui->txtIndirRes, ui->txtCittaEsteroRes})
        ApplicaFiltroTasti(e, FiltraCarattereDescrittivo);
    for (QLineEdit* e :
         {ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA, ui->txtCapRes, ui->txtPrefRes, ui->txtTelRes})
        ApplicaFiltroTasti(e, FiltraCarattereNumerico);
    for (QLineEdit* e : {ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA})
        on(e, &QLineEdit::editingFinished, [e] { e->setText(CompletaDueCifre(e->text())); });
    for (QLineEdit* e : {ui->txtCognome, ui->txtNome, ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA})
        on(e, &QLineEdit::textChanged, [this] { AggiornaCodFiscaleCalcolato(); });
    for (QRadioButton* o : {ui->optM, ui->optF})
        on(o, &QRadioButton::clicked, [this] { AggiornaCodFiscaleCalcolato(); });
    on(ui->cmbNaz, &QComboBox::currentIndexChanged, [this] { CaricaCittadinanze(); });
    on(ui->cmdComuNasc, &QPushButton::clicked, [this] { cmdComuNasc_Click(); });
    on(ui->CmdEsteroNasc, &QPushButton::clicked, [this] { CmdEsteroNasc_Click(); });
    on(ui->cmdComuRes, &QPushButton::clicked, [this] { cmdComuRes_Click(); });
    on(ui->CmdStatoEstRes, &QPushButton::clicked, [this] { CmdStatoEstRes_Click(); });
}

AllAnagrafe::~AllAnagrafe() = default;

void AllAnagrafe::PrimaAttivazione() { CaricaNazionalita(); }

void AllAnagrafe::CaricaNazionalita() {
    ui->cmbNaz->clear();
    ui->cmbNaz->addItem(QString());
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT Nazionalita, Descrizione FROM Nazionalita ORDER BY Nazionalita"));
    for (; !rs->eof(); rs->moveNext())
        ui->cmbNaz->addItem(campo(*rs, "Nazionalita") + kTre + campo(*rs, "Descrizione"));
}

void AllAnagrafe::CaricaCittadinanze() {
    const QString codice = ui->cmbNaz->currentText().left(1);
    ui->cmbCitt->clear();
    ui->cmbCitt->addItem(QString());
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT CodiceCitt, DescrizioneCitt FROM Cittadinanza WHERE Nazionalita = ") + sqlTesto(codice));
    for (; !rs->eof(); rs->moveNext())
        ui->cmbCitt->addItem(campo(*rs, "CodiceCitt") + kTre + campo(*rs, "DescrizioneCitt"));
    ui->cmbCitt->setCurrentIndex(0);
}

void AllAnagrafe::AggiornaCodFiscaleCalcolato() {
    DatiCodFiscale dati;
    dati.cognome = ui->txtCognome->text();
    dati.nome = ui->txtNome->text();
    dati.maschile = ui->optM->isChecked();
    dati.femminile = ui->optF->isChecked();
    dati.giorno = ui->txtDataNascGG->text();
    dati.mese = ui->txtDataNascMM->text();
    dati.anno = ui->txtDataNascAA->text();
    dati.codComune = ui->lblCodComuneNasc->text();
    dati.codStato = ui->LblEsteroCod->text();
    ui->txtCodFisCalc->setText(::AggiornaCodFiscaleCalcolato(costruzione_, *g_dbKL5500, dati));
}

void AllAnagrafe::impostaComuneRes(const QString& codice) {
    const bool cambiato = ui->lblCodComuneRes->text() != codice;
    ui->lblCodComuneRes->setText(codice);
    if (cambiato && !codice.isEmpty()) ui->txtCittaEsteroRes->clear();
}

DatiSchedaAllievo AllAnagrafe::Dati() const {
    DatiSchedaAllievo d;
    d.codFiscale = ui->txtCodFiscale->text();
    d.codFisCalc = ui->txtCodFisCalc->text();
    d.cognome = ui->txtCognome->text();
    d.nome = ui->txtNome->text();
    d.maschile = ui->optM->isChecked();
    d.femminile = ui->optF->isChecked();
    d.nazionalita = ui->cmbNaz->currentText();
    d.cittadinanza = ui->cmbCitt->currentText();
    d.giorno = ui->txtDataNascGG->text();
    d.mese = ui->txtDataNascMM->text();
    d.anno = ui->txtDataNascAA->text();
    d.comuneNasc = ui->lblCodComuneNasc->text();
    d.comuneNascDes = ui->lblComNascDes->text();
    d.esteroNasc = ui->LblEsteroCod->text();
    d.esteroNascDes = ui->LblEsteroNascDes->text();
    d.cittaEsteraNasc = ui->txtCittàEsteroNasc->text();
    d.comuneRes = ui->lblCodComuneRes->text();
    d.comuneResDes = ui->lblComResDes->text();
    d.capRes = ui->txtCapRes->text();
    d.esteroRes = ui->LblCodEsteroRes->text();
    d.cittaEsteraRes = ui->txtCittaEsteroRes->text();
    d.indirRes = ui->txtIndirRes->text();
    d.prefRes = ui->txtPrefRes->text();
    d.telRes = ui->txtTelRes->text();
    d.consensoSi = ui->optConsensoSi->isChecked();
    d.consensoNo = ui->OptConsensoNo->isChecked();
    return d;
}

void AllAnagrafe::CaricaDati() {
    const kl::Recordset& r = *rs();
    const bool libero = NonIscritto(campo(r, "CodFiscale"));
    ui->Frame2->setEnabled(libero);
    ui->Frame3->setEnabled(libero);
    ui->Frame4->setEnabled(true);
    ui->Frame5->setEnabled(true);
    ui->lblBloccato->setVisible(!libero);
    ui->lblCodStud->setText(ProgressivoCorrente());
    ui->txtCodFiscale->setText(campo(r, "CodFiscale"));
    ui->txtCognome->setText(campo(r, "Cognome"));
    ui->txtNome->setText(campo(r, "Nome"));
    if (campo(r, "Sesso") == QLatin1String("M"))
        ui->optM->setChecked(true);
    else
        ui->optF->setChecked(true);
    AggiornaCodFiscaleCalcolato();
    const QString naz = campo(r, "AllieviAnagrafica.Nazionalita");
    seleziona(ui->cmbNaz, naz.isEmpty() ? QString() : naz + kTre + campo(r, "Descrizione"));
    const QString citt = campo(r, "Cittadinanza");
    seleziona(ui->cmbCitt, citt.isEmpty() ? QString() : citt + kTre + campo(r, "DescrizioneCitt"));
    ui->txtDataNascGG->setText(campo(r, "DataNascGG"));
    ui->txtDataNascMM->setText(campo(r, "DataNascMM"));
    ui->txtDataNascAA->setText(campo(r, "DataNascAAAA"));

    ui->lblComNascDes->setText(campo(r, "Comuni.Denominazione"));
    const QString comuneNasc = campo(r, "ComuneNasc");
    const QString esteroNasc = campo(r, "EsteroNasc");
    const bool luogoCambiato = ui->lblCodComuneNasc->text() != comuneNasc || ui->LblEsteroCod->text() != esteroNasc;
    ui->lblCodComuneNasc->setText(comuneNasc);
    ui->lblProvNasc->setText(campo(r, "Comuni.Prov"));
    ui->LblEsteroNascDes->setText(campo(r, "StatiEsteri.DenomStato"));
    ui->LblEsteroCod->setText(esteroNasc);
    if (luogoCambiato) AggiornaCodFiscaleCalcolato();
    ui->txtCittàEsteroNasc->setText(campo(r, "CittaEsteraNasc"));
    const bool natoEstero = !ui->LblEsteroNascDes->text().isEmpty();
    ui->Label13->setEnabled(natoEstero);
    ui->txtCittàEsteroNasc->setEnabled(natoEstero);

    ui->lblComResDes->setText(campo(r, "Comuni_1.Denominazione"));
    impostaComuneRes(campo(r, "ComuneRes"));
    ui->lblProvRes->setText(campo(r, "Comuni_1.Prov"));
    ui->txtCapRes->setText(campo(r, "CapRes"));
    ui->LblCodEsteroRes->setText(campo(r, "EsteroRes"));
    ui->LblStatoEsteroRes->setText(campo(r, "StatiEsteri_1.DenomStato"));
    ui->txtCittaEsteroRes->setText(campo(r, "CittaEsteraRes"));
    const bool residenteEstero = !ui->LblStatoEsteroRes->text().isEmpty();
    ui->txtCapRes->setEnabled(!residenteEstero);
    ui->Label31->setEnabled(residenteEstero);
    ui->txtCittaEsteroRes->setEnabled(residenteEstero);

    ui->txtIndirRes->setText(campo(r, "IndirRes"));
    ui->txtPrefRes->setText(campo(r, "PrefRes"));
    ui->txtTelRes->setText(campo(r, "TelRes"));
    if (r.field("ConsensoInternet").boolValue())
        ui->optConsensoSi->setChecked(true);
    else
        ui->OptConsensoNo->setChecked(true);
}

void AllAnagrafe::PulisciScheda(bool nuovo) {
    for (QWidget* f : {ui->Frame2, ui->Frame3, ui->Frame4, ui->Frame5}) f->setEnabled(true);
    ui->lblBloccato->hide();
    ui->lblCodStud->setText(nuovo ? ProgressivoNuovo() : QString());
    ui->txtCodFiscale->clear();
    ui->txtCognome->clear();
    ui->txtNome->clear();
    DeselezionaOpzioni({ui->optM, ui->optF});
    if (nuovo) {
        ui->cmbNaz->setCurrentIndex(ui->cmbNaz->count() > 1 ? 1 : 0);
        ui->cmbCitt->setCurrentIndex(ui->cmbCitt->count() > 1 ? 1 : 0);
    } else {
        ui->cmbNaz->setCurrentIndex(0);
        ui->cmbCitt->setCurrentIndex(0);
    }
    for (QLineEdit* e : {ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA}) e->clear();
    const bool luogoCambiato = !ui->lblCodComuneNasc->text().isEmpty() || !ui->LblEsteroCod->text().isEmpty();
    for (QLabel* l : {ui->lblComNascDes, ui->lblCodComuneNasc, ui->lblProvNasc, ui->LblEsteroNascDes, ui->LblEsteroCod})
        l->clear();
    if (luogoCambiato) AggiornaCodFiscaleCalcolato();
    ui->txtCittàEsteroNasc->clear();
    ui->Label13->setEnabled(false);
    ui->txtCittàEsteroNasc->setEnabled(false);
    ui->lblComResDes->clear();
    impostaComuneRes(QString());
    ui->lblProvRes->clear();
    ui->txtCapRes->clear();
    ui->txtCapRes->setEnabled(false);
    ui->LblStatoEsteroRes->clear();
    ui->LblCodEsteroRes->clear();
    ui->txtCittaEsteroRes->clear();
    ui->Label31->setEnabled(false);
    ui->txtCittaEsteroRes->setEnabled(false);
    for (QLineEdit* e : {ui->txtIndirRes, ui->txtPrefRes, ui->txtTelRes}) e->clear();
    if (nuovo)
        ui->OptConsensoNo->setChecked(true);
    else
        DeselezionaOpzioni({ui->optConsensoSi, ui->OptConsensoNo});
}

void AllAnagrafe::AbilitaDatiAnagrafici(bool abilita) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->txtCodFiscale, ui->txtCognome, ui->txtNome, ui->optM, ui->optF, ui->cmbNaz,
                                         ui->cmbCitt, ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA,
                                         ui->cmdComuNasc, ui->CmdEsteroNasc, ui->cmdComuRes, ui->CmdStatoEstRes,
                                         ui->txtIndirRes, ui->txtPrefRes, ui->txtTelRes, ui->optConsensoSi,
                                         ui->OptConsensoNo})
        w->setEnabled(abilita);
}

int AllAnagrafe::CampoDiverso() { return CampoModificatoAllievo(*rs(), Dati()); }

QString AllAnagrafe::CodFiscaleScheda() const { return ui->txtCodFiscale->text().trimmed(); }

void AllAnagrafe::FuocoInserimento() { ui->txtCognome->setFocus(); }

bool AllAnagrafe::VerificaCodFiscaleDuplicato() {
    if (CodFiscaleLibero(*g_dbKL5500, QStringLiteral("AllieviAnagrafica"), InserimentoInCorso(),
                         valoreMemorizzato("CodFiscale"), ui->txtCodFiscale->text()))
        return true;
    kl::MsgBox(QStringLiteral("Attenzione: si sta inserendo un codice fiscale già presente nella base dati.") +
                   QStringLiteral("\n\r") + QStringLiteral("Controllare l'esattezza dei codici fiscali e riprovare. "),
               kl::vbExclamation, QStringLiteral("Verifica dati"));
    return false;
}

void AllAnagrafe::mostraErrore(const ErroreSchedaAllievo& errore) {
    if (errore.obbligatorio) PuntatoreNormale();
    if (!errore.messaggio.isEmpty()) kl::MsgBox(errore.messaggio, kl::vbCritical, QStringLiteral("Verifica dati"));
    QWidget* campo = nullptr;
    switch (errore.campo) {
    case CampoAllievo::CodFiscale: campo = ui->txtCodFiscale; break;
    case CampoAllievo::Cognome: campo = ui->txtCognome; break;
    case CampoAllievo::Nome: campo = ui->txtNome; break;
    case CampoAllievo::Sesso: campo = ui->optM; break;
    case CampoAllievo::Nazionalita: campo = ui->cmbNaz; break;
    case CampoAllievo::Cittadinanza: campo = ui->cmbCitt; break;
    case CampoAllievo::Anno: campo = ui->txtDataNascAA; break;
    case CampoAllievo::Mese: campo = ui->txtDataNascMM; break;
    case CampoAllievo::Giorno: campo = ui->txtDataNascGG; break;
    case CampoAllievo::ComuneNasc: campo = ui->cmdComuNasc; break;
    case CampoAllievo::CapRes: campo = ui->txtCapRes; break;
    case CampoAllievo::Consenso: campo = ui->optConsensoSi; break;
    }
    campo->setFocus();
    ui->SSTab1->setCurrentIndex(errore.pagina);
}

bool AllAnagrafe::VerificaDati() {
    const DatiSchedaAllievo dati = Dati();
    if (const auto errore = VerificaCampiAllievo(dati, [this] { return VerificaCodFiscaleDuplicato(); })) {
        mostraErrore(*errore);
        return false;
    }
    ConfrontoCodFiscale confronto;
    confronto.inserimento = InserimentoInCorso();
    confronto.digitato = dati.codFiscale;
    confronto.calcolato = dati.codFisCalc;
    if (!confronto.inserimento) {
        confronto.forzatoMemorizzato = rs()->field("CodFiscaleForz").boolValue();
        confronto.codiceMemorizzato = valoreMemorizzato("CodFiscale");
        confronto.calcolatoMemorizzato = valoreMemorizzato("CodFiscaleCalc");
    }
    SceltaCFDellaScheda scelta(ui->txtCodFiscale, ui->txtCodFisCalc, [this] { ui->SSTab1->setCurrentIndex(0); });
    switch (ConfrontaCodFiscale(*g_dbKL5500, QStringLiteral("AllieviAnagrafica"), confronto, scelta,
                                [this] { return ui->txtCodFiscale->text(); })) {
    case EsitoConfronto::Valido: return true;
    case EsitoConfronto::Duplicato:
        VerificaCodFiscaleDuplicato();
        mostraErrore({CampoAllievo::CodFiscale, QString(), 0, false});
        return false;
    case EsitoConfronto::SceltaChiusa: return false;
    }
    return false;
}

bool AllAnagrafe::SalvaDati() {
    if (AllievoConFineCorso(ui->txtCodFiscale->text())) {
        kl::MsgBox(QStringLiteral("Impossibile modificare i dati relativi") + kCrLf +
                       QStringLiteral("all'allievo, in quanto appartenente ad") + kCrLf +
                       QStringLiteral("un corso per il quale è stato trasmesso il Fine Corso."),
                   kl::vbInformation);
        return false;
    }
    const DatiSchedaAllievo dati = Dati();
    ScriviSchedaAllievo(*rs(), dati);
    ScriviColonneCodFiscale(*rs(), dati.codFiscale.trimmed(), dati.codFisCalc);
    g_EsitoCodiceFiscale.clear();
    return true;
}

void AllAnagrafe::cmdComuNasc_Click() {
    PuntatoreAttesa();
    g_ComuneScelto = {};
    TabComu::instance().showModal();
    PuntatoreNormale();
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    ui->lblComNascDes->setText(g_ComuneScelto.Denominazione);
    ui->lblCodComuneNasc->setText(g_ComuneScelto.CodComune);
    ui->lblProvNasc->setText(g_ComuneScelto.Prov);
    ui->LblEsteroNascDes->clear();
    ui->LblEsteroCod->clear();
    AggiornaCodFiscaleCalcolato();
    ui->txtCittàEsteroNasc->clear();
    ui->txtCittàEsteroNasc->setEnabled(false);
    ui->Label13->setEnabled(false);
}

void AllAnagrafe::CmdEsteroNasc_Click() {
    PuntatoreAttesa();
    g_StatoEsteroScelto = {};
    TabNaz::instance().showModal();
    PuntatoreNormale();
    if (g_StatoEsteroScelto.CodStato.isEmpty()) return;
    ui->LblEsteroNascDes->setText(g_StatoEsteroScelto.DenomStato);
    ui->LblEsteroCod->setText(g_StatoEsteroScelto.CodStato);
    ui->lblComNascDes->clear();
    ui->lblCodComuneNasc->clear();
    ui->lblProvNasc->clear();
    AggiornaCodFiscaleCalcolato();
    ui->Label13->setEnabled(true);
    ui->txtCittàEsteroNasc->setEnabled(true);
    ui->txtCittàEsteroNasc->setFocus();
}

// The picker returns no telephone prefix: the prefix box keeps what the
// user typed.
void AllAnagrafe::cmdComuRes_Click() {
    PuntatoreAttesa();
    g_ComuneScelto = {};
    TabComu::instance().showModal();
    PuntatoreNormale();
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    ui->lblComResDes->setText(g_ComuneScelto.Denominazione);
    impostaComuneRes(g_ComuneScelto.CodComune);
    ui->txtCapRes->setText(g_ComuneScelto.Cap);
    ui->lblProvRes->setText(g_ComuneScelto.Prov);
    ui->LblStatoEsteroRes->clear();
    ui->LblCodEsteroRes->clear();
    ui->txtCittaEsteroRes->clear();
    ui->txtCittaEsteroRes->setEnabled(false);
    ui->Label31->setEnabled(false);
    ui->txtCapRes->setEnabled(true);
}

void AllAnagrafe::CmdStatoEstRes_Click() {
    PuntatoreAttesa();
    g_StatoEsteroScelto = {};
    TabNaz::instance().showModal();
    PuntatoreNormale();
    if (g_StatoEsteroScelto.CodStato.isEmpty()) return;
    ui->LblStatoEsteroRes->setText(g_StatoEsteroScelto.DenomStato);
    ui->LblCodEsteroRes->setText(g_StatoEsteroScelto.CodStato);
    ui->txtCapRes->clear();
    ui->lblProvRes->clear();
    ui->txtPrefRes->clear();
    impostaComuneRes(QString());
    ui->lblComResDes->clear();
    ui->Label31->setEnabled(true);
    ui->txtCittaEsteroRes->setEnabled(true);
    ui->txtCapRes->setEnabled(false);
    ui->txtCittaEsteroRes->setFocus();
}
