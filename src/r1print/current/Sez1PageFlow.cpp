#include "r1print/current/Sez1PageFlow.h"

#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "r1print/kit/R1PagePrimitives.h"

#include "calc/ParameterReductionRules.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/print/CurrentPrinter.h"

#include <optional>

namespace {

void nuovoFoglioSez1(PaginaSez1& pagina, TitoliSez1 titoli) {
    chiudiFoglioSez1(pagina);
    if (pagina.modello.intestazioneOgniFoglio) {
        // In the type the first sheet's header is drawn in.
        kl::Printer& p = kl::printer();
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(9);
        p.setFontBold(false);
        StampaIntestazionePagina(pagina.stato);
    }
    pagina.testata(pagina.stato);
    if (titoli != TitoliSez1::Nessuno && pagina.modello.titoliColonne)
        pagina.modello.titoliColonne(pagina.stato, titoli);
    else if (titoli != TitoliSez1::Nessuno)
        StampaTitoliColonneSez1(pagina.stato, titoli == TitoliSez1::ConDurata, pagina.modello.primoGruppo);
    if (pagina.modello.titoliInTondo) kl::printer().setFontBold(false);
    pagina.y = kYInizioSez1;
}

}  // namespace

// serves: ControlloFinePaginaSez1
bool saltoSeFondoSez1(PaginaSez1& pagina, TitoliSez1 titoli) {
    const double fondoRiga = pagina.y + (pagina.modello.rigaInteraSopraFondo ? kl::printer().textHeight() : 0);
    if (fondoRiga / 56.7 < pagina.modello.decimiFondo) return false;
    nuovoFoglioSez1(pagina, titoli);
    return true;
}

bool saltoSeBloccoOltreSez1(PaginaSez1& pagina, double altezza) {
    if (!pagina.modello.blocchiInteriNelFoglio) return false;
    kl::Printer& p = kl::printer();
    if ((p.currentY() + altezza) / 56.7 < pagina.modello.decimiFondo) return false;
    nuovoFoglioSez1(pagina, TitoliSez1::SenzaDurata);
    p.setCurrentY(kYInizioSez1);
    return true;
}

namespace {

// Under a model whose rows must end above the foot, a block's label (`sopra`
// cm below the printer's position, as high as a line) goes to a new sheet
// with the first row below it (`sotto` cm lower) when the two would reach
// the foot.
void etichettaConPrimaRigaSez1(PaginaSez1& pagina, double sopra, double sotto) {
    if (!pagina.modello.rigaInteraSopraFondo) return;
    saltoSeBloccoOltreSez1(pagina, (sopra + sotto) * kTwipsPerCm + 2 * kl::printer().textHeight());
}

}  // namespace

void chiudiFoglioSez1(PaginaSez1& pagina) {
    if (pagina.modello.fineFoglio)
        pagina.modello.fineFoglio(pagina.stato);
    else
        SaltoPagina(pagina.stato, pagina.modello.rigaAFinePagina);
}

bool gestisceCommittentiSez1(R1PageState& stato) {
    if (stato.GestisceCommittenti) return *stato.GestisceCommittenti;
    return PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
}

namespace {

void cella(double x, double y, const QString& testo, bool fineRiga) {
    kl::Printer& p = kl::printer();
    p.setCurrentX(x);
    p.setCurrentY(y);
    if (fineRiga)
        p.print(testo);
    else
        p.printInLine(testo);
    kl::DoEvents();
}

}  // namespace

void cellaSez1(const PaginaSez1& pagina, double cm, const QString& testo, bool fineRiga) {
    cella(r1X(pagina.stato, cm), pagina.y, testo, fineRiga);
}

void cellaAncorataSez1(const PaginaSez1& pagina, double ancora, const QString& testo, bool fineRiga) {
    cella(StampaAllineato(testo, ancora, QStringLiteral("dx")), pagina.y, testo, fineRiga);
}

void scendiSez1(double cm) {
    kl::Printer& p = kl::printer();
    p.setCurrentY(p.currentY() + cm * kTwipsPerCm);
}

void rigaSez1(const R1PageState& stato, double y) {
    r1RigaTwips(r1X(stato, 0.2), y, r1X(stato, stato.FineTabellaSez1), y + 5);
}

void barraSez1(const R1PageState& stato, double cm, double y1, double y2) {
    r1RigaTwips(r1X(stato, cm), y1, r1X(stato, cm + 0.01), y2);
}

QString numeroSez1(const kl::Variant& valore, int larghezza) { return CompletaConSpazi(kl::CStr(valore), larghezza); }

QString etichettaProgr(int progrAccorp) {
    return QStringLiteral("Progr. ") + CompletaConSpazi(QString::number(progrAccorp), 3);
}

ImportoStampato importoStampato(double importo, const QString& formato) {
    ImportoStampato risultato;
    risultato.testo = kl::Format(kl::Variant(importo), formato);
    // What the figure shows: Format's rounding to two decimals.
    risultato.valore = kl::CDbl(kl::Variant(kl::Format(kl::Variant(importo), QStringLiteral("0.00"))));
    return risultato;
}

QString cellaEuro(const QString& importo) { return CompletaConSpazi(QStringLiteral("E.  ") + importo, 18); }

double euroDaLire(double lire) { return kl::roundHalfEven(lire / 1936.27, 2); }

namespace {

const QString kPuntiniRevisione = QStringLiteral("............");

// The amount ending on `ancora` (twips), ending the line; under the
// " II Revisione" column `campoRevisione` follows it on the line, at 20.0
// cm ("" prints the 12-dot field at 23.5 cm).
void stampaImportoAncorato(const R1PageState& stato, double ancora, double importo,
                           const std::optional<QString>& campoRevisione = std::nullopt) {
    kl::Printer& p = kl::printer();
    const QString testo = QStringLiteral("E.  ") + kl::Format(kl::Variant(importo), QStringLiteral("###,##0.00"));
    p.setCurrentX(StampaAllineato(testo, ancora, QStringLiteral("dx")));
    if (!stato.ColonnaIIRevisioneSez1 || !campoRevisione) {
        p.print(testo);
        return;
    }
    p.printInLine(testo);
    p.setCurrentX(r1X(stato, campoRevisione->isEmpty() ? 23.5 : 20.0));
    p.print(campoRevisione->isEmpty() ? kPuntiniRevisione : *campoRevisione);
}

}  // namespace

void stampaAltroCofinanziamento(const R1PageState& stato, double importo, std::optional<double> ancora) {
    if (importo == 0) return;
    kl::Printer& p = kl::printer();
    p.setCurrentX(r1X(stato, 14.5));
    p.printInLine(QStringLiteral("Altro Cof.to"));
    stampaImportoAncorato(stato, ancora.value_or(stato.PosXTotRiconosciuto), importo,
                          QStringLiteral("Altro Cof.to        ") + kPuntiniRevisione);
}

void stampaBloccoContributi(const R1PageState& stato, const QString& etichettaPubblico, double pubblico,
                            const QString& etichettaPrivato, double privato, const ColonnaContributiSez1& colonna) {
    kl::Printer& p = kl::printer();
    const double ancora = colonna.ancora.value_or(stato.PosXTotRiconosciuto);
    // A label at the column's label edge, and under the " II Revisione"
    // column the name of its field at 20.0 cm.
    const auto riga = [&](const QString& testo, const QString& revisione) {
        p.setCurrentX(r1X(stato, colonna.etichettaCm));
        if (!stato.ColonnaIIRevisioneSez1 || testo.isEmpty()) {
            p.print(testo);
            return;
        }
        p.printInLine(testo);
        p.setCurrentX(r1X(stato, 20.0));
        p.print(revisione);
    };
    riga(QString(), QString());
    riga(etichettaPubblico, QStringLiteral("Contr. pubb. ric."));
    stampaImportoAncorato(stato, ancora, pubblico, QString());
    riga(etichettaPrivato, QStringLiteral("Contr. priv. ric."));
    stampaImportoAncorato(stato, ancora, privato, QString());
    riga(QStringLiteral("TOTALE"), QStringLiteral("TOTALE"));
    stampaImportoAncorato(stato, ancora, pubblico + privato, QString());
    const double fondo = p.currentY();
    barraSez1(stato, colonna.barraCm, r1Y(stato, 4.80), fondo);
    if (stato.ColonnaIIRevisioneSez1) {
        barraSez1(stato, 19.7, r1Y(stato, 4.80), fondo);
        barraSez1(stato, stato.FineTabellaSez1, r1Y(stato, 4.80), fondo);
    }
    r1RigaTwips(r1X(stato, colonna.rigaDaCm), fondo, r1X(stato, colonna.rigaACm.value_or(stato.FineTabellaSez1)),
                fondo + 5);
}

void stampaTotaliSpesaSez1(const PaginaSez1& pagina, double approvato, double dichiarato, double riconosciuto,
                           bool riconosciutoVisibile) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    cellaSez1(pagina, 0.7, QStringLiteral("Totale"), true);
    p.setFontBold(false);
    cellaSez1(pagina, 4.8, cellaEuro(importoStampato(approvato, QStringLiteral("#,##0.00")).testo), true);
    cellaSez1(pagina, 10.5, cellaEuro(importoStampato(dichiarato, QStringLiteral("#,###.00")).testo), true);
    const bool revisione = pagina.stato.ColonnaIIRevisioneSez1;
    if (riconosciutoVisibile)
        cellaSez1(pagina, 16.2, cellaEuro(importoStampato(riconosciuto, QStringLiteral("#,###.00")).testo), !revisione);
    else
        cellaSez1(pagina, 15.5, kPuntiniSpesaSez1, !revisione);
    if (revisione) cellaSez1(pagina, 23.5, kPuntiniRevisione, true);
    scendiSez1(0.1);
    const double y = p.currentY();
    barraSez1(pagina.stato, 8.5, r1Y(pagina.stato, 4.80), y);
    barraSez1(pagina.stato, 14.1, r1Y(pagina.stato, 4.80), y);
    if (revisione) {
        barraSez1(pagina.stato, 19.7, r1Y(pagina.stato, 4.80), y);
        barraSez1(pagina.stato, pagina.stato.FineTabellaSez1, r1Y(pagina.stato, 4.80), y);
    }
    rigaSez1(pagina.stato, y);
}

double apriAllieviSez1(PaginaSez1& pagina) {
    kl::Printer& p = kl::printer();
    etichettaConPrimaRigaSez1(pagina, 0.3, 0.2);
    scendiSez1(0.1);
    const double cima = p.currentY();
    rigaSez1(pagina.stato, cima);
    p.setFontBold(true);
    scendiSez1(0.2);
    pagina.y = p.currentY();
    cellaSez1(pagina, 0.7, QStringLiteral("Allievi"), true);
    p.setFontBold(false);
    if (pagina.modello.titoliAllievi)
        pagina.modello.titoliAllievi(pagina.stato, pagina.y);
    else
        StampaAllieviPerSesso(pagina.stato, pagina.y);
    pagina.y = p.currentY() + 0.2 * kTwipsPerCm;
    return cima;
}

void chiudiAllieviSez1(const R1PageState& stato, double cimaBarre) {
    kl::Printer& p = kl::printer();
    scendiSez1(0.1);
    const double fondo = p.currentY();
    for (double cm : {10.7, 12.6, 16.1, 18.0}) barraSez1(stato, cm, cimaBarre, fondo);
    if (stato.ColonnaIIRevisioneSez1)
        for (double cm : {21.7, 23.5}) barraSez1(stato, cm, cimaBarre, fondo);
    rigaSez1(stato, fondo);
}

void apriValoreAttesoSez1(PaginaSez1& pagina, bool fineRiga, const QString& etichetta) {
    kl::Printer& p = kl::printer();
    etichettaConPrimaRigaSez1(pagina, 0.2, 0.2);
    p.setFontBold(true);
    scendiSez1(0.2);
    pagina.y = p.currentY();
    cellaSez1(pagina, 0.7, etichetta, fineRiga);
    p.setFontBold(false);
}

void chiudiValoreAttesoSez1(const R1PageState& stato) {
    kl::Printer& p = kl::printer();
    scendiSez1(0.1);
    rigaSez1(stato, p.currentY());
    scendiSez1(0.1);
    barraSez1(stato, 2.6, r1Y(stato, 4.80), p.currentY() - 0.1 * kTwipsPerCm);
}

namespace {

bool cercaRiga(kl::Recordset& righe, const std::function<bool(const kl::Recordset&)>& cercata) {
    if (righe.bof() && righe.eof()) return false;
    for (righe.moveFirst(); !righe.eof(); righe.moveNext()) {
        if (cercata(righe)) return true;
    }
    return false;
}

int codice(const kl::Recordset& rs, const char* campo) {
    return static_cast<int>(CampoInNumero(rs.field(QString::fromLatin1(campo))));
}

}  // namespace

bool cercaGruppoSez1(kl::Recordset& righe, int gruppo) {
    return cercaRiga(righe, [gruppo](const kl::Recordset& r) { return codice(r, "Cod_Gruppo_M") == gruppo; });
}

bool cercaMacrovoceSez1(kl::Recordset& righe, int gruppo, int spesa) {
    return cercaRiga(righe, [gruppo, spesa](const kl::Recordset& r) {
        return codice(r, "Cod_Gruppo_M") == gruppo && codice(r, "Cod_Spesa_M") == spesa;
    });
}

namespace {

const QString kTrattiniOreSez1 = QStringLiteral("  ---  ");
const QString kTrattiniAllieviSez1 = QStringLiteral(" --- ");

// A trainee cell: dashes for a project's row or a Null count, else the
// count padded to 5, added to the sum.
QString cellaAllievi(const AttivitaSez1& a, const kl::Variant& valore, double& somma) {
    if (a.progetto || valore.isNull()) return kTrattiniAllieviSez1;
    somma += CampoInNumero(valore);
    return numeroSez1(valore, 5);
}

QString cellaTotaleAllievi(const AttivitaSez1& a, double somma) {
    return !a.progetto && somma > 0 ? numeroSez1(kl::Variant(somma), 5) : kTrattiniAllieviSez1;
}

}  // namespace

void celleOreSez1(PaginaSez1& pg, const AttivitaSez1& a, bool autocertificato, bool certificato) {
    const QString puntini = QString(25, QLatin1Char(' ')) + QStringLiteral(".....");
    cellaSez1(pg, 12.6, a.progetto || a.rendOre.isNull() ? kTrattiniOreSez1 : numeroSez1(a.rendOre, 7));
    if (!autocertificato || (!a.progetto && !certificato))
        cellaSez1(pg, 14.2, puntini, true);
    else if (a.progetto)
        cellaSez1(pg, 17.9, kTrattiniOreSez1, true);
    else
        cellaSez1(pg, 17.9, a.riconOre.isNull() ? kTrattiniOreSez1 : numeroSez1(a.riconOre, 7), true);
}

void celleAllieviSez1(PaginaSez1& pg, const AttivitaSez1& a, bool autocertificato, bool certificato) {
    double dichiarati = 0;
    cellaSez1(pg, 9.4, cellaAllievi(a, a.rendAllM, dichiarati));
    cellaSez1(pg, 11.1, cellaAllievi(a, a.rendAllF, dichiarati));
    cellaSez1(pg, 13.0, cellaTotaleAllievi(a, dichiarati));
    if (!autocertificato || (!a.progetto && !certificato)) {
        cellaSez1(pg, 14.9, QStringLiteral("....."));
        cellaSez1(pg, 16.4, QStringLiteral(" ....."));
        cellaSez1(pg, 18.4, QStringLiteral("....."), true);
        return;
    }
    double riconosciuti = 0;
    cellaSez1(pg, 14.8, cellaAllievi(a, a.riconAllM, riconosciuti));
    cellaSez1(pg, 16.7, cellaAllievi(a, a.riconAllF, riconosciuti));
    cellaSez1(pg, 17.9, cellaTotaleAllievi(a, riconosciuti), true);
}

std::vector<AttivitaSez1> elencoAttivitaSez1(qint32 idCorso, bool progetto) {
    auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT * FROM Corsi WHERE (IDAttivita = %1 OR IDCorsoPrincipale = %1) AND %2 ORDER BY "
                           "ProgrAccorp, IDAttivita")
                           .arg(idCorso)
                           .arg(progetto ? QStringLiteral("(TipoAttivita = 'C' OR TipoAttivita = 'P')")
                                         : QStringLiteral("TipoAttivita = 'C'")));
    std::vector<AttivitaSez1> elenco;
    for (; !rs->eof(); rs->moveNext()) {
        AttivitaSez1 a;
        a.id = static_cast<qint32>(CampoInNumero(rs->field("IDAttivita")));
        a.progrAccorp = static_cast<int>(CampoInNumero(rs->field("ProgrAccorp")));
        a.progetto = CampoInStringa(rs->field("TipoAttivita"), QStringLiteral("str")) == QLatin1String("P") &&
                     g_StrutturaProgetto == QLatin1String("S");
        a.orePreviste = CampoInNumero(rs->field("OreTeoria")) + CampoInNumero(rs->field("OrePratica")) +
                        CampoInNumero(rs->field("OreStage"));
        a.allieviPrevisti = rs->field("AllieviPrevisti");
        a.rendOre = rs->field("RendOre");
        a.riconOre = rs->field("RiconOre");
        a.rendAllM = rs->field("RendAllM");
        a.rendAllF = rs->field("RendAllF");
        a.riconAllM = rs->field("RiconAllM");
        a.riconAllF = rs->field("RiconAllF");
        a.rendVA = rs->field("RendVA");
        a.riconVA = rs->field("RiconVA");
        a.certificato = rs->field("Certificato");
        elenco.push_back(a);
    }
    return elenco;
}

namespace {

constexpr double kColonneEsiti[] = {2.2, 4.1, 7.6, 11.4, 13.5, 17.1};

}  // namespace

void stampaTitoliEsitiSez1(const PaginaSez1& pagina) {
    const char* titoli[] = {"ASSUNTI",  "ASSUNZ.IN CORSO",  "INS.IN ATTIV.AUT.",
                            "RINUNCIA", "ASSUNTI DA TERZI", "SERV.MILIT."};
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    for (int i = 0; i < 6; ++i) cellaSez1(pagina, kColonneEsiti[i], QString::fromLatin1(titoli[i]), true);
    p.setFontBold(false);
}

void stampaPuntiniEsitiSez1(const PaginaSez1& pagina) {
    const char* puntini[] = {" .....", "     .....", "      .....", "  .....", "     .....", "   ....."};
    for (int i = 0; i < 6; ++i) cellaSez1(pagina, kColonneEsiti[i], QString::fromLatin1(puntini[i]), true);
}

void stampaNotaDecurtazioneSez1() {
    kl::Printer& p = kl::printer();
    p.print(QString());
    p.print(QStringLiteral("IN RAGIONE DELLA NOTA REGIONALE DEL 30/03/2006 RELATIVA ALLE SPESE DI CERTIFICAZIONE "));
    p.print(QStringLiteral("RENDICONTI, E' STATA APPLICATA UNA RIDUZIONE AI PARAMETRI DI SPESA APPROVATI."));
}

void chiudiPaginaSez1(R1PageState& stato, qint32 idAttivita) {
    if (RicavaDecurtazioneParametro(idAttivita) == QLatin1String("S")) stampaNotaDecurtazioneSez1();
    SaltoPagina(stato, false);
}

kl::Variant oreChiusuraSez1(qint32 idAttivita) {
    auto rs = snapshotAperto(
        g_dbKL5500,
        QStringLiteral("SELECT Sum(Val_Att_e_Ore.Ore) AS OreS FROM Val_Att_e_Ore INNER JOIN Centri_di_Costo_Spese ON "
                       "(Val_Att_e_Ore.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND (Val_Att_e_Ore.Cod_Spesa = "
                       "Centri_di_Costo_Spese.Cod_Spesa) WHERE Val_Att_e_Ore.IdAttivita = %1 AND "
                       "Val_Att_e_Ore.Quadrimestre = 99 AND Centri_di_Costo_Spese.Concorre_Totale_Ore = 'S'")
            .arg(idAttivita));
    return rs->field(0);
}

double allieviChiusuraSez1(qint32 idAttivita) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Allievi_Maschi, Allievi_Femmine FROM Spese_Sostenute "
                                                        "WHERE IdAttivita = %1 AND Quadrimestre = 99")
                                             .arg(idAttivita));
    if (rs->eof()) return 0;
    const kl::Variant m = rs->field("Allievi_Maschi");
    const kl::Variant f = rs->field("Allievi_Femmine");
    if (m.isNull() || f.isNull()) return 0;
    return CampoInNumero(m) + CampoInNumero(f);
}

void apriPaginaSez1(R1PageState& stato, double offsetX) {
    ApriPaginaR1(stato, offsetX, -396.9, stato.OrientamentoSez1);
}

bool riconosciutoVisibileSez1(const kl::Variant& certificato) {
    return g_Autocertificato == QLatin1String("S") &&
           (certificato.isNull() || !CampoInStringa(certificato, QStringLiteral("str")).isEmpty());
}

void apriSpesaSez1(PaginaSez1& pagina) {
    kl::Printer& p = kl::printer();
    etichettaConPrimaRigaSez1(pagina, 0.2, 0.2);
    p.setFontBold(true);
    scendiSez1(0.2);
    pagina.y = p.currentY();
    cellaSez1(pagina, 0.7, QStringLiteral("Spesa"), true);
    p.setFontBold(false);
}

RigheSpesaSez1 apriRigheSpesaSez1(qint32 idAttivita, bool conContributoPrivato) {
    const auto righe = [idAttivita](const QString& query) {
        return snapshotAperto(g_dbKL5500,
                              QStringLiteral("SELECT * FROM %1 WHERE IDAttivita = %2 ORDER BY Cod_Gruppo_M, "
                                             "Cod_Spesa_M")
                                  .arg(query)
                                  .arg(idAttivita));
    };
    return {righe(MacrovociApprovateR1(conContributoPrivato)), righe(QStringLiteral("QryRendConsuntivo")),
            righe(QStringLiteral("QryRendRiconosciuto"))};
}

void apriSpazioFunzionariSez1(PaginaSez1& pagina) {
    kl::Printer& p = kl::printer();
    pagina.y = p.currentY() + 0.7 * kTwipsPerCm;
    rigaSez1(pagina.stato, pagina.y);
    pagina.y += 100;
    cellaSez1(pagina, 0.7, QStringLiteral("(Spazio Riservato ai Funzionari Regionali/Provinciali/Revisore)"), true);
    pagina.y = p.currentY() + 0.2 * kTwipsPerCm;
}
