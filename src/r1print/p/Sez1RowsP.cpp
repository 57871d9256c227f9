#include "r1print/p/Sez1RowsP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/Sez1SpendingTable.h"

#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/ExpectedValue.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

#include <array>

namespace {

StatoStampaR1P& statoP(const PaginaSez1& pagina) { return static_cast<StatoStampaR1P&>(pagina.stato); }

const QString kPuntini = QStringLiteral(".....");
const QString kTrattini = QStringLiteral("---");

void etichettaRiga(const PaginaSez1& pagina, const CorsoSez1P& corso, EtichettaSez1P etichetta) {
    if (etichetta != EtichettaSez1P::Nessuna)
        cellaSez1(pagina, 0.7, etichettaProgrSez1P(corso.progrAccorp, etichetta == EtichettaSez1P::ProgrNullaVuota));
}

// A group's three hour cells and their total, right-aligned on its columns;
// the total as the whole sum of the numeric ones.
void celleOre(const PaginaSez1& pagina, const std::array<kl::Variant, 3>& ore, const std::array<double, 4>& colonne,
              bool fineRiga) {
    qint32 totale = 0;
    for (int i = 0; i < 3; ++i) {
        cellaAncorataSez1(pagina, colonne[i], testoSez1P(ore[i]));
        if (kl::IsNumeric(ore[i])) totale = kl::CLng(kl::Variant(totale + kl::CDbl(ore[i])));
    }
    cellaAncorataSez1(pagina, colonne[3], QString::number(totale), fineRiga);
}

// A trainee count: "---" when Null, else its text; added to the sum.
QString cellaAllievi(const kl::Variant& valore, double& somma) {
    if (valore.isNull()) return kTrattini;
    somma += CampoInNumero(valore);
    return testoSez1P(valore);
}

QString cellaTotaleAllievi(double somma) { return somma > 0 ? kl::CStr(kl::Variant(somma)) : kTrattini; }

}  // namespace

QString testoSez1P(const kl::Variant& v) { return CampoInStringa(v, QStringLiteral("str")); }

kl::Variant campoSez1P(const kl::Recordset& rs, const char* nome) { return rs.field(QString::fromLatin1(nome)); }

kl::Variant campoSeRigaSez1P(const kl::Recordset& rs, const char* nome) {
    return rs.eof() ? kl::Variant::null() : campoSez1P(rs, nome);
}

PaginaSez1 paginaSez1P(StatoStampaR1P& stato, std::function<void(const R1PageState&)> testata) {
    ModelloSez1 modello;
    modello.rigaAFinePagina = true;
    // A long activity's totals, contributions, signatures and outcome rows
    // go whole to a new sheet rather than print over the page's foot.
    modello.blocchiInteriNelFoglio = true;
    modello.titoliColonne = [](R1PageState& s, TitoliSez1 titoli) {
        StampaTabellaOre(static_cast<StatoStampaR1P&>(s), titoli == TitoliSez1::ConDurata);
    };
    modello.titoliAllievi = [](R1PageState& s, double y) { StampaTabellaAllievi(static_cast<StatoStampaR1P&>(s), y); };
    return PaginaSez1{stato, std::move(testata), 0, std::move(modello)};
}

std::vector<CorsoSez1P> leggiCorsiSez1P(const QString& sql) {
    auto rs = snapshotAperto(g_dbKL5500, sql);
    std::vector<CorsoSez1P> corsi;
    for (; !rs->eof(); rs->moveNext()) {
        CorsoSez1P c;
        c.id = static_cast<qint32>(CampoInNumero(campoSez1P(*rs, "IDAttivita")));
        c.progrAccorp = campoSez1P(*rs, "ProgrAccorp");
        c.rendOreTeoria = campoSez1P(*rs, "RendOreTeoria");
        c.rendOrePratica = campoSez1P(*rs, "RendOrePratica");
        c.rendOreStage = campoSez1P(*rs, "RendOreStage");
        c.riconOreTeoria = campoSez1P(*rs, "RiconOreTeoria");
        c.riconOrePratica = campoSez1P(*rs, "RiconOrePratica");
        c.riconOreStage = campoSez1P(*rs, "RiconOreStage");
        c.rendAllM = campoSez1P(*rs, "RendAllM");
        c.rendAllF = campoSez1P(*rs, "RendAllF");
        c.riconAllM = campoSez1P(*rs, "RiconAllM");
        c.riconAllF = campoSez1P(*rs, "RiconAllF");
        c.rendVA = campoSez1P(*rs, "RendVA");
        c.riconVA = campoSez1P(*rs, "RiconVA");
        c.certificato = campoSez1P(*rs, "Certificato");
        c.progetto = g_StrutturaProgetto == QLatin1String("S") &&
                     testoSez1P(campoSez1P(*rs, "TipoAttivita")) == QLatin1String("P");
        corsi.push_back(std::move(c));
    }
    return corsi;
}

std::vector<CorsoSez1P> corsiAccorpatiSez1P(qint32 idCorso, bool conProgetti) {
    QString tipi = QStringLiteral("TipoAttivita='C'");
    if (conProgetti) {
        if (g_StrutturaProgetto == QLatin1String("S"))
            tipi = QStringLiteral("(TipoAttivita='C' or TipoAttivita='P')");
        else if (g_StrutturaProgetto != QLatin1String("N"))
            strutturaDirettivaNonGestita();
    }
    return leggiCorsiSez1P(
        QStringLiteral("Select * from Corsi where (IDAttivita= %1  or IDCorsoPrincipale=%1) and %2 order by "
                       "ProgrAccorp, IDAttivita")
            .arg(idCorso)
            .arg(tipi));
}

QString attivitaProgettoSez1P(qint32 idCorso) {
    return QStringLiteral(
               "IN (SELECT IdAttivita FROM Corsi WHERE (IDAttivita = %1 OR IdCorsoPrincipale = %1) AND "
               "(TipoAttivita = 'C' OR TipoAttivita = 'P'))")
        .arg(idCorso);
}

QString etichettaProgrSez1P(const kl::Variant& progrAccorp, bool nullaVuota) {
    if (nullaVuota && progrAccorp.isNull()) return QStringLiteral("Progr. ") + CompletaConSpazi(QString(), 3);
    return QStringLiteral("Progr. ") + CompletaConSpazi(QString::number(kl::CLng(progrAccorp)), 3);
}

void righeOreSez1P(PaginaSez1& pagina, const std::vector<CorsoSez1P>& corsi, EtichettaSez1P etichetta) {
    const StatoStampaR1P& s = statoP(pagina);
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    for (const CorsoSez1P& c : corsi) {
        saltoSeFondoSez1(pagina, TitoliSez1::ConDurata);
        etichettaRiga(pagina, c, etichetta);
        if (c.progetto) {
            // A project's own figures are its courses': dashes in every
            // group but the recognised one of a directive not self-certified.
            for (int i = 0; i < 8; ++i)
                cellaAncorataSez1(pagina,
                                  std::array<double, 8>{s.XTeoriaPreventivo, s.XPraticaPreventivo, s.XStagePreventivo,
                                                        s.XTotalePreventivo, s.XTeoriaConsuntivo, s.XPraticaConsuntivo,
                                                        s.XStageConsuntivo, s.XTotaleConsuntivo}[i],
                                  kTrattini);
            const std::array<double, 4> ric = {s.XTeoriaRiconosciuto, s.XPraticaRiconosciuto, s.XStageRiconosciuto,
                                               s.XTotaleRiconosciuto};
            for (int i = 0; i < 4; ++i)
                cellaAncorataSez1(pagina, ric[i], autocertificato ? kTrattini : kPuntini, i == 3);
            pagina.y += kPassoSez1;
            continue;
        }
        std::array<kl::Variant, 3> orePreviste;
        if (c.orePreviste) {
            orePreviste = *c.orePreviste;
        } else {
            auto previste =
                snapshotAperto(g_dbKL5500, QStringLiteral("SELECT OreTeoria, OrePratica, OreStage FROM Corsi WHERE "
                                                          "IdAttivita=%1")
                                               .arg(c.id));
            orePreviste = {campoSeRigaSez1P(*previste, "OreTeoria"), campoSeRigaSez1P(*previste, "OrePratica"),
                           campoSeRigaSez1P(*previste, "OreStage")};
        }
        celleOre(pagina, orePreviste,
                 {s.XTeoriaPreventivo, s.XPraticaPreventivo, s.XStagePreventivo, s.XTotalePreventivo}, false);
        celleOre(pagina, {c.rendOreTeoria, c.rendOrePratica, c.rendOreStage},
                 {s.XTeoriaConsuntivo, s.XPraticaConsuntivo, s.XStageConsuntivo, s.XTotaleConsuntivo}, false);
        const std::array<double, 4> riconosciute = {s.XTeoriaRiconosciuto, s.XPraticaRiconosciuto, s.XStageRiconosciuto,
                                                    s.XTotaleRiconosciuto};
        if (autocertificato && testoSez1P(c.certificato) == QLatin1String("S")) {
            celleOre(pagina, {c.riconOreTeoria, c.riconOrePratica, c.riconOreStage}, riconosciute, true);
        } else {
            for (int i = 0; i < 4; ++i) cellaAncorataSez1(pagina, riconosciute[i], kPuntini, i == 3);
        }
        pagina.y += kPassoSez1;
    }
}

void bloccoAllieviSez1P(PaginaSez1& pagina, const std::vector<CorsoSez1P>& corsi, EtichettaSez1P etichetta) {
    kl::Printer& p = kl::printer();
    const StatoStampaR1P& s = statoP(pagina);
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    double cimaBarre = apriAllieviSez1(pagina);
    const kl::Recordset* attivita = pagina.stato.rsStampa.get();
    const bool inBianco = pagina.modello.allieviInBiancoSeNonRendicontato && attivita && !attivita->eof() && [&] {
        const kl::Variant r = campoSez1P(*attivita, "Rendicontato");
        return !r.isNull() && testoSez1P(r).isEmpty();
    }();
    for (const CorsoSez1P& c : corsi) {
        if (saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata)) {
            // The block goes on below the repeated frame: its bars start
            // there, not at a y of the page already ended.
            cimaBarre = r1Y(pagina.stato, 6.20);
            StampaTabellaAllievi(statoP(pagina), pagina.y);
            pagina.y = p.currentY() + 0.2 * kTwipsPerCm;
        }
        etichettaRiga(pagina, c, etichetta);
        if (c.progetto) {
            for (double x : {s.XTotalePreventivo, s.XMaschiConsuntivo, s.XFemmineConsuntivo, s.XTotAllieviConsuntivo})
                cellaAncorataSez1(pagina, x, kTrattini);
            const QString r = autocertificato ? kTrattini : kPuntini;
            cellaAncorataSez1(pagina, s.XMaschiRiconosciuto, r);
            cellaAncorataSez1(pagina, s.XFemmineRiconosciuto, r);
            cellaAncorataSez1(pagina, s.XTotAllieviRiconosciuto, r, true);
            pagina.y += kPassoSez1;
            continue;
        }
        auto previsti =
            snapshotAperto(g_dbKL5500,
                           QStringLiteral("SELECT AllieviPrevisti FROM Corsi WHERE IdAttivita=%1").arg(c.id));
        const kl::Variant v = campoSeRigaSez1P(*previsti, "AllieviPrevisti");
        previsti.reset();
        const int numero = kl::IsNumeric(v) ? kl::CInt(v) : 0;
        cellaAncorataSez1(pagina, s.XTotalePreventivo, numero == 0 ? kTrattini : QString::number(numero));
        double dichiarati = 0;
        QString maschi = cellaAllievi(c.rendAllM, dichiarati);
        QString femmine = cellaAllievi(c.rendAllF, dichiarati);
        if (inBianco) {
            if (!c.rendAllM.isNull()) maschi = QStringLiteral("   ");
            if (!c.rendAllF.isNull()) femmine = QStringLiteral("   ");
        }
        cellaAncorataSez1(pagina, s.XMaschiConsuntivo, maschi);
        cellaAncorataSez1(pagina, s.XFemmineConsuntivo, femmine);
        cellaAncorataSez1(pagina, s.XTotAllieviConsuntivo, cellaTotaleAllievi(dichiarati));
        const bool nonCertificato = !c.certificato.isNull() && testoSez1P(c.certificato).isEmpty();
        if (!autocertificato || nonCertificato) {
            cellaAncorataSez1(pagina, s.XMaschiRiconosciuto, kPuntini);
            cellaAncorataSez1(pagina, s.XFemmineRiconosciuto, kPuntini);
            cellaAncorataSez1(pagina, s.XTotAllieviRiconosciuto, kPuntini, true);
        } else {
            double riconosciuti = 0;
            cellaAncorataSez1(pagina, s.XMaschiRiconosciuto, cellaAllievi(c.riconAllM, riconosciuti));
            cellaAncorataSez1(pagina, s.XFemmineRiconosciuto, cellaAllievi(c.riconAllF, riconosciuti));
            cellaAncorataSez1(pagina, s.XTotAllieviRiconosciuto, cellaTotaleAllievi(riconosciuti), true);
        }
        pagina.y += kPassoSez1;
    }
    chiudiAllieviSez1(pagina.stato, cimaBarre);
}

void righeValoreAttesoSez1P(PaginaSez1& pagina, const std::vector<CorsoSez1P>& corsi, EtichettaSez1P etichetta,
                            bool ogniRiga, const std::function<void()>& primaDelleCelle) {
    const StatoStampaR1P& s = statoP(pagina);
    const bool rilevaAssunzioni = g_RilevaAssunzioni == QLatin1String("S");
    const bool autocertificato = g_Autocertificato == QLatin1String("S");
    for (const CorsoSez1P& c : corsi) {
        saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata);
        etichettaRiga(pagina, c, etichetta);
        if (primaDelleCelle) primaDelleCelle();
        QString preventivo = kTrattini;
        QString consuntivo = kTrattini;
        QString riconosciuto = kTrattini;
        if (ogniRiga || ControllaStrutturaDirettiva(static_cast<int>(CampoInNumero(c.progrAccorp)))) {
            const kl::Variant va = CaricaStampaValoreAttesoPreventivo(c.id);
            if (va.isNull())
                preventivo = QStringLiteral("Diverso per centro di costo");
            else if (CampoInNumero(va) > 0)
                preventivo = QString::number(kl::CInt(va));
            else
                preventivo = QString();
            consuntivo = rilevaAssunzioni ? testoSez1P(c.rendVA) : kPuntiniVASez1;
            const bool certificato = !testoSez1P(c.certificato).isEmpty() ||
                                     (pagina.modello.valoreAttesoSeCertificatoNull && c.certificato.isNull());
            riconosciuto = autocertificato && rilevaAssunzioni && certificato ? testoSez1P(c.riconVA) : kPuntiniVASez1;
        }
        cellaAncorataSez1(pagina, s.XTotalePreventivo, preventivo);
        cellaAncorataSez1(pagina, s.XTotaleConsuntivo, consuntivo);
        cellaAncorataSez1(pagina, s.XTotaleRiconosciuto, riconosciuto, true);
        pagina.y += kPassoSez1;
    }
}

namespace {

// The sum of a macro-item's amount over the activities `somme` names, and
// whether any row of it counts in the total.
SommaSpesaSez1 sommaMacrovoce(ImportoSpesaSez1 importo, int gruppo, int spesa, const QString& somme) {
    const QString query = importo == ImportoSpesaSez1::Approvato    ? MacrovociApprovateR1(true)
                          : importo == ImportoSpesaSez1::Dichiarato ? QStringLiteral("QryRendConsuntivo")
                                                                    : QStringLiteral("QryRendRiconosciuto");
    const bool conConcorre = importo != ImportoSpesaSez1::Approvato;
    const char* campoImporto = conConcorre ? "Totale_Spesa_Euro" : "Tot_Spesa";
    auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral("SELECT Count(*) AS N, Sum(%1) AS S%2 FROM %3 WHERE "
                                      "Cod_Gruppo_M = %4 AND Cod_Spesa_M = %5 AND IDAttivita ")
                               .arg(QLatin1String(campoImporto),
                                    conConcorre ? QStringLiteral(", Max(Concorre_Calcolo) AS C") : QString(), query)
                               .arg(gruppo)
                               .arg(spesa) +
                           somme);
    SommaSpesaSez1 somma;
    somma.righe = CampoInNumero(campoSez1P(*rs, "N")) > 0;
    somma.importo = CampoInNumero(campoSez1P(*rs, "S"));
    somma.concorre = conConcorre && testoSez1P(campoSez1P(*rs, "C")) == QLatin1String("S");
    return somma;
}

}  // namespace

TotaliSpesaSez1P righeSpesaSez1P(PaginaSez1& pagina, qint32 idAttivita, bool riconosciutoVisibile,
                                 RiconosciutoSez1P riconosciuto, const QString& somme,
                                 const std::optional<QString>& senzaApprovato) {
    const StatoStampaR1P& s = statoP(pagina);
    AperturaSpesaSez1 apertura;
    apertura.righe = apriRigheSpesaSez1(idAttivita);
    pagina.y = kl::printer().currentY() + 0.2 * kTwipsPerCm;
    OpzioniRigheSpesaSez1 opzioni;
    // The recognised amount of the same macro-item: pairing the rows by
    // their position would print another item's amount whenever an item
    // has no recognised row.
    opzioni.riconosciutoPerMacrovoce = true;
    opzioni.approvatoGruppo17 = true;
    opzioni.approvatoGruppo17Direttiva1 = false;
    opzioni.testoApprovatoGruppo17 = QStringLiteral("approvato");
    opzioni.approvatoMancante =
        senzaApprovato ? *senzaApprovato : kEuroSez1P + kl::Format(kl::Variant(0.0), QStringLiteral("###,##0.00"));
    opzioni.riconosciutoNulloDaLire = riconosciuto == RiconosciutoSez1P::DalleLire;
    opzioni.euroDaLire = true;
    opzioni.colonnaIIRevisione = s.ColonnaIIRevisioneSez1;
    opzioni.colonneAncorate = ColonneSpesaSez1{s.XTotalePreventivo, s.XTotaleConsuntivo, s.XTotaleRiconosciuto};
    opzioni.strutturaDellaDirettiva = false;
    if (!somme.isEmpty()) {
        opzioni.sommeProgetto = [&somme](ImportoSpesaSez1 importo, int gruppo, int spesa) {
            return sommaMacrovoce(importo, gruppo, spesa, somme);
        };
    }
    const TotaliRigheSpesaSez1 t = righeSpesaSez1(pagina, apertura, riconosciutoVisibile, opzioni);
    return TotaliSpesaSez1P{t.approvato, t.dichiarato, t.riconosciuto};
}

void totaliSpesaSez1P(const PaginaSez1& pagina, const TotaliSpesaSez1P& totali, bool riconosciutoVisibile,
                      double altroCofinanziamento) {
    const StatoStampaR1P& s = statoP(pagina);
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    cellaSez1(pagina, 0.7, QStringLiteral("Totale"), true);
    p.setFontBold(false);
    cellaAncorataSez1(pagina, s.XTotalePreventivo,
                      kEuroSez1P + importoStampato(totali.preventivo, QStringLiteral("#,##0.00")).testo, true);
    cellaAncorataSez1(pagina, s.XTotaleConsuntivo,
                      kEuroSez1P + importoStampato(totali.consuntivo, QStringLiteral("#,###.00")).testo, true);
    QString riconosciuto = kPuntiniSpesaSez1;
    if (riconosciutoVisibile && altroCofinanziamento != 0)
        riconosciuto =
            kEuroSez1P + importoStampato(totali.riconosciuto + altroCofinanziamento, QStringLiteral("#,##0.00")).testo;
    else if (riconosciutoVisibile)
        riconosciuto = kEuroSez1P + importoStampato(totali.riconosciuto, QStringLiteral("#,###.00")).testo;
    cellaAncorataSez1(pagina, s.XTotaleRiconosciuto, riconosciuto, !s.ColonnaIIRevisioneSez1);
    if (s.ColonnaIIRevisioneSez1) cellaSez1(pagina, 23.5, kPuntiniIIRevisione, true);
    scendiSez1(0.1);
    const double y = p.currentY();
    barraSez1(pagina.stato, 8.5, r1Y(pagina.stato, 4.80), y);
    barraSez1(pagina.stato, 14.1, r1Y(pagina.stato, 4.80), y);
    if (s.ColonnaIIRevisioneSez1) {
        barraSez1(pagina.stato, 19.7, r1Y(pagina.stato, 4.80), y);
        barraSez1(pagina.stato, s.FineTabellaSez1, r1Y(pagina.stato, 4.80), y);
    }
    rigaSez1(pagina.stato, y);
}

void altroCofinanziamentoETotaliSez1P(PaginaSez1& pagina, const TotaliSpesaSez1P& totali, bool riconosciutoVisibile,
                                      double altroCofinanziamento) {
    kl::Printer& p = kl::printer();
    // The totals row with its 0.1 cm to the closing rule, from y.
    if (saltoSeBloccoOltreSez1(pagina, pagina.y - p.currentY() + p.textHeight() + 0.1 * kTwipsPerCm)) {
        pagina.y = kYInizioSez1;
        if (altroCofinanziamento != 0) pagina.y += kPassoSez1;
    }
    const StatoStampaR1P& s = statoP(pagina);
    stampaAltroCofinanziamento(s, altroCofinanziamento, s.XTotaleRiconosciuto);
    totaliSpesaSez1P(pagina, totali, riconosciutoVisibile, altroCofinanziamento);
}

double sommaAziendeSez1P(const char* campo, int stato, const QString& attivita) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(%1) AS Somma FROM AziendeCorsi WHERE "
                                                        "StatoAvanzamento = %2 AND IDATTIVITA ")
                                                 .arg(QLatin1String(campo))
                                                 .arg(stato) +
                                             attivita);
    const kl::Variant somma = rs->field(0);
    return testoSez1P(somma).isEmpty() ? 0 : CampoInNumero(somma);
}

ColonnaContributiSez1 colonnaRiconosciutoSez1P(const StatoStampaR1P& stato) {
    return {14.5, stato.XTotaleRiconosciuto, 14.1, 14.1, 19.3};
}

ColonnaContributiSez1 colonnaPreventivoSez1P(const StatoStampaR1P& stato) {
    return {0.7, stato.XTotalePreventivo, 8.5, 0.7, 8.5};
}

void bloccoContributiDecurtatiSez1P(StatoStampaR1P& stato, double pubblico, double privato) {
    // The officials do not fill in the reduced contributions: no field of
    // the " II Revisione" column beside them.
    const bool colonna = stato.ColonnaIIRevisioneSez1;
    stato.ColonnaIIRevisioneSez1 = false;
    try {
        stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. decurtato"), pubblico,
                               QStringLiteral("Contr. priv. decurtato"), privato, colonnaRiconosciutoSez1P(stato));
    } catch (...) {
        stato.ColonnaIIRevisioneSez1 = colonna;
        throw;
    }
    stato.ColonnaIIRevisioneSez1 = colonna;
}

void apriEsitiSez1P(PaginaSez1& pagina) {
    apriSpazioFunzionariSez1(pagina);
    stampaTitoliEsitiSez1(pagina);
    pagina.y += 0.6 * kTwipsPerCm;
}
