#include "r1print/p/Sez1Tables.h"

#include "r1print/p/PFormState.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "platform/print/CurrentPrinter.h"

#include <initializer_list>
#include <utility>

namespace {

// One group's titles printed one after the other from `cm` on the "Durata"
// row, each recording where it ended.
void titoliGruppo(const StatoStampaR1P& stato, double cm, bool inRiga,
                  std::initializer_list<std::pair<const char*, double*>> titoli) {
    kl::Printer& p = kl::printer();
    r1Posiziona(stato, cm, 5.70);
    for (const auto& [titolo, fine] : titoli) {
        p.printInLine(QString::fromLatin1(titolo));
        *fine = p.currentX();
    }
    if (!inRiga) p.print(QString());
}

}  // namespace

// serves: StampaTitoliOre
void StampaTabellaOre(StatoStampaR1P& stato, bool conColonne, const OpzioniTabellaOre& opzioni) {
    kl::Printer& p = kl::printer();
    StampaCorniceOreSez1(stato);
    if (!conColonne) {
        p.setFontBold(opzioni.grassettoSenzaColonne);
        p.print(QString());
        return;
    }
    r1Stampa(stato, 0.70, 5.70, QStringLiteral("Durata"));
    p.setFontBold(false);
    titoliGruppo(stato, 3.30, opzioni.gruppiInRiga,
                 {{"Teor.", &stato.XTeoriaPreventivo},
                  {"   Prat.", &stato.XPraticaPreventivo},
                  {"   Stage", &stato.XStagePreventivo},
                  {"     Tot.", &stato.XTotalePreventivo}});
    titoliGruppo(stato, 8.80, opzioni.gruppiInRiga,
                 {{"Teor.", &stato.XTeoriaConsuntivo},
                  {"   Prat.", &stato.XPraticaConsuntivo},
                  {"   Stage", &stato.XStageConsuntivo},
                  {"     ", &stato.XInizioTotConsuntivo},
                  {"Tot.", &stato.XTotaleConsuntivo}});
    titoliGruppo(stato, 14.20, opzioni.gruppiInRiga,
                 {{"Teor.", &stato.XTeoriaRiconosciuto},
                  {"   Prat.", &stato.XPraticaRiconosciuto},
                  {"   Stage", &stato.XStageRiconosciuto},
                  {"     ", &stato.XInizioTotRiconosciuto},
                  {"Tot.", &stato.XTotaleRiconosciuto}});
    if (stato.ColonnaIIRevisioneSez1) {
        // The officials' column is filled in by hand: nothing is aligned on it.
        double nessuna = 0;
        titoliGruppo(stato, 20.00, opzioni.gruppiInRiga,
                     {{"Teor.", &nessuna},
                      {"   Prat.", &nessuna},
                      {"   Stage", &nessuna},
                      {"     ", &nessuna},
                      {"Tot.", &nessuna}});
    }
    p.print(QString());
}

// serves: StampaTitoliAllievi, StampaIntestazioneMaschiFemmine
void StampaTabellaAllievi(StatoStampaR1P& stato, double y) {
    const ColonneAllieviSez1 c =
        StampaAllieviPerSesso(stato, y, InizioTotaliAllievi{stato.XInizioTotConsuntivo, stato.XInizioTotRiconosciuto});
    stato.XMaschiConsuntivo = c.maschiConsuntivo;
    stato.XFemmineConsuntivo = c.femmineConsuntivo;
    stato.XTotAllieviConsuntivo = c.totConsuntivo;
    stato.XMaschiRiconosciuto = c.maschiRiconosciuto;
    stato.XFemmineRiconosciuto = c.femmineRiconosciuto;
    stato.XTotAllieviRiconosciuto = c.totRiconosciuto;
}
