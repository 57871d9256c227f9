// What the auditor recognised for the activity, written on "Conferma" at
// riconosciuto: its course row, its recognised amounts and the
// rideterminato of period 60, together or not at all.

#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QCheckBox>
#include <QComboBox>

namespace s1ric = sez1_consuntivo_window;

// A withdrawn activity is certified with no recognised figures; a reported
// one by its kind, and it is no longer the automatic riconosciuto. Any
// other kind gets only the emptied suppression data and the marks.
void Sez1_ConsuntivoOLD::SalvaDatiRiconosciutoOLD() {
    kl::Recordset& rs = *rsCorsi;
    s1ric::ModificaCorso modifica(rs);
    const bool ritirata = ui->chkNonRendicontato->isChecked();
    if (ritirata) {
        if (AttivitaRendicontabile)
            s1ric::causaleSoppressione(rs, ui->cmbCausaleSoppr->currentText(),
                                       kl::CDate(kl::Variant(s1ric::testoData(ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                                              ui->txtDataSopprAA))));
        for (const char* campo : {"RiconOre", "RiconAllM", "RiconAllF", "RiconVA"})
            rs.setField(QLatin1String(campo), kl::Variant::null());
        rs.setField("Certificato", kl::Variant(QStringLiteral("S")));
    } else {
        rs.setField("CausaleSoppressione", kl::Variant::null());
        rs.setField("DataSoppressione", kl::Variant::null());
        const QString& t = g_TipologiaCorso;
        const bool accorpato = t == s1ric::kAccorpato;
        const bool intervento = t == s1ric::kHandicap;
        if (t == QLatin1String("CORSO PRINCIPALE") || t == s1ric::kCorsoDiProgetto || accorpato || intervento) {
            // The intervention takes place in its parent course: the
            // parent's recognised hours, Null included.
            if (intervento)
                s1ric::daCorsoPadre(rs, {QStringLiteral("RiconOre")});
            else
                rs.setField("RiconOre", s1ric::conteggio(ui->txtDurata_R));
            rs.setField("RiconAllM", s1ric::conteggio(ui->txtAllM_R));
            rs.setField("RiconAllF", s1ric::conteggio(ui->txtAllF_R));
            if (accorpato || g_RilevaAssunzioni == QLatin1String("N"))
                rs.setField("RiconVA", kl::Variant::null());
            else if (g_RilevaAssunzioni == QLatin1String("S"))
                rs.setField("RiconVA", kl::Variant(ui->txtVA_R->text()));
            rs.setField("Certificato", kl::Variant(QStringLiteral("S")));
        }
        rs.setField("RiconosciutoAutomatico", kl::Variant(QStringLiteral("N")));
    }
    rs.setField("AllieviRendicontabili", allieviRendicontabili(ritirata));
    rs.update();
}

// The reportable trainees as the box gives them, 0 for an activity without
// them. The checks ask for the number only on a reported activity: a
// withdrawn one whose box is empty or holds no number stores none.
kl::Variant Sez1_ConsuntivoOLD::allieviRendicontabili(bool ritirata) const {
    if (!GestioneAllieviRendicontabili) return kl::Variant(qint16(0));
    const kl::Variant testo(ui->txtAllRendicontabili->text());
    if (ritirata && (ui->txtAllRendicontabili->text().trimmed().isEmpty() || !kl::IsNumeric(testo)))
        return kl::Variant::null();
    return kl::Variant(kl::CInt(testo));
}

void Sez1_ConsuntivoOLD::SalvaRiconosciutiOLD() {
    SalvaRiconosciuti(g_IdAttivita, ui->chkNonRendicontato->isChecked(), TipologieConSpese::Precedenti);
}

void Sez1_ConsuntivoOLD::SalvaConfermaRiconosciuto() {
    s1ric::salvaInUnaTransazione(*rsCorsi, g_IdAttivita, [this] {
        SalvaDatiRiconosciutoOLD();
        SalvaRiconosciutiOLD();
        SalvaRideterminato();
    });
}

// A check that fails, or a save that fails (told once by the handler's
// guard), leaves the window open with what was typed.
void Sez1_ConsuntivoOLD::confermaRiconosciuto() {
    AggiornaMaturatoQR();
    if (!controllaDatiRiconosciutoOLD()) return;
    SalvaConfermaRiconosciuto();
    g_RiapriConsuntivo = false;
    unload();
}
