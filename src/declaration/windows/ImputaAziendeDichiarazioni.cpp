#include "declaration/windows/ImputaAziendeDichiarazioni.h"

#include "ui_ImputaAziendeDichiarazioni.h"

#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/windows/EnterKey.h"
#include "core/windows/KeyFilterAdapter.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/DeclarationCompanies.h"
#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

#include <limits>

using namespace aziende_dichiarazione;

namespace {

bool modoNoto() {
    return g_Provenienza == QLatin1String("DICHIARAZIONECOSTI") ||
           g_Provenienza == QLatin1String("RICONOSCIUTORIDETERMINATO");
}

// The company of the list's current row.
ChiaveAzienda aziendaCorrente() {
    const DichiarazioneCostiAziAll& elenco = DichiarazioneCostiAziAll::instance();
    return {kl::CStr(elenco.CellaCorrente(5)), kl::CLng(elenco.CellaCorrente(6)), kl::CLng(elenco.CellaCorrente(7))};
}

// NumAllievi of the company's approved row; 94 when it is not given (no
// limit to hold the number to).
qint32 LeggiNumAllieviIstruttoria() {
    const ChiaveAzienda azienda = aziendaCorrente();
    const std::optional<qint16> numero =
        ::LeggiNumAllieviIstruttoria(g_IdAttivita, azienda.AzIpAddress, azienda.AzCodice,
                                     static_cast<qint16>(azienda.AzCompSubCodice));
    if (!numero) kl::raiseError(94, QStringLiteral("LeggiNumAllieviIstruttoria"));
    return *numero;
}

}  // namespace

ImputaAziendeDichiarazioni::ImputaAziendeDichiarazioni() : ui(std::make_unique<Ui::ImputaAziendeDichiarazioni>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->txtNumAll, FiltraCarattereNumerico);
    AlTastoInvio(ui->txtNumAll, [this] { ui->CmdConfer->click(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { CmdAnnul_Click(); });
}

ImputaAziendeDichiarazioni::~ImputaAziendeDichiarazioni() = default;

void ImputaAziendeDichiarazioni::onLoad() {
    ui->CmdConfer->setEnabled(true);
    ui->CmdAnnul->setEnabled(true);
}

void ImputaAziendeDichiarazioni::onActivate() {
    if (!modoNoto()) return;
    ui->Frame1->setTitle(QStringLiteral(" Azienda selezionata "));
    const DichiarazioneCostiAziAll& elenco = DichiarazioneCostiAziAll::instance();
    ui->lblSpesa->setText(kl::CStr(elenco.CellaCorrente(0)) + QStringLiteral(" - ") +
                          kl::CStr(elenco.CellaCorrente(1)) + QStringLiteral(" - ") +
                          kl::CStr(elenco.CellaCorrente(2)) + QStringLiteral("   ( numero allievi istruttoria: ") +
                          QString::number(LeggiNumAllieviIstruttoria()) + QStringLiteral(" )"));
    const kl::Variant numero = LeggiNumAllievi(ModoCorrente(), aziendaCorrente());
    ui->txtNumAll->setText(numero.isNull() ? QString() : kl::CStr(numero));
    ui->lblNumAll->setEnabled(true);
    ui->txtNumAll->setEnabled(true);
    ui->txtNumAll->setFocus();
}

void ImputaAziendeDichiarazioni::CmdConfer_Click() {
    const qint32 limite = LeggiNumAllieviIstruttoria();
    const QString testo = ui->txtNumAll->text();
    kl::Variant numero = kl::Variant::null();
    if (!testo.isEmpty()) {
        const kl::Variant scritto(testo);
        const double valore = kl::IsNumeric(scritto) ? kl::roundHalfEven(kl::CDbl(scritto), 0) : -1;
        if (valore < 0 || valore > std::numeric_limits<qint16>::max()) {
            kl::MsgBox(QStringLiteral("Carattere non numerico"), kl::vbInformation, QStringLiteral("Campo Numerico"));
            return;
        }
        if (limite < valore) {
            kl::MsgBox(QStringLiteral("Il numero di allievi previsto ad istruttoria per l'azienda selezionata è ") +
                       QString::number(limite) + QStringLiteral("\r\ntalevalore non puo' essere superato."));
            return;
        }
        numero = kl::Variant(static_cast<int>(valore));
    }
    ScriviNumAllievi(ModoCorrente(), aziendaCorrente(), numero);
    unload();
}

void ImputaAziendeDichiarazioni::CmdAnnul_Click() {
    if (kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo,
                   QStringLiteral("Inserisci/Modifica")) == kl::Answer::Yes)
        unload();
}

#include "moc_ImputaAziendeDichiarazioni.cpp"
