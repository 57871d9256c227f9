// What the window states about the activity itself, written into its
// course row when the window is confirmed.

#include "consuntivo/Sez1Withdrawal.h"
#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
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

// A number box stored as the 16-bit number it shows; empty, 0.
kl::Variant numeroDa(const QLineEdit* casella) {
    return kl::Variant(casella->text().isEmpty() ? qint16(0) : kl::CInt(kl::Variant(casella->text())));
}

kl::Variant dataDa(const QLineEdit* gg, const QLineEdit* mm, const QLineEdit* aa) {
    return kl::CDate(kl::Variant(gg->text() + u'/' + mm->text() + u'/' + aa->text()));
}

}  // namespace

void Sez1_Consuntivo::SalvaDatiConsuntivo() {
    kl::Recordset& rs = *rsCorso;
    ModificaCorso modifica(rs);
    if (ui->chkNonRendicontato->isChecked()) {
        RitiroCorso ritiro{.campiDichiarati = {"RendOre", "RendOreTeoria", "RendOrePratica", "RendOreStage", "RendAllM",
                                               "RendAllF", "RendVA"}};
        if (AttivitaRendicontabile) {
            ritiro.causale = ui->cmbCausaleSoppr->currentText();
            ritiro.dataSoppressione = dataDa(ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA);
        }
        SalvaRitiroCorso(rs, ritiro);
        return;
    }
    rs.setField("CausaleSoppressione", kl::Variant::null());
    rs.setField("DataSoppressione", kl::Variant::null());
    const GruppoSalvataggio gruppo = gruppoSalvataggio(false);
    const auto valoreAtteso = [&] {
        if (gruppo == GruppoSalvataggio::Accorpato)
            rs.setField("RendVA", kl::Variant::null());
        else if (g_RilevaAssunzioni == QLatin1String("S"))
            rs.setField("RendVA", kl::Variant(ui->txtVA_C->text()));
        else if (g_RilevaAssunzioni == QLatin1String("N"))
            rs.setField("RendVA", kl::Variant::null());
    };
    const auto allievi = [&] {
        rs.setField("RendAllM", numeroDa(ui->txtMaschi_C));
        rs.setField("RendAllF", numeroDa(ui->txtFemmine_C));
    };
    switch (gruppo) {
    case GruppoSalvataggio::Principale:
    case GruppoSalvataggio::Accorpato:
        if (ui->lblFineCorso->isHidden())
            rs.setField("DataFine", dataDa(ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA));
        rs.setField("RendOre", numeroDa(ui->txtTotOre_C));
        if (oreRipartite()) {
            rs.setField("RendOreTeoria", numeroDa(ui->txtTotOreT_C));
            rs.setField("RendOrePratica", numeroDa(ui->txtTotOreP_C));
            rs.setField("RendOreStage", numeroDa(ui->txtTotOreS_C));
        }
        break;
    case GruppoSalvataggio::Handicap: {
        QStringList campi{QStringLiteral("DataInizio"), QStringLiteral("DataFine"), QStringLiteral("RendOre")};
        if (oreRipartite())
            campi << QStringLiteral("RendOreTeoria") << QStringLiteral("RendOrePratica")
                  << QStringLiteral("RendOreStage");
        daCorsoPadre(rs, campi);
        break;
    }
    case GruppoSalvataggio::Altro: rs.update(); return;
    }
    allievi();
    valoreAtteso();
    rs.setField("Rendicontato", kl::Variant(QStringLiteral("S")));
    rs.setField("RendicontoTrasmesso", kl::Variant(false));
    rs.update();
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
            rs.setField("RiconOre", numeroDa(ui->txtDurata_R));
            if (oreRipartite()) {
                rs.setField("RiconOreTeoria", numeroDa(ui->txtOreTeoria_R));
                rs.setField("RiconOrePratica", numeroDa(ui->txtOrePratica_R));
                rs.setField("RiconOreStage", numeroDa(ui->txtOreStage_R));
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
            rs.setField("RiconAllM", numeroDa(ui->txtAllM_R));
            rs.setField("RiconAllF", numeroDa(ui->txtAllF_R));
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
