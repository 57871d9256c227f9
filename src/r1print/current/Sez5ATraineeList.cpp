#include "r1print/current/Sez5ATraineeList.h"

#include "r1print/current/Sez5ListPages.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "core/ActivityLookups.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

constexpr double kPassoSez5A = 0.5;
constexpr int kRigheBloccoSez5A = 7;
constexpr int kRighePaginaSez5A = 35;  // five blocks

const QString kSi = QStringLiteral("SI");
const QString kNo = QStringLiteral("NO");

QString siNoSez5A(const kl::Variant& flag) { return !flag.isNull() && kl::CBool(flag) ? kSi : kNo; }

struct Sez5A : CorpoElencoSez5 {
    const OpzioniElencoSez5& opzioni;

    // Whether the row's cost is computed: always, unless the form leaves a
    // row without numeric hours or hourly cost out of its cost.
    bool costoCalcolabile() const {
        return !opzioni.costoVuotoSeNonNumerico ||
               (kl::IsNumeric(rs.field(u"CostoOrarioEuro")) && kl::IsNumeric(rs.field(u"OrePresenza")));
    }
    // The row's cost: hourly cost times hours, Null counting 0.
    double costo() const {
        return costoCalcolabile()
                   ? CampoInNumero(rs.field(u"CostoOrarioEuro")) * CampoInNumero(rs.field(u"OrePresenza"))
                   : 0;
    }

    void blocco(int n) const {
        const auto cella = [&](double x, int riga, const QString& t, bool fine = false, bool grassetto = false) {
            CellaElencoSez5(x, y(n + riga), t, fine, grassetto);
        };
        const bool senzaNome = rs.field(u"Nome").isNull();
        cella(x0() + 0.8 * kTwipsPerCm, 0, QStringLiteral("Cognome:"), false, true);
        cella(x1(), 0, QStringLiteral("Nome:"), false, true);
        cella(x0(), 0, QString::number(g_ContatoreStampaR1) + QStringLiteral(" -"));
        cella(x0() + 2.7 * kTwipsPerCm, 0, testo(u"Cognome"));
        cella(x0() + 9.7 * kTwipsPerCm, 0, testo(u"Nome"));
        cella(x2(), 0,
              senzaNome ? QStringLiteral("Rit.:   ") + QStringLiteral("  Amm.:  ") + QStringLiteral("  Udit.:   ")
                        : QStringLiteral("Rit.: ") + siNoSez5A(rs.field(u"Ritirato")) + QStringLiteral("  Amm.: ") +
                              testo(u"Ammesso") + QStringLiteral("  Udit.: ") + siNoSez5A(rs.field(u"Uditore")),
              true);

        if (rs.field(u"CodFiscale").isNull()) {
            cella(x0(), 1, QStringLiteral("Codice Fiscale: "));
            cella(x1(), 1, QStringLiteral("Data di Nascita: "));
            cella(x2(), 1, QStringLiteral("Esito Finale: "), true);
        } else {
            cella(x0(), 1, QStringLiteral("Codice Fiscale: ") + testo(u"CodFiscale"));
            cella(x1(), 1,
                  QStringLiteral("Data di nascita: ") + testo(u"DataNascGG") + QStringLiteral("/") +
                      testo(u"DataNascMM") + QStringLiteral("/") + testo(u"DataNascAAAA"));
            cella(x2(), 1, QStringLiteral("Esito Finale: ") + testo(u"EsitoFinale"), true);
        }

        const LuogoSez5 nascita = LuogoElencoSez5(rs.field(u"Comuni.Denominazione"), rs.field(u"CittaEsteraNasc"),
                                                  rs.field(u"StatiEsteri.DenomStato"));
        const LuogoSez5 residenza = LuogoElencoSez5(rs.field(u"Comuni_1.Denominazione"), rs.field(u"CittaEsteraRes"),
                                                    rs.field(u"StatiEsteri_1.DenomStato"));
        cella(x0(), 2, QStringLiteral("Luogo di nascita: ") + nascita.testo);
        // A foreign residence carries a leading blank, as the form always had.
        cella(x1(), 2,
              (residenza.estero ? QStringLiteral(" Residenza: ") : QStringLiteral("Residenza: ")) + residenza.testo,
              true);

        cella(x0(), 3, QStringLiteral("Indirizzo: ") + testo(u"IndirRes"));
        cella(x1(), 3, QStringLiteral("CAP: ") + testo(u"CAPRes"));
        cella(x2(), 3,
              QStringLiteral("Telefono: ") + testo(u"PrefRes") + BarraSeValorizzato(rs.field(u"PrefRes")) +
                  testo(u"TelRes"),
              true);

        const bool orarioVuoto = opzioni.costoVuotoSeNonNumerico && !kl::IsNumeric(rs.field(u"CostoOrarioEuro"));
        cella(x0(), 4, QStringLiteral("Phasing Out: ") + testo(u"PhaisingOut"));
        cella(x0() + 3.0 * kTwipsPerCm, 4,
              QStringLiteral("Costo Or.:  E. ") + (orarioVuoto
                                                       ? CompletaConSpazi(QString(), 6)
                                                       : ImportoElencoSez5(CampoInNumero(rs.field(u"CostoOrarioEuro")),
                                                                           QStringLiteral("###,##0.00"), 6)));
        cella(x1(), 4, QStringLiteral("Ore Presenza: ") + CompletaConSpazi(testo(u"OrePresenza"), 5));
        cella(x2(), 4,
              QStringLiteral("Costo Tot.:  E. ") + (costoCalcolabile()
                                                        ? ImportoElencoSez5(costo(), QStringLiteral("###,##0.00"), 10)
                                                        : CompletaConSpazi(QString(), 10)),
              true);

        cella(x0(), 5, QStringLiteral("Esito Occupazionale : _______________"), true);
        if (!testo(u"AzCodOperatore").isEmpty()) {
            cella(x0(), 6,
                  QStringLiteral("Azienda committente: ") + testo(u"AzGruppoOperatore") + QStringLiteral(" - ") +
                      testo(u"AzCodOperatore") + QStringLiteral(" - ") + testo(u"AzCompSubCodice") +
                      QStringLiteral(" - ") + testo(u"AzCompDenominazione").left(75),
                  true);
        }
        r1RigaTwips(x0(), r1Y(stato, 7.15 + n * kPassoSez5A), x0() + 19.0 * kTwipsPerCm,
                    r1Y(stato, 7.175 + n * kPassoSez5A));
    }

    void totale(double importo) const {
        CellaElencoSez5(x0() + 13.0 * kTwipsPerCm, r1Y(stato, 24.0),
                        QStringLiteral("Totale Costo Allievi: E. ") +
                            ImportoElencoSez5(importo, QStringLiteral("#,##0.00"), 10),
                        true);
    }

    // The note on attendance hours follows the row the list stands on when
    // the page closes, as the official form always had it: after a fifth
    // block the page's last trainee, at a change of activity the first
    // trainee of the next one, past the last row none.
    // A full page closes with `primaDellaFine` (the total when the activity
    // ends on it); any other page is closed before it is full.
    void chiudiPagina(const std::function<void()>& primaDellaFine = {}) {
        const kl::Variant attivitaCorrente =
            rs.eof() || !opzioni.notaOrePresenza ? kl::Variant::null() : rs.field(u"IDAttivita");
        ChiudiPaginaElencoSez5(
            stato, origineX, [&] { StampaNotaOrePresenza(stato, attivitaCorrente); },
            primaDellaFine ? primaDellaFine : std::function<void()>([] {}),
            primaDellaFine ? opzioni.domanda : opzioni.domandaPaginaNonPiena.value_or(opzioni.domanda));
    }

    void testata() {
        StampaTestataSez5(stato);
        stato.OffsetY = -396.9;
    }
};

}  // namespace

void StampaTestataSez5(R1PageState& stato, bool) {
    StampaTestataElencoSez5(stato, QStringLiteral("SEZ. 5-A (Allegato) ELENCO ALLIEVI"));
}

// serves: StampaFirmaPiePaginaSez5A
void StampaNotaOrePresenza(const R1PageState& stato, const kl::Variant& idAttivita) {
    const bool accorpato = !idAttivita.isNull() && CorsoAccorpatoDir13(kl::CLng(idAttivita));
    PiedeElencoSez5(stato, 24.9,
                    accorpato ? QStringLiteral("Nota: le ore di presenza sono riferite all'intero progetto formativo")
                              : QString(),
                    25.5);
}

void StampaSez5A(R1PageState& stato, bool, int origineX, const OpzioniElencoSez5& opzioni) {
    ImpostaCarattereElencoSez5();
    kl::Recordset& rs = *stato.rsStampa;
    const int righe = ContaRigheElencoSez5(rs);
    if (righe == 0) return;
    Sez5A s{{stato, rs, origineX, kPassoSez5A}, opzioni};

    kl::Variant attivita = rs.field(u"IDAttivita");
    double totale = 0;
    bool totaleStampato = false;
    int n = 0;
    while (!rs.eof()) {
        AggiornaAvanzamento(stato, static_cast<int>(static_cast<double>(rs.absolutePosition()) / righe * 100));
        const kl::Variant idRiga = rs.field(u"IDAttivita");
        const bool nuovaAttivita = ChiaviDiverseSez5(idRiga, attivita);
        if (g_ContatoreStampaR1 % 5 == 1 && !(opzioni.testataUnaVoltaAlCambioGruppo && nuovaAttivita)) s.testata();
        if (nuovaAttivita) {
            g_ContatoreStampaR1 = 1;
            attivita = idRiga;
            if (!totaleStampato) s.totale(totale);
            totale = 0;
            totaleStampato = false;
            if (n != 0) s.chiudiPagina();
            n = 0;
            s.testata();
        }
        s.blocco(n);
        totale += s.costo();
        n += kRigheBloccoSez5A;
        ++g_ContatoreStampaR1;
        if (n == kRighePaginaSez5A) {
            s.chiudiPagina([&] {
                rs.moveNext();
                if (rs.eof() || ChiaviDiverseSez5(rs.field(u"IDAttivita"), attivita)) {
                    s.totale(totale);
                    totaleStampato = true;
                    totale = 0;
                }
                rs.movePrevious();
            });
            n = 0;
        }
        rs.moveNext();
    }
    if (totaleStampato) return;
    s.totale(totale);
    s.chiudiPagina();
}
