#include "r1print/current/Sez5ListPages.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/RecordLines.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

void StampaTestataElencoSez5(R1PageState& stato, const QString& titolo) {
    ApriPaginaR1(stato, 0, -510.3);
    kl::Printer& p = kl::printer();
    const kl::Recordset& rs = *stato.rsStampa;
    const auto& dati = stato.DatiIntestazioneR1;
    p.setFontBold(true);
    r1Stampa(stato, 0, 1.8, titolo);
    r1Stampa(stato, 0, 2.5, CodiceAttivitaSez5(rs));
    r1Stampa(stato, 0, 2.8, TerminataIlSez5(rs));
    r1Stampa(stato, 0, 3.1,
             QStringLiteral("(Operatore:  ") + dati.at(21) + QStringLiteral(" ") + dati.at(1) +
                 QStringLiteral("    Convenzione:  ") + dati.at(6) + QStringLiteral("    Obiettivo:  ") + dati.at(7) +
                 QStringLiteral("    Direttiva:  ") + dati.at(18) + QStringLiteral("  )"));
    p.setFontBold(false);
    r1Riga(stato, 0, 3.6, 19.0, 3.64);
}

QString CodiceAttivitaSez5(const kl::Recordset& rs) {
    return QStringLiteral("Codice Attività : ") + senzaSpaziAgliEstremi(ValoreInStringa(rs.field(u"ProgrAttivita"))) +
           QStringLiteral(" - ") + ValoreInStringa(rs.field(u"AnnoInizio")) + QStringLiteral(" - ") +
           senzaSpaziAgliEstremi(ValoreInStringa(rs.field(u"ProgrAccorp"))) + QStringLiteral(" - ") +
           ValoreInStringa(rs.field(u"DenCorso"));
}

QString TerminataIlSez5(const kl::Recordset& rs) {
    return QStringLiteral("Terminata il : ") + CampoInStringa(rs.field(u"DataFine"), QStringLiteral("date"));
}

void ImpostaCarattereElencoSez5() {
    kl::Printer& p = kl::printer();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9);
    p.setFontBold(false);
}

int ContaRigheElencoSez5(kl::Recordset& rs) {
    if (rs.eof() || rs.absolutePosition() < 0) return 0;
    rs.moveLast();
    const int righe = rs.recordCount();
    rs.moveFirst();
    return righe;
}

void PiedeElencoSez5(const R1PageState& stato, double rigaCm, const QString& nota, double firmeCm) {
    r1Riga(stato, 0, rigaCm, 19.0, rigaCm + 0.04);
    if (!nota.isEmpty()) r1Stampa(stato, 0, rigaCm + 0.04, nota);
    r1Posiziona(stato, 0, firmeCm);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, kl::printer().currentY(), 567);
}

LuogoSez5 LuogoElencoSez5(const kl::Variant& comune, const kl::Variant& cittaEstera, const kl::Variant& stato) {
    const QString italiano = ValoreInStringa(comune);
    if (!italiano.isEmpty()) return {italiano, false};
    const QString citta = ValoreInStringa(cittaEstera);
    if (!citta.isEmpty()) return {citta + QStringLiteral(", ") + ValoreInStringa(stato), true};
    return {ValoreInStringa(stato), true};
}

bool ChiaviDiverseSez5(const kl::Variant& riga, const kl::Variant& corrente) {
    return !riga.isNull() && !corrente.isNull() && kl::CDbl(riga) != kl::CDbl(corrente);
}

double CorpoElencoSez5::x1() const { return origineX + 8.0 * kTwipsPerCm; }

double CorpoElencoSez5::x2() const { return origineX + 14.0 * kTwipsPerCm; }

double CorpoElencoSez5::y(int riga) const { return r1Y(stato, 3.7 + riga * passoCm); }

QString CorpoElencoSez5::testo(const char16_t* campo) const { return ValoreInStringa(rs.field(campo)); }

void CellaElencoSez5(double x, double y, const QString& testo, bool fineRiga, bool grassetto) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.setFontBold(grassetto);
    if (fineRiga)
        p.print(testo);
    else
        p.printInLine(testo);
    p.setFontBold(false);
}

void ChiudiPaginaElencoSez5(R1PageState& stato, int origineX, const std::function<void()>& piede,
                            const std::function<void()>& primaDellaFine, DomandaStampa domanda) {
    piede();
    const double x0 = origineX / kTwipsPerCm;
    StampaPiedePaginaR1(stato, PiedePaginaR1{x0 + 9.6, x0 + 10.6, 28.2});
    primaDellaFine();
    ChiudiLavoroR1(domanda);
}

QString ImportoElencoSez5(double importo, const QString& formato, int larghezza) {
    return CompletaConSpazi(kl::Format(kl::Variant(importo), formato), larghezza);
}
