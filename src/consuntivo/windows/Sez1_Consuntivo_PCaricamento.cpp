// The loading of the consuntivo and preventivo tabs: the activity header and
// the approved budget, the typed boxes by kind, the stored data or the
// proposed ones, the withdrawal state, the spending work copy and its grid.

#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/windows/Sez1PCourseFields.h"

#include "calc/DeclaredValues.h"
#include "calc/ExpectedValue.h"
#include "calc/PartialMaturati.h"
#include "consuntivo/Sez1HeaderData.h"
#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/Sez1MaturatoMacrovoci.h"
#include "consuntivo/Sez1PActivity.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/SuppressionCauses.h"
#include "core/ActivityLookups.h"
#include "core/AmountCell.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/LocalReads.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QPalette>

namespace {

QString testoData(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("date")); }

}  // namespace

using namespace sez1_p;

void Sez1_Consuntivo_P::CaricaCausaliSoppressione() {
    ui->cmbCausaleSoppr->clear();
    ui->cmbCausaleSoppr->addItems(VociCausaliSoppressione());
}

void Sez1_Consuntivo_P::CaricaSez1ConsuntivoP() {
    ui->chkNonRendicontato->setEnabled(true);
    if (!variabili().AttivitaAvviata) {
        forzaRitiro();
        return;
    }
    ui->Picture1->setEnabled(true);
    const GruppoSez1P gruppo = GruppoTipologiaSez1P(g_TipologiaCorso);
    if (gruppo == GruppoSez1P::Nessuno) return;
    impaginaPerGruppo(int(gruppo));
    caricaPerStato(int(gruppo));
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(0);
    verificaRendiconto(int(gruppo), "Rendicontato");
    spostaFocus(int(gruppo));
}

// An activity that did not start, or is suppressed for a cause of its own,
// leaves the report: withdrawn for good, nothing else loaded.
void Sez1_Consuntivo_P::forzaRitiro() {
    PuntatoreNormale();
    if (testoUguale(m_rsCorso->field("Rendicontato"), QString()))
        kl::MsgBox(QStringLiteral("ATTENZIONE: l'attività formativa selezionata, o quella di «riferimento» (il corso "
                                  "principale o il progetto, oppure il corso in cui si realizza l'integrazione, se "
                                  "l'attività selezionata è un intervento handicap) risulta non iniziata o "
                                  "soppressa. \r\n\r\nConseguentemente, l'attività non potrà essere rendicontata."),
                   kl::vbInformation, QStringLiteral("Sez.1 - Consuntivo"));
    const QString motivo = MotivoNonRendicontabile(g_IdAttivita);
    if (!motivo.isEmpty()) ui->lblNonRendicontato->setText(motivo);
    impostaCancellabili(false);
    ui->chkNonRendicontato->setChecked(true);
    ui->Picture1->setEnabled(false);
}

void Sez1_Consuntivo_P::impaginaPerGruppo(int g) {
    const GruppoSez1P gruppo = gruppoDi(g);
    AbilitaDataFineEOre(gruppo != GruppoSez1P::H);
    if (gruppo == GruppoSez1P::A) {
        ui->Frame11->setVisible(false);
        ui->Frame5->setVisible(false);
    } else {
        const bool lire = g_Valuta == QLatin1String("LIRE");
        speseConsuntivo_->mostra(QStringLiteral("Totale_Spesa"), lire);
        speseConsuntivo_->mostra(QStringLiteral("Totale_Spesa_Euro"), !lire);
    }
    ui->txtMaschi_C->setEnabled(true);
    ui->txtFemmine_C->setEnabled(true);
    if (gruppo == GruppoSez1P::A) {
        ui->frVA_C->setVisible(false);
        ui->txtVA_C->setEnabled(false);
        ui->Frame7->setVisible(false);
        ui->txtVA_P->setEnabled(false);
    } else {
        if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N"))
            ui->txtVA_C->setEnabled(g_RilevaAssunzioni == QLatin1String("S"));
        if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N")) {
            PuntatoreNormale();
            strutturaDirettivaNonGestita();
        }
        // Under a project structure the expected value is the project
        // course's; otherwise the principal course's and the intervention's.
        const bool progetto = g_StrutturaProgetto == QLatin1String("S");
        const bool mostra =
            gruppo == GruppoSez1P::H ? !progetto : progetto == (g_TipologiaCorso == QLatin1String("CORSO DI PROGETTO"));
        ui->Frame7->setVisible(mostra);
        ui->txtVA_P->setEnabled(mostra);
    }
    if (gruppo == GruppoSez1P::P) {
        for (QWidget* c :
             std::initializer_list<QWidget*>{ui->Label20, ui->Shape11, ui->lblTotSpese_P, ui->LabelE, ui->Shape12,
                                             ui->lblTotSpese_PE, ui->Label37, ui->Shape10, ui->lblTotSpese_C,
                                             ui->Label37E, ui->Shape10E, ui->lblTotSpese_CE})
            c->setVisible(true);
        ui->SSTab1->setTabEnabled(1, true);
    } else if (gruppo == GruppoSez1P::H) {
        for (QWidget* c : std::initializer_list<QWidget*>{ui->Label20, ui->Shape11, ui->lblTotSpese_P, ui->Label37,
                                                          ui->Shape10, ui->lblTotSpese_C})
            c->setVisible(true);
    }
    ui->lblDataInizio->setText(gruppo == GruppoSez1P::H ? QString() : testoData(m_rsCorso->field("DataInizio")));
    CaricaIntestazioneAttivita();
    if (gruppo == GruppoSez1P::H) PreparaCampiConsuntivo();
}

void Sez1_Consuntivo_P::caricaPerStato(int g) {
    const GruppoSez1P gruppo = gruppoDi(g);
    const PianoConsuntivoP piano =
        PianoCaricamentoConsuntivoP(gruppo, m_rsCorso->field("Rendicontato"), EsisteConsuntivoSez1(g_IdAttivita),
                                    SommaAllievi(m_rsCorso->field("RendAllM"), m_rsCorso->field("RendAllF")));
    if (piano.azzeraRitiro) azzeraRitiro();
    if (piano.preparaCampi) PreparaCampiConsuntivo();
    if (piano.datiSalvati) caricaDatiSalvati(g);
    if (!piano.modoProvvi.isEmpty()) {
        PreparaConsuntiviProvvi(piano.modoProvvi);
        CaricaGrigliaSpeseConsuntivo();
    }
    if (piano.ritirata) {
        impostaCancellabili(false);
        ui->chkNonRendicontato->setChecked(false);
        ui->chkNonRendicontato->setChecked(true);
        mostraRitiroSalvato();
    } else if (piano.azzeraRitiro) {
        impostaCancellabili(piano.cancellabili);
    }
}

// The box ticked then cleared lays the window out for a reported activity,
// whatever it showed before.
void Sez1_Consuntivo_P::azzeraRitiro() {
    ui->chkNonRendicontato->setChecked(true);
    ui->chkNonRendicontato->setChecked(false);
    ui->cmbCausaleSoppr->setCurrentIndex(0);
    for (QLineEdit* c : {ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA}) c->clear();
}

// The stored cause with its description and the stored date. A withdrawal
// saved without a cause, with a cause the table does not describe, or
// without a date shows what there is: the empty entry, empty boxes.
void Sez1_Consuntivo_P::mostraRitiroSalvato() {
    const QString codice = testoCampo(m_rsCorso->field("CausaleSoppressione")).trimmed();
    const int voce =
        codice.isEmpty()
            ? -1
            : ui->cmbCausaleSoppr->findText(codice + QStringLiteral("   ") + DescrizioneCausaleSoppressione(codice));
    ui->cmbCausaleSoppr->setCurrentIndex(voce < 0 ? 0 : voce);
    const CaselleData data = CaselleDaData(m_rsCorso->field("DataSoppressione"));
    ui->txtDataSopprGG->setText(data.giorno);
    ui->txtDataSopprMM->setText(data.mese);
    ui->txtDataSopprAA->setText(data.anno);
}

void Sez1_Consuntivo_P::caricaDatiSalvati(int g) {
    if (gruppoDi(g) != GruppoSez1P::H) {
        CaricaDatiRendicontoCorso();
        return;
    }
    ui->txtMaschi_C->setText(testoCampo(m_rsCorso->field("RendAllM")));
    ui->txtFemmine_C->setText(testoCampo(m_rsCorso->field("RendAllF")));
    if (g_RilevaAssunzioni == QLatin1String("S")) ui->txtVA_C->setText(testoCampo(m_rsCorso->field("RendVA")));
}

// Whether the saved data may be deleted, and so "Cancella".
void Sez1_Consuntivo_P::impostaCancellabili(bool cancellabili) {
    variabili().DatiCancellabili = cancellabili;
    ui->cmdCancella->setEnabled(cancellabili);
}

void Sez1_Consuntivo_P::verificaRendiconto(int g, const char* campoStato) {
    const GruppoSez1P gruppo = gruppoDi(g);
    if (gruppo == GruppoSez1P::A || gruppo == GruppoSez1P::Nessuno) return;
    Variabili& v = variabili();
    const bool riaperta = gruppo == GruppoSez1P::P ? v.RiaperturaAutomatica : g_RiaperturaAutomatica;
    if (riaperta) {
        v.RiaperturaAutomatica = false;
        return;
    }
    if (!testoUguale(m_rsCorso->field(QLatin1String(campoStato)), QString()) || v.DatiCancellabili) return;
    if (EsisteRecordRendiconto()) return;
    kl::MsgBox(QStringLiteral("ANOMALIA: record di rendiconto non trovato. Contattare il servizio di assistenza "
                              "V.M.T. riportando questo messaggio"),
               kl::vbCritical, QStringLiteral("Impostazione Criteri di Rendiconto"));
    kl::EndProgram();
}

void Sez1_Consuntivo_P::spostaFocus(int g) {
    const bool ritirata = ui->chkNonRendicontato->isChecked();
    if (gruppoDi(g) == GruppoSez1P::H)
        (ritirata ? static_cast<QWidget*>(ui->cmbCausaleSoppr) : ui->txtMaschi_C)->setFocus();
    else if (ui->txtDataFineGG->isEnabled())
        ui->txtDataFineGG->setFocus();
    else
        (ritirata ? static_cast<QWidget*>(ui->cmbCausaleSoppr) : ui->txtTotOre_C)->setFocus();
}

void Sez1_Consuntivo_P::PreparaCampiConsuntivo() {
    for (QLineEdit* c :
         {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtVA_C})
        c->clear();
    if (g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP")) return;
    if (g_SaltaCopiaOre) {
        g_SaltaCopiaOre = false;
        return;
    }
    ui->txtTotOreT_C->setText(ui->txtTotOreT_P->text());
    ui->txtTotOreP_C->setText(ui->txtTotOreP_P->text());
    ui->txtTotOreS_C->setText(ui->txtTotOreS_P->text());
}

void Sez1_Consuntivo_P::CaricaDatiRendicontoCorso() {
    ui->txtTotOreT_C->setText(testoCampo(m_rsCorso->field("RendOreTeoria")));
    ui->txtTotOreP_C->setText(testoCampo(m_rsCorso->field("RendOrePratica")));
    ui->txtTotOreS_C->setText(testoCampo(m_rsCorso->field("RendOreStage")));
    ui->txtMaschi_C->setText(testoCampo(m_rsCorso->field("RendAllM")));
    ui->txtFemmine_C->setText(testoCampo(m_rsCorso->field("RendAllF")));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        ui->txtVA_C->setText(testoCampo(m_rsCorso->field("RendVA")));
    else if (g_RilevaAssunzioni == QLatin1String("N"))
        ui->txtVA_C->clear();
}

void Sez1_Consuntivo_P::AbilitaDataFineEOre(bool abilita) {
    for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA, ui->txtTotOreT_C, ui->txtTotOreP_C,
                       ui->txtTotOreS_C, ui->txtTotOre_C})
        c->setEnabled(abilita);
}

void Sez1_Consuntivo_P::CaricaIntestazioneAttivita() {
    if (g_TipologiaCorso != QLatin1String("INTERVENTO HANDICAP")) {
        const CaselleData fine = CaselleDaData(m_rsCorso->field("DataFine"));
        ui->txtDataFineGG->setText(fine.giorno);
        ui->txtDataFineMM->setText(fine.mese);
        ui->txtDataFineAA->setText(fine.anno);
        const bool bloccata = valoreVero(m_rsCorso->field("FineCorso"));
        for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(!bloccata);
        ui->lblFineCorso->setVisible(bloccata);
        const SuddivisioneOre ore = LeggiSuddivisioneOre(g_IdAttivita);
        ui->txtTotOreT_P->setText(ore.teoria);
        ui->txtTotOreP_P->setText(ore.pratica);
        ui->txtTotOreS_P->setText(ore.stage);
        ui->txtTotOreT_C->setText(ore.teoria);
        ui->txtTotOreP_C->setText(ore.pratica);
        ui->txtTotOreS_C->setText(ore.stage);
    } else {
        for (QLineEdit* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->clear();
        ui->lblFineCorso->setVisible(false);
    }
    ui->txtTotAll_P->setText(
        testoCampo(primoValore(QStringLiteral("SELECT AllieviPrevisti FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(g_IdAttivita),
                               QStringLiteral("AllieviPrevisti"))));
    if (!ui->Frame7->isHidden()) {
        const kl::Variant atteso = CaricaStampaValoreAttesoPreventivo(g_IdAttivita);
        ui->txtVA_P->setVisible(!atteso.isNull());
        ui->lblVADiverso->setVisible(atteso.isNull());
        ui->txtVA_P->setText(atteso.isNull() ? QString() : QString::number(kl::CLng(atteso)));
    } else {
        ui->txtVA_P->clear();
    }
    const GruppoSez1P gruppo = GruppoTipologiaSez1P(g_TipologiaCorso);
    if (gruppo == GruppoSez1P::A) {
        ui->Frame5->setVisible(false);
        ui->Frame11->setVisible(false);
    } else if (gruppo != GruppoSez1P::Nessuno) {
        if (!RicaricaParziali(CaricaPreventiviParziali)) {
            kl::MsgBox(QStringLiteral("In questo momento non è possibile compilare in modo corretto la Sez.1 del "
                                      "rendiconto."),
                       kl::vbCritical, QStringLiteral("Rendiconto - Sez.1"));
            return;
        }
        CaricaMacroVoci();
    }
    const double totale = variabili().TotalePreventivo;
    ui->lblTotSpese_PE->setText(kl::Format(kl::Variant::fromDouble(totale), QStringLiteral("###,###,##0.00")));
    ui->lblTotSpese_P->setText(kl::Format(kl::Variant::fromDouble(kl::roundHalfEven(totale * kLirePerEuro)),
                                          QStringLiteral("###,###,###,##0")));
}

// The budget by macro-item in GrdMaturato, its euro total kept for the
// labels; the private-contribution notice when a macro-item carries it.
void Sez1_Consuntivo_P::CaricaMacroVoci() {
    const MaturatoMacrovoci maturato = CaricaMacroVociPreventivo(g_IdAttivita);
    QTableWidget* griglia = ui->GrdMaturato;
    const QColor sfondo = palette().color(QPalette::Base);
    for (const MaturatoMacrovoci::Riga& riga : maturato.righe) {
        const int r = griglia->rowCount();
        griglia->insertRow(r);
        auto* descrizione = new QTableWidgetItem(riga.descrizione);
        auto* importo = new QTableWidgetItem(CellaImporto(riga.euro));
        descrizione->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        importo->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QTableWidgetItem* cella : {descrizione, importo}) cella->setBackground(sfondo);
        griglia->setItem(r, 0, descrizione);
        griglia->setItem(r, 1, importo);
    }
    variabili().TotalePreventivo = maturato.totale;
    if (maturato.contributoPrivato) ui->lbl17->setVisible(true);
}

void Sez1_Consuntivo_P::PreparaConsuntiviProvvi(const QString& modo) {
    ::PreparaConsuntiviProvvi(g_IdAttivita, g_TipologiaCorso, modo, m_rsCorso->field("ConteggioContrPrivato"),
                              {.principaleProprio = true});
}

void Sez1_Consuntivo_P::CaricaGrigliaSpeseConsuntivo() {
    speseConsuntivo_->imposta(QStringLiteral("SELECT * FROM QryRendConsuntivo_Provvi WHERE IdAttivita = ") +
                              QString::number(g_IdAttivita));
    LarghezzeColonneSpese(*ui->dbGridSpese_C, 6300, 2400);
    mostraTotaliConsuntivo();
    ui->cmdIns_C->setEnabled(!speseConsuntivo_->vuota());
    const struct {
        int spesa;
        QLabel* etichetta;
        QLineEdit* casella;
    } parametri[] = {{3, ui->lblNumAllContribPriv, ui->txtNumAllContPriv},
                     {4, ui->lblNumAllContribPrivUFC, ui->txtNumAllContPrivUFC}};
    for (const auto& p : parametri) {
        if (!EsisteSpesaApprovata(g_IdAttivita, 17, p.spesa)) continue;
        p.etichetta->setVisible(true);
        p.casella->setVisible(true);
        p.casella->setText(
            QString::number(LeggiValAtt(g_IdAttivita, 17, p.spesa, 47, QStringLiteral("Val_Att_e_Ore_Provvi"))));
        parametriValidi_[p.casella] = p.casella->text();
    }
}

// The lire total (the euro total × 1936.27 to the whole lira) and the euro
// total under a spending grid, in the labels' formats.
void Sez1_Consuntivo_P::scriviTotaleSpese(double euro, QLabel* lire, QLabel* inEuro) {
    lire->setText(
        kl::Format(kl::Variant::fromDouble(kl::roundHalfEven(euro * kLirePerEuro)), QStringLiteral("###,###,###,##0")));
    inEuro->setText(kl::Format(kl::Variant::fromDouble(euro), QStringLiteral("###,###,##0.00")));
}
