#include "r1print/p/Sez1MacroCourseRowsP.h"

#include "r1print/p/PFormState.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/current/Sez1SpendingTable.h"
#include "r1print/kit/R1ApprovedBudgets.h"

#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DossierMacroCourses.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

#include <QStringList>

#include <initializer_list>

namespace {

int codice(const kl::Recordset& rs, const char* nome) { return static_cast<int>(CampoInNumero(campoSez1P(rs, nome))); }

QString inCorsi(const QString& tipo, qint32 id) {
    return QStringLiteral("IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE ") + corsiDelTipoP(tipo, id, false) +
           QStringLiteral(")");
}

// The columns of the page's courses: a course's own, the others' sums under
// the same names.
std::unique_ptr<kl::Recordset> cifre(const QString& tipo, qint32 id, std::initializer_list<const char*> colonne) {
    const bool somma = tipo != QLatin1String("C");
    QStringList elenco;
    for (const char* c : colonne)
        elenco.append((somma ? QStringLiteral("Sum(%1) AS %1") : QStringLiteral("%1")).arg(QLatin1String(c)));
    return snapshotAperto(g_dbKL5500, QStringLiteral("SELECT ") + elenco.join(QStringLiteral(", ")) +
                                          QStringLiteral(" FROM Corsi WHERE ") + corsiDelTipoP(tipo, id, false));
}

// The macro-items of the page's courses, by group and item, with the
// approved amounts summed on them; an approved row of a macro-item none of
// them has counts nowhere.
TabellaMacrovoci macrovociApprovate(const QString& tipo, qint32 id, bool secondoStruttura) {
    TabellaMacrovoci voci;
    if (secondoStruttura && g_StrutturaProgetto == QLatin1String("N")) return voci;
    if (secondoStruttura && g_StrutturaProgetto != QLatin1String("S")) strutturaDirettivaNonGestita();
    auto elenco =
        snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M FROM ") +
                                       MacrovociApprovateR1(true) + QStringLiteral(" WHERE ") + inCorsi(tipo, id) +
                                       QStringLiteral(" GROUP BY Cod_Gruppo_M, Cod_Spesa_M ORDER BY "
                                                      "Cod_Gruppo_M, Cod_Spesa_M"));
    for (; !elenco->eof(); elenco->moveNext()) {
        SommaMacrovoce voce;
        voce.gruppo = codice(*elenco, "Cod_Gruppo_M");
        voce.spesa = codice(*elenco, "Cod_Spesa_M");
        voci.push_back(voce);
    }
    elenco.reset();
    const bool macrocorsi = EsistonoMacrocorsi();
    if (secondoStruttura && !macrocorsi && tipo == QLatin1String("M"))
        kl::MsgBox(QStringLiteral("PER I MACROCORSI ED I PROGETTI è DA RIVEDERE"));
    // With macro-courses the approved budget is the activity's own, mapped
    // to macro-items by the working context's directive and year.
    const QString importi =
        macrocorsi
            ? QStringLiteral(
                  "SELECT CdC_Ms.Cod_Gruppo_M, CdC_Ms.Cod_Spesa_M, Corsi_Spese_Approvate.TotEuro AS Tot_Spesa FROM "
                  "(((Corsi_Spese_Approvate INNER JOIN CdC_Ms ON (Corsi_Spese_Approvate.Cod_Gruppo = "
                  "CdC_Ms.Cod_Gruppo) AND (Corsi_Spese_Approvate.Cod_Spesa = CdC_Ms.Cod_Spesa)) INNER JOIN "
                  "Centri_di_Costo_Spese ON (CdC_Ms.Cod_Gruppo_M = Centri_di_Costo_Spese.Cod_Gruppo) AND "
                  "(CdC_Ms.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa)) INNER JOIN Centri_di_Costo ON "
                  "Centri_di_Costo_Spese.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo) INNER JOIN Impostazioni ON "
                  "(CdC_Ms.CodDiret = Impostazioni.CodDiret) AND (CdC_Ms.AnnGest = Impostazioni.AnnGest) WHERE "
                  "Corsi_Spese_Approvate.IdAttivita = %1 AND Impostazioni.GrupOpe = %2 AND Impostazioni.Operatore = "
                  "%3")
                  .arg(id)
                  .arg(sqlTesto(g_GrupOpe))
                  .arg(g_Operatore)
            : QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM ") + MacrovociApprovateR1(true) +
                  QStringLiteral(" WHERE ") + inCorsi(tipo, id);
    auto righe = snapshotAperto(g_dbKL5500, importi);
    for (; !righe->eof(); righe->moveNext()) {
        const int gruppo = codice(*righe, "Cod_Gruppo_M");
        const int spesa = codice(*righe, "Cod_Spesa_M");
        for (SommaMacrovoce& v : voci) {
            if (v.gruppo != gruppo || v.spesa != spesa) continue;
            // A Null approved amount adds nothing.
            v.importoEuro += CampoInNumero(campoSez1P(*righe, "Tot_Spesa"));
            break;
        }
    }
    return voci;
}

}  // namespace

QString corsiDelTipoP(const QString& tipo, qint32 id, bool soloRendicontati) {
    const QString rendicontati = soloRendicontati ? QStringLiteral(" AND Rendicontato = 'S'") : QString();
    if (tipo == QLatin1String("C")) return QStringLiteral("IdAttivita = %1").arg(id);
    if (tipo == QLatin1String("M"))
        return QStringLiteral("TipoAttivita = 'C' AND IdMacrocorso = %1").arg(id) + rendicontati;
    if (tipo == QLatin1String("P"))
        return QStringLiteral("TipoAttivita = 'C' AND IdCorsoPrincipale = %1").arg(id) + rendicontati;
    throw kl::AppError(5, kl::standardErrorDescription(5));
}

kl::Recordset& rigaDelTipoP(const StatoStampaR1P& stato, const QString& tipo) {
    const std::unique_ptr<kl::Recordset>* lista = nullptr;
    if (tipo == QLatin1String("C"))
        lista = &stato.rsCorsiMacrocorso;
    else if (tipo == QLatin1String("M"))
        lista = &stato.rsMacrocorsi;
    else if (tipo == QLatin1String("P"))
        lista = &stato.rsProgetti;
    else
        throw kl::AppError(5, kl::standardErrorDescription(5));
    if (!*lista) throw kl::AppError(91, kl::standardErrorDescription(91));
    return **lista;
}

CorsoSez1P rigaMacrocorsoP(qint32 id, const QString& tipo, const kl::Recordset& attivita) {
    CorsoSez1P riga;
    riga.id = id;
    riga.progrAccorp = campoSez1P(attivita, "ProgrAccorp");
    riga.certificato = campoSez1P(attivita, "Certificato");
    if (tipo == QLatin1String("P")) {
        const char* parti = EsistonoMacrocorsi() ? "M" : "C";
        auto previste =
            snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(OreTeoria) AS OreTeo, Sum(OrePratica) AS OrePra, "
                                                      "Sum(OreStage) AS OreSta FROM Corsi WHERE TipoAttivita = '%1' "
                                                      "AND IdCorsoPrincipale = %2")
                                           .arg(QLatin1String(parti))
                                           .arg(id));
        riga.orePreviste = std::array<kl::Variant, 3>{campoSez1P(*previste, "OreTeo"), campoSez1P(*previste, "OrePra"),
                                                      campoSez1P(*previste, "OreSta")};
    }
    auto rese = cifre(tipo, id, {"RendOreTeoria", "RendOrePratica", "RendOreStage"});
    riga.rendOreTeoria = campoSeRigaSez1P(*rese, "RendOreTeoria");
    riga.rendOrePratica = campoSeRigaSez1P(*rese, "RendOrePratica");
    riga.rendOreStage = campoSeRigaSez1P(*rese, "RendOreStage");
    if (g_Autocertificato == QLatin1String("S") && testoSez1P(riga.certificato) == QLatin1String("S")) {
        auto riconosciute = cifre(tipo, id, {"RiconOreTeoria", "RiconOrePratica", "RiconOreStage"});
        riga.riconOreTeoria = campoSeRigaSez1P(*riconosciute, "RiconOreTeoria");
        riga.riconOrePratica = campoSeRigaSez1P(*riconosciute, "RiconOrePratica");
        riga.riconOreStage = campoSeRigaSez1P(*riconosciute, "RiconOreStage");
    }
    auto allievi = cifre(tipo, id, {"RendAllM", "RendAllF", "RiconAllM", "RiconAllF", "RendVA", "RiconVA"});
    riga.rendAllM = campoSeRigaSez1P(*allievi, "RendAllM");
    riga.rendAllF = campoSeRigaSez1P(*allievi, "RendAllF");
    riga.riconAllM = campoSeRigaSez1P(*allievi, "RiconAllM");
    riga.riconAllF = campoSeRigaSez1P(*allievi, "RiconAllF");
    riga.rendVA = campoSeRigaSez1P(*allievi, "RendVA");
    riga.riconVA = campoSeRigaSez1P(*allievi, "RiconVA");
    return riga;
}

TotaliSpesaSez1P righeSpesaMacrocorsoP(PaginaSez1& pagina, qint32 id, const QString& tipo, bool riconosciutoVisibile,
                                       const OpzioniSpesaMacrocorsoP& opzioni) {
    const auto& s = static_cast<const StatoStampaR1P&>(pagina.stato);
    kl::Printer& p = kl::printer();
    AperturaSpesaSez1 apertura;
    apertura.somme.approvato = macrovociApprovate(tipo, id, opzioni.elencoSecondoStruttura);
    const bool corso = tipo == QLatin1String("C");
    // Ties within a group keep the grouping's order, so that the first
    // recognised row of a group is always the same one.
    apertura.righe.dichiarati =
        snapshotAperto(g_dbKL5500,
                       corso ? QStringLiteral(
                                   "SELECT Totale_Spesa_Euro, Descrizione, Cod_Gruppo_M, Cod_Spesa_M, Concorre_Calcolo "
                                   "FROM QryRendConsuntivo WHERE IdAttivita = %1 ORDER BY Cod_Gruppo_M")
                                   .arg(id)
                             : QStringLiteral(
                                   "SELECT Sum(Totale_Spesa_Euro) AS Totale_Spesa_Euro, Descrizione, Cod_Gruppo_M, "
                                   "Min(Cod_Spesa_M) AS Cod_Spesa_M, Concorre_Calcolo FROM QryRendConsuntivo WHERE ") +
                                   inCorsi(tipo, id) +
                                   QStringLiteral(
                                       " GROUP BY Descrizione, Cod_Gruppo_M, Concorre_Calcolo ORDER BY Cod_Gruppo_M, "
                                       "Descrizione, Concorre_Calcolo"));
    apertura.righe.riconosciuti = snapshotAperto(
        g_dbKL5500,
        corso ? QStringLiteral("SELECT Totale_Spesa_Euro, Concorre_Calcolo, Cod_Gruppo_M FROM "
                               "QryRendRiconosciuto WHERE IdAttivita = %1 ORDER BY Cod_Gruppo_M")
                    .arg(id)
              : QStringLiteral("SELECT Sum(Totale_Spesa_Euro) AS Totale_Spesa_Euro, Concorre_Calcolo, Cod_Gruppo_M "
                               "FROM QryRendRiconosciuto WHERE ") +
                    inCorsi(tipo, id) +
                    QStringLiteral(" GROUP BY Concorre_Calcolo, Cod_Gruppo_M ORDER BY Cod_Gruppo_M, Concorre_Calcolo"));
    pagina.y = p.currentY() + 0.2 * 567;
    OpzioniRigheSpesaSez1 righe;
    // The page's courses' declared rows, grouped by description and group,
    // and their recognised ones by group, in euro alone.
    righe.riconosciutoPerGruppo = true;
    righe.approvatoDallaTabella = true;
    righe.approvatoGruppo17 = true;
    righe.approvatoGruppo17SenzaVoce = opzioni.approvatoGruppo17Sempre;
    righe.testoApprovatoGruppo17 = QStringLiteral("approvato");
    righe.dichiaratoNulloDaLire = false;
    righe.colonneAncorate = ColonneSpesaSez1{s.XTotalePreventivo, s.XTotaleConsuntivo, s.XTotaleRiconosciuto};
    righe.strutturaDellaDirettiva = false;
    const TotaliRigheSpesaSez1 t = righeSpesaSez1(pagina, apertura, riconosciutoVisibile, righe);
    return TotaliSpesaSez1P{t.approvato, t.dichiarato, t.riconosciuto};
}
