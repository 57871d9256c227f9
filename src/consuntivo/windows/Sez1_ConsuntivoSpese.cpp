// The statement grids of the window, their work copies and totals, and the
// closing maturato by macro-item.

#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "calc/PartialMaturati.h"
#include "calc/PrivateContribution.h"
#include "consuntivo/Sez1MaturatoMacrovoci.h"
#include "consuntivo/Sez1PrivateRow.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/Sez1StatementFill.h"
#include "consuntivo/windows/Sez1MaturatoGrid.h"
#include "consuntivo/windows/Sez1SpendingEntry.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "consuntivo/windows/Sez1RideterminatoGrid.h"
#include "core/ActivityLookups.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"

#include <QLineEdit>
#include <QTableWidget>

using namespace sez1_consuntivo_window;

namespace {

// A statement total as the labels show it: lire whole (halves to even),
// without separators; euro in the number's plain text.
QString totaleLire(double euro) { return QString::number(kl::roundHalfEven(euro * kLirePerEuro), 'f', 0); }
QString totaleEuro(double euro) { return kl::CStr(kl::Variant(euro)); }

}  // namespace

// The statement grid shows the macro-item's description and its total in
// the working currency; the other columns stay bound for the readers by
// column number.
void Sez1_Consuntivo::preparaGriglie() {
    speseConsuntivo_ = std::make_unique<DeclarationGrid>(ui->dbGridSpese_C);
    speseRiconosciuto_ = std::make_unique<DeclarationGrid>(ui->GridSpese_R);
    PreparaGriglieSpeseSez1({speseConsuntivo_.get(), speseRiconosciuto_.get()});
    speseRideterminato_ = std::make_unique<DeclarationGrid>(ui->dbGridSpese_60);
    PreparaGrigliaRideterminatoSez1(*speseRideterminato_);
}

void Sez1_Consuntivo::PreparaConsuntiviProvvi(const QString& modo) {
    ::PreparaConsuntiviProvvi(g_IdAttivita, g_TipologiaCorso, modo, rsCorso->field("ConteggioContrPrivato"));
}

void Sez1_Consuntivo::AggiornaGrigliaSpeseConsuntivo() {
    DeclarationGrid& g = *speseConsuntivo_;
    g.imposta(QStringLiteral("SELECT * FROM QryRendConsuntivo_Provvi WHERE IdAttivita = ") +
              QString::number(g_IdAttivita));
    // The working currency's total column, set again now that the grid has
    // its columns.
    const bool lire = g_Valuta == QLatin1String("LIRE");
    g.mostra(QStringLiteral("Totale_Spesa"), lire);
    g.mostra(QStringLiteral("Totale_Spesa_Euro"), !lire);
    LarghezzeColonneSpese(*ui->dbGridSpese_C, 12171, 3704);

    mostraTotaliConsuntivo();
    ui->cmdIns_C->setEnabled(!g.vuota());

    if (!VerificaConcorreFonti(g_IdAttivita)) return;
    const kl::Variant conteggio = rsCorso->field("ConteggioContrPrivato");
    if ((!conteggio.isNull() && kl::CLng(conteggio) == 14) || EsisteSpesaApprovata(g_IdAttivita, 17, 3)) {
        ui->lblNumAllContribPriv->setVisible(true);
        ui->txtNumAllContPriv->setVisible(true);
        ui->txtNumAllContPriv->setText(QString::number(LeggiNumAllieviConsuntivo()));
    }
}

void Sez1_Consuntivo::mostraTotaliConsuntivo() {
    const double totale =
        TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendConsuntivo_Provvi"), QStringLiteral("E"), false);
    scriviTotale(ui->lblTotSpese_C, totaleLire(totale));
    scriviTotale(ui->lblTotSpese_CE, totaleEuro(totale));
}

void Sez1_Consuntivo::cmdIns_C_Click() {
    DeclarationGrid& g = *speseConsuntivo_;
    if (!RigaSelezionataSez1(g, QStringLiteral("Selezionare una riga dalla tabella delle spese a consuntivo."))) return;
    if (!ImputaRigaSez1(*this, g, QStringLiteral("SEZ1_CONSUNTIVO_SPESE_M"))) return;
    mostraTotaliConsuntivo();
    DatiModificati = true;
}

// The consuntivo from the closing maturato, without a question.
void Sez1_Consuntivo::cmdCompAut_Click() {
    CompilaConsuntivoDaMaturato(g_IdAttivita);
    mostraTotaliConsuntivo();
    speseConsuntivo_->aggiorna();
    DatiModificati = true;
}

void Sez1_Consuntivo::CalcolaContributoPrivatoConsuntivo() {
    const kl::Variant allievi(ui->txtNumAllContPriv->text());
    const int p = kl::IsNumeric(allievi) && !ui->txtNumAllContPriv->text().isEmpty() ? int(kl::CInt(allievi)) : 0;
    if (::CalcolaContributoPrivatoConsuntivo(g_IdAttivita, rsCorso->field("ConteggioContrPrivato"), p))
        speseConsuntivo_->aggiorna();
}

// A trainee box left: a number stored in the work copy's trainee row when
// changed; an empty box shows 0 and keeps the stored number. False when
// the text is refused (the stored number shown again).
bool Sez1_Consuntivo::scriviAllievi(QLineEdit* casella, const QString& tabella) {
    const QString testo = casella->text();
    if (testo.isEmpty()) {
        casella->setText(QStringLiteral("0"));
        return true;
    }
    const kl::Variant valore(testo);
    const double numero = kl::IsNumeric(valore) ? kl::CDbl(valore) : -1;
    if (numero < 0 || numero > 32767) {
        kl::MsgBox(QStringLiteral("Il numero di allievi indicato non è valido."), kl::vbExclamation,
                   QStringLiteral("Campo Numerico"));
        casella->setText(QString::number(LeggiNumAllievi(tabella)));
        return false;
    }
    ScriviNumAllievi(tabella, g_IdAttivita, kl::CInt(valore));
    return true;
}

// The consuntivo amounts do not depend on its trainees: only the totals
// are shown again.
void Sez1_Consuntivo::txtNumAllContPriv_LostFocus() {
    if (scriviAllievi(ui->txtNumAllContPriv, QStringLiteral("Consuntivi_Provvi"))) mostraTotaliConsuntivo();
}

void Sez1_Consuntivo::txtNumAllContPrivRicon_LostFocus() {
    if (scriviAllievi(ui->txtNumAllContPrivRicon, QStringLiteral("Riconosciuti_Provvi")))
        CalcolaContributoPrivatoRiconosciuto();
}

void Sez1_Consuntivo::mostraTotaliRiconosciuto() {
    const double totale =
        TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendRiconosciuto_Provvi"), QStringLiteral("E"), false);
    scriviTotale(ui->lblTot_R, totaleLire(totale));
    scriviTotale(ui->lblTot_E_R, totaleEuro(totale));
}

void Sez1_Consuntivo::scriviTotale(QLabel* etichetta, const QString& testo) {
    ScriviTotaleSez1(etichetta, testo,
                     etichetta == ui->lblTotSpese_C || etichetta == ui->lblTotSpese_P || etichetta == ui->lblTot_R);
}

void Sez1_Consuntivo::impostaTotaleRideterminato(const QString& testo, const kl::Variant& euro) {
    ui->lblTot_E_R_60->setText(testo);
    TotRideterminatoPubblicoEuro = euro;
}

void Sez1_Consuntivo::CalcolaContributoPrivatoRiconosciuto() {
    const kl::Variant allievi(ui->txtNumAllContPrivRicon->text());
    const int p = kl::IsNumeric(allievi) && !ui->txtNumAllContPrivRicon->text().isEmpty() ? int(kl::CInt(allievi)) : 0;
    const ContributoRiconosciuto esito =
        ::CalcolaContributoPrivatoRiconosciuto(g_IdAttivita, rsCorso->field("ConteggioContrPrivato"), p,
                                               TotRideterminatoPubblicoEuro, AttivitaCIFForfait);
    ui->txtImpPrivRideterm60->setText(esito.rideterminato.isNull()
                                          ? QString()
                                          : kl::Format(esito.rideterminato, QStringLiteral("###,###,###,##0.00")));
    if (esito.scritto) speseRiconosciuto_->aggiorna();
    mostraTotaliRiconosciuto();
}

// The recognised amount of a macro-item: refused after the flat-rate CIF
// recalculation, without a row and for the computed private contribution.
void Sez1_Consuntivo::cmdIns_R_Click() {
    if (abilitato(ui->cmdRicalcolaCIFannulla)) {
        kl::MsgBox(QStringLiteral("E' già stato effettuato il ricalcolo dei CIF a Forfait. Per poter modificare i "
                                  "dati è necessario utilizzare il pulsante 'Annulla ricalcolo CIF'"),
                   kl::vbInformation, QStringLiteral("Attenzione."));
        return;
    }
    DeclarationGrid& g = *speseRiconosciuto_;
    if (!RigaSelezionataSez1(g, QStringLiteral("Selezionare una riga dalla tabella delle spese a riconosciuto.")))
        return;
    if (ImportoRiconosciutoRifiutato(g, !ui->txtNumAllContPriv->isHidden(), ui->txtNumAllContPrivRicon)) return;
    if (!ImputaRigaSez1(*this, g, QStringLiteral("SEZ1_CONSUNTIVO_SPESE_M"))) return;
    if (VerificaConcorreFonti(g_IdAttivita)) CalcolaContributoPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
}

int Sez1_Consuntivo::LeggiNumAllieviConsuntivo() const { return LeggiNumAllievi(QStringLiteral("Consuntivi_Provvi")); }

// The closing maturato by the activity's kind; false when the partial
// maturato could not be built (told here), the totals then left as they
// were. The activity's partial rows are loaded afresh: what a print or an
// earlier load left for it would otherwise be summed in.
bool Sez1_Consuntivo::caricaMaturatoChiusura() {
    const QString& t = g_TipologiaCorso;
    if (t == kModulo82 || t == kAccorpato) {
        ui->Frame5->setVisible(false);
        ui->Frame11->setVisible(false);
    }
    bool conContributo = true;
    bool parziali = true;
    if (t == kProgetto82) {
        parziali = CaricaMaturatiParziali_P82();
        conContributo = false;
    } else if (t == QLatin1String("CORSO PRINCIPALE") || t == kHandicap || t == kCorsoDiProgetto ||
               t == QLatin1String("PROGETTO") || t == kModulo82) {
        parziali = RicaricaParziali(CaricaMaturatiParziali);
    } else {
        return true;
    }
    if (!parziali) {
        kl::MsgBox(QStringLiteral("In questo momento non è possibile compilare in modo corretto la Sez.1 del "
                                  "rendiconto."),
                   kl::vbCritical, QStringLiteral("Rendiconto - Sez.1"));
        return false;
    }
    if (conContributo)
        CaricaMacrovoci();
    else
        CaricaMacrovociSenzaContributo();
    return true;
}

void Sez1_Consuntivo::CaricaMacrovoci() { mostraMacrovoci(true); }

void Sez1_Consuntivo::CaricaMacrovociSenzaContributo() { mostraMacrovoci(false); }

// The grid gets one row per macro-item after those it holds; a failure
// (told by the loader) leaves the grid and the total as they were.
void Sez1_Consuntivo::mostraMacrovoci(bool conContributo) {
    const MaturatoMacrovoci maturato = ::CaricaMacrovoci(g_IdAttivita, conContributo);
    if (!maturato.fatto) return;
    AggiungiRigheMaturato(ui->GrdMaturato, maturato, g_Valuta == QLatin1String("LIRE"));
    TotMaturatoPubblicoEuro = maturato.totale;
    if (maturato.contributoPrivato) ui->lbl17->setVisible(true);
}
