#include "registers/windows/RevSele.h"

#include "ui_RevSele.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "core/windows/WindowPlacement.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "registers/RevisoreScelto.h"
#include "registers/SceltaRevisore.h"
#include "registers/windows/CampiRevisore.h"

#include <QHeaderView>
#include <QIcon>
#include <QTimer>

namespace rev_sele {

constexpr int kAiuto = 30020;

// The grid's columns in the order shown: field, heading (null: hidden),
// width in twips.
const struct {
    const char* campo;
    const char* titolo;
    int larghezza;
} kColonne[] = {
    {"IdRevisore", nullptr, 0},
    {"Nome", "Nome", 3519},
    {"Cognome", "Cognome", 3916},
    {"CodiceFiscale", "Codice Fiscale", 3122},
    {"Societa", "Società", 5503},
    {"Denominazione", "Comune", 3784},
    {"Prov", "Prov.", 1005},
    {"Indirizzo", "Indirizzo", 5106},
    {"Cod_Comune", nullptr, 0},
    {"RevisoreAnagrafica.Cap", "CAP", 1111},
    {"Prefisso_Tel", "Tel.", 1005},
    {"Numero_Tel", "", 2725},
    {"Prefisso_Fax", "Fax", 1005},
    {"Numero_Fax", "", 2725},
    {"E_mail", "E-mail", 3387},
    {"Num_DM_Iscrizione", "N° D.M. iscrizione", 2858},
    {"Data_DM_Iscrizione", "Data iscrizione", 2143},
    {"Num_Pubbli_Iscrizione", "N° pubbl. iscriz.", 3387},
    {"Data_Pubbli_Iscrizione", "Data pubbl. iscriz.", 2566},
    {"Comuni.Cap", nullptr, 0},
    {"Prefisso", nullptr, 0},
    {"CodiceConversione", nullptr, 0},
};

// The model's column of a field: its name as the query gives it, a
// qualified name also by its field alone where that is unique.
int colonna(const kl::RecordsetModel& m, const QString& campo) {
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.fieldName(c).compare(campo, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

int pixel(int twips) { return int(twips / 15); }

}  // namespace rev_sele

RevSele::RevSele() : ui(std::make_unique<Ui::RevSele>()) {
    ui->setupUi(this);
    on(ui->cmdSele2, &QPushButton::clicked, [this] { cmdSele2_Click(); });
    on(ui->cmdEsci2, &QPushButton::clicked, [this] { cmdEsci2_Click(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(rev_sele::kAiuto); });
}

RevSele::~RevSele() = default;

void RevSele::onLoad() {
    CentraForm(*this);
    setHelpContext(rev_sele::kAiuto);
    g_PrimaAttivazioneRevSele = true;
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->cmdAiuto->setEnabled(true);
    elenco_ = std::make_unique<kl::RecordsetModel>(g_dbKL5500,
                                                   QStringLiteral("SELECT * FROM QryRevAnag ORDER BY Cognome, Nome"));
    ui->GridRevisori->setModel(elenco_.get());
    impostaGriglia();
    // The list starts on its first auditor.
    if (elenco_->rowCount() > 0)
        ui->GridRevisori->setCurrentIndex(elenco_->index(0, ui->GridRevisori->horizontalHeader()->logicalIndex(1)));
    ui->lblDirettiva->setText(QString::number(g_CodDiret) + QStringLiteral(" - ") + g_AnnGest);
    ui->LblObiettivo->setText(g_Obiettivo);
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
    MostraDatiRevisore();
    impaginazione(false);
    if (g_RendicontoTrasmesso) {
        ui->LblMsg->show();
        ui->cmdSele2->setEnabled(false);
    }
}

void RevSele::impostaGriglia() {
    QHeaderView* testata = ui->GridRevisori->horizontalHeader();
    int visuale = 0;
    for (const auto& c : rev_sele::kColonne) {
        const int indice = rev_sele::colonna(*elenco_, QLatin1String(c.campo));
        if (indice < 0) continue;
        testata->moveSection(testata->visualIndex(indice), visuale++);
        if (!c.titolo) {
            ui->GridRevisori->setColumnHidden(indice, true);
            continue;
        }
        elenco_->setColumnHeading(indice, QString::fromUtf8(c.titolo));
        ui->GridRevisori->setColumnWidth(indice, rev_sele::pixel(c.larghezza));
        if (QByteArray(c.campo).startsWith("Data_")) elenco_->setColumnFormat(indice, QStringLiteral("dd/mm/yyyy"));
    }
}

void RevSele::onActivate() {
    if (!g_PrimaAttivazioneRevSele) return;
    g_PrimaAttivazioneRevSele = false;
    (ui->cmdSele2->isEnabled() ? ui->cmdSele2 : ui->cmdEsci2)->setFocus();
    if (elenco_->rowCount() == 0) {
        kl::MsgBox(QStringLiteral("Nessun Revisore ancora inserito in Anagrafica Revisori. Funzione di Selezione "
                                  "Revisore non disponibile."),
                   kl::vbCritical, QStringLiteral("Selezione Revisore"));
        // Closed once the activation that showed it has ended.
        QTimer::singleShot(0, this, [this] { unload(); });
    }
}

// The assigned auditor, read again: an identifier that names no auditor
// shows as none.
void RevSele::MostraDatiRevisore() {
    const auto rs = RevisoreAssegnato(*g_dbKL5500);
    assegnato_ = !rs->eof();
    if (assegnato_)
        MostraCampiRevisore(*this, *rs);
    else
        PulisciCampiRevisore(*this);
}

// The display or the choosing layout, in twips as the window lays them.
void RevSele::impaginazione(bool scelta) {
    inScelta_ = scelta;
    setFixedHeight(rev_sele::pixel(scelta ? 8865 : 6165));
    const int pulsanti = rev_sele::pixel(scelta ? 7890 : 5190);
    ui->cmdSele2->move(ui->cmdSele2->x(), pulsanti);
    ui->cmdEsci2->move(ui->cmdEsci2->x(), pulsanti);
    ui->cmdAiuto->move(ui->cmdAiuto->x(), rev_sele::pixel(scelta ? 7820 : 5120));
    ui->Frame3->setVisible(scelta);
    ui->cmdSele2->setText(scelta ? QStringLiteral("Conferma") : QStringLiteral("Seleziona"));
    ui->cmdEsci2->setText(scelta       ? QStringLiteral("Annulla")
                          : assegnato_ ? QStringLiteral("Ok")
                                       : QStringLiteral("Esci"));
}

void RevSele::cmdSele2_Click() {
    if (!inScelta_) {
        impaginazione(true);
        if (!assegnato_) return;
        const QString assegnato = IdRevisoreAssegnato(*g_dbKL5500);
        const int colonna = rev_sele::colonna(*elenco_, QStringLiteral("IdRevisore"));
        for (int r = 0; r < elenco_->rowCount(); ++r) {
            const kl::Variant id = elenco_->value(r, colonna);
            if (!id.isNull() && id.stringValue() == assegnato) {
                ui->GridRevisori->setCurrentIndex(elenco_->index(r, colonna));
                break;
            }
        }
        return;
    }
    const QModelIndex corrente = ui->GridRevisori->currentIndex();
    const kl::Variant id =
        corrente.isValid() ? elenco_->value(corrente.row(), rev_sele::colonna(*elenco_, QStringLiteral("IdRevisore")))
                           : kl::Variant::null();
    if (id.isNull() || id.stringValue().isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare un revisore dalla griglia."), kl::vbCritical,
                   QStringLiteral("Seleziona Revisore"));
        return;
    }
    if (!AssegnaRevisore(*g_dbKL5500, id.stringValue())) {
        kl::MsgBox(QStringLiteral("Dati del rendiconto mancanti per la pratica ") + g_NumPratica +
                       QStringLiteral(": impossibile associare il revisore."),
                   kl::vbCritical, QStringLiteral("Seleziona Revisore"));
        return;
    }
    MostraDatiRevisore();
    impaginazione(false);
}

void RevSele::cmdEsci2_Click() {
    if (inScelta_) {
        impaginazione(false);
        return;
    }
    unload();
}

#include "moc_RevSele.cpp"
