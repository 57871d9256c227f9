#include "registers/windows/CampiRevisore.h"

#include "core/FieldProcedures.h"
#include "platform/db/Recordset.h"
#include "platform/ui/widgets/Window.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace campi_revisore {

// Box or label, and the column it shows.
const struct {
    const char* controllo;
    const char* colonna;
} kCampi[] = {
    {"txtCodFiscale", "CodiceFiscale"},
    {"txtCognome", "Cognome"},
    {"txtNome", "Nome"},
    {"txtSocieta", "Societa"},
    {"txtIndirRes", "Indirizzo"},
    {"lblComResDes", "Denominazione"},
    {"lblCodComuneRes", "Cod_Comune"},
    {"lblProvRes", "Prov"},
    {"txtCapRes", "RevisoreAnagrafica.Cap"},
    {"txtPrefRes", "Prefisso_Tel"},
    {"txtTelRes", "Numero_Tel"},
    {"txtPrefFax", "Prefisso_Fax"},
    {"txtFax", "Numero_Fax"},
    {"txtEmail", "E_mail"},
    {"txtNDM", "Num_DM_Iscrizione"},
    {"txtNPubbl", "Num_Pubbli_Iscrizione"},
};

// A date's three boxes and its column.
const struct {
    const char* gg;
    const char* mm;
    const char* aa;
    const char* colonna;
} kDate[] = {
    {"txtDataIscrGG", "txtDataIscrMM", "txtDataIscrAA", "Data_DM_Iscrizione"},
    {"txtDataPubblGG", "txtDataPubblMM", "txtDataPubblAA", "Data_Pubbli_Iscrizione"},
};

void scrivi(const kl::Window& finestra, const char* nome, const QString& testo) {
    QWidget* w = finestra.control(QLatin1String(nome));
    if (auto* casella = qobject_cast<QLineEdit*>(w))
        casella->setText(testo);
    else
        finestra.control<QLabel>(QLatin1String(nome))->setText(testo);
}

}  // namespace campi_revisore

void MostraCampiRevisore(const kl::Window& finestra, const kl::Recordset& riga) {
    for (const auto& c : campi_revisore::kCampi)
        campi_revisore::scrivi(finestra, c.controllo,
                               CampoInStringa(riga.field(QLatin1String(c.colonna)), QStringLiteral("str")));
    for (const auto& d : campi_revisore::kDate) {
        const kl::Variant data = riga.field(QLatin1String(d.colonna));
        const QString testo = data.isNull() ? QString() : data.toDateTime().date().toString(QStringLiteral("ddMMyyyy"));
        campi_revisore::scrivi(finestra, d.gg, testo.left(2));
        campi_revisore::scrivi(finestra, d.mm, testo.mid(2, 2));
        campi_revisore::scrivi(finestra, d.aa, testo.mid(4));
    }
}

// serves: PulisciDatiRevisore
void PulisciCampiRevisore(const kl::Window& finestra) {
    for (const auto& c : campi_revisore::kCampi) campi_revisore::scrivi(finestra, c.controllo, QString());
    for (const auto& d : campi_revisore::kDate)
        for (const char* nome : {d.gg, d.mm, d.aa}) campi_revisore::scrivi(finestra, nome, QString());
}
