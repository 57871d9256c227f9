#include "declaration/windows/ImputaMvComm.h"

#include "ui_ImputaMvComm.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LireEuro.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/CurrencyBoxColours.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/LireEuroBoxes.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/Forms.h"

#include <QKeyEvent>
#include <QTableView>

namespace imputa_mv_comm {

const QString kCaption = QStringLiteral("Inserisci/Modifica");

// The text of a cell of the opener grid's current row; empty without a
// current row.
QString cella(const QTableView* griglia, int colonna) {
    const QModelIndex corrente = griglia->currentIndex();
    if (!corrente.isValid()) return QString();
    return griglia->model()->index(corrente.row(), colonna).data().toString();
}

}  // namespace imputa_mv_comm

using namespace imputa_mv_comm;

ImputaMvComm::ImputaMvComm(QWidget* parent) : kl::Window(parent), ui(std::make_unique<Ui::ImputaMvComm>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->txtTot, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtTotE, FiltraCarattereImporto);
    // Installed after the key filters, so Enter reaches them first.
    ui->txtTot->installEventFilter(this);
    ui->txtTotE->installEventFilter(this);
    on(ui->txtTot, &QLineEdit::textChanged, [this] { txtTot_Change(); });
    on(ui->txtTotE, &QLineEdit::textChanged, [this] { txtTotE_Change(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { CmdAnnul_Click(); });
}

ImputaMvComm::~ImputaMvComm() = default;

void ImputaMvComm::onLoad() {
    setHelpContext(20700);
    ui->CmdConfer->setEnabled(true);
    ui->CmdAnnul->setEnabled(true);
    ui->CmdConfer->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgConferma"))));
    ui->CmdAnnul->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgAnnulla"))));
    PreparaCaselleImporto(ui->txtTot, ui->txtTotE);
}

std::optional<ImputaMvComm::Modo> ImputaMvComm::modo() const {
    const QString consuntivo = QStringLiteral("Sez1_Consuntivo_P_Committenti");
    const QString riconosciuto = QStringLiteral("Sez1_Riconosciuto_P_Committenti");
    if (!perAzienda()) {
        if (g_Provenienza == QLatin1String("SEZ1_CONSUNTIVO_SPESE_P_Committenti"))
            return Modo{consuntivo, QStringLiteral("DbGridSpese40Attivita"),
                        QStringLiteral("ConsuntiviAttivita_Provvi")};
        if (g_Provenienza == QLatin1String("SEZ1_RICONOSCIUTO_SPESE_P_Committenti"))
            return Modo{riconosciuto, QStringLiteral("DbGridSpese60Attivita"),
                        QStringLiteral("RiconosciutiAttivita_Provvi")};
    } else {
        if (g_Provenienza == QLatin1String("SEZ1_CONSUNTIVO_SPESE_P_Aziende"))
            return Modo{consuntivo, QStringLiteral("DBGridSpese40Committenti"),
                        QStringLiteral("ConsuntiviAzienda_Provvi")};
        if (g_Provenienza == QLatin1String("SEZ1_RICONOSCIUTO_SPESE_P_Aziende"))
            return Modo{riconosciuto, QStringLiteral("DBGridSpese60Committenti"),
                        QStringLiteral("RiconosciutiAzienda_Provvi")};
    }
    return std::nullopt;
}

void ImputaMvComm::onActivate() {
    // Message boxes of the dialog reactivate it: the typed values stay.
    if (attivata_) return;
    attivata_ = true;
    ui->Frame1->setTitle(QStringLiteral(" Spesa selezionata "));
    const std::optional<Modo> m = modo();
    kl::Window* opener = m ? kl::Forms::find(m->finestra) : nullptr;
    if (!opener) {
        MostraImportoMacrovoce();
        return;
    }
    const auto* griglia = opener->control<QTableView>(m->griglia);
    const QString idAttivita = cella(griglia, 0), gruppo = cella(griglia, 4), spesa = cella(griglia, 6);
    ui->lblSpesa->setText(gruppo + QStringLiteral(" - ") + spesa + QStringLiteral(" - ") + cella(griglia, 7));
    bool numeri = false, ok = false;
    const qint32 id = idAttivita.toInt(&numeri);
    const int g = gruppo.toInt(&ok);
    numeri = numeri && ok;
    const int s = spesa.toInt(&ok);
    numeri = numeri && ok;
    if (numeri) {
        QString criterio =
            QStringLiteral("IdAttivita = %1 AND Cod_Gruppo_M = %2 AND Cod_Spesa_M = %3").arg(id).arg(g).arg(s);
        if (perAzienda())
            criterio += QStringLiteral(" AND ") + CriterioAzienda(g_AzIpAddress, g_AzCodice, g_AzCompSubCodice);
        rsMacrovoce = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE ").arg(m->tabella) + criterio,
                                                kl::RecordsetType::Dynaset);
    }
    MostraImportoMacrovoce();
}

void ImputaMvComm::MostraImportoMacrovoce() {
    if (!rsMacrovoce || rsMacrovoce->eof() || rsMacrovoce->field("TotaleSpesa").isNull())
        ui->txtTotE->setText(QStringLiteral("0"));
    else
        ui->txtTotE->setText(kl::Format(rsMacrovoce->field("TotaleSpesa"), QStringLiteral("###,###,##0.00")));
}

void ImputaMvComm::txtTot_Change() { CambioCasellaLire(ui->txtTot, ui->txtTotE); }

void ImputaMvComm::txtTotE_Change() { CambioCasellaEuro(ui->txtTotE, ui->txtTot); }

bool ImputaMvComm::eventFilter(QObject* oggetto, QEvent* evento) {
    if (EventoCaselleImporto(oggetto, evento, ui->txtTotE, ui->CmdConfer)) return true;
    return kl::Window::eventFilter(oggetto, evento);
}

void ImputaMvComm::CmdConfer_Click() {
    const QString testo = ui->txtTotE->text();
    if (!ImportoCasellaAmmesso(ui->txtTotE, kCaption)) return;
    if (!rsMacrovoce || rsMacrovoce->eof()) {
        g_conferma = QStringLiteral("ANNULLA");
        unload();
        return;
    }
    rsMacrovoce->edit();
    rsMacrovoce->setField("TotaleSpesa",
                          testo.isEmpty() ? kl::Variant::null() : kl::Variant(kl::CDbl(kl::Variant(testo))));
    rsMacrovoce->update();
    g_conferma = QStringLiteral("CONFERMA");
    unload();
}

void ImputaMvComm::CmdAnnul_Click() {
    if (!AnnullamentoImportoConfermato()) return;
    g_conferma = QStringLiteral("ANNULLA");
    unload();
}

void ImputaMvComm::onUnload(bool& cancel) {
    (void)cancel;
    if (rsMacrovoce) rsMacrovoce->close();
}

#include "moc_ImputaMvComm.cpp"
