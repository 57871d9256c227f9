// The loading of the riconosciuto: its tab by the activity's profile and
// recognition state, the admissible quote-share amount, the work copy and
// its grid, the tabs' gating and the flat-rate CIF commands.

#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/RecognisedQuoteShareSums.h"
#include "consuntivo/Sez1Activity.h"
#include "consuntivo/Sez1HeaderData.h"
#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DebugNotices.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "receipts/ConnectionScope.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"
#include "selection/windows/ScreenPointer.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTableView>

using namespace sez1_consuntivo_window;

namespace {

const QString kModuloApprendistato = QStringLiteral("MODULO APPRENDISTATO");

// An empty text, not Null.
bool certificatoVuoto(const kl::Variant& v) { return !v.isNull() && kl::CStr(v).isEmpty(); }

// A command with the picture of its state.
void statoComando(QAbstractButton* comando, bool abilitato, const char* immagine, const char* immagineDis) {
    comando->setEnabled(abilitato);
    comando->setIcon(QIcon(Immagini::instance().immagine(QLatin1String(abilitato ? immagine : immagineDis))));
}

}  // namespace

void Sez1_Consuntivo::CaricaSez1Riconosciuto() {
    ui->frameSuddivisioneOre60->setVisible(oreRipartite());
    ui->cmdAziComm->setVisible(AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_IdAttivita));
    if (CorsoAccorpatoDir13(g_IdAttivita)) {
        g_TipologiaCorso = kModuloApprendistato;
        abilitaScheda(2, false);
        ui->frameSpeseRiconosciute->setVisible(false);
        ui->SSTab1->setCurrentIndex(3);
    }
    // A sum that failed has shown its message; no paid share: the box stays
    // empty.
    ui->lblImportoAmmissibile->setText(AttivitaCIFForfait
                                           ? QStringLiteral("(Importo Ammissibile su Quote ParteCosti Diretti)")
                                           : QStringLiteral("(Importo Ammissibile)"));
    const sez1::SommaRiconosciuta somma = AttivitaCIFForfait
                                              ? sez1::TotaleRiconosciutoQQPPSenzaForfait(AttivitaSez1Corrente())
                                              : sez1::LeggiTotaleRiconosciutoQQPP(AttivitaSez1Corrente());
    ui->txtImportoQQPPCostiDiretti->setText(
        somma.letta && !somma.valore.isNull() ? kl::Format(somma.valore, QStringLiteral("###,###,###.00")) : QString());
    ui->chkNonRendicontato->setEnabled(false);
    if (!AttivitaRendicontabile) {
        datiRiconosciutiPresenti(false);
        nascondiSchede();
        return;
    }
    speseRiconosciuto_->mostra(QStringLiteral("Totale_Spesa"), false);
    speseRiconosciuto_->mostra(QStringLiteral("Totale_Spesa_Euro"), true);
    const Profilo profilo = profiloCorso();
    if (profilo == Profilo::Nessuno) return;
    const kl::Variant rendicontato = rsCorso->field("Rendicontato");
    const QString stato = rendicontato.isNull() ? QStringLiteral("<null>") : kl::CStr(rendicontato);
    if (stato == QLatin1String("S")) {
        impaginaRiconosciuto(profilo);
        statoRiconosciuto(profilo);
    } else if (stato == QLatin1String("N")) {
        if (profilo != Profilo::Handicap) PreparaCampiRiconosciuto();
        PreparaRiconosciutiProvvi(QStringLiteral("Inserisci"));
        AggiornaGrigliaSpeseRiconosciuto();
        datiRiconosciutiPresenti(false);
        if (profilo == Profilo::Principale) {
            nascondiSchede();
            return;
        }
    }
    PuntatoreNormale();
    if (g_TipologiaCorso != kModuloApprendistato) ui->SSTab1->setCurrentIndex(2);
    if (profilo == Profilo::Principale || profilo == Profilo::Handicap) {
        const bool salta = profilo == Profilo::Principale ? RiaperturaInCorso : g_RiaperturaAutomatica;
        if (salta) {
            RiaperturaInCorso = false;
        } else if (certificatoVuoto(rsCorso->field("Certificato")) && !DatiPresenti && !EsisteRecordRendiconto()) {
            kl::MsgBox(QStringLiteral("ANOMALIA: record di rendiconto non trovato. Contattare il servizio di "
                                      "assistenza V.M.T. riportando questo messaggio"),
                       kl::vbCritical, QStringLiteral("Impostazione Criteri di Rendiconto"));
            kl::EndProgram();
        }
    }
    if (ui->chkNonRendicontato->isChecked())
        ui->cmbCausaleSoppr->setFocus();
    else if (ui->txtAllM_R->isEnabled())
        ui->txtAllM_R->setFocus();
}

// The riconosciuto tab of a reported activity, by profile.
void Sez1_Consuntivo::impaginaRiconosciuto(Profilo profilo) {
    AbilitaOreRiconosciuto(profilo != Profilo::Handicap);
    if (profilo == Profilo::Accorpato) {
        ui->FrameSpese_R->setVisible(false);
    } else if (profilo == Profilo::Handicap) {
        const bool lire = g_Valuta == QLatin1String("LIRE");
        speseRiconosciuto_->mostra(QStringLiteral("Totale_Spesa"), lire);
        speseRiconosciuto_->mostra(QStringLiteral("Totale_Spesa_Euro"), !lire);
    }
    ui->txtAllM_R->setEnabled(true);
    ui->txtAllF_R->setEnabled(true);
    if (profilo == Profilo::Principale && g_TipologiaCorso == kProgetto82) {
        for (QWidget* c : {ui->txtAllM_R, ui->txtAllF_R}) {
            c->setEnabled(false);
            c->setVisible(false);
        }
        ui->txtAllTot_R->setVisible(false);
    }
    if (profilo == Profilo::Accorpato) {
        ui->frVA_R->setVisible(false);
        ui->txtVA_R->setEnabled(false);
    } else if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N")) {
        ui->txtVA_R->setEnabled(g_RilevaAssunzioni == QLatin1String("S"));
    }
    if (profilo != Profilo::Accorpato)
        for (QWidget* c : {static_cast<QWidget*>(ui->Label80), static_cast<QWidget*>(ui->Shape13),
                           static_cast<QWidget*>(ui->lblTot_R), static_cast<QWidget*>(ui->Label81),
                           static_cast<QWidget*>(ui->Shape14), static_cast<QWidget*>(ui->lblTot_E_R)})
            c->setVisible(true);
    CopiaDurataInRiconosciuto();
    if (profilo == Profilo::Handicap) PreparaCampiRiconosciuto();
}

// The recognition state of a reported activity: the saved riconosciuto
// reloaded, or a new one prepared.
void Sez1_Consuntivo::statoRiconosciuto(Profilo profilo) {
    const kl::Variant certificato = rsCorso->field("Certificato");
    const QString stato = certificato.isNull() ? QStringLiteral("<null>") : kl::CStr(certificato);
    const bool daCercare = stato.isEmpty() || (profilo == Profilo::Principale && stato == QLatin1String("N"));
    if (daCercare) {
        if (EsisteRiconosciutoSez1(g_IdAttivita)) {
            caselleRiconosciutoDaCorso(profilo);
            PreparaRiconosciutiProvvi(QStringLiteral("Modifica"));
            AggiornaGrigliaSpeseRiconosciuto();
            datiRiconosciutiPresenti(true);
            return;
        }
        if (profilo != Profilo::Handicap) PreparaCampiRiconosciuto();
        const bool presenti = SommaAllievi(rsCorso->field("RiconAllM"), rsCorso->field("RiconAllF")) >= 1;
        if (presenti) caselleRiconosciutoDaCorso(profilo);
        datiRiconosciutiPresenti(presenti);
        PreparaRiconosciutiProvvi(QStringLiteral("Inserisci"));
        AggiornaGrigliaSpeseRiconosciuto();
    } else if (stato == QLatin1String("S")) {
        caselleRiconosciutoDaCorso(profilo);
        if (profilo == Profilo::Handicap) CaricaDatiRiconosciutoCorso();
        PreparaRiconosciutiProvvi(QStringLiteral("Modifica"));
        AggiornaGrigliaSpeseRiconosciuto();
        datiRiconosciutiPresenti(true);
    }
}

// The recognised boxes from the course record: all of them, or for an
// intervention its trainees and expected value.
void Sez1_Consuntivo::caselleRiconosciutoDaCorso(Profilo profilo) {
    if (profilo != Profilo::Handicap) {
        CaricaDatiRiconosciutoCorso();
        return;
    }
    ui->txtAllM_R->setText(CampoInStringa(rsCorso->field("RiconAllM"), QStringLiteral("str")));
    ui->txtAllF_R->setText(CampoInStringa(rsCorso->field("RiconAllF"), QStringLiteral("str")));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        ui->txtVA_R->setText(CampoInStringa(rsCorso->field("RiconVA"), QStringLiteral("str")));
}

void Sez1_Consuntivo::datiRiconosciutiPresenti(bool presenti) {
    DatiPresenti = presenti;
    CancellaAbilitato = presenti;
    ui->cmdCancella->setEnabled(presenti);
}

void Sez1_Consuntivo::nascondiSchede() {
    const QSignalBlocker muto(ui->SSTab1);
    for (int scheda = 0; scheda < 4; ++scheda) ui->SSTab1->setTabVisible(scheda, false);
    ui->txtAllRendicontabili->setVisible(false);
    ui->Frame4->setVisible(false);
}

void Sez1_Consuntivo::PreparaRiconosciutiProvvi(const QString& modo) {
    ::PreparaRiconosciutiProvvi(g_IdAttivita, g_TipologiaCorso, modo, rsCorso->field("ConteggioContrPrivato"));
    PreparaValAttOreProvvi(g_IdAttivita, g_TipologiaCorso);
    AbilitaSchedaRideterminato();
}

void Sez1_Consuntivo::AggiornaGrigliaSpeseRiconosciuto() {
    DeclarationGrid& g = *speseRiconosciuto_;
    g.imposta(QStringLiteral("SELECT * FROM QryRendRiconosciuto_Provvi WHERE IdAttivita = ") +
              QString::number(g_IdAttivita));
    LarghezzeColonneSpese(*ui->GridSpese_R, 11933, 3704);
    mostraTotaliRiconosciuto();
    ui->cmdIns_R->setEnabled(!g.vuota());
    if (!ui->txtNumAllContPriv->isHidden()) {
        ui->lblNumAllContribPrivRicon->setVisible(true);
        ui->txtNumAllContPrivRicon->setVisible(true);
        ui->txtNumAllContPriv->setText(QString::number(LeggiNumAllieviConsuntivo()));
        ui->txtNumAllContPrivRicon->setText(QString::number(LeggiNumAllieviRiconosciuto()));
    }
    CaricaGrigliaRideterminato();
    AggiornaSchedaRideterminato();
}

int Sez1_Consuntivo::LeggiNumAllieviRiconosciuto() const {
    return LeggiNumAllievi(QStringLiteral("Riconosciuti_Provvi"));
}

CaselleRideterminato Sez1_Consuntivo::caselleRideterminato() const {
    CaselleRideterminato caselle;
    caselle.parametroRiconVuoto =
        !ui->txtNumAllContPrivRicon->isHidden() && ui->txtNumAllContPrivRicon->text().isEmpty();
    caselle.aziendeGestite = !ui->cmdAziComm->isHidden();
    return caselle;
}

void Sez1_Consuntivo::AbilitaSchedaRideterminato() {
    const bool completo = !schedaAbilitata(2) || VerificaCompletezzaRideterminato(g_IdAttivita, caselleRideterminato());
    abilitaScheda(3, completo);
    const QString& t = g_TipologiaCorso;
    if (t != QLatin1String("CORSO PRINCIPALE") && t != kHandicap && t != kCorsoDiProgetto &&
        t != QLatin1String("PROGETTO") && t != kProgetto82) {
        if (t == kAccorpato) {
            AvvisoCodiceDaTestare(QStringLiteral("Occorrerà poi tenerne conto..."));
            abilitaScheda(2, false);
        } else if (t == kModulo82) {
            abilitaScheda(2, true);
            ui->txtImportoQQPPCostiDiretti->setText(QStringLiteral("0"));
        }
        return;
    }
    const bool privato = VerificaConcorreFonti(g_IdAttivita);
    for (QWidget* c : {static_cast<QWidget*>(ui->txtImpPrivRideterm60), static_cast<QWidget*>(ui->lblImpPrivRideter60),
                       static_cast<QWidget*>(ui->ImgEuro60)})
        c->setVisible(privato);
    update();
}

void Sez1_Consuntivo::ImpostaRicalcoloCIFForfait() {
    ConnessioneVX7310Scope connessione;
    const bool forfait = LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S");
    if (!forfait || CorsoSenzaQuoteParteProprie(g_IdAttivita)) {
        for (QWidget* c :
             {static_cast<QWidget*>(ui->lblRcicalcoloCIF), static_cast<QWidget*>(ui->cmdRicalcolaCIFconferma),
              static_cast<QWidget*>(ui->cmdRicalcolaCIFannulla)})
            c->setVisible(false);
        return;
    }
    for (QWidget* c : {static_cast<QWidget*>(ui->lblRcicalcoloCIF), static_cast<QWidget*>(ui->cmdRicalcolaCIFconferma),
                       static_cast<QWidget*>(ui->cmdRicalcolaCIFannulla)})
        c->setVisible(true);
    if (g_RendicontoTrasmesso) {
        statoComando(ui->cmdRicalcolaCIFconferma, false, "ImgConferma", "ImgConfermaDis");
        statoComando(ui->cmdRicalcolaCIFannulla, false, "ImgAnnulla", "ImgAnnullaDis");
        ui->txtNumAllContPrivRicon->setEnabled(false);
        return;
    }
    const bool ricalcolato = EsisteQuotaParteForfaitCorso(g_IdAttivita);
    statoComando(ui->cmdRicalcolaCIFconferma, !ricalcolato, "ImgConferma", "ImgConfermaDis");
    statoComando(ui->cmdRicalcolaCIFannulla, ricalcolato, "ImgAnnulla", "ImgAnnullaDis");
    for (QWidget* c : {static_cast<QWidget*>(ui->cmdIns_60), static_cast<QWidget*>(ui->txtNumAllContPrivRicon),
                       static_cast<QWidget*>(ui->cmdCopia_R), static_cast<QWidget*>(ui->cmdIns_R)})
        c->setEnabled(!ricalcolato);
}
