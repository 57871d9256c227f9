#include "registers/windows/SchedaPersona.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/OptionButtons.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/EsitoCodiceFiscale.h"
#include "registers/RegistroPersone.h"
#include "registers/windows/SceltaCF.h"
#include "registers/windows/TabComu.h"
#include "registers/windows/TabNaz.h"
#include "services/ServiceProtocol.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace scheda_persona {

QString campoScheda(const kl::Recordset& rs, QAnyStringView nome) {
    return CampoInStringa(rs.field(nome), QStringLiteral("str"));
}

}  // namespace scheda_persona

using namespace scheda_persona;

SchedaPersona::SchedaPersona(QWidget* parent) : SchedaRegistro(parent) {}

void SchedaPersona::collegaPersona(const QString& tabella) {
    tabella_ = tabella;
    const auto casella = [this](const char* nome) { return control<QLineEdit>(QString::fromUtf8(nome)); };
    const auto etichetta = [this](const char* nome) { return control<QLabel>(QString::fromUtf8(nome)); };
    const auto cornice = [this](const char* nome) { return control<QGroupBox>(QString::fromUtf8(nome)); };
    Frame2_ = cornice("Frame2");
    Frame3_ = cornice("Frame3");
    Frame4_ = cornice("Frame4");
    Frame5_ = cornice("Frame5");
    lblBloccato_ = etichetta("lblBloccato");
    lblCodStud_ = etichetta("lblCodStud");
    txtCodFiscale_ = casella("txtCodFiscale");
    txtCodFisCalc_ = casella("txtCodFisCalc");
    txtCognome_ = casella("txtCognome");
    txtNome_ = casella("txtNome");
    optM_ = control<QRadioButton>(QStringLiteral("optM"));
    optF_ = control<QRadioButton>(QStringLiteral("optF"));
    txtDataNascGG_ = casella("txtDataNascGG");
    txtDataNascMM_ = casella("txtDataNascMM");
    txtDataNascAA_ = casella("txtDataNascAA");
    lblComNascDes_ = etichetta("lblComNascDes");
    lblCodComuneNasc_ = etichetta("lblCodComuneNasc");
    lblProvNasc_ = etichetta("lblProvNasc");
    LblEsteroNascDes_ = etichetta("LblEsteroNascDes");
    LblEsteroCod_ = etichetta("LblEsteroCod");
    Label13_ = etichetta("Label13");
    txtCittaEsteroNasc_ = casella("txtCittàEsteroNasc");
    lblComResDes_ = etichetta("lblComResDes");
    lblCodComuneRes_ = etichetta("lblCodComuneRes");
    lblProvRes_ = etichetta("lblProvRes");
    LblStatoEsteroRes_ = etichetta("LblStatoEsteroRes");
    LblCodEsteroRes_ = etichetta("LblCodEsteroRes");
    Label31_ = etichetta("Label31");
    txtCapRes_ = casella("txtCapRes");
    txtCittaEsteroRes_ = casella("txtCittaEsteroRes");
    txtIndirRes_ = casella("txtIndirRes");
    txtTelRes_ = casella("txtTelRes");
    txtPrefRes_ = findChild<QLineEdit*>(QStringLiteral("txtPrefRes"));
    SSTab1_ = control<QTabWidget>(QStringLiteral("SSTab1"));

    nascondeEtichette({control(QStringLiteral("Frame1")), Frame3_, Frame4_, Frame5_});
    for (QLineEdit* e : {txtCognome_, txtNome_}) ApplicaFiltroTasti(e, FiltraCarattereNominativo);
    for (QLineEdit* e : {txtCodFiscale_, txtCittaEsteroNasc_, txtIndirRes_, txtCittaEsteroRes_})
        ApplicaFiltroTasti(e, FiltraCarattereDescrittivo);
    for (QLineEdit* e : {txtDataNascGG_, txtDataNascMM_, txtDataNascAA_, txtCapRes_})
        ApplicaFiltroTasti(e, FiltraCarattereNumerico);
    for (QLineEdit* e : {txtDataNascGG_, txtDataNascMM_, txtDataNascAA_})
        on(e, &QLineEdit::editingFinished, [e] { e->setText(CompletaDueCifre(e->text())); });
    for (QLineEdit* e : {txtCognome_, txtNome_, txtDataNascGG_, txtDataNascMM_, txtDataNascAA_})
        on(e, &QLineEdit::textChanged, [this] { AggiornaCodFiscaleCalcolato(); });
    for (QRadioButton* o : {optM_, optF_}) on(o, &QRadioButton::clicked, [this] { AggiornaCodFiscaleCalcolato(); });
    on(control<QPushButton>(QStringLiteral("cmdComuNasc")), &QPushButton::clicked, [this] { cmdComuNasc_Click(); });
    on(control<QPushButton>(QStringLiteral("CmdEsteroNasc")), &QPushButton::clicked, [this] { CmdEsteroNasc_Click(); });
    on(control<QPushButton>(QStringLiteral("cmdComuRes")), &QPushButton::clicked, [this] { cmdComuRes_Click(); });
    on(control<QPushButton>(QStringLiteral("CmdStatoEstRes")), &QPushButton::clicked,
       [this] { CmdStatoEstRes_Click(); });
}

void SchedaPersona::AggiornaCodFiscaleCalcolato() {
    DatiCodFiscale dati;
    dati.cognome = txtCognome_->text();
    dati.nome = txtNome_->text();
    dati.maschile = optM_->isChecked();
    dati.femminile = optF_->isChecked();
    dati.giorno = txtDataNascGG_->text();
    dati.mese = txtDataNascMM_->text();
    dati.anno = txtDataNascAA_->text();
    dati.codComune = lblCodComuneNasc_->text();
    dati.codStato = LblEsteroCod_->text();
    // A computation that fails (a place table the database cannot read)
    // leaves the box empty, not holding the code of the card shown before.
    txtCodFisCalc_->clear();
    txtCodFisCalc_->setText(::AggiornaCodFiscaleCalcolato(costruzione_, *g_dbKL5500, dati));
}

void SchedaPersona::impostaComuneRes(const QString& codice) {
    const bool cambiato = lblCodComuneRes_->text() != codice;
    lblCodComuneRes_->setText(codice);
    if (cambiato && !codice.isEmpty()) txtCittaEsteroRes_->clear();
}

DatiSchedaAllievo SchedaPersona::DatiPersona() const {
    DatiSchedaAllievo d;
    d.codFiscale = txtCodFiscale_->text();
    d.codFisCalc = txtCodFisCalc_->text();
    d.cognome = txtCognome_->text();
    d.nome = txtNome_->text();
    d.maschile = optM_->isChecked();
    d.femminile = optF_->isChecked();
    d.giorno = txtDataNascGG_->text();
    d.mese = txtDataNascMM_->text();
    d.anno = txtDataNascAA_->text();
    d.comuneNasc = lblCodComuneNasc_->text();
    d.comuneNascDes = lblComNascDes_->text();
    d.esteroNasc = LblEsteroCod_->text();
    d.esteroNascDes = LblEsteroNascDes_->text();
    d.cittaEsteraNasc = txtCittaEsteroNasc_->text();
    d.comuneRes = lblCodComuneRes_->text();
    d.comuneResDes = lblComResDes_->text();
    d.capRes = txtCapRes_->text();
    d.esteroRes = LblCodEsteroRes_->text();
    d.cittaEsteraRes = txtCittaEsteroRes_->text();
    d.indirRes = txtIndirRes_->text();
    d.telRes = txtTelRes_->text();
    return d;
}

void SchedaPersona::CaricaPersona() {
    const kl::Recordset& r = *rs();
    const bool libero = NonIscritto(campoScheda(r, "CodFiscale"));
    Frame2_->setEnabled(libero);
    Frame3_->setEnabled(libero);
    Frame4_->setEnabled(true);
    Frame5_->setEnabled(true);
    lblBloccato_->setVisible(!libero);
    lblCodStud_->setText(ProgressivoCorrente());
    txtCodFiscale_->setText(campoScheda(r, "CodFiscale"));
    txtCognome_->setText(campoScheda(r, "Cognome"));
    txtNome_->setText(campoScheda(r, "Nome"));
    if (campoScheda(r, "Sesso") == QLatin1String("M"))
        optM_->setChecked(true);
    else
        optF_->setChecked(true);
    AggiornaCodFiscaleCalcolato();
    txtDataNascGG_->setText(campoScheda(r, "DataNascGG"));
    txtDataNascMM_->setText(campoScheda(r, "DataNascMM"));
    txtDataNascAA_->setText(campoScheda(r, "DataNascAAAA"));

    lblComNascDes_->setText(campoScheda(r, "Comuni.Denominazione"));
    const QString comuneNasc = campoScheda(r, "ComuneNasc");
    const QString esteroNasc = campoScheda(r, "EsteroNasc");
    const bool luogoCambiato = lblCodComuneNasc_->text() != comuneNasc || LblEsteroCod_->text() != esteroNasc;
    lblCodComuneNasc_->setText(comuneNasc);
    lblProvNasc_->setText(campoScheda(r, "Comuni.Prov"));
    LblEsteroNascDes_->setText(campoScheda(r, "StatiEsteri.DenomStato"));
    LblEsteroCod_->setText(esteroNasc);
    if (luogoCambiato) AggiornaCodFiscaleCalcolato();
    txtCittaEsteroNasc_->setText(campoScheda(r, "CittaEsteraNasc"));
    const bool natoEstero = !LblEsteroNascDes_->text().isEmpty();
    Label13_->setEnabled(natoEstero);
    txtCittaEsteroNasc_->setEnabled(natoEstero);

    lblComResDes_->setText(campoScheda(r, "Comuni_1.Denominazione"));
    impostaComuneRes(campoScheda(r, "ComuneRes"));
    lblProvRes_->setText(campoScheda(r, "Comuni_1.Prov"));
    txtCapRes_->setText(campoScheda(r, "CapRes"));
    LblCodEsteroRes_->setText(campoScheda(r, "EsteroRes"));
    LblStatoEsteroRes_->setText(campoScheda(r, "StatiEsteri_1.DenomStato"));
    txtCittaEsteroRes_->setText(campoScheda(r, "CittaEsteraRes"));
    const bool residenteEstero = !LblStatoEsteroRes_->text().isEmpty();
    txtCapRes_->setEnabled(!residenteEstero);
    Label31_->setEnabled(residenteEstero);
    txtCittaEsteroRes_->setEnabled(residenteEstero);

    txtIndirRes_->setText(campoScheda(r, "IndirRes"));
    txtTelRes_->setText(campoScheda(r, "TelRes"));
}

void SchedaPersona::PulisciPersona(bool nuovo) {
    for (QWidget* f : {Frame2_, Frame3_, Frame4_, Frame5_}) f->setEnabled(true);
    lblBloccato_->hide();
    lblCodStud_->setText(nuovo ? ProgressivoNuovo() : QString());
    txtCodFiscale_->clear();
    txtCognome_->clear();
    txtNome_->clear();
    DeselezionaOpzioni({optM_, optF_});
    for (QLineEdit* e : {txtDataNascGG_, txtDataNascMM_, txtDataNascAA_}) e->clear();
    const bool luogoCambiato = !lblCodComuneNasc_->text().isEmpty() || !LblEsteroCod_->text().isEmpty();
    for (QLabel* l : {lblComNascDes_, lblCodComuneNasc_, lblProvNasc_, LblEsteroNascDes_, LblEsteroCod_}) l->clear();
    if (luogoCambiato) AggiornaCodFiscaleCalcolato();
    txtCittaEsteroNasc_->clear();
    Label13_->setEnabled(false);
    txtCittaEsteroNasc_->setEnabled(false);
    lblComResDes_->clear();
    impostaComuneRes(QString());
    lblProvRes_->clear();
    txtCapRes_->clear();
    txtCapRes_->setEnabled(false);
    LblStatoEsteroRes_->clear();
    LblCodEsteroRes_->clear();
    txtCittaEsteroRes_->clear();
    Label31_->setEnabled(false);
    txtCittaEsteroRes_->setEnabled(false);
    for (QLineEdit* e : {txtIndirRes_, txtTelRes_}) e->clear();
}

QString SchedaPersona::CodFiscaleScheda() const { return txtCodFiscale_->text().trimmed(); }

void SchedaPersona::FuocoInserimento() { txtCognome_->setFocus(); }

bool SchedaPersona::VerificaCodFiscaleDuplicato() {
    if (CodFiscaleLibero(*g_dbKL5500, tabella_, InserimentoInCorso(), valoreMemorizzato("CodFiscale"),
                         txtCodFiscale_->text()))
        return true;
    kl::MsgBox(QStringLiteral("Attenzione: si sta inserendo un codice fiscale già presente nella base dati.") +
                   QStringLiteral("\n\r") + QStringLiteral("Controllare l'esattezza dei codici fiscali e riprovare. "),
               kl::vbExclamation, QStringLiteral("Verifica dati"));
    return false;
}

void SchedaPersona::mostraErrore(const ErroreSchedaAllievo& errore) {
    if (errore.obbligatorio) PuntatoreNormale();
    if (!errore.messaggio.isEmpty()) kl::MsgBox(errore.messaggio, kl::vbCritical, errore.titolo);
    control(errore.campo)->setFocus();
    SSTab1_->setCurrentIndex(errore.pagina);
}

bool SchedaPersona::VerificaPersona(const DatiSchedaAllievo& dati, const RegoleSchedaPersona& regole) {
    if (const auto errore = VerificaCampiAllievo(
            dati, [this] { return VerificaCodFiscaleDuplicato(); }, regole)) {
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
    SceltaCFDellaScheda scelta(txtCodFiscale_, txtCodFisCalc_, [this] { SSTab1_->setCurrentIndex(0); });
    switch (ConfrontaCodFiscale(*g_dbKL5500, tabella_, confronto, scelta, [this] { return txtCodFiscale_->text(); })) {
    case EsitoConfronto::Valido: return true;
    case EsitoConfronto::Duplicato:
        VerificaCodFiscaleDuplicato();
        mostraErrore({QStringLiteral("txtCodFiscale"), QString(), 0, false});
        return false;
    case EsitoConfronto::SceltaChiusa: return false;
    }
    return false;
}

void SchedaPersona::ScriviCodFiscale(const DatiSchedaAllievo& dati) {
    ScriviColonneCodFiscale(*rs(), dati.codFiscale.trimmed(), dati.codFisCalc);
    g_EsitoCodiceFiscale.clear();
}

void SchedaPersona::cmdComuNasc_Click() {
    PuntatoreAttesa();
    g_ComuneScelto = {};
    TabComu::instance().showModal();
    PuntatoreNormale();
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    lblComNascDes_->setText(g_ComuneScelto.Denominazione);
    lblCodComuneNasc_->setText(g_ComuneScelto.CodComune);
    lblProvNasc_->setText(g_ComuneScelto.Prov);
    LblEsteroNascDes_->clear();
    LblEsteroCod_->clear();
    AggiornaCodFiscaleCalcolato();
    txtCittaEsteroNasc_->clear();
    txtCittaEsteroNasc_->setEnabled(false);
    Label13_->setEnabled(false);
}

void SchedaPersona::CmdEsteroNasc_Click() {
    PuntatoreAttesa();
    g_StatoEsteroScelto = {};
    TabNaz::instance().showModal();
    PuntatoreNormale();
    if (g_StatoEsteroScelto.CodStato.isEmpty()) return;
    LblEsteroNascDes_->setText(g_StatoEsteroScelto.DenomStato);
    LblEsteroCod_->setText(g_StatoEsteroScelto.CodStato);
    lblComNascDes_->clear();
    lblCodComuneNasc_->clear();
    lblProvNasc_->clear();
    AggiornaCodFiscaleCalcolato();
    Label13_->setEnabled(true);
    txtCittaEsteroNasc_->setEnabled(true);
    txtCittaEsteroNasc_->setFocus();
}

// The picker returns no telephone prefix: a prefix box keeps what the user
// typed.
void SchedaPersona::cmdComuRes_Click() {
    PuntatoreAttesa();
    g_ComuneScelto = {};
    TabComu::instance().showModal();
    PuntatoreNormale();
    if (g_ComuneScelto.CodComune.isEmpty()) return;
    lblComResDes_->setText(g_ComuneScelto.Denominazione);
    impostaComuneRes(g_ComuneScelto.CodComune);
    txtCapRes_->setText(g_ComuneScelto.Cap);
    lblProvRes_->setText(g_ComuneScelto.Prov);
    LblStatoEsteroRes_->clear();
    LblCodEsteroRes_->clear();
    txtCittaEsteroRes_->clear();
    txtCittaEsteroRes_->setEnabled(false);
    Label31_->setEnabled(false);
    txtCapRes_->setEnabled(true);
}

void SchedaPersona::CmdStatoEstRes_Click() {
    PuntatoreAttesa();
    g_StatoEsteroScelto = {};
    TabNaz::instance().showModal();
    PuntatoreNormale();
    if (g_StatoEsteroScelto.CodStato.isEmpty()) return;
    LblStatoEsteroRes_->setText(g_StatoEsteroScelto.DenomStato);
    LblCodEsteroRes_->setText(g_StatoEsteroScelto.CodStato);
    txtCapRes_->clear();
    lblProvRes_->clear();
    if (txtPrefRes_) txtPrefRes_->clear();
    impostaComuneRes(QString());
    lblComResDes_->clear();
    Label31_->setEnabled(true);
    txtCittaEsteroRes_->setEnabled(true);
    txtCapRes_->setEnabled(false);
    txtCittaEsteroRes_->setFocus();
}

#include "moc_SchedaPersona.cpp"
