#include "r1print/current/Sez5CNotReported.h"

#include "r1print/current/Sez5ListPages.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

constexpr int kRighePaginaSez5C = 48;
constexpr double kPassoSez5C = 0.4;

// Blanks that bring a text of `lunghezza` characters to `larghezza`; none
// when it is as long or longer.
QString spaziFinoSez5C(int larghezza, qsizetype lunghezza) {
    return QString(std::max<qsizetype>(0, larghezza - lunghezza), u' ');
}

}  // namespace

void StampaTestataSez5C(R1PageState& stato) {
    ApriPaginaR1(stato, 0, -510.3);
    kl::Printer& p = kl::printer();
    const auto& dati = stato.DatiIntestazioneR1;
    p.setFontBold(true);
    r1Stampa(stato, 0, 2.2, QStringLiteral("Sez. 5-C (Allegato)  ELENCO ATTIVITA' NON RENDICONTATE"));
    r1Stampa(stato, 0, 3.0,
             QStringLiteral("Operatore : ") + spaziFinoSez5C(8, dati.at(1).size() + dati.at(21).size()) + dati.at(21) +
                 QStringLiteral(" ") + dati.at(1) + QStringLiteral("         N° Pratica : ") + dati.at(0));
    r1Stampa(stato, 0, 3.5, QStringLiteral("Conv. : ") + spaziFinoSez5C(5, dati.at(10).size()) + dati.at(10));
    r1Stampa(stato, 0, 4.0, QStringLiteral("Obiettivo : ") + dati.at(7));
    r1Stampa(stato, 0, 4.5,
             QStringLiteral("Direttiva : ") + spaziFinoSez5C(5, dati.at(18).size()) + dati.at(18) +
                 QStringLiteral("    Anno gestione : ") + dati.at(19));
    r1Riga(stato, 0, 5.0, 19.5, 5.04);
    p.setFontBold(true);
    r1Posiziona(stato, 0, 5.5);
    stato.PosXProgrAttivita = p.currentX();
    p.printInLine(QStringLiteral("Progr. Att.       "));
    stato.PosXAnnoInizio = p.currentX();
    p.printInLine(QStringLiteral("Anno Inizio       "));
    stato.PosXAccorp = p.currentX();
    p.printInLine(QStringLiteral("Accorp.       "));
    stato.PosXDenominazione = p.currentX();
    p.print(QStringLiteral("Denominazione"));
    p.setFontBold(false);
}

// serves: ChiudiPaginaSez5
void SaltoPaginaSez5(R1PageState& stato, double xNumero) {
    stato.OffsetX = 0;
    r1Riga(stato, 0, 24.9, 19.5, 24.94);
    kl::Printer& p = kl::printer();
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 0.5 * kTwipsPerCm, 567);
    StampaPiedePaginaSpostato(stato, 27.8, xNumero);
    ChiudiLavoroR1(DomandaStampa::FunzionarioODebug);
}

void StampaSez5C(R1PageState& stato, const OpzioniSez5C& opzioni) {
    if (opzioni.soloTestataModuloVuoto && stato.StampaBozza && g_StampaModuloVuoto) {
        StampaTestataSez5C(stato);
        SaltoPaginaSez5(stato, opzioni.xNumeroPagina);
        return;
    }
    kl::Recordset& rs = *stato.rsStampa;
    const int righe = ContaRigheElencoSez5(rs);
    if (righe == 0) return;
    kl::Printer& p = kl::printer();
    int r = 0;
    while (!rs.eof()) {
        AggiornaAvanzamento(stato, static_cast<int>(static_cast<double>(rs.absolutePosition()) / righe * 100));
        if (r == 0) StampaTestataSez5C(stato);
        const double y = r1Y(stato, 6.0 + r * kPassoSez5C);
        const auto cella = [&](double x, const char16_t* campo) {
            p.setCurrentX(x);
            p.setCurrentY(y);
            const kl::Variant valore = rs.field(campo);
            p.print(opzioni.numeriConSegno && valore.isNumber() ? kl::Printer::numberText(kl::CLng(valore))
                                                                : ValoreInStringa(valore));
        };
        cella(stato.PosXProgrAttivita, u"ProgrAttivita");
        cella(stato.PosXAnnoInizio, u"AnnoInizio");
        cella(stato.PosXAccorp, u"ProgrAccorp");
        cella(stato.PosXDenominazione, u"DenCorso");
        if (++r == kRighePaginaSez5C) {
            SaltoPaginaSez5(stato, opzioni.xNumeroPagina);
            r = 0;
        }
        rs.moveNext();
    }
    if (r != 0) SaltoPaginaSez5(stato, opzioni.xNumeroPagina);
}
