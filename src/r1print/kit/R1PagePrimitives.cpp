#include "r1print/kit/R1PagePrimitives.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Printer.h"
#include "r1print/kit/R1Progress.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/PrinterSetup.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/print/PrintRun.h"
#include "transmission/TransmissionGlobals.h"

#include <algorithm>

namespace {

void stampaFirme(double x, double y, double gap, const QString& timbro, const QString& firma) {
    kl::Printer& p = kl::printer();
    const auto stampaA = [&p](double px, double py, const QString& testo) {
        p.setCurrentX(px);
        p.setCurrentY(py);
        p.print(testo);
    };
    stampaA(x + 0.7 * kTwipsPerCm, y, QStringLiteral("Luogo e data"));
    stampaA(x + 7.5 * kTwipsPerCm, y, timbro);
    stampaA(x + 14.6 * kTwipsPerCm, y, firma);
    const double y2 = p.currentY() + gap;
    stampaA(x + 0.7 * kTwipsPerCm, y2, QStringLiteral("......................."));
    stampaA(x + 6.9 * kTwipsPerCm, y2, QStringLiteral(".................................."));
    stampaA(x + 14.5 * kTwipsPerCm, y2, QStringLiteral("............................"));
}

}  // namespace

void CentraTestoStampa(const QString& testo) {
    kl::Printer& p = kl::printer();
    const double meta = kl::roundHalfEven(p.textWidth(testo) / 2);
    p.setCurrentX(p.scaleWidth() / 2 - meta);
}

// serves: StampaTestataPagina, StampaTitoloPagina, StampaTestata
void StampaIntestazionePagina(const R1PageState& stato) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    p.setFontSize(8);
    r1Stampa(stato, 0.7, 1.0,
             stato.DataTestata == DataTestataR1::Odierna ? kl::clock().today().toString(QStringLiteral("dd/MM/yyyy"))
                                                         : g_DataDichiarazione);
    p.setFontSize(10);
    p.setFontUnderline(true);
    // The longer marks ("SEZIONI-COMPILATE", "BOZZA-SINGOLA",
    // "MODULO-VUOTO") would run past the paper's edge from 17.6 cm: such a
    // mark ends at the right edge of the printable width instead, whole.
    r1Posiziona(stato, 17.6, 1.0);
    const double larghezza = p.textWidth(stato.DicituraStampa);
    if (p.currentX() + larghezza > p.scaleWidth()) p.setCurrentX(p.scaleWidth() - larghezza);
    p.print(stato.DicituraStampa);
    p.setFontUnderline(false);
    p.setFontSize(8);
    r1Stampa(stato, 9.9, 1.0, stato.TitoloModulo);
    p.setFontBold(false);
}

void ApriPaginaR1(R1PageState& stato, double offsetX, double offsetY, kl::Orientation orientamento) {
    stato.OffsetX = offsetX;
    stato.OffsetY = offsetY;
    PreparaStampanteR1(orientamento);
    kl::Printer& p = kl::printer();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9);
    p.setFontBold(false);
    StampaIntestazionePagina(stato);
}

// serves: StampaFirmeSoggetto
void StampaFirmeSoggettoAttuatore(double x, double y, double gap) {
    stampaFirme(x, y, gap, QStringLiteral("Timbro Soggetto attuatore"), QStringLiteral("Firma Legale rappresentante"));
}

void StampaFirmeRevisore(double x, double y, double gap) {
    stampaFirme(x, y, gap, QStringLiteral("Timbro Revisore"), QStringLiteral("Firma Revisore"));
}

// serves: StampaFirmaFinePagina, StampaLineaFirma
void StampaFirmaPiePagina(const R1PageState& stato) {
    kl::Printer& p = kl::printer();
    p.line(stato.OffsetX, stato.OffsetY + 14118.3, stato.OffsetX + 19 * kTwipsPerCm, stato.OffsetY + 14140.98,
           Qt::black, kl::LineForm::FilledBox);
    p.setCurrentY(stato.OffsetY + 14458.5);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY(), kTwipsPerCm);
}

void AggiornaAvanzamento(const R1PageState& stato, int percentuale) {
    if (stato.avanzamento) stato.avanzamento->impostaAvanzamento(percentuale);
    kl::DoEvents();
}

void ImpostaStatoStampa(const R1PageState& stato, const QString& testo) {
    if (stato.avanzamento) stato.avanzamento->impostaStato(testo);
}

void ImpostaStatoFineStampa(const R1PageState& stato, const QString& testo) {
    R1Progress* const avanzamento = stato.avanzamento;
    if (!avanzamento) return;
    if (!kl::PrintRun::open()) {
        avanzamento->impostaStato(TestoStampaEffettuata(testo));
        return;
    }
    avanzamento->impostaStato(testo);
    // The window's line outlives the run, the state need not (the blank
    // module's is its own).
    kl::PrintRun::afterItsEnd([avanzamento, testo] { avanzamento->impostaStato(TestoStampaEffettuata(testo)); });
}

void Attendi(int secondi, AttesaR1 modo) {
    // The pause gives a printer's spooler the section's jobs before the next
    // section's come: a PDF file takes them in order without it.
    if (secondi <= 0 || kl::printer().device().writesFile()) return;
    const qint64 ms = static_cast<qint64>(secondi) * 1000;
    if (modo == AttesaR1::CedendoIlCiclo)
        kl::waitYielding(ms);
    else
        kl::clock().sleep(ms);
}

// serves: SeparatoreSeValorizzato, ScegliSeparatoreBarra, RicavaSeparatore
QString BarraSeValorizzato(const kl::Variant& valore) { return valore.isNull() ? QString() : QStringLiteral("/"); }

// serves: LeggiDescrizioneTipoDocenti
QString DescrizioneTipoDocentiPlurale(int tipoDocente) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Descrizione FROM TipoDocenti WHERE TipoDocente=") +
                                             QString::number(tipoDocente));
    if (rs->eof()) return QString();
    const kl::Variant descrizione = rs->field("Descrizione");
    if (descrizione.isNull()) return QString();
    const QString testo = kl::CStr(descrizione);
    if (testo.isEmpty()) return QString();
    return testo.left(testo.size() - 1) + QLatin1Char('I');
}
