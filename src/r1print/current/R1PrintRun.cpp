#include "r1print/current/R1PrintRun.h"

#include "r1print/control/PrintWait.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/Sez5CReports.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PageState.h"

#include "core/Globals.h"
#include "core/PrinterSetup.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

namespace {

// The 5-C set of a definitive print: a set that lost a page (the step that
// failed has said why) leaves a signed print incomplete, so it is not made.
void sez5CIntera(const CorsaStampaR1& c) {
    if (!StampaReportSez5C(c.report, c.puntatore, c.sez5C))
        StampaR1Interrotta(QStringLiteral("mancano stampe della Sez. 5-C"));
}

void stampa(const CorsaStampaR1& c) {
    R1PageState& stato = c.stato;
    if (g_StampaModuloVuoto) {
        stato.StampaBozza = true;
        stato.DicituraStampa = QStringLiteral("BOZZA VUOTA");
        c.mostraTipoStampa();
        c.moduloVuoto();
        return;
    }

    c.preparaModello();
    c.mostraTipoStampa();
    if (g_TipoStampa == QLatin1String("Definitiva")) {
        stato.StampaBozza = false;
        c.modello();
    } else if (g_TipoStampa == QLatin1String("SEZIONI-COMPILATE") || g_TipoStampa == QLatin1String("BOZZA-SINGOLA")) {
        stato.StampaBozza = true;
        c.modello();
    } else if (g_TipoStampa == QLatin1String("ANTEPRIMA")) {
        stato.StampaBozza = true;
    } else {
        kl::MsgBox(QStringLiteral("TipoStampa = ") + g_TipoStampa);
        // A kind the window does not know prints nothing else: without a
        // mark its pages would pass for the definitive original.
        if (!MarcaTipoStampaR1(g_TipoStampa, stato.DicituraStampa, stato.StampaBozza)) return;
    }

    if (stato.StampaBozza) {
        if (g_SezioneDaStampare == QLatin1String("ContoEconomico"))
            StampaContoEconomicoR1(c.report, c.puntatore, c.sez5C);
        return;
    }
    sez5CIntera(c);
    if (MessaggioDiStampa(QStringLiteral("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?"), kl::vbYesNo,
                          QStringLiteral("Stampa Mod.R1 COPIA")) != kl::Answer::Yes)
        return;
    stato.DicituraStampa = QStringLiteral("COPIA");
    c.mostraTipoStampa();
    c.modello();
    sez5CIntera(c);
}

}  // namespace

bool MarcaTipoStampaR1(const QString& tipo, QString& dicitura, bool& bozza) {
    const struct {
        const char* tipo;
        const char* dicitura;
        bool bozza;
    } tipi[] = {{"Definitiva", "ORIGINALE", false},       {"SEZIONI-COMPILATE", "SEZIONI-COMPILATE", true},
                {"BOZZA-SINGOLA", "BOZZA-SINGOLA", true}, {"ANTEPRIMA", "ANTEPRIMA", true},
                {"MODULO-VUOTO", "MODULO-VUOTO", true},   {"Bozza", "BOZZA", true}};
    for (const auto& t : tipi) {
        if (tipo != QLatin1String(t.tipo)) continue;
        dicitura = QString::fromLatin1(t.dicitura);
        bozza = t.bozza;
        return true;
    }
    return false;
}

void EseguiStampaR1(const CorsaStampaR1& corsa) {
    try {
        stampa(corsa);
    } catch (...) {
        // A half-drawn page is never sent.
        kl::discardOpenPrintJob();
        corsa.puntatore.Clessidra(false);
        throw;
    }
}
