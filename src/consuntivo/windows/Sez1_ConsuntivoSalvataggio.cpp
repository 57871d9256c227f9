// What the window states about the activity itself, written into its
// course row when the window is confirmed.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "consuntivo/windows/Sez1ConsuntivoSave.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QComboBox>

namespace {

using namespace sez1_consuntivo_window;

enum class GruppoSalvataggio { Principale, Accorpato, Handicap, Altro };

GruppoSalvataggio gruppoSalvataggio(bool riconosciuto) {
    const QString& t = g_TipologiaCorso;
    if (riconosciuto && t == QLatin1String("MODULO APPRENDISTATO")) return GruppoSalvataggio::Accorpato;
    if (t == QLatin1String("CORSO PRINCIPALE") || t == kCorsoDiProgetto || t == QLatin1String("PROGETTO") ||
        t == kProgetto82)
        return GruppoSalvataggio::Principale;
    if (t == kAccorpato || t == kModulo82) return GruppoSalvataggio::Accorpato;
    if (t == kHandicap) return GruppoSalvataggio::Handicap;
    return GruppoSalvataggio::Altro;
}

kl::Variant dataDa(const QLineEdit* gg, const QLineEdit* mm, const QLineEdit* aa) {
    return kl::CDate(kl::Variant(gg->text() + u'/' + mm->text() + u'/' + aa->text()));
}

}  // namespace

void Sez1_Consuntivo::SalvaDatiConsuntivo() {
    using Gruppo = ConsuntivoCorsoSez1::Gruppo;
    ConsuntivoCorsoSez1 c{.ritirata = ui->chkNonRendicontato->isChecked(),
                          .campiDichiarati = {QStringLiteral("RendOre"), QStringLiteral("RendOreTeoria"),
                                              QStringLiteral("RendOrePratica"), QStringLiteral("RendOreStage"),
                                              QStringLiteral("RendAllM"), QStringLiteral("RendAllF"),
                                              QStringLiteral("RendVA")},
                          .causaleRitiro = AttivitaRendicontabile,
                          .causale = ui->cmbCausaleSoppr,
                          .soppressione = {ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA},
                          .campiPadre = {QStringLiteral("DataInizio"), QStringLiteral("DataFine"),
                                         QStringLiteral("RendOre")},
                          .dataFine = ui->lblFineCorso->isHidden(),
                          .fine = {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA},
                          .ore = {{"RendOre", ui->txtTotOre_C}},
                          .maschi = ui->txtMaschi_C,
                          .femmine = ui->txtFemmine_C,
                          .valoreAtteso = ui->txtVA_C};
    switch (gruppoSalvataggio(false)) {
    case GruppoSalvataggio::Principale: c.gruppo = Gruppo::Corso; break;
    case GruppoSalvataggio::Accorpato: c.gruppo = Gruppo::Accorpato; break;
    case GruppoSalvataggio::Handicap: c.gruppo = Gruppo::Intervento; break;
    case GruppoSalvataggio::Altro: c.gruppo = Gruppo::Nessuno; break;
    }
    if (oreRipartite()) {
        c.campiPadre << QStringLiteral("RendOreTeoria") << QStringLiteral("RendOrePratica")
                     << QStringLiteral("RendOreStage");
        c.ore << std::pair{"RendOreTeoria", ui->txtTotOreT_C} << std::pair{"RendOrePratica", ui->txtTotOreP_C}
              << std::pair{"RendOreStage", ui->txtTotOreS_C};
    }
    SalvaConsuntivoCorsoSez1(*rsCorso, c);
}

void Sez1_Consuntivo::SalvaDatiRiconosciuto() {
    kl::Recordset& rs = *rsCorso;
    ModificaCorso modifica(rs);
    const bool ritirata = ui->chkNonRendicontato->isChecked();
    if (ritirata) {
        if (AttivitaRendicontabile)
            causaleSoppressione(rs, ui->cmbCausaleSoppr->currentText(),
                                dataDa(ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA));
        for (const char* campo :
             {"RiconOre", "RiconOreTeoria", "RiconOrePratica", "RiconOreStage", "RiconAllM", "RiconAllF", "RiconVA"})
            rs.setField(QLatin1String(campo), kl::Variant::null());
        rs.setField("Certificato", kl::Variant(QStringLiteral("S")));
        rs.setField("AllieviRendicontabili", kl::Variant(qint16(0)));
        if (AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toShort(), g_IdAttivita))
            rs.setField("CommittentiGestitiRicon", kl::Variant(QStringLiteral("S")));
    } else {
        rs.setField("CausaleSoppressione", kl::Variant::null());
        rs.setField("DataSoppressione", kl::Variant::null());
        const GruppoSalvataggio gruppo = gruppoSalvataggio(true);
        switch (gruppo) {
        case GruppoSalvataggio::Principale:
        case GruppoSalvataggio::Accorpato:
            rs.setField("RiconOre", conteggio(ui->txtDurata_R));
            if (oreRipartite()) {
                rs.setField("RiconOreTeoria", conteggio(ui->txtOreTeoria_R));
                rs.setField("RiconOrePratica", conteggio(ui->txtOrePratica_R));
                rs.setField("RiconOreStage", conteggio(ui->txtOreStage_R));
            }
            break;
        case GruppoSalvataggio::Handicap: {
            QStringList campi{QStringLiteral("RiconOre")};
            if (oreRipartite())
                campi << QStringLiteral("RiconOreTeoria") << QStringLiteral("RiconOrePratica")
                      << QStringLiteral("RiconOreStage");
            daCorsoPadre(rs, campi);
            break;
        }
        case GruppoSalvataggio::Altro: break;
        }
        if (gruppo != GruppoSalvataggio::Altro) {
            rs.setField("RiconAllM", conteggio(ui->txtAllM_R));
            rs.setField("RiconAllF", conteggio(ui->txtAllF_R));
            if (gruppo == GruppoSalvataggio::Accorpato || g_RilevaAssunzioni == QLatin1String("N"))
                rs.setField("RiconVA", kl::Variant::null());
            else if (g_RilevaAssunzioni == QLatin1String("S"))
                rs.setField("RiconVA", kl::Variant(ui->txtVA_R->text()));
            rs.setField("Certificato", kl::Variant(ValoreCertificato));
        }
        rs.setField("RiconosciutoAutomatico", kl::Variant(QStringLiteral("N")));
    }
    rs.setField("AllieviRendicontabili",
                kl::Variant(!ritirata && AllieviRendicontabili ? kl::CInt(kl::Variant(ui->txtAllRendicontabili->text()))
                                                               : qint16(0)));
    rs.update();
}
