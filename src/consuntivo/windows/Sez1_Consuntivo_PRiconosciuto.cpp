// The loading of the riconosciuto tab: the recognised hours, trainees and
// expected value, stored or proposed from the consuntivo tab, the spending
// work copy Riconosciuti_Provvi and its grid, and the recognised trainee
// parameters of the private contribution.

#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/windows/Sez1PCourseFields.h"

#include "calc/DeclaredValues.h"
#include "consuntivo/Sez1HeaderData.h"
#include "consuntivo/Sez1HeaderRules.h"
#include "consuntivo/Sez1PActivity.h"
#include "consuntivo/Sez1PPrivateParameters.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>

using namespace sez1_p;

void Sez1_Consuntivo_P::CaricaSez1RiconosciutoP() {
    ui->chkNonRendicontato->setEnabled(false);
    if (!variabili().AttivitaAvviata) return;
    const GruppoSez1P gruppo = GruppoTipologiaSez1P(g_TipologiaCorso);
    if (gruppo == GruppoSez1P::Nessuno) return;
    caricaRiconosciutoPerStato(int(gruppo));
    PuntatoreNormale();
    ui->SSTab1->setCurrentIndex(2);
    verificaRendiconto(int(gruppo), "Certificato");
    if (ui->chkNonRendicontato->isChecked())
        ui->cmbCausaleSoppr->setFocus();
    else
        (gruppo == GruppoSez1P::H ? ui->txtAllM_R : ui->txtOreTeoria_R)->setFocus();
}

void Sez1_Consuntivo_P::caricaRiconosciutoPerStato(int g) {
    const GruppoSez1P gruppo = gruppoDi(g);
    const PianoRiconosciutoP piano =
        PianoCaricamentoRiconosciutoP(gruppo, m_rsCorso->field("Rendicontato"), m_rsCorso->field("Certificato"),
                                      EsisteRiconosciutoSez1(g_IdAttivita),
                                      SommaAllievi(m_rsCorso->field("RiconAllM"), m_rsCorso->field("RiconAllF")));
    if (piano.impagina) impaginaRiconosciuto(g);
    if (piano.preparaCampi) PreparaCampiRiconosciuto();
    if (piano.salvati == PianoRiconosciutoP::Salvati::Tutti)
        CaricaDatiRiconosciutoCorso();
    else if (piano.salvati == PianoRiconosciutoP::Salvati::PerGruppo)
        caricaRiconosciutoSalvato(g);
    if (!piano.modoProvvi.isEmpty()) {
        PreparaRiconosciutiProvvi(piano.modoProvvi);
        CaricaGrigliaSpeseRiconosciuto();
    }
    if (piano.cancellabili) impostaCancellabili(*piano.cancellabili);
}

// The tab's boxes by kind, the consuntivo hours proposed.
void Sez1_Consuntivo_P::impaginaRiconosciuto(int g) {
    const GruppoSez1P gruppo = gruppoDi(g);
    AbilitaOreRiconosciuto(gruppo != GruppoSez1P::H);
    if (gruppo == GruppoSez1P::A) {
        ui->FrameSpese_R->setVisible(false);
    } else {
        const bool lire = g_Valuta == QLatin1String("LIRE");
        speseRiconosciuto_->mostra(QStringLiteral("Totale_Spesa"), lire);
        speseRiconosciuto_->mostra(QStringLiteral("Totale_Spesa_Euro"), !lire);
    }
    ui->txtAllM_R->setEnabled(true);
    ui->txtAllF_R->setEnabled(true);
    if (gruppo == GruppoSez1P::A) {
        ui->frVA_R->setVisible(false);
        ui->txtVA_R->setEnabled(false);
    } else if (g_RilevaAssunzioni == QLatin1String("S")) {
        // Directive 3's hired trainees are downloaded, never typed.
        ui->txtVA_R->setEnabled(!(gruppo == GruppoSez1P::P && g_CodDiret == 3));
    } else if (g_RilevaAssunzioni == QLatin1String("N")) {
        ui->txtVA_R->setEnabled(false);
    }
    if (gruppo != GruppoSez1P::A)
        for (QWidget* c : std::initializer_list<QWidget*>{ui->Label42, ui->Shape13, ui->lblTot_R, ui->Label39,
                                                          ui->Shape5, ui->lblTot_E_R})
            c->setVisible(true);
    CopiaOreConsuntivoInRiconosciuto();
    if (gruppo == GruppoSez1P::H) PreparaCampiRiconosciuto();
}

void Sez1_Consuntivo_P::caricaRiconosciutoSalvato(int g) {
    if (gruppoDi(g) != GruppoSez1P::H) {
        CaricaDatiRiconosciutoCorso();
        return;
    }
    ui->txtAllM_R->setText(testoCampo(m_rsCorso->field("RiconAllM")));
    ui->txtAllF_R->setText(testoCampo(m_rsCorso->field("RiconAllF")));
    if (g_RilevaAssunzioni == QLatin1String("S")) ui->txtVA_R->setText(testoCampo(m_rsCorso->field("RiconVA")));
}

void Sez1_Consuntivo_P::CopiaOreConsuntivoInRiconosciuto() {
    if (g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP")) return;
    ui->txtOreTeoria_R->setText(ui->txtTotOreT_C->text());
    ui->txtOrePratica_R->setText(ui->txtTotOreP_C->text());
    ui->txtOreStage_R->setText(ui->txtTotOreS_C->text());
}

void Sez1_Consuntivo_P::PreparaCampiRiconosciuto() {
    for (QLineEdit* c :
         {ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R, ui->txtAllM_R, ui->txtAllF_R, ui->txtVA_R})
        c->clear();
    if (g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP")) return;
    if (g_SaltaCopiaOre) {
        g_SaltaCopiaOre = false;
        return;
    }
    CopiaOreConsuntivoInRiconosciuto();
}

void Sez1_Consuntivo_P::CaricaDatiRiconosciutoCorso() {
    ui->txtOreTeoria_R->setText(testoCampo(m_rsCorso->field("RiconOreTeoria")));
    ui->txtOrePratica_R->setText(testoCampo(m_rsCorso->field("RiconOrePratica")));
    ui->txtOreStage_R->setText(testoCampo(m_rsCorso->field("RiconOreStage")));
    ui->txtAllM_R->setText(testoCampo(m_rsCorso->field("RiconAllM")));
    ui->txtAllF_R->setText(testoCampo(m_rsCorso->field("RiconAllF")));
    if (variabili().AllieviRendicontabili)
        ui->txtAllRendicontabili->setText(
            QString::number(qint64(CampoInNumero(m_rsCorso->field("AllieviRendicontabili")))));
    if (g_RilevaAssunzioni == QLatin1String("S"))
        ui->txtVA_R->setText(testoCampo(m_rsCorso->field("RiconVA")));
    else if (g_RilevaAssunzioni == QLatin1String("N"))
        ui->txtVA_R->clear();
}

void Sez1_Consuntivo_P::AbilitaOreRiconosciuto(bool abilita) {
    for (QWidget* c : {ui->txtOreTeoria_R, ui->txtOrePratica_R, ui->txtOreStage_R, ui->txtTotOre_R})
        c->setEnabled(abilita);
}

void Sez1_Consuntivo_P::PreparaRiconosciutiProvvi(const QString& modo) {
    ::PreparaRiconosciutiProvvi(g_IdAttivita, g_TipologiaCorso, modo, m_rsCorso->field("ConteggioContrPrivato"),
                                {.principaleProprio = true, .riconosciutoComeConsuntivo = true});
}

void Sez1_Consuntivo_P::CaricaGrigliaSpeseRiconosciuto() {
    speseRiconosciuto_->imposta(QStringLiteral("SELECT * FROM QryRendRiconosciuto_Provvi WHERE IdAttivita = ") +
                                QString::number(g_IdAttivita));
    LarghezzeColonneSpese(*ui->GridSpese_R, 6300, 2400);
    mostraTotaliRiconosciuto();
    ui->cmdIns_R->setEnabled(!speseRiconosciuto_->vuota());
    const QString provvi = QStringLiteral("Val_Att_e_Ore_Provvi");
    if (!ui->txtNumAllContPriv->isHidden()) {
        ui->lblNumAllContribPrivRicon->setVisible(true);
        ui->txtNumAllContPrivRicon->setVisible(true);
        ui->txtNumAllContPriv->setText(QString::number(LeggiValAtt(g_IdAttivita, 17, 3, kParametriConsuntivo, provvi)));
        ui->txtNumAllContPrivRicon->setText(
            QString::number(LeggiValAtt(g_IdAttivita, 17, 3, kParametriRiconosciuto, provvi)));
    }
    if (!ui->txtNumAllContPrivUFC->isHidden()) {
        ui->lblNumAllContribPrivRiconUFC->setVisible(true);
        ui->txtNumAllContPrivRiconUFC->setVisible(true);
        ui->txtNumAllContPrivRiconUFC->setText(
            QString::number(LeggiValAtt(g_IdAttivita, 17, 4, kParametriRiconosciuto, provvi)));
    }
    for (QLineEdit* c :
         {ui->txtNumAllContPriv, ui->txtNumAllContPrivUFC, ui->txtNumAllContPrivRicon, ui->txtNumAllContPrivRiconUFC})
        parametriValidi_[c] = c->text();
}
