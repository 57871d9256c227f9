#include "registers/windows/AllAnagrafe.h"

#include "ui_AllAnagrafe.h"

#include "core/FieldProcedures.h"
#include "core/KeyFilters.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/OptionButtons.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/windows/AllElenco.h"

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
    collegaPersona(QStringLiteral("AllieviAnagrafica"));
    for (QLineEdit* e : {ui->txtPrefRes, ui->txtTelRes}) ApplicaFiltroTasti(e, FiltraCarattereNumerico);
    on(ui->cmbNaz, &QComboBox::currentIndexChanged, [this] { CaricaCittadinanze(); });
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

DatiSchedaAllievo AllAnagrafe::Dati() const {
    DatiSchedaAllievo d = DatiPersona();
    d.nazionalita = ui->cmbNaz->currentText();
    d.cittadinanza = ui->cmbCitt->currentText();
    d.prefRes = ui->txtPrefRes->text();
    d.consensoSi = ui->optConsensoSi->isChecked();
    d.consensoNo = ui->OptConsensoNo->isChecked();
    return d;
}

// serves: CaricaDatiAllievo
void AllAnagrafe::CaricaDati() {
    const kl::Recordset& r = *rs();
    CaricaPersona();
    const QString naz = campo(r, "AllieviAnagrafica.Nazionalita");
    seleziona(ui->cmbNaz, naz.isEmpty() ? QString() : naz + kTre + campo(r, "Descrizione"));
    const QString citt = campo(r, "Cittadinanza");
    seleziona(ui->cmbCitt, citt.isEmpty() ? QString() : citt + kTre + campo(r, "DescrizioneCitt"));
    ui->txtPrefRes->setText(campo(r, "PrefRes"));
    if (r.field("ConsensoInternet").boolValue())
        ui->optConsensoSi->setChecked(true);
    else
        ui->OptConsensoNo->setChecked(true);
}

void AllAnagrafe::PulisciScheda(bool nuovo) {
    PulisciPersona(nuovo);
    if (nuovo) {
        ui->cmbNaz->setCurrentIndex(ui->cmbNaz->count() > 1 ? 1 : 0);
        ui->cmbCitt->setCurrentIndex(ui->cmbCitt->count() > 1 ? 1 : 0);
    } else {
        ui->cmbNaz->setCurrentIndex(0);
        ui->cmbCitt->setCurrentIndex(0);
    }
    ui->txtPrefRes->clear();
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

bool AllAnagrafe::VerificaDati() { return VerificaPersona(Dati(), {}); }

// serves: SalvaDatiAllievo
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
    ScriviCodFiscale(dati);
    return true;
}

#include "moc_AllAnagrafe.cpp"
