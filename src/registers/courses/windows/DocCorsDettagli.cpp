#include "registers/courses/windows/DocCorsDettagli.h"

#include "ui_DocCorsDettagli.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LocalReads.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/CostoOrario.h"
#include "registers/DocentiCorso.h"
#include "registers/courses/windows/DocCorsi.h"

#include <QIcon>

namespace doc_cors_dettagli {

CelleAssegnazione& celle() { return DocCorsi::instance().CelleCorrenti(); }

}  // namespace doc_cors_dettagli

DocCorsDettagli::DocCorsDettagli() : ui(std::make_unique<Ui::DocCorsDettagli>()) {
    ui->setupUi(this);
    ApplicaFiltroTasti(ui->txtCostoOrario, FiltraCarattereNumerico);
    on(ui->txtCostoOrario, &QLineEdit::textEdited, [this] {
        if (!euro_) FormattaImportoDigitato(ui->txtCostoOrario, QStringLiteral("###,###,###,##0"));
    });
    on(ui->txtCostoOrario, &QLineEdit::editingFinished, [this] {
        if (euro_) FormattaImportoDigitato(ui->txtCostoOrario, QStringLiteral("###,###,##0.00"));
    });
    on(ui->CmdConferma, &QToolButton::clicked, [this] { CmdConferma_Click(); });
}

DocCorsDettagli::~DocCorsDettagli() = default;

void DocCorsDettagli::onLoad() {
    const auto cella = [](int colonna) { return doc_cors_dettagli::celle().value(colonna); };
    setHelpContext(21100);
    euro_ = g_Valuta != QLatin1String("LIRE");
    ui->lblValuta->setText(euro_ ? QStringLiteral("E.") : QStringLiteral("L."));
    ui->LblCognome->setText(cella(2));
    ui->LblNome->setText(cella(3));
    ui->LblCodFiscale->setText(cella(1));
    ui->TxtOreDocenza->setText(cella(5));
    ui->txtCostoOrario->setText(CostoMostrato(cella(6), cella(7), euro_, QString()));
    ui->CmbTipoDocente->clear();
    const auto rs = snapshotLocale(QStringLiteral("SELECT * FROM TipoDocenti"));
    for (; !rs->eof(); rs->moveNext())
        ui->CmbTipoDocente->addItem(CampoInStringa(rs->field("Descrizione"), QStringLiteral("str")),
                                    CampoInStringa(rs->field("TipoDocente"), QStringLiteral("num")));
    ui->CmbTipoDocente->setCurrentIndex(cella(8).isEmpty() ? -1 : ui->CmbTipoDocente->findData(cella(8).trimmed()));
    ui->CmdConferma->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("ImgConferma"))));
    ui->TxtOreDocenza->setFocus();
}

bool DocCorsDettagli::controllo(bool condizione, const QString& messaggio, QWidget* campo) {
    if (condizione) return true;
    kl::MsgBox(messaggio, kl::vbInformation, QStringLiteral("Controllo Dati"));
    campo->setFocus();
    return false;
}

// Every check first; the assignment's row receives the values only once
// all have passed. The hours are kept as a 16-bit whole number: anything
// else is refused here rather than lost when the row is stored.
void DocCorsDettagli::CmdConferma_Click() {
    if (!controllo(OreDocenzaValide(ui->TxtOreDocenza->text()),
                   QStringLiteral("Indicare un numero di ore di docenza valido."), ui->TxtOreDocenza))
        return;
    const auto costo = NumeroDigitato(ui->txtCostoOrario->text());
    if (!controllo(!ui->txtCostoOrario->text().isEmpty(), QStringLiteral("Indicare un importo valido."),
                   ui->txtCostoOrario))
        return;
    if (!controllo(costo && *costo >= 0, QStringLiteral("Indicare un importo valido."), ui->txtCostoOrario)) return;
    if (!controllo(ui->CmbTipoDocente->currentIndex() >= 0, QStringLiteral("Indicare il tipo di docente."),
                   ui->CmbTipoDocente))
        return;
    CelleAssegnazione& c = doc_cors_dettagli::celle();
    c[5] = ui->TxtOreDocenza->text();
    const CostoDueValute costi = CostoConfermato(ui->txtCostoOrario->text(), *costo, euro_);
    c[6] = costi.lire;
    c[7] = costi.euro;
    c[8] = ui->CmbTipoDocente->currentData().toString();
    c[9] = ui->CmbTipoDocente->currentText();
    DocCorsi::instance().ConfermaCelle();
    unload();
}

#include "moc_DocCorsDettagli.cpp"
