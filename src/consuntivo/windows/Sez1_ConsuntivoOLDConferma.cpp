// "Conferma" at consuntivo: the withdrawal or the declared data checked in
// a fixed order, the first failure told with the box to correct; then the
// course row and the spending rows saved in one transaction, and the
// window closed.

#include "consuntivo/windows/Sez1EntryChecks.h"
#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "consuntivo/windows/Sez1ConsuntivoSave.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConsuntivoChecks.h"
#include "services/ServiceProtocol.h"

#include <QCheckBox>
#include <QComboBox>

#include <optional>

namespace sez1_old_conferma {

namespace tipi = sez1_consuntivo_window;

// A principal or project course.
bool corsoOLD(const QString& t) { return t == QLatin1String("CORSO PRINCIPALE") || t == tipi::kCorsoDiProgetto; }

// The directive's structure in projects ("S") or not ("N"); any other
// value ends the program with its message.
bool strutturaProgettoOLD() {
    if (g_StrutturaProgetto == QLatin1String("S")) return true;
    if (g_StrutturaProgetto != QLatin1String("N")) strutturaDirettivaNonGestita();
    return false;
}

// A closing-declaration figure of the maturato tab: its number, or none
// when it is empty or not a number.
std::optional<double> figuraChiusuraOLD(const QString& testo) {
    if (testo.trimmed().isEmpty() || !kl::IsNumeric(kl::Variant(testo))) return std::nullopt;
    return kl::CDbl(kl::Variant(testo));
}

QString messaggioPadreMancanteOLD() {
    return QStringLiteral(
               "Il corso %1, in cui si realizza l'intervento, non è presente tra le attività della "
               "pratica: l'intervento non può essere rendicontato.")
        .arg(g_IdCorsoPadre);
}

}  // namespace sez1_old_conferma

using namespace sez1_old_conferma;

void Sez1_ConsuntivoOLD::CmdConfer_Click() {
    if (g_ModoSezione == QLatin1String("RICONOSCIUTO")) {
        confermaRiconosciuto();
        return;
    }
    if (g_ModoSezione != QLatin1String("CONSUNTIVO")) return;
    if (!ControllaDatiConsuntivoOLD()) return;
    ConcludiConsuntivoSez1(*this, *rsCorsi, ui->chkNonRendicontato->isChecked(), DatiModificati,
                           !ui->lblFineCorso->isHidden(), [this] { SalvaDatiConsuntivoOLD(); });
}

// A refusal: its message, the focus on the box to correct and, with
// `primaScheda`, the tab "CONSUNTIVO" in front.
bool Sez1_ConsuntivoOLD::rifiuta(const QString& messaggio, QWidget* fuoco, bool primaScheda) {
    kl::MsgBox(messaggio, kl::vbCritical, QStringLiteral("Verifica Dati"));
    if (primaScheda) ui->SSTab1->setCurrentIndex(0);
    fuoco->setFocus();
    return false;
}

bool Sez1_ConsuntivoOLD::ControllaDatiConsuntivoOLD() {
    if (ui->chkNonRendicontato->isChecked()) return controllaRitiroOLD();
    strutturaProgettoOLD();
    const QString& t = g_TipologiaCorso;
    const bool intervento = t == tipi::kHandicap;
    if (intervento) {
        const auto padre = snapshotLocale(QStringLiteral("SELECT Rendicontato FROM Corsi WHERE IdAttivita = ") +
                                          QString::number(g_IdCorsoPadre));
        if (padre->eof()) return rifiuta(messaggioPadreMancanteOLD(), ui->CmdAnnul);
        const kl::Variant rendicontato = padre->field("Rendicontato");
        if (!rendicontato.isNull() && kl::CStr(rendicontato) != QLatin1String("S"))
            return rifiuta(righeMessaggio({QStringLiteral("Per poter rendicontare un intervento handicap, occorre che "
                                                          "anche il corso in cui si realizza l'integrazione risulti "
                                                          "rendicontato."),
                                           QStringLiteral("Uscire dall'attuale finestra, rendicontare il corso "
                                                          "'padre' dell'intervento, poi l'intervento stesso.")}),
                           ui->CmdAnnul);
    }
    const bool corsoOAccorpato = corsoOLD(t) || t == tipi::kAccorpato;
    if (corsoOAccorpato && (!controllaDataFineOLD() || !controllaDurataOLD())) return false;
    if (corsoOAccorpato || intervento) {
        if (ui->txtTotAll_C->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare il numero di allievi"), ui->txtMaschi_C);
    }
    if (corsoOAccorpato) {
        const std::optional<double> chiusura = figuraChiusuraOLD(ui->txtTotAll_P->text());
        if (!chiusura)
            return rifiuta(QStringLiteral("Il numero degli allievi indicato in Chiusura non è disponibile (cartella "
                                          "MATURATO): non è possibile verificare il numero degli Allievi."),
                           ui->txtMaschi_C);
        if (kl::CDbl(kl::Variant(ui->txtTotAll_C->text())) > *chiusura)
            return rifiuta(QStringLiteral("Il numero degli Allievi non può superare quello indicato in Chiusura."),
                           ui->txtMaschi_C);
    }
    if (intervento && kl::Val(ui->txtTotAll_C->text()) > 3)
        return rifiuta(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi a "
                                      "consuntivo"),
                       ui->txtMaschi_C);
    if (corsoOLD(t) || intervento) {
        if (g_RilevaAssunzioni == QLatin1String("S") && ui->txtVA_C->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare il Valore Atteso a consuntivo"), ui->txtVA_C);
        if (TotaliSpesaMancanti(QStringLiteral("Consuntivi_Provvi"), g_IdAttivita))
            return rifiuta(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese'."),
                           ui->cmdIns_C);
    }
    return VerificaQuoteParteConsuntivoProvvi(g_IdAttivita);
}

// A withdrawal records its cause and date when the activity may be
// reported; one already reported with declared closing expenses asks
// first.
bool Sez1_ConsuntivoOLD::controllaRitiroOLD() {
    if (AttivitaRendicontabile) {
        if (const auto r = ControllaCausaleSoppressione(ui->cmbCausaleSoppr, ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                        ui->txtDataSopprAA))
            return rifiuta(r->testo, r->fuoco, false);
    }
    const bool interessata =
        strutturaProgettoOLD() ? g_TipologiaCorso == tipi::kCorsoDiProgetto : g_TipologiaCorso != tipi::kAccorpato;
    if (!interessata) return true;
    const kl::Variant rendicontato = rsCorsi->field("Rendicontato");
    if (rendicontato.isNull() || kl::CStr(rendicontato) == QLatin1String("N") || !AttivitaRendicontabile) return true;
    const kl::Variant spese =
        primoValoreONull(QStringLiteral("SELECT Sum(Euro) FROM Spese_Sostenute WHERE IdAttivita = ") +
                         QString::number(g_IdAttivita) + QStringLiteral(" AND Quadrimestre = 99"));
    if (spese.isNull() || kl::CDbl(spese) <= 0) return true;
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Per l'attività formativa sono state dichiarate delle spese in "
                                                  "Dichiarazione Costi."),
                                   QStringLiteral("Continuare comunque con il ritiro dell'attività dal rendiconto?")}),
                   kl::vbYesNo | kl::vbExclamation, QStringLiteral("ATTENZIONE")) == kl::Answer::Yes)
        return true;
    ui->SSTab1->setCurrentIndex(0);
    return false;
}

// Skipped together once the end-of-course notice fixed the date, or when
// the notice's flag has no value.
bool Sez1_ConsuntivoOLD::controllaDataFineOLD() {
    if (const auto r = ControllaDataFine(rsCorsi->field("FineCorso"), ui->txtDataFineGG, ui->txtDataFineMM,
                                         ui->txtDataFineAA, {.flagNulloComunicato = true}))
        return rifiuta(r->testo, r->fuoco, false);
    return true;
}

bool Sez1_ConsuntivoOLD::controllaDurataOLD() {
    if (ui->txtTotOre_C->text().isEmpty())
        return rifiuta(QStringLiteral("Indicare la durata dell'attività formativa"), ui->txtTotOre_C);
    const std::optional<double> chiusura = figuraChiusuraOLD(ui->txtTotOre_P->text());
    if (!chiusura)
        return rifiuta(QStringLiteral("La durata indicata in Chiusura non è disponibile (cartella MATURATO): non è "
                                      "possibile verificare la durata dell'attività formativa."),
                       ui->txtTotOre_C);
    if (kl::CDbl(kl::Variant(ui->txtTotOre_C->text())) > *chiusura)
        return rifiuta(QStringLiteral("La durata dell'attività formativa non può superare quella indicata in Chiusura"),
                       ui->txtTotOre_C);
    return true;
}

void Sez1_ConsuntivoOLD::SalvaDatiConsuntivoOLD() {
    const QString& t = g_TipologiaCorso;
    using Gruppo = ConsuntivoCorsoSez1::Gruppo;
    SalvaConsuntivoCorsoSez1(*rsCorsi, {.gruppo = t == tipi::kHandicap    ? Gruppo::Intervento
                                                  : t == tipi::kAccorpato ? Gruppo::Accorpato
                                                  : corsoOLD(t)           ? Gruppo::Corso
                                                                          : Gruppo::Nessuno,
                                        .ritirata = ui->chkNonRendicontato->isChecked(),
                                        .campiDichiarati = {QStringLiteral("RendOre"), QStringLiteral("RendAllM"),
                                                            QStringLiteral("RendAllF"), QStringLiteral("RendVA")},
                                        .causaleRitiro = AttivitaRendicontabile,
                                        .causale = ui->cmbCausaleSoppr,
                                        .soppressione = {ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA},
                                        // The checks refused a missing parent; one gone since stops the
                                        // save whole.
                                        .campiPadre = {QStringLiteral("DataInizio"), QStringLiteral("DataFine"),
                                                       QStringLiteral("RendOre")},
                                        .padreMancante = messaggioPadreMancanteOLD() +
                                                         QStringLiteral(" I dati non sono stati salvati."),
                                        .origine = QStringLiteral("SalvaDatiConsuntivoOLD"),
                                        .dataFine = ui->lblFineCorso->isHidden(),
                                        .fine = {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA},
                                        .ore = {{"RendOre", ui->txtTotOre_C}},
                                        .maschi = ui->txtMaschi_C,
                                        .femmine = ui->txtFemmine_C,
                                        .valoreAtteso = ui->txtVA_C});
}
