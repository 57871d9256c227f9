#include "r1print/current/Sez1SpendingTable.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageState.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

#include <algorithm>
#include <vector>

namespace {

int intero(const kl::Recordset& rs, const char* campo) {
    return static_cast<int>(CampoInNumero(rs.field(QString::fromLatin1(campo))));
}

// The table of a query over a project's activities: an entry per distinct
// macro-item (and Concorre_Calcolo, for the declared and recognised
// amounts) in code order, then each row's amount added to its entry.
TabellaMacrovoci tabella(const QString& query, const QString& filtro, const QString& campoImporto, bool concorre) {
    TabellaMacrovoci t;
    const QString colonne = concorre ? QStringLiteral("Cod_Gruppo_M, Cod_Spesa_M, Concorre_Calcolo")
                                     : QStringLiteral("Cod_Gruppo_M, Cod_Spesa_M");
    auto voci = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT DISTINCT ") + colonne + QStringLiteral(" FROM ") +
                                               query + QStringLiteral(" WHERE ") + filtro +
                                               QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    for (; !voci->eof(); voci->moveNext()) {
        SommaMacrovoce s;
        s.gruppo = intero(*voci, "Cod_Gruppo_M");
        s.spesa = intero(*voci, "Cod_Spesa_M");
        if (concorre) s.concorreCalcolo = CampoInStringa(voci->field("Concorre_Calcolo"), QStringLiteral("str"));
        t.push_back(s);
    }
    auto righe = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT * FROM ") + query + QStringLiteral(" WHERE ") +
                                                filtro + QStringLiteral(" ORDER BY Cod_Gruppo_M, Cod_Spesa_M"));
    for (; !righe->eof(); righe->moveNext()) {
        const int gruppo = intero(*righe, "Cod_Gruppo_M");
        const int spesa = intero(*righe, "Cod_Spesa_M");
        for (SommaMacrovoce& s : t) {
            if (s.gruppo != gruppo || s.spesa != spesa) continue;
            s.importoEuro += CampoInNumero(righe->field(campoImporto));
            break;
        }
    }
    return t;
}

}  // namespace

SommeProgettoSez1 sommeProgettoSez1(qint32 id, bool approvateDaiSoliAccorpati, bool conContributoPrivato) {
    const QString corso = QString::number(id);
    const QString attivitaProgetto =
        QStringLiteral("(IDAttivita = %1 OR IDCorsoPrincipale = %1) AND (TipoAttivita = 'C' OR TipoAttivita = 'P')")
            .arg(corso);
    const QString attivitaApprovate = approvateDaiSoliAccorpati
                                          ? QStringLiteral("IDCorsoPrincipale = %1 AND TipoAttivita = 'C'").arg(corso)
                                          : attivitaProgetto;
    const QString rendicontate =
        QStringLiteral(
            "(IDAttivita = %1 OR Corsi.IdCorsoPrincipale = %1) AND (TipoAttivita = 'C' OR TipoAttivita = "
            "'P')")
            .arg(corso);
    SommeProgettoSez1 t;
    t.approvato = tabella(MacrovociApprovateR1(conContributoPrivato),
                          QStringLiteral("IdAttivita IN (SELECT IDAttivita FROM Corsi WHERE ") + attivitaApprovate +
                              QStringLiteral(")"),
                          QStringLiteral("Tot_Spesa"), false);
    t.dichiarato =
        tabella(QStringLiteral("QryRendConsuntivo"), rendicontate, QStringLiteral("Totale_Spesa_Euro"), true);
    t.riconosciuto =
        tabella(QStringLiteral("QryRendRiconosciuto"), rendicontate, QStringLiteral("Totale_Spesa_Euro"), true);
    return t;
}

const SommaMacrovoce* cercaSommaMacrovoce(const TabellaMacrovoci& tabella, int gruppo, int spesa) {
    for (const SommaMacrovoce& s : tabella) {
        if (s.gruppo == gruppo && s.spesa == spesa) return &s;
    }
    return nullptr;
}

namespace {

void controllaStruttura() {
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N"))
        strutturaDirettivaNonGestita();
}

double somma(const QString& sql) { return CampoInNumero(snapshotAperto(g_dbKL5500, sql)->field(0)); }

QString corsiDellaPratica() {
    return QStringLiteral("(SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(")");
}

// A recognised contribution: a sum whose text is empty counts 0.
double contributo(const QString& campo, const QString& attivita) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(") + campo +
                                             QStringLiteral(") AS Somma FROM AziendeCorsi WHERE StatoAvanzamento = 60 "
                                                            "AND IDATTIVITA ") +
                                             attivita);
    return CampoInStringa(rs->field(0), QStringLiteral("str")).isEmpty() ? 0 : CampoInNumero(rs->field(0));
}

}  // namespace

void stampaContributiCommittentiSez1(const R1PageState& stato, qint32 idCorso) {
    const QString attivita = g_StrutturaProgetto == QLatin1String("S")
                                 ? QStringLiteral("IN ") + corsiDellaPratica()
                                 : QStringLiteral("= ") + QString::number(idCorso);
    const double pubblico = contributo(QStringLiteral("ContribPubblico"), attivita);
    const double privato = contributo(QStringLiteral("ContribPrivato"), attivita);
    stampaBloccoContributi(stato, QStringLiteral("Contr. pubb. riconosciuto"), pubblico,
                           QStringLiteral("Contr. priv. riconosciuto"), privato);
}

AperturaSpesaSez1 apriTabellaSpesaSez1(PaginaSez1& pagina, qint32 idCorso, bool l2OperazioniP, bool paginaCorrente) {
    apriSpesaSez1(pagina);
    AperturaSpesaSez1 apertura;
    apertura.progetto = g_StrutturaProgetto == QLatin1String("S") || l2OperazioniP;
    if (paginaCorrente) CaricaPreventiviCorsoR1(pagina.stato, idCorso);
    if (!apertura.progetto && g_StrutturaProgetto != QLatin1String("N")) strutturaDirettivaNonGestita();
    if (apertura.progetto) apertura.somme = sommeProgettoSez1(idCorso, l2OperazioniP, !paginaCorrente);
    apertura.righe = apriRigheSpesaSez1(idCorso, !paginaCorrente);
    pagina.y = kl::printer().currentY() + 0.2 * kTwipsPerCm;
    return apertura;
}

QString cellaSpesaSez1(const std::optional<ColonneSpesaSez1>& colonne, const QString& importo) {
    return colonne ? QStringLiteral("E.  ") + importo : cellaEuro(importo);
}

void cellaColonnaSpesaSez1(const PaginaSez1& pagina, const std::optional<ColonneSpesaSez1>& colonne,
                           double ColonneSpesaSez1::*ancora, double cm, const QString& testo, bool fineRiga) {
    if (colonne)
        cellaAncorataSez1(pagina, (*colonne).*ancora, testo, fineRiga);
    else
        cellaSez1(pagina, cm, testo, fineRiga);
}

namespace {

const QString kApprovato = QStringLiteral(" approvato ");

QString testoGruppo17(const OpzioniRigheSpesaSez1& opzioni) {
    return opzioni.testoApprovatoGruppo17.value_or(CompletaConSpazi(kApprovato, 18));
}

// A sum of the form's own as its cell, counted where it counts.
QString cellaSomma(const OpzioniRigheSpesaSez1& opzioni, const SommaSpesaSez1& somma, const char* formato, bool sempre,
                   double& totale) {
    const ImportoStampato stampato = importoStampato(somma.importo, QString::fromLatin1(formato));
    if (sempre || somma.concorre) totale += stampato.valore;
    return cellaSpesaSez1(opzioni.colonneAncorate, stampato.testo);
}

// The approved cell of a declared row, its amount as printed added to the
// total.
QString cellaApprovata(const OpzioniRigheSpesaSez1& opzioni, const AperturaSpesaSez1& apertura, int gruppo, int spesa,
                       double& totale) {
    if (opzioni.approvatoDallaTabella) {
        const auto voce = std::find_if(apertura.somme.approvato.begin(), apertura.somme.approvato.end(),
                                       [gruppo](const SommaMacrovoce& v) { return v.gruppo == gruppo; });
        const bool trovata = voce != apertura.somme.approvato.end();
        if (opzioni.approvatoGruppo17 && gruppo == 17 && (trovata || opzioni.approvatoGruppo17SenzaVoce))
            return testoGruppo17(opzioni);
        if (!trovata) return opzioni.approvatoMancante;
        const ImportoStampato stampato = importoStampato(voce->importoEuro, QStringLiteral("###,##0.00"));
        totale += stampato.valore;
        return cellaSpesaSez1(opzioni.colonneAncorate, stampato.testo);
    }
    kl::Recordset& approvati = *apertura.righe.approvati;
    const bool trovato = cercaGruppoSez1(approvati, gruppo);
    if (opzioni.sommeProgetto) {
        if (trovato && opzioni.approvatoGruppo17 && gruppo == 17) return testoGruppo17(opzioni);
        // The approved row found gives the macro-item; without one, the
        // declared row's.
        const int spesaApprovata = approvati.eof() ? spesa : intero(approvati, "Cod_Spesa_M");
        return cellaSomma(opzioni, opzioni.sommeProgetto(ImportoSpesaSez1::Approvato, gruppo, spesaApprovata),
                          "###,##0.00", true, totale);
    }
    if (!trovato) return opzioni.approvatoMancante;
    double importo = 0;
    if (apertura.progetto) {
        if (opzioni.approvatoGruppo17 && gruppo == 17) return testoGruppo17(opzioni);
        const SommaMacrovoce* s =
            cercaSommaMacrovoce(apertura.somme.approvato, gruppo, intero(approvati, "Cod_Spesa_M"));
        if (!s) return QStringLiteral(" ");
        importo = s->importoEuro;
    } else {
        const kl::Variant tot = approvati.field("Tot_Spesa");
        if (tot.isNull()) return QStringLiteral(" ");
        if (opzioni.approvatoGruppo17 && gruppo == 17 && (g_CodDiret != 1 || !opzioni.approvatoGruppo17Direttiva1))
            return testoGruppo17(opzioni);
        importo = CampoInNumero(tot);
    }
    const ImportoStampato stampato = importoStampato(importo, QStringLiteral("###,##0.00"));
    totale += stampato.valore;
    return cellaSpesaSez1(opzioni.colonneAncorate, stampato.testo);
}

// A declared or recognised cell: under the directive's structure "S" the
// project's entry, otherwise the row's own amount (the blank cell when
// `nullo`); the amount counts in the total when its Concorre_Calcolo is "S".
QString cellaImporto(const OpzioniRigheSpesaSez1& opzioni, const TabellaMacrovoci& progetto, const kl::Recordset& riga,
                     bool nullo, double& totale) {
    if (opzioni.strutturaDellaDirettiva) controllaStruttura();
    if (opzioni.strutturaDellaDirettiva && g_StrutturaProgetto == QLatin1String("S")) {
        const SommaMacrovoce* s =
            cercaSommaMacrovoce(progetto, intero(riga, "Cod_Gruppo_M"), intero(riga, "Cod_Spesa_M"));
        if (!s) return QStringLiteral(" ");
        const ImportoStampato importo = importoStampato(s->importoEuro, QStringLiteral("#,##0.00"));
        if (s->concorreCalcolo == QLatin1String("S")) totale += importo.valore;
        return cellaSpesaSez1(opzioni.colonneAncorate, importo.testo);
    }
    if (nullo) return cellaSpesaSez1(opzioni.colonneAncorate, QStringLiteral(" "));
    const kl::Variant euro = riga.field("Totale_Spesa_Euro");
    const double valore = euro.isNull() && opzioni.euroDaLire ? euroDaLire(CampoInNumero(riga.field("Totale_Spesa")))
                                                              : CampoInNumero(euro);
    const ImportoStampato importo = importoStampato(valore, QStringLiteral("#,##0.00"));
    if (CampoInStringa(riga.field("Concorre_Calcolo"), QStringLiteral("str")) == QLatin1String("S"))
        totale += importo.valore;
    return cellaSpesaSez1(opzioni.colonneAncorate, importo.testo);
}

}  // namespace

TotaliRigheSpesaSez1 righeSpesaSez1(PaginaSez1& pagina, const AperturaSpesaSez1& apertura, bool riconosciutoVisibile,
                                    const OpzioniRigheSpesaSez1& opzioni) {
    using Colonne = ColonneSpesaSez1;
    kl::Recordset& dichiarati = *apertura.righe.dichiarati;
    kl::Recordset& riconosciuti = *apertura.righe.riconosciuti;
    const std::optional<Colonne>& colonne = opzioni.colonneAncorate;
    const bool aCapo = !opzioni.colonnaIIRevisione;
    const bool riconosciutoPerMacrovoce = opzioni.riconosciutoPerMacrovoce;
    // A row without its lire (or, where the model says, its euro) amount
    // prints the blank cell.
    const bool vuotoSeEuroNull = pagina.modello.importoVuotoSeEuroNull;
    const auto nullo = [vuotoSeEuroNull](const kl::Recordset& riga, const char* campo) {
        return riga.field(QString::fromLatin1(campo)).isNull() ||
               (vuotoSeEuroNull && riga.field("Totale_Spesa_Euro").isNull());
    };
    TotaliRigheSpesaSez1 totali;
    for (; !dichiarati.eof(); dichiarati.moveNext()) {
        saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata);
        cellaSez1(pagina, 0.7, CampoInStringa(dichiarati.field("Descrizione"), QStringLiteral("str")).left(20), true);
        if (opzioni.strutturaDellaDirettiva) controllaStruttura();
        const int gruppo = intero(dichiarati, "Cod_Gruppo_M");
        const int spesa = intero(dichiarati, "Cod_Spesa_M");
        cellaColonnaSpesaSez1(pagina, colonne, &Colonne::approvato, 4.8,
                              cellaApprovata(opzioni, apertura, gruppo, spesa, totali.approvato), true);
        const QString dichiarato =
            opzioni.sommeProgetto
                ? cellaSomma(opzioni, opzioni.sommeProgetto(ImportoSpesaSez1::Dichiarato, gruppo, spesa), "#,##0.00",
                             false, totali.dichiarato)
                : cellaImporto(opzioni, apertura.somme.dichiarato, dichiarati,
                               nullo(dichiarati, opzioni.dichiaratoNulloDaLire ? "Totale_Spesa" : "Totale_Spesa_Euro"),
                               totali.dichiarato);
        cellaColonnaSpesaSez1(pagina, colonne, &Colonne::dichiarato, 10.5, dichiarato, true);
        if (!riconosciutoVisibile) {
            cellaColonnaSpesaSez1(pagina, colonne, &Colonne::riconosciuto, 15.5, kPuntiniSpesaSez1, aCapo);
        } else if (opzioni.sommeProgetto) {
            const SommaSpesaSez1 r = opzioni.sommeProgetto(ImportoSpesaSez1::Riconosciuto, gruppo, spesa);
            cellaColonnaSpesaSez1(pagina, colonne, &Colonne::riconosciuto, 16.2,
                                  r.righe ? cellaSomma(opzioni, r, "#,##0.00", false, totali.riconosciuto)
                                          : cellaSpesaSez1(colonne, QStringLiteral(" ")),
                                  aCapo);
        } else if (riconosciutoPerMacrovoce        ? !cercaMacrovoceSez1(riconosciuti, gruppo, spesa)
                   : opzioni.riconosciutoPerGruppo ? !cercaGruppoSez1(riconosciuti, gruppo)
                                                   : riconosciuti.eof()) {
            if (opzioni.strutturaDellaDirettiva) controllaStruttura();
            cellaColonnaSpesaSez1(pagina, colonne, &Colonne::riconosciuto, 16.2,
                                  cellaSpesaSez1(colonne, QStringLiteral(" ")), aCapo);
        } else {
            const char* campoNullo = opzioni.riconosciutoNulloDaLire ? "Totale_Spesa" : "Totale_Spesa_Euro";
            cellaColonnaSpesaSez1(pagina, colonne, &Colonne::riconosciuto, 16.2,
                                  cellaImporto(opzioni, apertura.somme.riconosciuto, riconosciuti,
                                               nullo(riconosciuti, campoNullo), totali.riconosciuto),
                                  aCapo);
        }
        if (opzioni.colonnaIIRevisione) cellaSez1(pagina, 23.5, QStringLiteral("............"), true);
        pagina.y += kPassoSez1;
        if (!riconosciutoPerMacrovoce && !opzioni.riconosciutoPerGruppo && !riconosciuti.eof()) riconosciuti.moveNext();
    }
    return totali;
}

void StampaSpeseSez1Attivita(PaginaSez1& pagina, qint32 idCorso, bool riconosciutoVisibile) {
    R1PageState& stato = pagina.stato;

    // Steps 1 to 3: the label, the approved totals rebuilt, the project's
    // sums and the course's own rows.
    const AperturaSpesaSez1 apertura = apriTabellaSpesaSez1(pagina, idCorso, DirettivaL2OperazioniP(), true);

    // Step 4: a row per declared macro-item.
    const TotaliRigheSpesaSez1 totali = righeSpesaSez1(pagina, apertura, riconosciutoVisibile);

    // Step 5: the client companies' other co-financing.
    const bool committenti = PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
    if (committenti) {
        const double altro = somma(
            QStringLiteral("SELECT Sum(AltroCof) FROM AziendeCorsi WHERE StatoAvanzamento = 60 AND IDATTIVITA IN ") +
            corsiDellaPratica());
        stampaAltroCofinanziamento(stato, altro);
    }

    // Step 6: the totals.
    stampaTotaliSpesaSez1(pagina, totali.approvato, totali.dichiarato, totali.riconosciuto, riconosciutoVisibile);
    pagina.y += kPassoSez1;

    // Step 7: the contributions recognised to the client companies.
    if (committenti) stampaContributiCommittentiSez1(stato, idCorso);
}
