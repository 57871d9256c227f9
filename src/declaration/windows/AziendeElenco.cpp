#include "declaration/windows/AziendeElenco.h"

#include "ui_AziendeElenco.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "selection/windows/GridCaptions.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "services/ServiceProtocol.h"

namespace aziende_elenco {

// The grid's columns: caption and field, in order.
const QList<QPair<QString, QString>> kColonne{
    {"IdAttivita", "IdAttivita"},
    {"NumPratica", "NumPratica"},
    {"AnnGest", "AnnGest"},
    {"AzIpAddress", "AzIpAddress"},
    {"AzCodice", "AzCodice"},
    {"Gruppo", "AzGruppoOperatore"},
    {"Codice", "AzCodOperatore"},
    {"AzDenominazione", "AzDenominazione"},
    {"Comp.", "AzCompSubCodice"},
    {"Denominazione", "AzCompDenominazione"},
    {"Codice Fiscale", "AzCodFiscale"},
    {"Dimensioni", "Dimensioni"},
    {"ContribPubblico", "ContribPubblico"},
    {"ContribPrivato", "ContribPrivato"},
    {"CostoTotale", "CostoTotale"},
    {"CodSettoreComparto", "CodSettoreComparto"},
    {"NumDipendenti", "NumDipendenti"},
    {"NumAllievi", "NumAllievi"},
    {"Destinatario", "Destinatario"},
    {"CodQuartiere", "CodQuartiere"},
    {"PercMinPrivato", "PercMinPrivato"},
    {"StatoAvanzamento", "StatoAvanzamento"},
    {"MenoDi15Dip", "MenoDi15Dip"},
    {"CofRedditoAllievi", "CofRedditoAllievi"},
    {"AltroCof", "AltroCof"},
};
constexpr int kIdAttivita = 0, kAzIpAddress = 3, kAzCodice = 4, kAzCompSubCodice = 8;

}  // namespace aziende_elenco

using namespace aziende_elenco;

AziendeElenco::AziendeElenco() : ui(std::make_unique<Ui::AziendeElenco>()) {
    ui->setupUi(this);
    on(ui->cmdSele2, &QPushButton::clicked, [this] { cmdSele2_Click(); });
    on(ui->cmdEsci2, &QPushButton::clicked, [this] { unload(); });
}

AziendeElenco::~AziendeElenco() = default;

void AziendeElenco::onLoad() {
    QStringList campi, intestazioni;
    for (const auto& [intestazione, campo] : kColonne) {
        campi << campo;
        intestazioni << intestazione;
    }
    DataAziende = std::make_unique<
        kl::RecordsetModel>(g_dbKL5500,
                            QStringLiteral(
                                "SELECT %1 FROM AziendeCorsi WHERE IdAttivita = %2 AND StatoAvanzamento = %3 order "
                                "by AzIpAddress, AzCodice, AzCompSubCodice")
                                .arg(campi.join(QStringLiteral(", ")))
                                .arg(g_IdAttivita)
                                .arg(g_AzStatoAvanzamento));
    intestazioni_ = new GridCaptions(intestazioni, this);
    intestazioni_->setSourceModel(DataAziende.get());
    ui->GrdAziende->setModel(intestazioni_);
    int corrente = 0;
    for (int riga = 0; riga < DataAziende->rowCount(); ++riga) {
        if (DataAziende->value(riga, kAzIpAddress).isString() &&
            DataAziende->value(riga, kAzIpAddress).stringValue() == g_AzIpAddress &&
            DataAziende->value(riga, kAzCodice).integerValue() == g_AzCodice &&
            DataAziende->value(riga, kAzCompSubCodice).integerValue() == g_AzCompSubCodice) {
            corrente = riga;
            break;
        }
    }
    if (DataAziende->rowCount() > 0) ui->GrdAziende->selectRow(corrente);
    PuntatoreNormale();
}

void AziendeElenco::onActivate() { ui->GrdAziende->viewport()->update(); }

void AziendeElenco::cmdSele2_Click() {
    const QModelIndex corrente = ui->GrdAziende->currentIndex();
    const int riga = corrente.isValid() ? corrente.row() : -1;
    if (riga < 0 || DataAziende->value(riga, kIdAttivita).isNull()) {
        kl::MsgBox(QStringLiteral("Selezionare una azienda oppure Uscire"), kl::vbOKOnly);
        return;
    }
    g_AzIpAddress = kl::CStr(DataAziende->value(riga, kAzIpAddress));
    g_AzCodice = kl::CLng(DataAziende->value(riga, kAzCodice));
    g_AzCompSubCodice = kl::CInt(DataAziende->value(riga, kAzCompSubCodice));
    unload();
}

#include "moc_AziendeElenco.cpp"
