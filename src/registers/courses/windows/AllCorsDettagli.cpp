#include "registers/courses/windows/AllCorsDettagli.h"

#include "ui_AllCorsDettagli.h"

#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/KeyFilters.h"
#include "core/LocalReads.h"
#include "core/MergedCourses.h"
#include "core/SqlLiterals.h"
#include "core/windows/AmountTyping.h"
#include "core/windows/KeyFilterAdapter.h"
#include "core/windows/OptionButtons.h"
#include "declaration/windows/AziendeElenco.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/CostoOrario.h"
#include "registers/IscrizioniCorso.h"
#include "registers/courses/windows/AllCorsi.h"

#include <QLabel>

#include <optional>

namespace all_cors_dettagli {

CelleIscrizione& celle() { return AllCorsi::instance().CelleCorrenti(); }
QString cella(int colonna) { return celle().value(colonna); }

QString testo(const kl::Recordset& rs, QAnyStringView campo) {
    return CampoInStringa(rs.field(campo), QStringLiteral("str"));
}

// The apprentice's plan hours: OreModulo of this trainee's enrolments on
// every course of the principal course of `idAttivita`.
qint16 CalcolaOrePianoApprendista(qint32 idAttivita, const QString& codFiscale) {
    const auto principale =
        snapshotLocale(QStringLiteral("SELECT IdCorsoPrincipale FROM Corsi WHERE IdAttivita = %1").arg(idAttivita));
    if (principale->eof() || principale->field(0).isNull()) return 0;
    const auto somma = snapshotLocale(
        QStringLiteral("SELECT Sum(OreModulo) FROM AllieviIscrizioni WHERE CodFiscale = %1 AND IdAttivita IN "
                       "(SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = %2)")
            .arg(sqlTesto(codFiscale))
            .arg(kl::CLng(principale->field(0))));
    return somma->eof() || somma->field(0).isNull() ? 0 : kl::CInt(somma->field(0));
}

// The course's hours declared at consuntivo; none when empty.
std::optional<double> LeggiOreRendiconto(const QString& idAttivita) {
    bool ok = false;
    const qint32 id = idAttivita.toInt(&ok);
    if (!ok) return std::nullopt;
    const auto rs = snapshotLocale(QStringLiteral("SELECT RendOre FROM Corsi WHERE IdAttivita = %1").arg(id));
    if (rs->eof() || rs->field(0).isNull()) return std::nullopt;
    return kl::CDbl(rs->field(0));
}

QString LeggiDescArticolo(qint32 idAttivita, const QString& codFiscale) {
    try {
        const auto rs = snapshotLocale(
            QStringLiteral("SELECT DescArticolo FROM AllieviIscrizioni WHERE IdAttivita = %1 AND CodFiscale = %2")
                .arg(idAttivita)
                .arg(sqlTesto(codFiscale)));
        return rs->eof() ? QString() : testo(*rs, "DescArticolo");
    } catch (const kl::AppError&) {
        return QString();
    }
}

}  // namespace all_cors_dettagli

using namespace all_cors_dettagli;

AllCorsDettagli::AllCorsDettagli() : ui(std::make_unique<Ui::AllCorsDettagli>()) {
    ui->setupUi(this);
    on(ui->OptRitSi, &QRadioButton::clicked, [this] { OptRitSi_Click(); });
    on(ui->OptRitNo, &QRadioButton::clicked, [this] { OptRitNo_Click(); });
    on(ui->OptAmmSi, &QRadioButton::clicked, [this] { OptAmmSi_Click(); });
    on(ui->OptAmmNo, &QRadioButton::clicked, [this] { OptAmmNo_Click(); });
    on(ui->ChkPhaisingOut_0, &QCheckBox::clicked, [this](bool spuntata) {
        if (spuntata) ui->ChkPhaisingOut_1->setChecked(false);
    });
    on(ui->ChkPhaisingOut_1, &QCheckBox::clicked, [this](bool spuntata) {
        if (spuntata) ui->ChkPhaisingOut_0->setChecked(false);
    });
    ApplicaFiltroTasti(ui->TxtOrePresenza, FiltraCarattereNumerico);
    ApplicaFiltroTasti(ui->txtCostoOrario, FiltraCarattereNumerico);
    on(ui->txtCostoOrario, &QLineEdit::textEdited, [this] {
        if (!euro_) FormattaImportoDigitato(ui->txtCostoOrario, QStringLiteral("###,###,###,##0"));
    });
    on(ui->txtCostoOrario, &QLineEdit::editingFinished, [this] {
        if (euro_) FormattaImportoDigitato(ui->txtCostoOrario, QStringLiteral("###,###,##0.00"));
    });
    on(ui->CmdAzienda, &QPushButton::clicked, [this] { CmdAzienda_Click(); });
    on(ui->cmdConferma, &QPushButton::clicked, [this] { cmdConferma_Click(); });
}

AllCorsDettagli::~AllCorsDettagli() = default;

void AllCorsDettagli::CaricaEsitiFinali() {
    ui->CmbEsitoFin->clear();
    ui->CmbEsitoFin->addItems({QStringLiteral("IDONEO"), QStringLiteral("NON IDONEO"), QStringLiteral("ASSENTE"),
                               QStringLiteral("ATTESTATO DI FREQUENZA")});
    ui->CmbEsitoFin->setCurrentIndex(-1);
}

void AllCorsDettagli::OptRitSi_Click() {
    ui->OptRitSi->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->lblAmmesso, ui->OptAmmSi, ui->OptAmmNo, ui->lblEsito, ui->CmbEsitoFin})
        w->hide();
    ui->CmbEsitoFin->clear();
}

void AllCorsDettagli::OptRitNo_Click() {
    ui->OptRitNo->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lblAmmesso, ui->OptAmmSi, ui->OptAmmNo}) w->show();
    OptAmmSi_Click();
}

void AllCorsDettagli::OptAmmSi_Click() {
    ui->OptAmmSi->setChecked(true);
    ui->lblEsito->show();
    ui->CmbEsitoFin->show();
    CaricaEsitiFinali();
}

void AllCorsDettagli::OptAmmNo_Click() {
    ui->OptAmmNo->setChecked(true);
    ui->lblEsito->hide();
    ui->CmbEsitoFin->hide();
    ui->CmbEsitoFin->clear();
}

void AllCorsDettagli::onLoad() {
    setHelpContext(21000);
    euro_ = g_Valuta != QLatin1String("LIRE");
    ui->lblValuta->setText(euro_ ? QStringLiteral("E.") : QStringLiteral("L."));
    CaricaEsitiFinali();
    ui->LblCognome->setText(cella(2));
    ui->LblNome->setText(cella(3));
    ui->LblCodFiscale->setText(cella(1));
    ui->OptRitNo->setChecked(true);
    ui->OptUditNo->setChecked(true);
    DeselezionaOpzioni({ui->OptAmmSi, ui->OptAmmNo});
    if (cella(5) != QLatin1String("NO")) OptRitSi_Click();
    if (ui->OptRitSi->isChecked()) {
        // The admission options stay hidden; the outcome shows, empty.
        ui->OptAmmSi->setChecked(true);
        ui->lblEsito->show();
        ui->CmbEsitoFin->show();
        CaricaEsitiFinali();
    } else {
        OptAmmSi_Click();
        if (cella(6) == QLatin1String("N")) OptAmmNo_Click();
    }
    if (!cella(7).isEmpty()) ui->CmbEsitoFin->setCurrentIndex(ui->CmbEsitoFin->findText(cella(7)));
    if (cella(8) != QLatin1String("NO")) ui->OptUditSi->setChecked(true);
    ui->ChkPhaisingOut_0->setChecked(cella(9) == QLatin1String("S"));
    ui->ChkPhaisingOut_1->setChecked(cella(9) == QLatin1String("N"));
    ui->TxtOrePresenza->setText(cella(10));
    ui->txtCostoOrario->setText(
        CostoMostrato(cella(11), cella(12), euro_, euro_ ? QStringLiteral("0,00") : QStringLiteral("0")));
    const bool congelato =
        !AllCorsi::instance().control<QLabel>(QStringLiteral("LblFineCorso"))->isHidden() || g_ConsuntivoStampato;
    ui->FrameEsito->setEnabled(!congelato);
    ui->TxtOrePresenza->setEnabled(!congelato);
    if (AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_IdAttivita)) {
        ui->frmAzienda->show();
        const bool azienda = !cella(13).isEmpty();
        ui->txtDenAzienda->setText(azienda ? cella(16) : QString());
        ui->txtGruppoAzienda->setText(azienda ? cella(13) : QString());
        ui->txtCodiceAzienda->setText(azienda ? cella(14) : QString());
        ui->txtSubCodiceAzienda->setText(azienda ? cella(15) : QString());
    } else {
        ui->frmAzienda->hide();
    }
    MostraOreCorso();
    const QString articolo = LeggiDescArticolo(g_IdAttivita, cella(1));
    ui->lblArticolo->setVisible(!articolo.isEmpty());
    ui->lblDescArticolo->setVisible(!articolo.isEmpty());
    ui->lblDescArticolo->setText(articolo);
}

void AllCorsDettagli::MostraOreCorso() {
    // serves: MostraOrePianoApprendista
    if (CorsoPrincipaleConAccorpati(g_IdAttivita) || CorsoAccorpatoDir13(g_IdAttivita)) {
        ui->lblModuloApp->show();
        ui->TxtOreConsuntivo->setText(QString::number(CalcolaOrePianoApprendista(g_IdAttivita, cella(1))));
        return;
    }
    const auto ore = LeggiOreRendiconto(QString::number(g_IdAttivita));
    ui->TxtOreConsuntivo->setText(ore ? kl::CStr(*ore) : QString());
}

void AllCorsDettagli::CmdAzienda_Click() {
    g_AzStatoAvanzamento = 18;
    AziendeElenco::instance().showModal();
    if (g_AzIpAddress.isEmpty()) return;
    const auto rs = snapshotLocale(QStringLiteral("SELECT AzCompDenominazione, AzGruppoOperatore, AzCodOperatore "
                                                  "FROM AziendeCorsi WHERE AzIpAddress = %1 AND AzCodice = %2 AND "
                                                  "AzCompSubCodice = %3")
                                       .arg(sqlTesto(g_AzIpAddress))
                                       .arg(g_AzCodice)
                                       .arg(g_AzCompSubCodice));
    if (rs->eof()) return;
    ui->txtDenAzienda->setText(testo(*rs, "AzCompDenominazione"));
    ui->txtGruppoAzienda->setText(testo(*rs, "AzGruppoOperatore"));
    ui->txtCodiceAzienda->setText(testo(*rs, "AzCodOperatore"));
    ui->txtSubCodiceAzienda->setText(QString::number(g_AzCompSubCodice));
}

bool AllCorsDettagli::controllo(bool condizione, const QString& messaggio, QWidget* campo) {
    if (condizione) return true;
    kl::MsgBox(messaggio, kl::vbInformation, QStringLiteral("Controllo Dati"));
    if (campo) campo->setFocus();
    return false;
}

// Every check first; the enrolment's row receives the values only once all
// have passed.
void AllCorsDettagli::cmdConferma_Click() {
    const bool ammessoSi = !ui->OptAmmSi->isHidden() && ui->OptAmmSi->isChecked();
    if (!controllo(!(ammessoSi && ui->CmbEsitoFin->currentText().isEmpty()),
                   QStringLiteral("E' necessario specificare\r\nl'esito finale dell'alunno."), nullptr))
        return;
    const QString residenza = ui->ChkPhaisingOut_0->isChecked()   ? QStringLiteral("S")
                              : ui->ChkPhaisingOut_1->isChecked() ? QStringLiteral("N")
                                                                  : QString();
    // Presence hours are stored as a 16-bit whole number.
    const auto ore = NumeroDigitato(ui->TxtOrePresenza->text());
    if (!controllo(ore && kl::roundHalfEven(*ore) >= -32768 && kl::roundHalfEven(*ore) <= 32767,
                   QStringLiteral("Indicare un numero di ore di presenza valido."), ui->TxtOrePresenza))
        return;
    if (!CorsoAccorpatoDir13(g_IdAttivita)) {
        const auto rendOre =
            LeggiOreRendiconto(AllCorsi::instance().control<QLineEdit>(QStringLiteral("TxtIdAttivita"))->text());
        if (!controllo(!rendOre || *ore <= *rendOre,
                       QStringLiteral("Le ore di presenza dell'allievo non possono superare le ore di durata del "
                                      "corso dichiarate a Rendiconto."),
                       ui->TxtOrePresenza))
            return;
    }
    const auto costo = NumeroDigitato(ui->txtCostoOrario->text());
    if (!controllo(costo && *costo >= 0, QStringLiteral("Indicare un importo valido."), ui->txtCostoOrario)) return;
    const bool azienda = !ui->frmAzienda->isHidden();
    if (azienda) {
        if (!controllo(!(ammessoSi && ui->txtGruppoAzienda->text().isEmpty()),
                       QStringLiteral("E' necessario specificare\r\nl'AZIENDA COMMITTENTE dell'alunno."), nullptr))
            return;
        if (!ui->txtGruppoAzienda->text().isEmpty()) {
            const auto codice = NumeroDigitato(ui->txtCodiceAzienda->text());
            const auto sede = NumeroDigitato(ui->txtSubCodiceAzienda->text());
            const bool trovata =
                codice && sede &&
                !snapshotLocale(QStringLiteral("SELECT AzIpAddress FROM AziendeCorsi WHERE AzGruppoOperatore = %1 "
                                               "AND AzCodOperatore = %2 AND AzCompSubCodice = %3")
                                    .arg(sqlTesto(ui->txtGruppoAzienda->text()))
                                    .arg(qint64(*codice))
                                    .arg(qint64(*sede)))
                     ->eof();
            if (!controllo(trovata, QStringLiteral("L'azienda committente indicata non è presente nell'elenco."),
                           ui->CmdAzienda))
                return;
        }
    }
    CelleIscrizione& c = celle();
    c[5] = ui->OptRitSi->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO");
    c[6] =
        ui->OptRitSi->isChecked() ? QString() : (ui->OptAmmSi->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    c[7] = ui->CmbEsitoFin->currentText();
    c[8] = ui->OptUditSi->isChecked() ? QStringLiteral("SI") : QStringLiteral("NO");
    c[9] = residenza;
    c[10] = ui->TxtOrePresenza->text();
    const CostoDueValute costi = CostoConfermato(ui->txtCostoOrario->text(), *costo, euro_);
    c[11] = costi.lire;
    c[12] = costi.euro;
    if (azienda) {
        c[13] = ui->txtGruppoAzienda->text();
        c[14] = ui->txtCodiceAzienda->text();
        c[15] = ui->txtSubCodiceAzienda->text();
        c[16] = ui->txtDenAzienda->text();
    }
    AllCorsi::instance().ConfermaCelle();
    unload();
}

#include "moc_AllCorsDettagli.cpp"
