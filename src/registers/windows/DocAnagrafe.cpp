#include "registers/windows/DocAnagrafe.h"

#include "ui_DocAnagrafe.h"

#include "core/FieldChecks.h"
#include "core/FieldProcedures.h"
#include "core/KeyFilters.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/PlainTextLimit.h"
#include "platform/db/Recordset.h"
#include "registers/windows/DocElenco.h"

namespace doc_anagrafe {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace doc_anagrafe

DocAnagrafe::DocAnagrafe() : ui(std::make_unique<Ui::DocAnagrafe>()) {
    using doc_anagrafe::kCrLf;
    ui->setupUi(this);
    imposta({
                .tabella = QStringLiteral("DocentiAnagrafica"),
                .sorgente = QStringLiteral("SELECT * FROM QryDocAnag ORDER BY Cognome, Nome, CodFiscale"),
                .tabellaIscrizioni = QStringLiteral("DocentiCorsi"),
                .aiuto = 21100,
                .nomeSalva = QStringLiteral("SalvaDatiDocente"),
                .nessuno = QStringLiteral(" Nessun docente") + kCrLf + QStringLiteral(" Vuoi inserirne uno ? "),
                .titoloNessunoApertura = QStringLiteral("Inserimento Docente"),
                .titoloNessunoCancellazione = QStringLiteral("Inserimento docenti"),
                .domandaCancellazione = QStringLiteral("Confermi cancellazione del docente?"),
                .titoloDomandaCancellazione = QStringLiteral("Cancellazione docenti"),
                .rifiutoCancellazione = QStringLiteral("Il docente che si vuole eliminare") + kCrLf +
                                        QStringLiteral("è associato ad uno o più corsi.") + kCrLf + kCrLf +
                                        QStringLiteral("Rimuovere le associazioni e riprovare."),
                .titoloRifiutoCancellazione = QStringLiteral("Cancellazione docenti"),
                .inserito = QStringLiteral("VERIFICHE OK") + kCrLf + QStringLiteral("Viduv Docente Inserito."),
                .titoloInserito = QStringLiteral("Inserimento Docente"),
                .rifiutoModifica = QString(),
                .titoloGestione = QStringLiteral("Gestione Docenti"),
                .rifiutoSpostamento =
                    [](const QString& cognome, const QString& nome) {
                        return QStringLiteral("Il docente ") + cognome + QLatin1Char(' ') + nome +
                               QStringLiteral(" non può") + kCrLf +
                               QStringLiteral("essere modificato in quanto associato ad uno o più corsi.") + kCrLf +
                               kCrLf + QStringLiteral("Rimuovere le associazioni e riprovare.");
                    },
                .mostraElenco = [] { DocElenco::instance().showModal(); },
                .domandaModificaIscritto =
                    QStringLiteral("Il docente che si vuole modificare è associato ad uno o più corsi.") + kCrLf +
                    kCrLf +
                    QStringLiteral("Le modifiche, se salvate, toccheranno tutti i corsi cui il docente è associato. "
                                   "Continuare?"),
            },
            {ui->cmdFirst,    ui->cmdPrevious, ui->cmdNext,  ui->cmdLast,      ui->cmdVai,     ui->cmdInserisci,
             ui->cmdElimina,  ui->cmdSalva,    ui->cmdAiuto, ui->cmdEsci,      ui->lblFirst,   ui->lblPrevious,
             ui->lblNext,     ui->lblLast,     ui->lblVai,   ui->lblInserisci, ui->lblElimina, ui->lblSalva,
             ui->lblSalvaIns, ui->lblAiuto,    ui->lblEsci,  ui->SSTab1});
    collegaPersona(QStringLiteral("DocentiAnagrafica"));
    ApplicaFiltroTasti(ui->txtTelRes, FiltraCarattereIntero);
    for (QWidget* e : std::initializer_list<QWidget*>{ui->TxtTitStudio, ui->TxtEspProf})
        ApplicaFiltroTasti(e, FiltraCarattereDescrittivoNoInvio);
    on(ui->TxtEspProf, &QPlainTextEdit::textChanged,
       [this] { LimitaTestoMultiriga(ui->TxtEspProf, kLunghezzaEsperienze); });
}

DocAnagrafe::~DocAnagrafe() = default;

DatiSchedaDocente DocAnagrafe::Dati() const {
    return {DatiPersona(), ui->TxtTitStudio->text(), ui->TxtEspProf->toPlainText()};
}

// serves: CaricaDatiDocente
void DocAnagrafe::CaricaDati() {
    CaricaPersona();
    ui->TxtTitStudio->setText(CampoInStringa(rs()->field("TitoloStudio"), QStringLiteral("str")));
    ui->TxtEspProf->setPlainText(UnisciEsperienze(*rs()));
}

void DocAnagrafe::PulisciScheda(bool nuovo) {
    PulisciPersona(nuovo);
    ui->TxtTitStudio->clear();
    ui->TxtEspProf->clear();
}

void DocAnagrafe::AbilitaDatiAnagrafici(bool abilita) {
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtCodFiscale, ui->txtCognome, ui->txtNome, ui->optM,
                                                      ui->optF, ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA,
                                                      ui->cmdComuNasc, ui->CmdEsteroNasc, ui->cmdComuRes,
                                                      ui->CmdStatoEstRes, ui->txtIndirRes, ui->txtTelRes})
        w->setEnabled(abilita);
}

int DocAnagrafe::CampoDiverso() { return CampoModificatoDocente(*rs(), Dati()); }

// The experience's line breaks are repaired in the box after their refusal:
// the next save stores the repaired text.
bool DocAnagrafe::VerificaDati() {
    const DatiSchedaDocente dati = Dati();
    if (!VerificaPersona(dati.persona, kRegoleDocente)) return false;
    const auto errore = VerificaCampiDocente(dati);
    if (!errore) return true;
    mostraErrore(*errore);
    if (errore->campo == QLatin1String("TxtEspProf") && ContieneACapo(dati.esperienze))
        ui->TxtEspProf->setPlainText(RiparaEsperienze(dati.esperienze));
    return false;
}

// serves: SalvaDatiDocente
bool DocAnagrafe::SalvaDati() {
    const DatiSchedaDocente dati = Dati();
    ScriviSchedaDocente(*rs(), dati);
    ScriviCodFiscale(dati.persona);
    return true;
}

#include "moc_DocAnagrafe.cpp"
