#include "r1print/current/FrontPageR1.h"

#include "r1print/control/DirectPrintPage.h"
#include "r1print/kit/R1Addressee.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Printer.h"

#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/print/CurrentPrinter.h"

namespace {

constexpr double kColonnaFax = 6.8;
constexpr double kColonnaEmail = 11.4;

// A bold label followed, on the same line, by a plain value.
void etichettaEValore(const R1PageState& stato, double cm, double riga, const QString& etichetta,
                      const QString& valore) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    r1StampaInRiga(stato, cm, riga, etichetta);
    p.setFontBold(false);
    p.print(valore);
}

// A bold label and a plain value at its own column.
void etichettaAColonna(const R1PageState& stato, double cm, double riga, const QString& etichetta, double cmValore,
                       const QString& valore) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    r1Stampa(stato, cm, riga, etichetta);
    p.setFontBold(false);
    r1Stampa(stato, cmValore, riga, valore);
}

// The five rows of a seat from `riga` down: the heading, address,
// municipality, telephone with fax, reference persons with e-mail. The fax
// "/" (prefix and number both empty) prints nothing.
struct Sede {
    QString titolo, indirizzo, comune, telefono, fax, riferimento, email;
};

void stampaSede(const R1PageState& stato, double riga, const Sede& s) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    p.setFontUnderline(true);
    r1Stampa(stato, 0.7, riga, s.titolo);
    p.setFontUnderline(false);
    etichettaAColonna(stato, 0.7, riga + 0.4, QStringLiteral("Indirizzo:"), 3.5, s.indirizzo);
    etichettaAColonna(stato, 0.7, riga + 0.8, QStringLiteral("Comune   :"), 3.5, s.comune);
    etichettaAColonna(stato, 0.7, riga + 1.2, QStringLiteral("Telefono :"), 3.5, s.telefono);
    etichettaEValore(stato, kColonnaFax, riga + 1.2, QStringLiteral("fax:     "),
                     s.fax == QLatin1String("/") ? QString() : s.fax);
    etichettaAColonna(stato, 0.7, riga + 1.6, QStringLiteral("Persone di riferimento:"), 5.5, s.riferimento);
    etichettaEValore(stato, kColonnaEmail, riga + 1.6, QStringLiteral("email:     "), s.email);
}

void stampaDestinatario(const R1PageState& stato, const DestinatarioR1& d) {
    r1StampaInRiga(stato, 11.9, 5.7, QStringLiteral("Spett.le   "));
    kl::printer().print(d.nome);
    r1Stampa(stato, 11.9, 6.6, d.direzione);
    r1Stampa(stato, 11.9, 6.9, d.settore);
    r1Stampa(stato, 11.9, 7.2, d.indirizzo);
    r1Stampa(stato, 11.9, 7.6, d.cap + QStringLiteral("  ") + d.comune);
}

void stampaCentrato(const R1PageState& stato, double riga, const QString& testo) {
    kl::printer().setCurrentY(r1Y(stato, riga));
    CentraTestoStampa(testo);
    kl::printer().print(testo);
}

void stampaTitolo(const R1PageState& stato) {
    const auto& d = stato.DatiIntestazioneR1;
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    r1Stampa(stato, 4.5, 8.8, QStringLiteral("PROGETTO D'INTERVENTO PER ATTIVITA' DI FORMAZIONE PROFESSIONALE"));
    r1Stampa(stato, 9.7, 9.1, QStringLiteral("ANNO ") + g_AnnGest);
    stampaCentrato(stato, 9.4, g_DescrDirettiva);
    stampaCentrato(stato, 10.5, QStringLiteral("RENDICONTO GENERALE"));
    r1Stampa(stato, 0.7, 11.6, QStringLiteral("Numero Pratica: "));
    r1Stampa(stato, 4.0, 11.6, d[0]);
    r1Stampa(stato, 0.7, 12.1, QStringLiteral("Soggetto attuatore :"));
    p.setFontBold(false);
    r1Stampa(stato, 4.7, 12.1, QStringLiteral(" ") + d[21] + QStringLiteral(" ") + d[1] + QStringLiteral(" ") + d[25]);
}

void stampaRevisore(const R1PageState& stato) {
    const auto& d = stato.DatiIntestazioneR1;
    kl::Printer& p = kl::printer();
    // A run of bold labels and plain values on one line.
    const auto riga = [&](double cm, double y, std::initializer_list<std::pair<QString, QString>> voci) {
        r1Posiziona(stato, cm, y);
        for (const auto& [etichetta, valore] : voci) {
            p.setFontBold(true);
            p.printInLine(etichetta);
            p.setFontBold(false);
            p.printInLine(valore);
        }
        p.print(QString());
    };
    p.setFontBold(true);
    p.setFontUnderline(true);
    r1Stampa(stato, 0.7, 17.4, QStringLiteral("Revisore"));
    p.setFontUnderline(false);
    riga(0.7, 17.8,
         {{QStringLiteral("Nome:  "), d[36]},
          {QStringLiteral("     Cognome:  "), d[37]},
          {QStringLiteral("     Società:  "), d[38]}});
    riga(0.7, 18.2, {{QStringLiteral("Indirizzo:     "), d[39]}});
    riga(0.7, 18.6, {{QStringLiteral("Comune   :     "), d[40]}});
    etichettaAColonna(stato, 0.7, 19.0, QStringLiteral("Telefono :"), 3.5, d[41]);
    etichettaEValore(stato, kColonnaFax, 19.0, QStringLiteral("fax:     "), d[42]);
    etichettaEValore(stato, kColonnaEmail, 19.0, QStringLiteral("email:     "), d[43]);
    riga(0.7, 19.4, {{QStringLiteral("Iscritto con D.M. n.:  "), d[44]}, {QStringLiteral("     del  "), d[45]}});
    riga(0.7, 19.8,
         {{QStringLiteral("pubblicato su Gazzetta Ufficiale n.:  "), d[46]}, {QStringLiteral("     del  "), d[47]}});
    p.setFontBold(true);
}

void stampaAutorizzazione(const R1PageState& stato) {
    const auto& d = stato.DatiIntestazioneR1;
    kl::Printer& p = kl::printer();
    etichettaAColonna(stato, 9.8, 21.5, QStringLiteral("Det. Di Autor. N."), 13.3, d[8]);
    etichettaAColonna(stato, 16.7, 21.5, QStringLiteral("del"), 17.5, d[9]);
    etichettaAColonna(stato, 9.8, 22.3, QStringLiteral("Atto Adesione/Conv. prot.n."), 15.2, d[11]);
    etichettaAColonna(stato, 16.7, 22.3, QStringLiteral("del"), 17.5, d[35]);
    QString tipo;
    if (g_StrutturaProgetto == QLatin1String("S"))
        tipo = QStringLiteral("Progetti");
    else if (g_StrutturaProgetto == QLatin1String("N"))
        tipo = QStringLiteral("Corsi");
    else
        strutturaDirettivaNonGestita();
    r1Stampa(stato, 9.8, 23.1, QStringLiteral("* %1 Previsti n° ").arg(tipo) + CompletaConSpazi(d[22], 5));
    r1Stampa(stato, 9.8, 23.6, QStringLiteral("* %1 Attivati n° ").arg(tipo) + CompletaConSpazi(d[23], 5));
    r1Stampa(stato, 9.8, 24.1, QStringLiteral("* %1 Conclusi n° ").arg(tipo) + CompletaConSpazi(d[24], 5));
    p.setFontSize(8);
    r1Stampa(stato, 9.8, 24.6, QStringLiteral("*(Compresi gli interventi)"));
    p.setFontSize(9);
}

void stampaAvvertenza(const R1PageState& stato) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    r1Stampa(stato, 0.7, 26.0,
             QStringLiteral("Gli eventuali errori riscontrati nel modulo devono essere segnalati con comunicazione a "
                            "parte"));
    p.setFontUnderline(true);
    r1Stampa(stato, 0.7, 26.4, QStringLiteral("senza apportare correzioni sul presente stampato."));
    p.setFontBold(false);
    p.setFontUnderline(false);
}

}  // namespace

void StampaFrontespizioR1(R1PageState& stato, DomandaStampa domanda, SedeAmministrativaR1 sede) {
    stato.NumPagina = 1;
    stato.OffsetX = -340.2;
    stato.OffsetY = -396.9;
    const auto& d = stato.DatiIntestazioneR1;
    PreparaStampanteR1();
    kl::Printer& p = kl::printer();
    p.setFontName(QStringLiteral("Courier New"));
    StampaIntestazionePagina(stato);

    const DestinatarioR1 destinatario = leggiDestinatarioR1(g_ProvPratica);
    StampaLoghiEnti(destinatario.logo, 396.9, 2551.5);
    p.setFontSize(9);
    p.setFontBold(false);
    stampaDestinatario(stato, destinatario);
    stampaTitolo(stato);
    AggiornaAvanzamento(stato, 50);

    stampaSede(stato, 12.8, {QStringLiteral("Sede Legale"), d[2], d[3], d[4], d[31], d[5], d[32]});
    const bool sedeDistinta =
        sede == SedeAmministrativaR1::SoloNO ? d[26] == QLatin1String("NO") : d[26] != QLatin1String("SI");
    if (sedeDistinta) {
        stampaSede(stato, 15.1, {QStringLiteral("Sede Amministrativa"), d[27], d[28], d[29], d[33], d[30], d[34]});
    } else {
        p.setFontBold(true);
        p.setFontUnderline(true);
        r1Stampa(stato, 0.7, 15.1, QStringLiteral("La Sede Amministrativa coincide con la Sede Legale."));
        p.setFontUnderline(false);
    }
    p.setFontBold(true);
    if (g_Autocertificato == QLatin1String("S")) stampaRevisore(stato);

    stampaAutorizzazione(stato);
    stampaAvvertenza(stato);
    r1Riga(stato, 9.6, 21.3, 19.7, 21.31);
    r1Riga(stato, 9.6, 25.1, 19.7, 25.11);
    r1Riga(stato, 9.6, 21.3, 9.61, 25.1);
    r1Riga(stato, 19.7, 21.3, 19.71, 25.1);

    StampaPiedePaginaR1(stato, PiedePaginaR1{9.6, 10.6, 28.2});
    ChiudiLavoroR1(domanda);
}
