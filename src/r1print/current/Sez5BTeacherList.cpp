#include "r1print/current/Sez5BTeacherList.h"

#include "r1print/current/Sez5ListPages.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/ValueConversions.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr double kPassoSez5B = 0.4;
constexpr int kRigheBloccoSez5B = 13;
constexpr int kRighePaginaSez5B = 52;  // four blocks
constexpr int kColonneEsperienze = 115;

// The experiences cut into printed lines of at most 115 characters, a full
// line holding a blank ending after its last blank.
QStringList pezziEsperienze(QString resto) {
    QStringList pezzi;
    while (!resto.isEmpty()) {
        QString pezzo = resto.left(kColonneEsperienze);
        if (pezzo.size() == kColonneEsperienze && pezzo.contains(u' ')) pezzo.truncate(pezzo.lastIndexOf(u' ') + 1);
        pezzi.append(pezzo);
        resto.remove(0, pezzo.size());
    }
    return pezzi;
}

struct Sez5B : CorpoElencoSez5 {
    const OpzioniElencoSez5& opzioni;

    // A figure as the section reads it: its text as a number, so that an
    // empty one is an error (13).
    double numero(const char16_t* campo) const { return kl::CDbl(kl::Variant(testo(campo))); }
    // Whether the row's cost is computed: always, unless the form leaves a
    // row without numeric hourly cost or hours out of its cost.
    bool costoCalcolabile() const {
        return !opzioni.costoVuotoSeNonNumerico ||
               (kl::IsNumeric(rs.field(u"CostoOrarioEuro")) && kl::IsNumeric(rs.field(u"oreDocenza")));
    }
    double costo() const { return costoCalcolabile() ? numero(u"CostoOrarioEuro") * numero(u"oreDocenza") : 0; }

    void blocco(int n) const {
        const auto cella = [&](double x, int riga, const QString& t, bool fine = false, bool grassetto = false) {
            CellaElencoSez5(x, y(n + riga), t, fine, grassetto);
        };
        const bool senzaNome = rs.field(u"Nome").isNull();
        cella(x0(), 0, QString::number(g_ContatoreStampaR1) + QStringLiteral(" -"));
        cella(x0() + 0.8 * kTwipsPerCm, 0, QStringLiteral("Cognome:"), false, true);
        cella(x1(), 0, QStringLiteral("Nome:"), false, true);
        cella(x0() + 2.7 * kTwipsPerCm, 0, testo(u"Cognome"), senzaNome);
        if (!senzaNome) {
            cella(x0() + 9.7 * kTwipsPerCm, 0, testo(u"Nome"));
            cella(x2(), 0, testo(u"Descrizione"), true);
        }

        if (rs.field(u"CodFiscale").isNull()) {
            cella(x0(), 1, QStringLiteral("Codice Fiscale: "));
            cella(x1(), 1, QStringLiteral("Data di nascita: "), true);
        } else {
            cella(x0(), 1, QStringLiteral("Codice Fiscale: ") + testo(u"CodFiscale"));
            QString data = QStringLiteral("Data di nascita: ");
            if (!testo(u"DataNascGG").isEmpty()) {
                data += testo(u"DataNascGG");
                if (!rs.field(u"DataNascMM").isNull()) data += QStringLiteral("/") + testo(u"DataNascMM");
                if (!rs.field(u"DataNascAAAA").isNull()) data += QStringLiteral("/") + testo(u"DataNascAAAA");
            }
            cella(x1(), 1, data, true);
        }

        cella(x0(), 2,
              QStringLiteral("Luogo di nascita: ") + LuogoElencoSez5(rs.field(u"Comuni.Denominazione"),
                                                                     rs.field(u"CittaEsteraNasc"),
                                                                     rs.field(u"StatiEsteri.DenomStato"))
                                                         .testo);
        cella(x1(), 2,
              QStringLiteral("Residenza: ") + LuogoElencoSez5(rs.field(u"Comuni_1.Denominazione"),
                                                              rs.field(u"CittaEsteraRes"),
                                                              rs.field(u"StatiEsteri_1.DenomStato"))
                                                  .testo,
              true);

        cella(x0(), 3, QStringLiteral("Indirizzo: ") + testo(u"IndirRes"));
        cella(x1(), 3, QStringLiteral("CAP: ") + testo(u"CAPRes"));
        QString telefono = testo(u"PrefRes");
        if (opzioni.barraTelefono) telefono += BarraSeValorizzato(rs.field(u"PrefRes"));
        telefono += testo(u"TelRes");
        if (opzioni.barraTelefono && telefono == QLatin1String("/")) telefono.clear();
        cella(x2(), 3, QStringLiteral("Telefono: ") + telefono, true);

        const bool orarioVuoto = opzioni.costoVuotoSeNonNumerico && !kl::IsNumeric(rs.field(u"CostoOrarioEuro"));
        cella(x0(), 4,
              QStringLiteral("Costo Or.: E. ") +
                  (orarioVuoto ? CompletaConSpazi(QString(), 6)
                               : ImportoElencoSez5(numero(u"CostoOrarioEuro"), QStringLiteral("###,##0.00"), 6)));
        cella(x1(), 4, QStringLiteral("Ore Docenza: ") + CompletaConSpazi(testo(u"oreDocenza"), 5));
        cella(x2(), 4,
              QStringLiteral("Costo Tot.: E. ") + (costoCalcolabile()
                                                       ? ImportoElencoSez5(costo(), QStringLiteral("###,##0.00"), 10)
                                                       : CompletaConSpazi(QString(), 10)),
              true);

        cella(x0(), 5, QStringLiteral("Titolo di studio: "), false, true);
        kl::printer().print(testo(u"TitoloStudio"));

        cella(x0(), 6, QStringLiteral("Esperienze Professionali:"), true, true);
        kl::Printer& p = kl::printer();
        for (const QString& pezzo :
             pezziEsperienze(testo(u"EsperienzeProf1") + testo(u"EsperienzeProf2") + testo(u"EsperienzeProf3"))) {
            p.setCurrentX(x0());
            p.print(pezzo);
        }
        r1RigaTwips(x0(), r1Y(stato, 8.6 + n * kPassoSez5B), x0() + 19.0 * kTwipsPerCm,
                    r1Y(stato, 8.62 + n * kPassoSez5B));
    }

    void totale(const kl::Variant& tipo, double importo) const {
        CellaElencoSez5(x0() + 12.0 * kTwipsPerCm, r1Y(stato, 24.7),
                        QStringLiteral("Totale Costo ") + DescrizioneTipoDocentiPlurale(kl::CInt(tipo)) +
                            QStringLiteral(": E. ") + ImportoElencoSez5(importo, QStringLiteral("#,##0.00"), 10),
                        true);
    }

    // A full page closes with `primaDellaFine` (the total when the group
    // ends on it); any other page is closed before it is full.
    void chiudiPagina(const std::function<void()>& primaDellaFine = {}) {
        ChiudiPaginaElencoSez5(
            stato, origineX, [&] { SaltoPaginaSez5B(stato); },
            primaDellaFine ? primaDellaFine : std::function<void()>([] {}),
            primaDellaFine ? opzioni.domanda : opzioni.domandaPaginaNonPiena.value_or(opzioni.domanda));
    }

    void testata() {
        StampaTestataSez5B(stato);
        stato.OffsetY = -396.9;
    }
};

void stampaGruppi(R1PageState& stato, int origineX, const OpzioniElencoSez5& opzioni) {
    kl::Recordset& rs = *stato.rsStampa;
    const int righe = ContaRigheElencoSez5(rs);
    if (righe == 0) return;
    Sez5B s{{stato, rs, origineX, kPassoSez5B}, opzioni};

    kl::Variant attivita = rs.field(u"IDAttivita");
    kl::Variant tipo = rs.field(u"TipoDocente");
    const auto altroGruppo = [&] {
        return ChiaviDiverseSez5(rs.field(u"IDAttivita"), attivita) ||
               ChiaviDiverseSez5(rs.field(u"TipoDocente"), tipo);
    };
    double totale = 0;
    bool totaleStampato = false;
    int n = 0;
    while (!rs.eof()) {
        AggiornaAvanzamento(stato, static_cast<int>(static_cast<double>(rs.absolutePosition()) / righe * 100));
        const bool nuovoGruppo = altroGruppo();
        if (g_ContatoreStampaR1 % 4 == 1 && !(opzioni.testataUnaVoltaAlCambioGruppo && nuovoGruppo)) s.testata();
        if (nuovoGruppo) {
            g_ContatoreStampaR1 = 1;
            attivita = rs.field(u"IDAttivita");
            if (!totaleStampato) s.totale(tipo, totale);
            tipo = rs.field(u"TipoDocente");
            totale = 0;
            totaleStampato = false;
            if (n != 0) s.chiudiPagina();
            n = 0;
            s.testata();
        }
        s.blocco(n);
        totale += s.costo();
        n += kRigheBloccoSez5B;
        ++g_ContatoreStampaR1;
        if (n == kRighePaginaSez5B) {
            s.chiudiPagina([&] {
                rs.moveNext();
                if (rs.eof() || altroGruppo()) {
                    s.totale(tipo, totale);
                    totaleStampato = true;
                }
                rs.movePrevious();
            });
            n = 0;
        }
        rs.moveNext();
    }
    if (totaleStampato) return;
    s.totale(tipo, totale);
    s.chiudiPagina();
}

}  // namespace

void StampaTestataSez5B(R1PageState& stato) {
    StampaTestataElencoSez5(stato, QStringLiteral("SEZ. 5-B ELENCO DOCENTI (Anagrafica)"));
    kl::printer().print();
}

// serves: StampaFirmaPiePaginaSez5B, StampaFirmaFinePaginaSez5B
void SaltoPaginaSez5B(const R1PageState& stato) { PiedeElencoSez5(stato, 25.6, QString(), 26.2); }

void StampaSez5B(R1PageState& stato, bool, int origineX, const OpzioniElencoSez5& opzioni) {
    ImpostaCarattereElencoSez5();
    stato.OffsetY = -396.9;
    if (!opzioni.intercettaErrori) {
        stampaGruppi(stato, origineX, opzioni);
        return;
    }
    try {
        stampaGruppi(stato, origineX, opzioni);
    } catch (const kl::AppError& e) {
        kl::printer().killDoc();
        kl::MsgBox(QStringLiteral("Stampa Sez. 5-B ELENCO DOCENTI interrotta: l'elenco stampato è incompleto.\n") +
                       QStringLiteral("StampaSez5B - ") + QString::number(e.number()) + QStringLiteral(" - ") +
                       e.description(),
                   kl::vbCritical, QStringLiteral("Stampa Sez.5-B"));
    }
}
