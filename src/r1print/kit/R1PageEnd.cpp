#include "r1print/kit/R1PageEnd.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageState.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PrintFileErrors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

void StampaPiedePaginaR1(R1PageState& stato, const PiedePaginaR1& piede) {
    kl::Printer& p = kl::printer();
    r1Stampa(stato, piede.xPag, piede.riga, QStringLiteral("Pag."));
    r1Stampa(stato, piede.xNumero, piede.riga, kl::Printer::numberText(stato.NumPagina));
    ++stato.NumPagina;
    const QString versione = QStringLiteral("(") + g_Versione + QStringLiteral(")");
    p.setCurrentX(p.scaleWidth() - p.textWidth(versione));
    p.setCurrentY(r1Y(stato, piede.riga));
    p.print(versione);
}

// serves: StampaNumeroPagina
void StampaPiedePaginaSpostato(R1PageState& stato, double riga, double xNumero) {
    stato.OffsetX = -340.2;
    stato.OffsetY = -396.9;
    StampaPiedePaginaR1(stato, PiedePaginaR1{9.6, xNumero - stato.OffsetX / kTwipsPerCm, riga});
}

void ChiudiLavoroR1(DomandaStampa domanda) {
    const bool chiede = (domanda != DomandaStampa::Mai && g_ModoEsecuzione == QLatin1String("FUNZIONARIO")) ||
                        (domanda == DomandaStampa::FunzionarioODebug && g_ModoEsecuzione == QLatin1String("DEBUG"));
    if (chiede && kl::MsgBox(QStringLiteral("Stampare?"), kl::vbYesNo,
                             QStringLiteral("Solo in modalità FUNZIONARIO.")) == kl::Answer::No) {
        kl::printer().killDoc();
        return;
    }
    kl::printer().endDoc();
}

// serves: NumeraPagina, NuovaPaginaSez1
void SaltoPagina(R1PageState& stato, bool ConRiga) {
    if (ConRiga) r1Riga(stato, 0, 26.40, 19.50, 26.44);
    StampaPiedePaginaR1(stato, PiedePaginaR1{});
    ChiudiLavoroR1(DomandaStampa::Mai);
}

void StampaR1Interrotta(const QString& mancante) {
    throw kl::AppError(kl::kPrinterError, QStringLiteral("Errore della stampante: stampa interrotta, ") + mancante +
                                              QStringLiteral(". La stampa non è stata eseguita."));
}
