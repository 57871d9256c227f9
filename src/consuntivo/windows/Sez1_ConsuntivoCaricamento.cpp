// The loading of the activity: the consuntivo in both modes, the activity
// header and the header boxes of both tabs.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "calc/ExpectedValue.h"
#include "consuntivo/RecognisedQuoteShareSums.h"
#include "consuntivo/Sez1Activity.h"
#include "consuntivo/Sez1HeaderData.h"
#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/SuppressionCauses.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/ServiceProtocol.h"
#include "selection/windows/ScreenPointer.h"

#include <QComboBox>

namespace {

// A field of the course record as its plain text; Null gives "".
QString testoCampoCorso(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

// A date field as "dd/mm/yyyy"; Null gives "".
QString testoData(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("date")); }

// The old versions saved the total hours only: an hour split of 0 beside
// a total that is not gets the total as theory, with the message.
void ripristinaOreTeoria(QLineEdit* teoria, QLineEdit* pratica, QLineEdit* stage, QLineEdit* totale) {
    const qint64 parti =
        qint64(ValoreCasella(teoria->text())) + ValoreCasella(pratica->text()) + ValoreCasella(stage->text());
    if (parti != 0 || ValoreCasella(totale->text()) == 0) return;
    teoria->setText(totale->text());
    kl::MsgBox(QStringLiteral("A causa di una anomalia dovuta ad una versione precedente, le ore di teoria, pratica "
                              "e stage non venivano richieste e quindi salvate.\r\nPer cercare di ripristinare una "
                              "almeno parziale coerenza nei dati, le ore totali sono state inserite tutte come ore di "
                              "teoria.\r\nE' pertanto necessario VERIFICARE che questa scelta sia corretta ed "
                              "eventualmente distribuire in modo diverso le ore del corso."),
               kl::vbOKOnly);
}

}  // namespace

using namespace sez1_consuntivo_window;

Sez1_Consuntivo::Profilo Sez1_Consuntivo::profiloCorso() {
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("CORSO PRINCIPALE") || t == kCorsoDiProgetto || t == QLatin1String("PROGETTO") ||
        t == kProgetto82)
        return Profilo::Principale;
    if (t == kAccorpato || t == kModulo82 || t == QLatin1String("MODULO APPRENDISTATO")) return Profilo::Accorpato;
    if (t == kHandicap) return Profilo::Handicap;
    return Profilo::Nessuno;
}

void Sez1_Consuntivo::CaricaSez1Consuntivo() {
    if (g_Provenienza == QLatin1String("RICONOSCIUTORIDETERMINATO")) return;
    ui->chkNonRendicontato->setEnabled(true);
    if (!AttivitaRendicontabile) {
        attivitaNonRendicontabile();
        return;
    }
    ui->Picture1->setEnabled(true);
    const Profilo profilo = profiloCorso();
    if (profilo == Profilo::Nessuno) return;
    impaginaPerProfilo(profilo);

    const kl::Variant rendicontato = rsCorso->field("Rendicontato");
    const QString stato = rendicontato.isNull() ? QStringLiteral("<null>") : kl::CStr(rendicontato);
    if (stato.isEmpty()) {
        azzeraSoppressione();
        if (EsisteConsuntivoSez1(g_IdAttivita)) {
            riempiDaCorso(profilo);
            PreparaConsuntiviProvvi(QStringLiteral("Modifica"));
            AggiornaGrigliaSpeseConsuntivo();
            DatiPresenti = true;
        } else {
            if (profilo != Profilo::Handicap) PreparaCampiConsuntivo();
            DatiPresenti = SommaAllievi(rsCorso->field("RendAllM"), rsCorso->field("RendAllF")) >= 1;
            if (DatiPresenti) riempiDaCorso(profilo);
            PreparaConsuntiviProvvi(QStringLiteral("Inserisci"));
            AggiornaGrigliaSpeseConsuntivo();
        }
        CancellaAbilitato = DatiPresenti;
        ui->cmdCancella->setEnabled(DatiPresenti);
    } else if (stato == QLatin1String("S")) {
        azzeraSoppressione();
        riempiDaCorso(profilo);
        PreparaConsuntiviProvvi(QStringLiteral("Modifica"));
        AggiornaGrigliaSpeseConsuntivo();
        DatiPresenti = true;
        CancellaAbilitato = true;
        ui->cmdCancella->setEnabled(true);
    } else if (stato == QLatin1String("N")) {
        if (profilo != Profilo::Handicap) PreparaCampiConsuntivo();
        segnaRitirata();
    }
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(0);
    verificaRecordRendiconto(profilo);
    impostaFocus(profilo);
}

void Sez1_Consuntivo::impaginaPerProfilo(Profilo profilo) {
    const bool principale = profilo == Profilo::Principale;
    const bool accorpato = profilo == Profilo::Accorpato;
    if (!accorpato && g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N")) {
        PuntatoreNormale();
        strutturaDirettivaNonGestita();
    }
    AbilitaDateEOreConsuntivo(profilo != Profilo::Handicap);
    if (accorpato) {
        ui->Frame11->setVisible(false);
        ui->Frame5->setVisible(false);
    } else {
        const bool lire = g_Valuta == QLatin1String("LIRE");
        ui->dbGridSpese_C->setColumnHidden(9, !lire);
        ui->dbGridSpese_C->setColumnHidden(10, lire);
    }
    ui->txtMaschi_C->setEnabled(true);
    ui->txtFemmine_C->setEnabled(true);
    if (accorpato) {
        ui->frVA_C->setVisible(false);
        ui->txtVA_C->setEnabled(false);
    } else if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N")) {
        ui->txtVA_C->setEnabled(g_RilevaAssunzioni == QLatin1String("S"));
    }
    if (principale && g_TipologiaCorso == kProgetto82) {
        for (QLineEdit* c : {ui->txtTotOre_C, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtVA_C}) {
            c->setText(QStringLiteral("0"));
            c->setEnabled(false);
        }
        ui->Frame10->setVisible(false);
        ui->Frame9->setVisible(false);
    }
    bool valoreAtteso = false;
    if (principale)
        valoreAtteso = (g_StrutturaProgetto == QLatin1String("N")) == (g_TipologiaCorso != kCorsoDiProgetto);
    else if (profilo == Profilo::Handicap)
        valoreAtteso = g_StrutturaProgetto == QLatin1String("N");
    ui->Frame7->setVisible(valoreAtteso);
    ui->txtVA_P->setVisible(valoreAtteso);
    ui->txtVA_P->setEnabled(valoreAtteso);
    if (!accorpato) {
        for (QWidget* c : {static_cast<QWidget*>(ui->Label20), static_cast<QWidget*>(ui->Shape11),
                           static_cast<QWidget*>(ui->lblTotSpese_P), static_cast<QWidget*>(ui->Label37),
                           static_cast<QWidget*>(ui->Shape10), static_cast<QWidget*>(ui->lblTotSpese_C)})
            c->setVisible(true);
    }
    if (principale)
        for (QWidget* c : {static_cast<QWidget*>(ui->LabelE), static_cast<QWidget*>(ui->Shape12),
                           static_cast<QWidget*>(ui->lblTotSpese_PE), static_cast<QWidget*>(ui->Label37E),
                           static_cast<QWidget*>(ui->Shape10E), static_cast<QWidget*>(ui->lblTotSpese_CE)})
            c->setVisible(true);
    if (principale) abilitaScheda(1, true);
    ui->lblDataInizio->setText(profilo == Profilo::Handicap ? QString() : testoData(rsCorso->field("DataInizio")));
    CaricaDatiAttivita();
    if (profilo == Profilo::Handicap) PreparaCampiConsuntivo();
}

// The suppression area reset: the box ticked and cleared, so that its
// handler lays the window out for a reported activity.
void Sez1_Consuntivo::azzeraSoppressione() {
    ui->chkNonRendicontato->setChecked(true);
    ui->chkNonRendicontato->setChecked(false);
    ui->cmbCausaleSoppr->setCurrentIndex(0);
    for (QLineEdit* c : {ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA}) c->clear();
}

void Sez1_Consuntivo::riempiDaCorso(Profilo profilo) {
    if (profilo != Profilo::Handicap) {
        CaricaDatiConsuntivoCorso();
        return;
    }
    ui->txtMaschi_C->setText(testoCampoCorso(rsCorso->field("RendAllM")));
    ui->txtFemmine_C->setText(testoCampoCorso(rsCorso->field("RendAllF")));
    if (g_RilevaAssunzioni == QLatin1String("S")) ui->txtVA_C->setText(testoCampoCorso(rsCorso->field("RendVA")));
}

// Withdrawn by the operator: the box ticked (cleared first, so that its
// handler runs), with the saved cause and date.
void Sez1_Consuntivo::segnaRitirata() {
    PreparaConsuntiviProvvi(QStringLiteral("Inserisci"));
    AggiornaGrigliaSpeseConsuntivo();
    DatiPresenti = false;
    CancellaAbilitato = false;
    ui->cmdCancella->setEnabled(false);
    ui->chkNonRendicontato->setChecked(false);
    ui->chkNonRendicontato->setChecked(true);
    const QString causale = CampoInStringa(rsCorso->field("CausaleSoppressione"), QStringLiteral("num"));
    if (causale.isEmpty()) return;
    const QString voce = causale + QStringLiteral("   ") + DescrizioneCausaleSoppressione(causale);
    // A cause the list does not offer (saved before the list was narrowed)
    // is shown as it is.
    if (ui->cmbCausaleSoppr->findText(voce) < 0) ui->cmbCausaleSoppr->addItem(voce);
    ui->cmbCausaleSoppr->setCurrentIndex(ui->cmbCausaleSoppr->findText(voce));
    const QString data = testoData(rsCorso->field("DataSoppressione"));
    ui->txtDataSopprGG->setText(data.mid(0, 2));
    ui->txtDataSopprMM->setText(data.mid(3, 2));
    ui->txtDataSopprAA->setText(data.mid(6, 4));
}

void Sez1_Consuntivo::verificaRecordRendiconto(Profilo profilo) {
    if (profilo == Profilo::Principale) {
        if (RiaperturaInCorso) {
            RiaperturaInCorso = false;
            return;
        }
    } else if (profilo == Profilo::Handicap) {
        if (g_RiaperturaAutomatica) {
            RiaperturaInCorso = false;
            return;
        }
    } else {
        return;
    }
    const kl::Variant rendicontato = rsCorso->field("Rendicontato");
    if (rendicontato.isNull() || !kl::CStr(rendicontato).isEmpty() || DatiPresenti) return;
    if (EsisteRecordRendiconto()) return;
    kl::MsgBox(QStringLiteral("ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza V.M.T. "
                              "riportando questo messaggio"),
               kl::vbCritical, QStringLiteral("Impostazione Criteri di Rendiconto"));
    kl::EndProgram();
}

void Sez1_Consuntivo::impostaFocus(Profilo profilo) {
    if (profilo == Profilo::Handicap) {
        if (ui->chkNonRendicontato->isChecked())
            ui->cmbCausaleSoppr->setFocus();
        else
            ui->txtMaschi_C->setFocus();
        return;
    }
    if (ui->txtDataFineGG->isEnabled())
        ui->txtDataFineGG->setFocus();
    else if (ui->chkNonRendicontato->isChecked())
        ui->cmbCausaleSoppr->setFocus();
    else if (ui->txtTotOre_C->isEnabled())
        ui->txtTotOre_C->setFocus();
}

void Sez1_Consuntivo::attivitaNonRendicontabile() {
    PuntatoreNormale();
    const kl::Variant rendicontato = rsCorso->field("Rendicontato");
    if (!rendicontato.isNull() && kl::CStr(rendicontato).isEmpty())
        kl::MsgBox(QStringLiteral("ATTENZIONE: l'attività formativa selezionata, o quella di «riferimento» (il corso "
                                  "principale o il progetto, oppure il corso in cui si realizza l'integrazione, se "
                                  "l'attività selezionata è un intervento handicap) risulta non iniziata o soppressa. "
                                  "\r\n\r\nConseguentemente, l'attività non potrà essere rendicontata."),
                   kl::vbInformation, QStringLiteral("Sez.1 - Consuntivo"));
    const QString motivo = MotivoNonRendicontabile(g_IdAttivita);
    if (!motivo.isEmpty()) ui->lblNonRendicontato->setText(motivo);
    DatiPresenti = false;
    CancellaAbilitato = false;
    ui->cmdCancella->setEnabled(false);
    ui->chkNonRendicontato->setChecked(true);
    ui->Picture1->setEnabled(false);
}

void Sez1_Consuntivo::mostraDataFine() {
    const QString fine = testoData(rsCorso->field("DataFine"));
    ui->txtDataFineGG->setText(fine.left(2));
    ui->txtDataFineMM->setText(fine.mid(3, 2));
    ui->txtDataFineAA->setText(fine.right(4));
    const bool comunicata = valoreVero(rsCorso->field("FineCorso"));
    for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(!comunicata);
    ui->lblFineCorso->setVisible(comunicata);
}

void Sez1_Consuntivo::CaricaDatiAttivita() {
    if (g_TipologiaCorso != kHandicap) {
        mostraDataFine();
        const kl::Variant ore = OreDurataChiusura(g_IdAttivita);
        ui->txtTotOre_P->setText(testoCampoCorso(ore));
        ui->txtTotOre_C->setText(testoCampoCorso(ore));
    } else {
        for (QLineEdit* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->clear();
        ui->lblFineCorso->setVisible(false);
    }
    if (oreRipartite()) {
        const SuddivisioneOre parti = LeggiSuddivisioneOre(g_IdAttivita);
        ui->txtTotOreT_C->setText(parti.teoria);
        ui->txtTotOreP_C->setText(parti.pratica);
        ui->txtTotOreS_C->setText(parti.stage);
    }
    ui->txtTotAll_P->setText(testoCampoCorso(AllieviDichiarazioneChiusura(g_IdAttivita)));
    if (!ui->Frame7->isHidden()) {
        const kl::Variant valore = CaricaStampaValoreAttesoChiusura(g_IdAttivita);
        ui->txtVA_P->setVisible(!valore.isNull());
        ui->lblVADiverso->setVisible(valore.isNull());
        ui->txtVA_P->setText(valore.isNull() ? QString() : QString::number(kl::CInt(valore)));
    } else {
        ui->txtVA_P->clear();
    }
    if (!caricaMaturatoChiusura()) return;
    scriviTotale(ui->lblTotSpese_P, kl::CStr(kl::Variant(TotMaturatoPubblicoEuro * kLirePerEuro)));
    scriviTotale(ui->lblTotSpese_PE, kl::CStr(kl::Variant(TotMaturatoPubblicoEuro)));
}

void Sez1_Consuntivo::CopiaDurataInRiconosciuto() {
    if (g_TipologiaCorso == kHandicap) return;
    ui->txtDurata_R->setText(ui->txtTotOre_C->text());
    if (!oreRipartite()) return;
    ui->txtOreTeoria_R->setText(ui->txtTotOreT_C->text());
    ui->txtOrePratica_R->setText(ui->txtTotOreP_C->text());
    ui->txtOreStage_R->setText(ui->txtTotOreS_C->text());
}

void Sez1_Consuntivo::PreparaCampiConsuntivo() {
    for (QLineEdit* c : {ui->txtTotOre_C, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtVA_C}) c->clear();
    if (g_TipologiaCorso == kHandicap) return;
    if (g_SaltaCopiaOre) {
        g_SaltaCopiaOre = false;
        return;
    }
    ui->txtTotOre_C->setText(ui->txtTotOre_P->text());
}

void Sez1_Consuntivo::PreparaCampiRiconosciuto() {
    for (QLineEdit* c : {ui->txtDurata_R, ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R, ui->txtAllM_R,
                         ui->txtAllF_R, ui->txtVA_R})
        c->clear();
    if (g_TipologiaCorso == kHandicap) return;
    if (g_SaltaCopiaOre) {
        g_SaltaCopiaOre = false;
        return;
    }
    CopiaDurataInRiconosciuto();
}

// The statement's boxes from the course record's columns of one prefix
// ("Rend" stated, "Ricon" recognised); the old data repaired in the mode
// that edits them.
void Sez1_Consuntivo::caricaDaCorso(const CaselleCorso& caselle, const QString& prefisso, const QString& modo) {
    const auto campo = [&](const char* nome) {
        return testoCampoCorso(rsCorso->field(prefisso + QLatin1String(nome)));
    };
    if (oreRipartite()) {
        caselle.teoria->setText(campo("OreTeoria"));
        caselle.pratica->setText(campo("OrePratica"));
        caselle.stage->setText(campo("OreStage"));
    }
    caselle.totale->setText(campo("Ore"));
    if (g_ModoSezione == modo && oreRipartite())
        ripristinaOreTeoria(caselle.teoria, caselle.pratica, caselle.stage, caselle.totale);
    caselle.maschi->setText(campo("AllM"));
    caselle.femmine->setText(campo("AllF"));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        caselle.valoreAtteso->setText(campo("VA"));
    else if (g_RilevaAssunzioni == QLatin1String("N"))
        caselle.valoreAtteso->clear();
}

void Sez1_Consuntivo::CaricaDatiConsuntivoCorso() {
    caricaDaCorso({ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C, ui->txtTotOre_C, ui->txtMaschi_C,
                   ui->txtFemmine_C, ui->txtVA_C},
                  QStringLiteral("Rend"), QStringLiteral("CONSUNTIVO"));
}

void Sez1_Consuntivo::CaricaDatiRiconosciutoCorso() {
    caricaDaCorso({ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R, ui->txtDurata_R, ui->txtAllM_R,
                   ui->txtAllF_R, ui->txtVA_R},
                  QStringLiteral("Ricon"), QStringLiteral("RICONOSCIUTO"));
    if (AllieviRendicontabili)
        ui->txtAllRendicontabili->setText(
            QString::number(qint64(CampoInNumero(rsCorso->field("AllieviRendicontabili")))));
    if (g_TipologiaCorso == kModulo82) {
        ui->txtImportoQQPPCostiDiretti->setText(QStringLiteral("0"));
        return;
    }
    // A sum that failed has shown its message; no paid share: the box
    // stays empty.
    const sez1::SommaRiconosciuta somma = sez1::TotaleRiconosciutoQQPPSenzaForfait(AttivitaSez1Corrente());
    ui->txtImportoQQPPCostiDiretti->setText(
        somma.letta && !somma.valore.isNull() ? kl::Format(somma.valore, QStringLiteral("###,###,###.00")) : QString());
}

void Sez1_Consuntivo::CaricaCausaliSoppressione() {
    ui->cmbCausaleSoppr->clear();
    ui->cmbCausaleSoppr->addItems(VociCausaliSoppressione());
}
