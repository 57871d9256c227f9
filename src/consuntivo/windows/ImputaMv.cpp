#include "consuntivo/windows/ImputaMv.h"

#include "ui_ImputaMv.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LireEuro.h"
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
#include "platform/ui/Guarded.h"

#include <QKeyEvent>
#include <QTableView>

namespace imputa_mv {

const QString kLire = QStringLiteral("LIRE");
const QString kCaption = QStringLiteral("Inserisci/Modifica");

bool provenienzaServita() {
    return g_Provenienza == QLatin1String("SEZ1_CONSUNTIVO_SPESE_M") ||
           g_Provenienza == QLatin1String("SEZ1_CONSUNTIVO_SPESE_P") ||
           g_Provenienza == QLatin1String("SEZ1_CONSUNTIVO_SPESE_M_OLD");
}

// The text of a cell of the grid's current row; empty without one.
QString cella(const QTableView* griglia, int colonna) {
    const QModelIndex corrente = griglia->currentIndex();
    if (!corrente.isValid()) return QString();
    return griglia->model()->index(corrente.row(), colonna).data().toString();
}

// A box's amount for the row: Null when empty.
kl::Variant importoCasella(const QString& testo) {
    return testo.isEmpty() ? kl::Variant::null() : kl::Variant(kl::CDbl(kl::Variant(testo)));
}

}  // namespace imputa_mv

using namespace imputa_mv;

ImputaMv::ImputaMv() : ui(std::make_unique<Ui::ImputaMv>()) {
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

ImputaMv::~ImputaMv() = default;

int ImputaMv::mostraPer(kl::Window& apertore) {
    ImputaMv& dialogo = instance();
    dialogo.apertore_ = &apertore;
    return dialogo.showModal();
}

void ImputaMv::onLoad() {
    setHelpContext(20700);
    ui->CmdConfer->setEnabled(true);
    ui->CmdAnnul->setEnabled(true);
    ui->CmdConfer->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgConferma"))));
    ui->CmdAnnul->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgAnnulla"))));
    PreparaCaselleImporto(ui->txtTot, ui->txtTotE);
}

// The opener's grid of the section mode; none for a tag or mode not served.
QTableView* ImputaMv::grigliaApertore() const {
    if (!apertore_ || !provenienzaServita()) return nullptr;
    if (g_ModoSezione == QLatin1String("CONSUNTIVO"))
        return apertore_->control<QTableView>(QStringLiteral("dbGridSpese_C"));
    if (g_ModoSezione == QLatin1String("RICONOSCIUTO"))
        return apertore_->control<QTableView>(QStringLiteral("GridSpese_R"));
    return nullptr;
}

void ImputaMv::onActivate() {
    // Message boxes of the dialog reactivate it: the typed values stay.
    if (attivata_) return;
    attivata_ = true;
    ui->Frame1->setTitle(QStringLiteral(" Spesa selezionata "));
    const QTableView* griglia = grigliaApertore();
    if (griglia) {
        const QString idAttivita = cella(griglia, 0), gruppo = cella(griglia, 4), spesa = cella(griglia, 6);
        ui->lblSpesa->setText(gruppo + QStringLiteral(" - ") + spesa + QStringLiteral(" - ") + cella(griglia, 7));
        bool id = false, g = false, s = false;
        const qint32 attivita = idAttivita.toInt(&id);
        const int codGruppo = gruppo.toInt(&g);
        const int codSpesa = spesa.toInt(&s);
        // The codes come from the grid's cells: only numbers reach the query.
        if (id && g && s) {
            const QString tabella = g_ModoSezione == QLatin1String("CONSUNTIVO")
                                        ? QStringLiteral("Consuntivi_Provvi")
                                        : QStringLiteral("Riconosciuti_Provvi");
            rsSpesa = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE IdAttivita = %2 AND "
                                                               "Cod_Gruppo_M = %3 AND Cod_Spesa_M = %4")
                                                    .arg(tabella)
                                                    .arg(attivita)
                                                    .arg(codGruppo)
                                                    .arg(codSpesa),
                                                kl::RecordsetType::Dynaset);
        }
    }
    MostraImportoSpesa();
}

void ImputaMv::MostraImportoSpesa() {
    const bool riga = rsSpesa && !rsSpesa->eof();
    if (g_Valuta != kLire) {
        const kl::Variant euro = riga ? rsSpesa->field("Totale_Spesa_Euro") : kl::Variant::null();
        ui->txtTotE->setText(euro.isNull() ? QStringLiteral("0") : kl::Format(euro, QStringLiteral("###,###,##0.00")));
    } else {
        const kl::Variant lire = riga ? rsSpesa->field("Totale_Spesa") : kl::Variant::null();
        ui->txtTot->setText(lire.isNull() ? QStringLiteral("0") : kl::CStr(lire));
    }
}

void ImputaMv::txtTot_Change() { CambioCasellaLire(ui->txtTot, ui->txtTotE); }

void ImputaMv::txtTotE_Change() { CambioCasellaEuro(ui->txtTotE, ui->txtTot); }

bool ImputaMv::eventFilter(QObject* oggetto, QEvent* evento) {
    if (EventoCaselleImporto(oggetto, evento, ui->txtTotE, ui->CmdConfer)) return true;
    return kl::Window::eventFilter(oggetto, evento);
}

void ImputaMv::CmdConfer_Click() {
    // Only a number or Null may be stored; the lire box follows the euro
    // box's number.
    if (!ImportoCasellaAmmesso(ui->txtTotE, kCaption)) return;
    if (!ui->txtTot->text().isEmpty() && !kl::IsNumeric(kl::Variant(ui->txtTot->text()))) {
        kl::MsgBox(QStringLiteral("L'importo indicato non è un numero valido."), kl::vbExclamation, kCaption);
        return;
    }
    if (!rsSpesa || rsSpesa->eof()) {
        g_conferma = QStringLiteral("ANNULLA");
        unload();
        return;
    }
    rsSpesa->edit();
    rsSpesa->setField("Totale_Spesa", importoCasella(ui->txtTot->text()));
    rsSpesa->setField("Totale_Spesa_Euro", importoCasella(ui->txtTotE->text()));
    rsSpesa->update();
    g_conferma = QStringLiteral("CONFERMA");
    unload();
}

void ImputaMv::CmdAnnul_Click() {
    if (!AnnullamentoImportoConfermato()) return;
    g_conferma = QStringLiteral("ANNULLA");
    unload();
}

void ImputaMv::onUnload(bool& cancel) {
    (void)cancel;
    if (rsSpesa) rsSpesa->close();
}

#include "moc_ImputaMv.cpp"
