// The loading of the activity's section at the first activation: the
// consuntivo in both modes, then the riconosciuto in its own, by the
// activity's kind and by what is stored for it.

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "consuntivo/windows/Sez1ConsuntivoOLDFields.h"
#include "consuntivo/Sez1HeaderData.h"
#include "consuntivo/SuppressionCauses.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "selection/windows/ScreenPointer.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>

namespace {

enum class TipoOld { Altro, Principale, Progetto, Accorpato, Handicap };

TipoOld tipoOld() {
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("CORSO PRINCIPALE")) return TipoOld::Principale;
    if (t == QLatin1String("CORSO DI PROGETTO")) return TipoOld::Progetto;
    if (t == QLatin1String("CORSO ACCORPATO")) return TipoOld::Accorpato;
    if (t == QLatin1String("INTERVENTO HANDICAP")) return TipoOld::Handicap;
    return TipoOld::Altro;
}

// A state field of the course as the loading tells it: its text, or
// "<null>" for Null (which matches none of the states).
QString statoCorso(const kl::Variant& valore) { return valore.isNull() ? QStringLiteral("<null>") : kl::CStr(valore); }

bool strutturaDirettivaNota() {
    return g_StrutturaProgetto == QLatin1String("S") || g_StrutturaProgetto == QLatin1String("N");
}

}  // namespace

void Sez1_ConsuntivoOLD::CaricaSez1ConsuntivoOLD() {
    if (g_Provenienza == QLatin1String("RICONOSCIUTORIDETERMINATO")) return;
    ui->chkNonRendicontato->setEnabled(true);
    if (!AttivitaRendicontabile) {
        caricamentoNonRendicontabile();
        return;
    }
    ui->Picture1->setEnabled(true);
    const TipoOld t = tipoOld();
    if (t != TipoOld::Altro) {
        impostaTipologiaConsuntivo();
        statoConsuntivo();
    }
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(0);
    if (t == TipoOld::Altro) return;
    if (t != TipoOld::Accorpato) verificaRecordRendiconto(statoCorso(rsCorsi->field("Rendicontato")).isEmpty());
    if (t == TipoOld::Handicap) {
        if (ui->chkNonRendicontato->isChecked())
            ui->cmbCausaleSoppr->setFocus();
        else
            ui->txtMaschi_C->setFocus();
    } else if (ui->txtDataFineGG->isEnabled()) {
        ui->txtDataFineGG->setFocus();
    } else if (ui->chkNonRendicontato->isChecked()) {
        ui->cmbCausaleSoppr->setFocus();
    } else if (t == TipoOld::Accorpato || ui->txtTotOre_C->isEnabled()) {
        ui->txtTotOre_C->setFocus();
    }
}

// The layout of the consuntivo by the activity's kind, then its maturato.
void Sez1_ConsuntivoOLD::impostaTipologiaConsuntivo() {
    const TipoOld t = tipoOld();
    if (t != TipoOld::Accorpato && !strutturaDirettivaNota()) {
        PuntatoreNormale();
        strutturaDirettivaNonGestita();
    }
    const bool struttura = g_StrutturaProgetto == QLatin1String("S");
    AbilitaCampiConsuntivo(t != TipoOld::Handicap);
    ui->txtMaschi_C->setEnabled(true);
    ui->txtFemmine_C->setEnabled(true);
    if (t == TipoOld::Accorpato) {
        ui->Frame11->setVisible(false);
        ui->Frame5->setVisible(false);
        ui->frVA_C->setVisible(false);
        ui->txtVA_C->setEnabled(false);
        ui->Frame7->setVisible(false);
        ui->Frame7->setEnabled(false);
    } else {
        mostraColonneImporti(*speseConsuntivo_);
        if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N"))
            ui->txtVA_C->setEnabled(g_RilevaAssunzioni == QLatin1String("S"));
        const bool approvato = (t == TipoOld::Progetto && struttura) || (t == TipoOld::Principale && !struttura) ||
                               (t == TipoOld::Handicap && !struttura);
        ui->Frame7->setVisible(approvato);
        ui->Frame7->setEnabled(approvato);
        // The intervention states its costs in lire only.
        const bool euro = t != TipoOld::Handicap;
        for (QWidget* c : {static_cast<QWidget*>(ui->lblTotSpese_C), static_cast<QWidget*>(ui->Label37),
                           static_cast<QWidget*>(ui->Shape10), static_cast<QWidget*>(ui->lblTotSpese_P),
                           static_cast<QWidget*>(ui->Label20), static_cast<QWidget*>(ui->Shape11)})
            c->setVisible(true);
        for (QWidget* c : {static_cast<QWidget*>(ui->lblTotSpese_CE), static_cast<QWidget*>(ui->Label37E),
                           static_cast<QWidget*>(ui->Shape10E), static_cast<QWidget*>(ui->lblTotSpese_PE),
                           static_cast<QWidget*>(ui->LabelE), static_cast<QWidget*>(ui->Shape12)})
            c->setVisible(euro);
    }
    if (t == TipoOld::Principale || t == TipoOld::Progetto) abilitaScheda(1, true);
    ui->lblDataInizio->setText(t == TipoOld::Handicap ? QString() : sez1_old::testoData(rsCorsi->field("DataInizio")));
    CaricaDatiMaturato();
    if (t == TipoOld::Handicap) PulisciCampiConsuntivo();
}

// The amount column of the working currency: lire (column 9) or euro
// (column 10).
void Sez1_ConsuntivoOLD::mostraColonneImporti(DeclarationGrid& griglia) {
    const bool lire = g_Valuta == QLatin1String("LIRE");
    griglia.mostra(QStringLiteral("Totale_Spesa"), lire);
    griglia.mostra(QStringLiteral("Totale_Spesa_Euro"), !lire);
}

void Sez1_ConsuntivoOLD::statoConsuntivo() {
    const bool handicap = tipoOld() == TipoOld::Handicap;
    const auto campi = [this, handicap] {
        if (handicap)
            caselleHandicap(false);
        else
            CaricaCampiConsuntivo();
    };
    const QString rendicontato = statoCorso(rsCorsi->field("Rendicontato"));
    if (rendicontato.isEmpty()) {
        azzeraRitiro();
        if (EsisteConsuntivoSez1(g_IdAttivita)) {
            campi();
            PreparaConsuntiviProvvi(QStringLiteral("Modifica"));
            CaricaGrigliaSpeseConsuntivo();
            impostaCancellazione(true);
            return;
        }
        if (!handicap) PulisciCampiConsuntivo();
        const bool allievi = SommaAllievi(rsCorsi->field("RendAllM"), rsCorsi->field("RendAllF")) >= 1;
        if (allievi) campi();
        impostaCancellazione(allievi);
        PreparaConsuntiviProvvi(QStringLiteral("Inserisci"));
        CaricaGrigliaSpeseConsuntivo();
    } else if (rendicontato == QLatin1String("S")) {
        azzeraRitiro();
        campi();
        PreparaConsuntiviProvvi(QStringLiteral("Modifica"));
        CaricaGrigliaSpeseConsuntivo();
        impostaCancellazione(true);
    } else if (rendicontato == QLatin1String("N")) {
        if (!handicap) PulisciCampiConsuntivo();
        PreparaConsuntiviProvvi(QStringLiteral("Inserisci"));
        CaricaGrigliaSpeseConsuntivo();
        impostaCancellazione(false);
        ui->chkNonRendicontato->setChecked(false);
        ui->chkNonRendicontato->setChecked(true);
        mostraRitiro();
    }
}

// The intervention's trainees (and expected value) straight from its course
// row; a Null count leaves its box empty.
void Sez1_ConsuntivoOLD::caselleHandicap(bool riconosciuto) {
    const QString prefisso = riconosciuto ? QStringLiteral("Ricon") : QStringLiteral("Rend");
    (riconosciuto ? ui->txtAllM_R : ui->txtMaschi_C)->setText(sez1_old::testoCampo(rsCorsi->field(prefisso + "AllM")));
    (riconosciuto ? ui->txtAllF_R : ui->txtFemmine_C)->setText(sez1_old::testoCampo(rsCorsi->field(prefisso + "AllF")));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        (riconosciuto ? ui->txtVA_R : ui->txtVA_C)->setText(sez1_old::testoCampo(rsCorsi->field(prefisso + "VA")));
}

// The not-withdrawn layout: the box ticked and cleared, so that both
// layouts run; no cause and no date.
void Sez1_ConsuntivoOLD::azzeraRitiro() {
    ui->chkNonRendicontato->setChecked(true);
    ui->chkNonRendicontato->setChecked(false);
    ui->cmbCausaleSoppr->setCurrentIndex(0);
    for (QLineEdit* c : {ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA}) c->clear();
}

// The stored withdrawal: the cause as the list offers it (code, three
// blanks, description; the empty first row for a Null cause or one the list
// does not offer) and the date split into its boxes.
void Sez1_ConsuntivoOLD::mostraRitiro() {
    const kl::Variant causale = rsCorsi->field("CausaleSoppressione");
    int riga = 0;
    if (!causale.isNull()) {
        const QString codice = kl::CStr(causale).trimmed();
        riga = std::max(0, ui->cmbCausaleSoppr->findText(codice + QStringLiteral("   ") +
                                                         DescrizioneCausaleSoppressione(codice)));
    }
    ui->cmbCausaleSoppr->setCurrentIndex(riga);
    const QString data = sez1_old::testoData(rsCorsi->field("DataSoppressione"));
    ui->txtDataSopprGG->setText(data.left(2));
    ui->txtDataSopprMM->setText(data.mid(3, 2));
    ui->txtDataSopprAA->setText(data.right(4));
}

// A section never compiled with nothing to delete needs the dossier's
// final-report record; on an automatic reopening the check waits once.
void Sez1_ConsuntivoOLD::verificaRecordRendiconto(bool maiCompilata) {
    if (tipoOld() == TipoOld::Handicap) {
        if (g_RiaperturaAutomatica) {
            RiaperturaAutomatica = false;
            return;
        }
    } else if (RiaperturaAutomatica) {
        RiaperturaAutomatica = false;
        return;
    }
    if (!maiCompilata || CancellazioneAbilitata || EsisteRecordRendiconto()) return;
    kl::MsgBox(QStringLiteral("ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza V.M.T. "
                              "riportando questo messaggio"),
               kl::vbCritical, QStringLiteral("Impostazione Criteri di Rendiconto"));
    kl::EndProgram();
}

void Sez1_ConsuntivoOLD::caricamentoNonRendicontabile() {
    PuntatoreNormale();
    if (statoCorso(rsCorsi->field("Rendicontato")).isEmpty())
        kl::MsgBox(QStringLiteral("ATTENZIONE: l'attività formativa selezionata, o quella di «riferimento» (il corso "
                                  "principale o il progetto, oppure il corso in cui si realizza l'integrazione, se "
                                  "l'attività selezionata è un intervento handicap) risulta non iniziata o soppressa. "
                                  "\r\n\r\nConseguentemente, l'attività non potrà essere rendicontata."),
                   kl::vbInformation, QStringLiteral("Sez.1 - Consuntivo"));
    const QString motivo = MotivoNonRendicontabile(g_IdAttivita);
    if (!motivo.isEmpty()) ui->lblNonRendicontato->setText(motivo);
    impostaCancellazione(false);
    ui->chkNonRendicontato->setChecked(true);
    ui->Picture1->setEnabled(false);
}

void Sez1_ConsuntivoOLD::CaricaSez1RiconosciutoOLD() {
    ui->chkNonRendicontato->setEnabled(false);
    if (!AttivitaRendicontabile) return;
    const TipoOld t = tipoOld();
    const bool handicap = t == TipoOld::Handicap;
    const QString rendicontato = statoCorso(rsCorsi->field("Rendicontato"));
    if (t != TipoOld::Altro && rendicontato == QLatin1String("S")) {
        AbilitaDurataRiconosciuta(!handicap);
        ui->txtAllM_R->setEnabled(true);
        ui->txtAllF_R->setEnabled(true);
        if (t == TipoOld::Accorpato) {
            ui->FrameSpese_R->setVisible(false);
            ui->frVA_R->setVisible(false);
            ui->txtVA_R->setEnabled(false);
        } else {
            mostraColonneImporti(*speseRiconosciuto_);
            if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N"))
                ui->txtVA_R->setEnabled(g_RilevaAssunzioni == QLatin1String("S"));
            for (QWidget* c : {static_cast<QWidget*>(ui->lblTot_R), static_cast<QWidget*>(ui->Label80),
                               static_cast<QWidget*>(ui->Shape13), static_cast<QWidget*>(ui->lblTot_E_R),
                               static_cast<QWidget*>(ui->Label81), static_cast<QWidget*>(ui->Shape14)})
                c->setVisible(true);
        }
        CopiaDurataRiconosciuto();
        if (handicap) PulisciCampiRiconosciuto();
        statoRiconosciuto();
    } else if (t != TipoOld::Altro && rendicontato == QLatin1String("N")) {
        if (!handicap) PulisciCampiRiconosciuto();
        PreparaRiconosciutiProvvi(QStringLiteral("Inserisci"));
        CaricaGrigliaSpeseRiconosciuto();
        impostaCancellazione(false);
    }
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(2);
    if (t == TipoOld::Altro) return;
    if (t != TipoOld::Accorpato) verificaRecordRendiconto(statoCorso(rsCorsi->field("Certificato")).isEmpty());
    if (ui->chkNonRendicontato->isChecked())
        ui->cmbCausaleSoppr->setFocus();
    else
        (handicap ? ui->txtAllM_R : ui->txtDurata_R)->setFocus();
}

void Sez1_ConsuntivoOLD::statoRiconosciuto() {
    const bool handicap = tipoOld() == TipoOld::Handicap;
    const auto campi = [this, handicap] {
        if (handicap)
            caselleHandicap(true);
        else
            CaricaCampiRiconosciuto();
    };
    const QString certificato = statoCorso(rsCorsi->field("Certificato"));
    if (certificato.isEmpty()) {
        if (EsisteRiconosciutoSez1(g_IdAttivita)) {
            campi();
            PreparaRiconosciutiProvvi(QStringLiteral("Modifica"));
            CaricaGrigliaSpeseRiconosciuto();
            impostaCancellazione(true);
            return;
        }
        if (!handicap) PulisciCampiRiconosciuto();
        const bool allievi = SommaAllievi(rsCorsi->field("RiconAllM"), rsCorsi->field("RiconAllF")) >= 1;
        if (allievi) campi();
        impostaCancellazione(allievi);
        PreparaRiconosciutiProvvi(QStringLiteral("Inserisci"));
        CaricaGrigliaSpeseRiconosciuto();
    } else if (certificato == QLatin1String("S")) {
        campi();
        if (handicap) CaricaCampiRiconosciuto();
        PreparaRiconosciutiProvvi(QStringLiteral("Modifica"));
        CaricaGrigliaSpeseRiconosciuto();
        impostaCancellazione(true);
    }
}
