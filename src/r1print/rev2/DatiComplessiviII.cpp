#include "r1print/rev2/DatiComplessiviII.h"

#include "r1print/rev2/Sez1AttivitaII.h"
#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

const QString kCinqueSpazi = QString(5, QLatin1Char(' '));

QString cinque(const kl::Variant& v) { return v.isNull() ? kCinqueSpazi : numeroSez1(v, 5); }

void rigaOre(PaginaSez1& pg, const StatoRendicontiII& stato) {
    cellaSez1(pg, 7.4, cinque(stato.RsOreRendicontate->field(0)));
    cellaSez1(pg, 13.0, cinque(stato.RsSezione->field(0)));
    const QString puntini = QString(25, QLatin1Char(' ')) + QStringLiteral(".....");
    const kl::Variant riconosciute =
        g_Autocertificato == QLatin1String("S") ? stato.RsOreRiconosciute->field(0) : kl::Variant::null();
    if (riconosciute.isNull())
        cellaSez1(pg, 14.2, puntini, true);
    else
        cellaSez1(pg, 18.3, cinque(riconosciute), true);
}

void rigaAllievi(PaginaSez1& pg, const StatoRendicontiII& stato) {
    const kl::Recordset& tot = *stato.RsTotaliAllievi;
    const kl::Variant m = tot.field(0), f = tot.field(1), rm = tot.field(2), rf = tot.field(3);
    cellaSez1(pg, 7.4, m.isNull() || f.isNull() ? kCinqueSpazi : numeroSez1(kl::Variant(kl::CDbl(m) + kl::CDbl(f)), 5));
    const bool nessuno = NessunaAttivitaRendicontata();
    cellaSez1(pg, 9.4, rm.isNull() || nessuno ? kCinqueSpazi : numeroSez1(rm, 5));
    cellaSez1(pg, 11.1, rf.isNull() || nessuno ? kCinqueSpazi : numeroSez1(rf, 5));
    const double totale = CampoInNumero(rm) + CampoInNumero(rf);
    cellaSez1(pg, 13.0, totale > 0 ? numeroSez1(kl::Variant(totale), 5) : kCinqueSpazi);
    if (g_Autocertificato != QLatin1String("S")) {
        cellaSez1(pg, 14.9, QStringLiteral("....."));
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
        return;
    }
    const kl::Variant cm = stato.RsAllieviRiconosciuti->field(0), cf = stato.RsAllieviRiconosciuti->field(1);
    if (cm.isNull())
        cellaSez1(pg, 14.9, QStringLiteral("....."));
    else
        cellaSez1(pg, 14.8, numeroSez1(cm, 5));
    if (cf.isNull())
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
    else
        cellaSez1(pg, 16.7, numeroSez1(cf, 5));
    if (cm.isNull() || cf.isNull())
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
    else
        cellaSez1(pg, 17.9, numeroSez1(kl::Variant(kl::CDbl(cm) + kl::CDbl(cf)), 5), true);
}

void rigaValoreAtteso(PaginaSez1& pg, const StatoRendicontiII& stato) {
    apriValoreAttesoSez1(pg, false);
    const bool rileva = g_RilevaAssunzioni == QLatin1String("S");
    const QString approvato = stato.TotaleValoreAtteso < 0 ? QStringLiteral("Diverso per centro di costo")
                                                           : kl::CStr(kl::Variant(stato.TotaleValoreAtteso));
    const QString dichiarato =
        rileva ? CampoInStringa(stato.RsValoreAtteso->field(u"TotRendVA"), QStringLiteral("str")) : kPuntiniVASez1;
    const kl::Variant ricon = stato.RsValoreAtteso->field(u"TotRiconVA");
    const QString riconosciuto =
        rileva && g_Autocertificato == QLatin1String("S") && !ricon.isNull() ? kl::CStr(ricon) : kPuntiniVASez1;
    cellaAncorataSez1(pg, stato.XFineTotMaturato, approvato);
    cellaAncorataSez1(pg, stato.XFineTotConsuntivo, dichiarato);
    cellaAncorataSez1(pg, stato.XFineTotRiconosciuto, riconosciuto, true);
    chiudiValoreAttesoSez1(stato);
    AggiornaAvanzamento(stato, 50);
}

void tabellaSpese(PaginaSez1& pg) {
    kl::Printer& p = kl::printer();
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    StampaSpesaDatiComplessivi(pg, autocertificato,
                               {.approvatiDeiMacrocorsi = false,
                                .approvatoGruppo17 = true,
                                .approvatoGruppo17Direttiva1 = false,
                                .descrizioneDelGruppo = nullptr,
                                .approvatoVuoto = CompletaConSpazi(QStringLiteral(" "), 18),
                                .riconosciutoPerGruppo = true,
                                .colonnaIIRevisione = OpzioniSpesaDatiComplessivi::ColonnaIIRevisione::DopoApprovato,
                                .moduloVuotoSenzaRighe = true});
    const bool committenti = gestisceCommittentiSez1(pg.stato);
    if (committenti) {
        const auto somma = [](const char* campo) {
            auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(%1) FROM AziendeCorsi WHERE "
                                                                "StatoAvanzamento = 60 AND IdAttivita IN (SELECT "
                                                                "IdAttivita FROM Corsi WHERE Rendicontato = 'S' AND "
                                                                "NumPratica = ")
                                                         .arg(QLatin1String(campo)) +
                                                     sqlTesto(g_NumPratica) + QStringLiteral(")"));
            const QString testo = CampoInStringa(rs->field(0), QStringLiteral("str"));
            return testo.isEmpty() ? 0.0 : kl::CDbl(rs->field(0));
        };
        saltoSeBloccoOltreSez1(pg, 7 * p.textHeight());
        stampaBloccoContributi(pg.stato, QStringLiteral("Contr. pubb. riconosciuto"), somma("ContribPubblico"),
                               QStringLiteral("Contr. priv. riconosciuto"), somma("ContribPrivato"));
    }
}

}  // namespace

void StampaDatiComplessivi(StatoRendicontiII& stato) {
    PaginaSez1 pg{stato, StampaTitoloDatiComplessivi, 0, ModelloSez1II(stato)};
    kl::Printer& p = kl::printer();
    ApriPaginaR1(stato, -113.4, -396.9, kl::Orientation::Landscape);
    StampaTitoloDatiComplessivi(stato);
    StampaTitoliColonneSez1(stato, true, pg.modello.primoGruppo);
    pg.y = kYInizioSez1;
    rigaOre(pg, stato);
    const double cima = apriAllieviSez1(pg);
    rigaAllievi(pg, stato);
    chiudiAllieviSez1(stato, cima);
    rigaValoreAtteso(pg, stato);
    tabellaSpese(pg);

    const double firme = 850.5 + 2 * p.textHeight() + 567;
    saltoSeBloccoOltreSez1(pg, g_Autocertificato == QLatin1String("S") ? 2 * firme : firme);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    if (g_Autocertificato == QLatin1String("S")) StampaFirmeRevisore(stato.OffsetX, p.currentY() + 850.5, 567);
    chiudiFoglioSez1(pg);
}
