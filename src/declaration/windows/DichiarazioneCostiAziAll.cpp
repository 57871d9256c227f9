#include "declaration/windows/DichiarazioneCostiAziAll.h"

#include "ui_DichiarazioneCostiAziAll.h"

#include "calc/ClientCompanyDeclarationRows.h"
#include "core/Globals.h"
#include "declaration/DeclarationCompanies.h"
#include "declaration/DeclarationLookups.h"
#include "declaration/DeclarationPeriods.h"
#include "declaration/windows/CompanyGrid.h"
#include "declaration/windows/DeclarationGrid.h"
#include "declaration/windows/ImputaAziendeDichiarazioni.h"
#include "declaration/windows/PercMinCofNote.h"
#include "declaration/MinimumPercentage.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"

#include <QItemSelectionModel>
#include <QTableView>

using namespace aziende_dichiarazione;

DichiarazioneCostiAziAll::DichiarazioneCostiAziAll() : ui(std::make_unique<Ui::DichiarazioneCostiAziAll>()) {
    ui->setupUi(this);
    aziende_ = std::make_unique<DeclarationGrid>(ui->dbGridAziendaDichiarazioni);
    on(ui->cmdCompAutoAll, &QPushButton::clicked, [this] { cmdCompAutoAll_Click(); });
    on(ui->cmdIns_C, &QPushButton::clicked, [this] { cmdIns_C_Click(); });
    on(ui->cmdModPercMin, &QPushButton::clicked, [this] { cmdModPercMin_Click(); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

DichiarazioneCostiAziAll::~DichiarazioneCostiAziAll() = default;

kl::Variant DichiarazioneCostiAziAll::CellaCorrente(int colonna) const { return aziende_->cellaCorrente(colonna); }

void DichiarazioneCostiAziAll::onLoad() {
    AzzeraAllieviNonIndicati();
    IntestaGrigliaAziende(*aziende_, false);
    aziende_->imposta(SorgenteAziende());
    on(ui->dbGridAziendaDichiarazioni->selectionModel(), &QItemSelectionModel::currentRowChanged,
       [this] { mostraAziendaCorrente(); });
    const bool rideterminato = ModoCorrente() == Modo::Rideterminato;
    if (!rideterminato && EsistePeriodoSuccessivoTrasmessoLoad()) {
        PuntatoreNormale();
        AvvisoPeriodoSuccessivoTrasmesso();
        ui->cmdIns_C->setEnabled(false);
    }
    ui->FrameDettaglioPercMinPriv->setVisible(true);
    for (QWidget* c : {static_cast<QWidget*>(ui->cmdModPercMin), static_cast<QWidget*>(ui->lblPercMinCoflbl),
                       static_cast<QWidget*>(ui->shapePercMinCof), static_cast<QWidget*>(ui->lblPercMinCof),
                       static_cast<QWidget*>(ui->lblPercMinNotelbl), static_cast<QWidget*>(ui->ShapePercMinNote),
                       static_cast<QWidget*>(ui->lblPercMinNote)})
        c->setVisible(rideterminato);
    CaricaAziendeCorsi60Provvi();
    if (dichiarazione::RendicontoAttivitaTrasmesso(g_IdAttivita)) {
        PuntatoreNormale();
        ui->cmdIns_C->setEnabled(false);
    }
    // The labels show the company of the row the grid opens on.
    if (!aziende_->vuota()) mostraAziendaCorrente();
}

void DichiarazioneCostiAziAll::mostraAziendaCorrente() {
    const kl::Variant codice = CellaCorrente(6);
    if (codice.isNull()) return;
    const ChiaveAzienda azienda{kl::CStr(CellaCorrente(5)), kl::CLng(codice), kl::CLng(CellaCorrente(7))};
    const std::optional<Azienda60> a60 = LeggiAzienda60(azienda);
    if (a60) {
        ui->lblAziChiave->setText(a60->AzGruppoOperatore + QStringLiteral(" - ") + a60->AzCodOperatore +
                                  QStringLiteral(" - ") + a60->AzCompSubCodice);
        ui->lblAziDenom->setText(a60->AzCompDenominazione);
        if (ModoCorrente() == Modo::Rideterminato) {
            ui->lblPercMinCof->setText(a60->PercMinPrivato.isNull() ? QString() : kl::CStr(a60->PercMinPrivato));
            ui->lblPercMinNote->setText(a60->NotePercMin.isNull() ? QString() : kl::CStr(a60->NotePercMin));
        }
    }
    ui->lblPercMin18->setText(
        QString::number(LeggiPercMinPrivatoAzienda(azienda.AzIpAddress, azienda.AzCodice, azienda.AzCompSubCodice)));
    const double coefficiente = LeggiCoeffQuotaPri(g_IdAttivita, kl::CStr(CellaCorrente(0)), kl::CLng(CellaCorrente(1)),
                                                   kl::CLng(CellaCorrente(2)));
    ui->lblCoefficiente->setText(kl::CStr(kl::Variant(coefficiente)));
    for (QWidget* c : {static_cast<QWidget*>(ui->ShapeCoefficiente), static_cast<QWidget*>(ui->lblCoefficiente),
                       static_cast<QWidget*>(ui->lblCoeffQuotaPriv)})
        c->setVisible(coefficiente != 0);
}

void DichiarazioneCostiAziAll::cmdCompAutoAll_Click() {
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione, per tutte le aziende, verrà impostato il valore presente "
                                  "ad istruttoria.\r\n(Successivamente sarà possibile 'rettificare' i dati per le sole "
                                  "aziende che lo necessitano).\r\nProcedere?"),
                   kl::vbYesNo, QStringLiteral("Compilazione automatica del Numero di Allievi.")) != kl::Answer::Yes)
        return;
    CompilaAllieviIstruttoria(ModoCorrente());
    aziende_->aggiorna();
}

void DichiarazioneCostiAziAll::cmdIns_C_Click() {
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(QStringLiteral("E' stato trasmesso il rendiconto, opzione non disponibile"));
        return;
    }
    if (ModoCorrente() == Modo::Rideterminato && g_AziCommDaSez1) {
        kl::MsgBox(QStringLiteral("E' stato effettuato il ricalcolo CIF, opzione non disponibile."));
        return;
    }
    if (CellaCorrente(0).isNull() || kl::CStr(CellaCorrente(0)).isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare una riga dalla tabella."), kl::vbCritical,
                   QStringLiteral("Inserisci/Modifica"));
        return;
    }
    ImputaAziendeDichiarazioni::instance().showModal();
    aziende_->aggiorna();
}

void DichiarazioneCostiAziAll::cmdModPercMin_Click() {
    if (g_AziCommDaSez1) {
        kl::MsgBox(QStringLiteral("E' stato effettuato il ricalcolo CIF, opzione non disponibile."));
        return;
    }
    if (kl::MsgBox(QStringLiteral("Accedere alla scheda per la modifica della percentuale minima di "
                                  "cofinanziamento?\r\nModificando tale percentuale si renderà necessario "
                                  "effettuare nuovamente i ricalcoli ed il salvataggio."),
                   kl::vbYesNo, QStringLiteral("gestione percentuale minima privata")) != kl::Answer::Yes)
        return;
    g_ParametriPercMinPriv.clear();
    const kl::Variant codice = CellaCorrente(6);
    if (codice.isNull()) {
        kl::MsgBox(QStringLiteral("Selezionare una riga dalla tabella."), kl::vbCritical,
                   QStringLiteral("Inserisci/Modifica"));
        return;
    }
    const ChiaveAzienda azienda{kl::CStr(CellaCorrente(5)), kl::CLng(codice), kl::CLng(CellaCorrente(7))};
    const std::optional<Azienda60> a60 = LeggiAzienda60(azienda);
    const AziendaIstruttoria istruttoria = LeggiAziendaIstruttoria(azienda);
    const CodiciAttivita codici = LeggiCodiciAttivita();
    const auto testo = [](const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v); };
    DatiPercMin& d = g_DatiPercMin;
    d = {codici.CodAsse,
         codici.CodMisura,
         codici.CodAzione,
         codici.CodPercorso,
         istruttoria.Dimensioni,
         istruttoria.PercMinPrivato,
         QString::number(g_IdAttivita),
         azienda.AzIpAddress,
         QString::number(azienda.AzCodice),
         QString::number(azienda.AzCompSubCodice),
         a60 ? testo(a60->PercMinPrivato) : QString(),
         a60 ? testo(a60->NotePercMin) : QString(),
         DescrizioneDimensione(istruttoria.Dimensioni)};
    g_ParametriPercMinPriv = QStringLiteral("?") + ComponiQuery(QueryPercMinPriv(d));
    PercMinCofNote::instance().showModal();

    // A stored value that holds none compares as no percentage and an empty
    // note, so that a choice confirmed over it is not dropped unsaid.
    const bool percentualeCambiata =
        a60 && PercentualeIntera(d.PercMinPrivato) != PercentualeIntera(testo(a60->PercMinPrivato));
    const bool notaCambiata = a60 && d.NotePercMin != testo(a60->NotePercMin);
    if (!percentualeCambiata && !notaCambiata) return;
    kl::MsgBox(QStringLiteral("Per l'attività selezionata dovranno essere rieseguiti i controlli di coerenza dei dati "
                              "inseriti"),
               kl::vbInformation, QStringLiteral("Salvataggio parziale."));
    if (d.PercMinPrivato.isEmpty()) d.PercMinPrivato = d.PercMinIstruttoria;
    const std::optional<int> percentuale = PercentualeIntera(d.PercMinPrivato);
    ScriviPercMin60(azienda, percentuale ? kl::Variant(*percentuale) : kl::Variant::null(), d.NotePercMin);
    ui->lblPercMinCof->setText(d.PercMinPrivato);
    ui->lblPercMinNote->setText(d.NotePercMin);
}

#include "moc_DichiarazioneCostiAziAll.cpp"
