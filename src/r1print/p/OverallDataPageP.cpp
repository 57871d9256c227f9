#include "r1print/p/OverallDataPageP.h"

#include "r1print/p/OverallDataCostsP.h"
#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1RowsP.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/DatabaseHandles.h"
#include "core/DossierMacroCourses.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

#include <array>

namespace {

const QString kPuntiniTotali = QStringLiteral(".....");
const QString kTrattiniTotali = QStringLiteral("---");

const kl::Recordset& totale(const std::unique_ptr<kl::Recordset>& rs) {
    if (!rs) throw kl::AppError(91, kl::standardErrorDescription(91));
    return *rs;
}

// A number as text in the general format; empty for Null.
QString testoTotale(const kl::Variant& v) { return CampoInStringa(v, QStringLiteral("str")); }
QString numero(double v) { return kl::CStr(kl::Variant(v)); }
// A number as printing shows it: a blank for the sign of a positive one,
// the figure, a trailing blank.
QString numeroConSegno(double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + numero(v) + QStringLiteral(" "); }

// The macro-courses' sums, when the dossier has them, for the planned
// hours and trainees.
std::unique_ptr<kl::Recordset> sommeMacrocorsi(const QString& somme) {
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT ") + somme +
                                          QStringLiteral(" FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                                          QStringLiteral(" AND TipoAttivita = 'M'"));
}

// How a group prints its figures: the values as their texts or as numbers
// (CampoInNumero of each), the sum as its text or as a number.
struct NumeriOre {
    bool valori = false;
    bool somma = false;
};

// A group's three hour cells and the whole sum of its numeric values, each
// first taken to the nearest whole number.
void gruppoOre(const PaginaSez1& pg, const std::array<kl::Variant, 3>& valori, const std::array<QString, 3>& testi,
               const std::array<double, 4>& colonne, bool fineRiga, NumeriOre numeri = {}) {
    qint32 somma = 0;
    for (int i = 0; i < 3; ++i) {
        if (numeri.valori)
            cellaAncorataSez1(pg, colonne[i], numeroConSegno(CampoInNumero(valori[i])));
        else
            cellaAncorataSez1(pg, colonne[i], testi[i]);
        if (kl::IsNumeric(valori[i])) somma += kl::CLng(valori[i]);
    }
    if (numeri.somma)
        cellaAncorataSez1(pg, colonne[3], numeroConSegno(somma), fineRiga);
    else
        cellaAncorataSez1(pg, colonne[3], QString::number(somma), fineRiga);
}

void rigaOre(PaginaSez1& pg, const StatoStampaR1P& s, const OpzioniDatiComplessiviP& opzioni) {
    std::array<kl::Variant, 3> previste;
    std::unique_ptr<kl::Recordset> macro;
    const kl::Recordset* sorgente = &totale(s.rsTotOrePreventivo);
    const bool macrocorsi = opzioni.macrocorsi && EsistonoMacrocorsi();
    if (macrocorsi) {
        macro =
            sommeMacrocorsi(QStringLiteral("SUM(OreTeoria) AS TotOreTeoriaP, SUM(OrePratica) AS TotOrePraticaP, "
                                           "SUM(OreStage) AS TotOreStageP"));
        sorgente = macro.get();
    }
    const char16_t* campiP[] = {u"TotOreTeoriaP", u"TotOrePraticaP", u"TotOreStageP"};
    for (int i = 0; i < 3; ++i) previste[i] = sorgente->field(campiP[i]);
    macro.reset();
    // A Null sum prints 0, whichever the source.
    gruppoOre(pg, previste,
              {numero(CampoInNumero(previste[0])), numero(CampoInNumero(previste[1])),
               numero(CampoInNumero(previste[2]))},
              {s.XTeoriaPreventivo, s.XPraticaPreventivo, s.XStagePreventivo, s.XTotalePreventivo}, false,
              {opzioni.numeriConSegno && !macrocorsi, opzioni.numeriConSegno});

    const kl::Recordset& c = totale(s.rsStampa);
    const std::array<kl::Variant, 3> dichiarate = {c.field(u"TotOreTeoriaC"), c.field(u"TotOrePraticaC"),
                                                   c.field(u"TotOreStageC")};
    gruppoOre(pg, dichiarate,
              {numero(CampoInNumero(dichiarate[0])), numero(CampoInNumero(dichiarate[1])),
               numero(CampoInNumero(dichiarate[2]))},
              {s.XTeoriaConsuntivo, s.XPraticaConsuntivo, s.XStageConsuntivo, s.XTotaleConsuntivo}, false,
              {opzioni.numeriConSegno, opzioni.numeriConSegno});

    const kl::Recordset& r = totale(s.rsTotOreRiconosciuto);
    const std::array<kl::Variant, 3> riconosciute = {r.field(0), r.field(1), r.field(2)};
    const std::array<double, 4> colonneR = {s.XTeoriaRiconosciuto, s.XPraticaRiconosciuto, s.XStageRiconosciuto,
                                            s.XTotaleRiconosciuto};
    const bool tutteNulle = riconosciute[0].isNull() && riconosciute[1].isNull() && riconosciute[2].isNull();
    if (g_Autocertificato != QLatin1String("S") || tutteNulle) {
        for (int i = 0; i < 4; ++i) cellaAncorataSez1(pg, colonneR[i], kPuntiniTotali, i == 3);
    } else {
        gruppoOre(pg, riconosciute,
                  {testoTotale(riconosciute[0]), testoTotale(riconosciute[1]), testoTotale(riconosciute[2])}, colonneR,
                  true, {false, opzioni.numeriConSegno});
    }
}

void rigaAllievi(PaginaSez1& pg, const StatoStampaR1P& s, const OpzioniDatiComplessiviP& opzioni) {
    kl::Variant previsti;
    if (opzioni.macrocorsi && EsistonoMacrocorsi())
        previsti = sommeMacrocorsi(QStringLiteral("SUM(AllieviPrevisti) AS TotAllP"))->field(u"TotAllP");
    else
        previsti = totale(s.rsTotAllievi).field(u"TotAllP");
    cellaAncorataSez1(pg, s.XTotalePreventivo, previsti.isNull() ? kTrattiniTotali : testoTotale(previsti));

    const kl::Recordset& a = totale(s.rsTotAllievi);
    double somma = 0;
    const auto dichiarati = [&](const char16_t* campo, double colonna) {
        const kl::Variant v = a.field(campo);
        if (v.isNull()) {
            cellaAncorataSez1(pg, colonna, kTrattiniTotali);
            return;
        }
        cellaAncorataSez1(pg, colonna, NessunaAttivitaRendicontata() ? QStringLiteral("   ") : testoTotale(v));
        somma += CampoInNumero(v);
    };
    dichiarati(u"TotAllM", s.XMaschiConsuntivo);
    dichiarati(u"TotAllF", s.XFemmineConsuntivo);
    cellaAncorataSez1(pg, s.XTotAllieviConsuntivo, somma > 0 ? numero(somma) : kTrattiniTotali);

    if (g_Autocertificato != QLatin1String("S")) {
        cellaAncorataSez1(pg, s.XMaschiRiconosciuto, kPuntiniTotali);
        cellaAncorataSez1(pg, s.XFemmineRiconosciuto, kPuntiniTotali);
        cellaAncorataSez1(pg, s.XTotAllieviRiconosciuto, kPuntiniTotali, true);
        return;
    }
    const kl::Recordset& r = totale(s.rsTotAllieviRiconosciuti);
    const kl::Variant m = r.field(0);
    const kl::Variant f = r.field(1);
    cellaAncorataSez1(pg, s.XMaschiRiconosciuto, m.isNull() ? kPuntiniTotali : testoTotale(m));
    cellaAncorataSez1(pg, s.XFemmineRiconosciuto, f.isNull() ? kPuntiniTotali : testoTotale(f));
    cellaAncorataSez1(pg, s.XTotAllieviRiconosciuto,
                      m.isNull() && f.isNull() ? kPuntiniTotali : numero(CampoInNumero(m) + CampoInNumero(f)), true);
}

void rigaValoreAtteso(PaginaSez1& pg, const StatoStampaR1P& s, const OpzioniDatiComplessiviP& opzioni) {
    const bool rileva = g_RilevaAssunzioni == QLatin1String("S");
    const kl::Recordset& va = totale(s.rsTotValoreAtteso);
    if (s.ValoreAttesoPratica < 0)
        cellaAncorataSez1(pg, s.XTotalePreventivo, QStringLiteral("Diverso per centro di costo"));
    else if (opzioni.numeriConSegno)
        cellaAncorataSez1(pg, s.XTotalePreventivo, numeroConSegno(s.ValoreAttesoPratica));
    else
        cellaAncorataSez1(pg, s.XTotalePreventivo, numero(s.ValoreAttesoPratica));
    cellaAncorataSez1(pg, s.XTotaleConsuntivo, rileva ? testoTotale(va.field(u"TotRendVA")) : kPuntiniVASez1);
    const kl::Variant riconosciuto = va.field(u"TotRiconVA");
    cellaAncorataSez1(pg, s.XTotaleRiconosciuto,
                      g_Autocertificato == QLatin1String("S") && rileva && !riconosciuto.isNull()
                          ? testoTotale(riconosciuto)
                          : kPuntiniVASez1,
                      true);
}

// A bold label at 0.7 cm on the absolute line y, ending it or not.
void etichetta(PaginaSez1& pg, double y, const QString& testo, bool fineRiga = true) {
    kl::Printer& p = kl::printer();
    pg.y = y;
    p.setFontBold(true);
    cellaSez1(pg, 0.7, testo, fineRiga);
    p.setFontBold(false);
}

}  // namespace

void StampaDatiComplessivi(StatoStampaR1P& stato, const OpzioniDatiComplessiviP& opzioni) {
    kl::Printer& p = kl::printer();
    PaginaSez1 pg = paginaSez1P(stato, StampaTitoloDatiComplessivi);
    // The blocks below the table print wherever it ended, unless the form's
    // model keeps them whole on the sheet.
    pg.modello.blocchiInteriNelFoglio = false;
    if (opzioni.modello) opzioni.modello(pg.modello);

    apriPaginaSez1(stato, 0);
    StampaTitoloDatiComplessivi(stato);
    pg.modello.titoliColonne(stato, TitoliSez1::ConDurata);

    // Hours, and the first rule below them.
    pg.y = kYInizioSez1;
    rigaOre(pg, stato, opzioni);
    scendiSez1(0.1);
    const double y1 = p.currentY();
    rigaSez1(stato, y1);

    // Trainees under their titles, the four bars from the first rule.
    etichetta(pg, y1 + 113.4, QStringLiteral("Allievi"));
    pg.modello.titoliAllievi(stato, y1 + 113.4);
    pg.y = p.currentY() + 113.4;
    rigaAllievi(pg, stato, opzioni);
    chiudiAllieviSez1(stato, y1);
    const double y2 = p.currentY() - 5;

    // The expected value on the line below its label, or on the label's.
    QString etichettaVA = opzioni.etichettaValoreAtteso;
    if (etichettaVA.isEmpty())
        etichettaVA = g_RilevaAssunzioni == QLatin1String("S") ? QStringLiteral("Assunti") : QStringLiteral("V.A.");
    etichetta(pg, y2 + 113.4, etichettaVA, !opzioni.valoreAttesoSullaRigaEtichetta);
    if (!opzioni.valoreAttesoSullaRigaEtichetta) pg.y = p.currentY();
    rigaValoreAtteso(pg, stato, opzioni);
    scendiSez1(0.1);
    const double y3 = p.currentY();
    rigaSez1(stato, y3);
    barraSez1(stato, 2.6, r1Y(stato, 4.80), y3);

    // The costs from "Spesa" on.
    p.setFontBold(true);
    AggiornaAvanzamento(stato, 50);
    etichetta(pg, y3 + 56.7 + 113.4, QStringLiteral("Spesa"));
    StampaSpeseDatiComplessivi(pg, opzioni);
}
