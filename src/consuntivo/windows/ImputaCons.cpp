#include "consuntivo/windows/ImputaCons.h"

#include "ui_ImputaCons.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/EnterKey.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace imputa_cons {

const QString kTitolo = QStringLiteral("Inserisci/Modifica");

QString testo(const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v); }

// The row of Val_Att_e_Ore_Provvi the opener points at, as a condition;
// none when its grids lead to no row.
std::optional<QString> rigaScelta(const ApertoreImputaCons& apertore) {
    const kl::Variant gruppo = apertore.cellaSpesa(11);
    const kl::Variant spesa = apertore.cellaSpesa(13);
    if (gruppo.isNull() || spesa.isNull()) return std::nullopt;
    kl::Variant attivita;
    QString periodo;
    if (g_Provenienza == QLatin1String("DICHIARAZIONECOSTI")) {
        attivita = apertore.cellaSpesa(0);
        periodo = QStringLiteral(" AND AnnoSolare = %1 AND Quadrimestre = %2")
                      .arg(g_AnnoSolare.toInt())
                      .arg(g_QuadrimestreNum);
    } else {
        if (g_TipologiaCorso == QLatin1String("MODULOtipo82"))
            attivita = kl::Variant::fromLong(g_IdAttivita);
        else if (apertore.cellaMacroVoce)
            attivita = apertore.cellaMacroVoce(0);
        periodo = QStringLiteral(" AND AnnoSolare = 0 AND Quadrimestre = 60");
    }
    if (attivita.isNull() || testo(attivita).isEmpty()) return std::nullopt;
    return QStringLiteral("IdAttivita = %1").arg(kl::CLng(attivita)) + periodo +
           QStringLiteral(" AND Cod_Gruppo = %1 AND Cod_Spesa = %2").arg(kl::CLng(gruppo)).arg(kl::CLng(spesa));
}

// The box's text as the column's value: Null when empty; none when the
// text is no number or does not fit.
std::optional<kl::Variant> ore(const QString& t) {
    if (t.isEmpty()) return kl::Variant::null();
    if (!kl::IsNumeric(kl::Variant(t))) return std::nullopt;
    return kl::Variant(kl::CDbl(kl::Variant(t)));
}
std::optional<kl::Variant> valoreAtteso(const QString& t) {
    if (t.isEmpty()) return kl::Variant::null();
    if (!kl::IsNumeric(kl::Variant(t))) return std::nullopt;
    const double arrotondato = kl::roundHalfEven(kl::CDbl(kl::Variant(t)), 0);
    if (arrotondato < -32768 || arrotondato > 32767) return std::nullopt;
    return kl::Variant::fromInteger(static_cast<qint16>(arrotondato));
}

ApertoreImputaCons& apertoreCorrente() {
    static ApertoreImputaCons apertore;
    return apertore;
}

}  // namespace imputa_cons

ImputaCons::ImputaCons() : ui(std::make_unique<Ui::ImputaCons>()) {
    ui->setupUi(this);
    for (QLineEdit* casella : {ui->txtOre, ui->txtValAtt}) {
        ApplicaFiltroTasti(casella, FiltraCarattereNumerico);
        AlTastoInvio(casella, [this] { ui->CmdConfer->click(); });
    }
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { CmdAnnul_Click(); });
}

ImputaCons::~ImputaCons() = default;

void ImputaCons::mostra(ApertoreImputaCons apertore) {
    imputa_cons::apertoreCorrente() = std::move(apertore);
    instance().showModal();
}

void ImputaCons::onLoad() {
    setHelpContext(3000);
    ui->CmdConfer->setEnabled(true);
    ui->CmdAnnul->setEnabled(true);
    ui->lblOre->setText(QStringLiteral("Ore complessive"));
}

void ImputaCons::onActivate() {
    if (g_Provenienza != QLatin1String("DICHIARAZIONECOSTI") &&
        g_Provenienza != QLatin1String("RICONOSCIUTORIDETERMINATO"))
        return;
    if (rsValAttOre) return;  // already showing its row (the dialog became active again)
    const ApertoreImputaCons& apertore = imputa_cons::apertoreCorrente();
    if (!apertore.cellaSpesa) return;
    ui->Frame1->setTitle(QStringLiteral(" Spesa selezionata "));
    ui->lblSpesa->setText(imputa_cons::testo(apertore.cellaSpesa(11)) + QStringLiteral(" - ") +
                          imputa_cons::testo(apertore.cellaSpesa(13)) + QStringLiteral(" - ") +
                          imputa_cons::testo(apertore.cellaSpesa(14)));
    const std::optional<QString> riga = imputa_cons::rigaScelta(apertore);
    if (riga)
        rsValAttOre = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Val_Att_e_Ore_Provvi WHERE ") + *riga,
                                                kl::RecordsetType::Dynaset);
    // No row to edit: nothing may be confirmed, and nothing is written.
    const bool trovata = rsValAttOre && !rsValAttOre->eof();
    ui->CmdConfer->setEnabled(trovata);
    ui->txtOre->setEnabled(trovata);
    ui->txtValAtt->setEnabled(trovata);
    if (!trovata) return;
    MostraOre();
    MostraValoreAtteso();
    ui->txtOre->setFocus();
}

void ImputaCons::MostraOre() {
    ui->txtOre->setText(imputa_cons::testo(rsValAttOre->field("Ore")));
    ui->lblOre->setEnabled(true);
    ui->txtOre->setEnabled(true);
    ui->lblSpesa_10_1->setVisible(false);
}

void ImputaCons::MostraValoreAtteso() { ui->txtValAtt->setText(imputa_cons::testo(rsValAttOre->field("Val_Att"))); }

void ImputaCons::CmdConfer_Click() {
    if (!rsValAttOre || rsValAttOre->eof()) return;
    const std::optional<kl::Variant> nuoveOre = imputa_cons::ore(ui->txtOre->text());
    const std::optional<kl::Variant> nuovoValore = imputa_cons::valoreAtteso(ui->txtValAtt->text());
    if (!nuoveOre || !nuovoValore) {
        kl::MsgBox(QStringLiteral("Carattere non numerico"), kl::vbInformation, QStringLiteral("Campo Numerico"));
        (nuoveOre ? ui->txtValAtt : ui->txtOre)->setFocus();
        return;
    }
    rsValAttOre->edit();
    rsValAttOre->setField("Ore", *nuoveOre);
    rsValAttOre->setField("Val_Att", *nuovoValore);
    rsValAttOre->update();
    g_conferma = QStringLiteral("CONFERMA");
    risposto_ = true;
    unload();
}

bool ImputaCons::annullamentoConfermato() {
    if (kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo, imputa_cons::kTitolo) !=
        kl::Answer::Yes)
        return false;
    g_conferma = QStringLiteral("ANNULLA");
    risposto_ = true;
    return true;
}

void ImputaCons::CmdAnnul_Click() {
    if (annullamentoConfermato()) unload();
}

void ImputaCons::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // The close box asks as "Annulla" does, so the opener never reads an
    // answer left by an earlier opening.
    if (mode != kl::UnloadMode::FormControlMenu || risposto_) return;
    cancel = !annullamentoConfermato();
}

void ImputaCons::onUnload(bool& cancel) {
    (void)cancel;
    rsValAttOre.reset();
}

#include "moc_ImputaCons.cpp"
