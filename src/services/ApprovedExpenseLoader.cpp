#include "services/ApprovedExpenseLoader.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "maintenance/ApprovedExpenseLine.h"
#include "maintenance/RowsByKey.h"
#include "services/DossierMove2007.h"
#include "services/LoaderRun.h"
#include "services/LoaderWindow.h"

#include <QCoreApplication>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>

using caricamento::numeroCriterio;

namespace {

const QString kSpeseVuoto = QStringLiteral(
    "AggSpese - ATTENZIONE: il file kl_spese.txt con i dati delle SPESE APPROVATE è "
    "vuoto.Impossibile continuare.");

}  // namespace

void ScriviSpesaScaricata(kl::Recordset& rs, const std::array<QString, 51>& c) {
    CampiSpesaScaricata(rs).scrivi(rs, c, false);
}

namespace {

qint64 intero(const kl::Variant& v) { return v.isNull() ? 0 : kl::CLng(v); }
double numero(const kl::Variant& v) { return v.isNull() ? 0 : kl::CDbl(v); }

}  // namespace

std::optional<std::vector<qint64>> CalcolaTotaleAllieviAccorpati() {
    kl::Database& db = *g_dbKL5500;
    // The merged courses' trainees by principal course, group and item.
    std::map<std::tuple<qint64, qint64, qint64>, double> accorpati;
    // A row read with both ids set is one the statement found them unequal:
    // its activity has a merged course's row.
    std::set<qint64> unite;
    bool uniteIntere = true;
    {
        // Only the rows of merged courses are read: a course's own rows
        // (the principal course is itself) add nothing.
        auto rs = db.openRecordset(QStringLiteral("SELECT IdAttivita, IdCorsoPrincipale, Cod_Gruppo, Cod_Spesa, "
                                                  "Allievi_Valore FROM Corsi_Spese_Approvate WHERE IdCorsoPrincipale "
                                                  "<> IdAttivita OR IdCorsoPrincipale Is Null OR IdAttivita Is Null"),
                                   kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            const kl::Variant idLetto = rs->field(u"IdAttivita");
            const kl::Variant principaleLetto = rs->field(u"IdCorsoPrincipale");
            if (!idLetto.isNull() && !principaleLetto.isNull()) {
                // Listed by its digits only when they name it exactly.
                const double n = idLetto.isNumber() ? idLetto.numberValue() : 0.5;
                if (n == std::trunc(n) && std::fabs(n) < 9.0e15)
                    unite.insert(qint64(n));
                else
                    uniteIntere = false;
            }
            const qint64 id = intero(idLetto);
            const qint64 principale = intero(principaleLetto);
            if (principale == id) continue;
            accorpati[{principale, intero(rs->field(u"Cod_Gruppo")), intero(rs->field(u"Cod_Spesa"))}] +=
                numero(rs->field(u"Allievi_Valore"));
        }
    }
    // Every row its own trainees in one statement (a row at a time costs a
    // write each; a row that holds them already is left as it is), then the
    // principal courses' rows that merged courses add to, through the
    // recordset's conversions.
    db.execute(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Totale_Allievi = "
                              "IIf(IsNull(Allievi_Valore), 0, Allievi_Valore) WHERE Totale_Allievi Is Null OR "
                              "Totale_Allievi <> IIf(IsNull(Allievi_Valore), 0, Allievi_Valore)"),
               kl::FailOnError);
    const auto attivitaUnite = [&]() -> std::optional<std::vector<qint64>> {
        if (!uniteIntere) return std::nullopt;
        return std::vector<qint64>(unite.begin(), unite.end());
    };
    if (accorpati.empty()) return attivitaUnite();
    QStringList principali;
    for (const auto& [chiave, allievi] : accorpati) {
        const QString id = QString::number(std::get<0>(chiave));
        if (principali.isEmpty() || principali.constLast() != id) principali << id;
    }
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Corsi_Spese_Approvate WHERE IdAttivita IN (") +
                                   principali.join(QLatin1Char(',')) + QStringLiteral(") ORDER BY IdAttivita"),
                               kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        const qint64 id = intero(rs->field(u"IdAttivita"));
        if (intero(rs->field(u"IdCorsoPrincipale")) != id) continue;
        const auto trovato = accorpati.find({id, intero(rs->field(u"Cod_Gruppo")), intero(rs->field(u"Cod_Spesa"))});
        if (trovato == accorpati.end()) continue;
        rs->edit();
        rs->setField(u"Totale_Allievi", kl::Variant(numero(rs->field(u"Allievi_Valore")) + trovato->second));
        rs->update();
    }
    return attivitaUnite();
}

namespace {

// The merged rows of the activities `soloDi` lists (when given): the join
// then need not visit every row of the table.
void copiaParametro(const std::optional<std::span<const qint64>>& soloDi) {
    QString soloAttivita;
    if (soloDi) {
        QStringList numeri;
        for (const qint64 id : *soloDi) numeri << QString::number(id);
        soloAttivita = QStringLiteral("Corsi_Spese_Approvate.IdAttivita IN (") + numeri.join(QLatin1Char(',')) +
                       QStringLiteral(") AND ");
    }
    // Only the fields read below are selected: the join's statement is
    // prepared without the table's other columns.
    auto accorpati = g_dbKL5500->openRecordset(
        QStringLiteral("SELECT Corsi_Spese_Approvate.IdAttivita, Corsi_Spese_Approvate.IdCorsoPrincipale, "
                       "Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa, "
                       "Corsi_Spese_Approvate.StatoAvanzamentoSpesa FROM (Corsi_Spese_Approvate INNER JOIN Corsi ON "
                       "Corsi_Spese_Approvate.IdAttivita = Corsi.IdAttivita) INNER JOIN Direttiva ON "
                       "(Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE ") +
            soloAttivita +
            QStringLiteral("Corsi_Spese_Approvate.IdCorsoPrincipale <> Corsi_Spese_Approvate.IdAttivita "
                           "AND Direttiva.StrutturaProgetto <> 'S' ORDER BY Corsi_Spese_Approvate.IdAttivita"),
        kl::RecordsetType::Snapshot);
    // The same two statements for every merged row, its numbers bound: each
    // is translated once.
    const QString principaleSql = QStringLiteral(
        "PARAMETERS [pId] Long, [pGruppo] Long, [pSpesa] Long; SELECT Parametro_Spesa FROM Corsi_Spese_Approvate "
        "WHERE IdAttivita = [pId] AND Cod_Gruppo = [pGruppo] AND Cod_Spesa = [pSpesa] ORDER BY "
        "IIf(StatoAvanzamentoSpesa = 18, 0, 1), StatoAvanzamentoSpesa");
    const QString rigaSql = QStringLiteral(
        "PARAMETERS [pId] Long, [pGruppo] Long, [pSpesa] Long, [pStato] Long; SELECT * FROM Corsi_Spese_Approvate "
        "WHERE IdAttivita = [pId] AND Cod_Gruppo = [pGruppo] AND Cod_Spesa = [pSpesa] AND StatoAvanzamentoSpesa = "
        "[pStato]");
    const auto numeroLong = [](const QString& nome, qint64 valore) {
        return std::pair<QString, kl::Variant>(nome, kl::Variant::fromLong(qint32(valore)));
    };
    for (; !accorpati->eof(); accorpati->moveNext()) {
        const auto gruppo = numeroLong(QStringLiteral("pGruppo"), intero(accorpati->field(u"Cod_Gruppo")));
        const auto spesa = numeroLong(QStringLiteral("pSpesa"), intero(accorpati->field(u"Cod_Spesa")));
        auto principale = g_dbKL5500->openRecordset(principaleSql, kl::RecordsetType::Snapshot, 0,
                                                    {numeroLong(QStringLiteral("pId"),
                                                                intero(accorpati->field(u"IdCorsoPrincipale"))),
                                                     gruppo, spesa});
        if (principale->eof()) continue;
        auto riga =
            g_dbKL5500->openRecordset(rigaSql, kl::RecordsetType::Dynaset, 0,
                                      {numeroLong(QStringLiteral("pId"), intero(accorpati->field(u"IdAttivita"))),
                                       gruppo, spesa,
                                       numeroLong(QStringLiteral("pStato"),
                                                  intero(accorpati->field(u"StatoAvanzamentoSpesa")))});
        for (; !riga->eof(); riga->moveNext()) {
            riga->edit();
            riga->setField(u"Parametro_Spesa", principale->field(u"Parametro_Spesa"));
            riga->update();
        }
    }
}

}  // namespace

void CopiaParametroSpesaAccorpati() { copiaParametro(std::nullopt); }

void CopiaParametroSpesaAccorpati(std::span<const qint64> attivita) { copiaParametro(attivita); }

bool AggSpese(FinestraCaricamento& finestra, const QString& percorso, const QString& tabella) {
    const bool esito = caricamento::esegui(finestra, QStringLiteral("AggSpese"), caricamento::RitentaInDebug::Si, [&] {
        // The row a line names is looked up by its key: a search per line
        // would read the table once per line. The fields' positions are
        // found at the first line.
        ricarica_scarico::RigheChiave righe({QStringLiteral("IdAttivita"), QStringLiteral("Cod_Gruppo"),
                                             QStringLiteral("Cod_Spesa"), QStringLiteral("StatoAvanzamentoSpesa")});
        std::optional<CampiSpesaScaricata> campi;
        // A key field as its condition writes it, made once for all the lines.
        const std::function<QString(const QString&)> letterale = numeroCriterio;
        // A row of Corsi_Spese_Approvate takes its own trainees as its total
        // at once: the totals' recomputation after the load then rewrites
        // only the rows whose total is another (it gives every row the same
        // values either way).
        const bool totaleNellaRiga = tabella.compare(QLatin1String("Corsi_Spese_Approvate"), Qt::CaseInsensitive) == 0;
        int allievi = -1, totaleAllievi = -1;
        const auto scorso =
            caricamento::scorriRighe(*g_dbKL5500, finestra, percorso, tabella, [&](kl::Recordset& rs, const auto& c) {
                if (!campi) {
                    campi.emplace(rs);
                    allievi = rs.fieldIndex(u"Allievi_Valore");
                    totaleAllievi = rs.fieldIndex(u"Totale_Allievi");
                }
                campi->leggiChiave(c);
                bool diCifre = false;
                const auto chiave =
                    ricarica_scarico::chiaveDeiCampi(std::span<const QString>(c.data(), 4), letterale, &diCifre);
                const double* cifre = diCifre ? chiave->constData() : nullptr;
                righe.scrivi(
                    rs, chiave,
                    [&](kl::Recordset& riga) {
                        campi->scrivi(riga, c, false, cifre);
                        if (totaleNellaRiga && allievi >= 0 && totaleAllievi >= 0) {
                            const kl::Variant propri = riga.field(allievi);
                            riga.setField(totaleAllievi, propri.isNull() ? kl::Variant(0) : propri);
                        }
                    },
                    diCifre);
                return true;
            });
        scorso.rs->close();
        if (scorso.conta == 0) {
            finestra.ErroreCaricamento = kSpeseVuoto;
            return false;
        }
        finestra.mostraAttesa(true);
        kl::DoEvents();
        // The parameters' join reads only the activities with a merged
        // course's row, and runs only when there is one: the totals have
        // just read those rows, and change neither id.
        if (const auto unite = CalcolaTotaleAllieviAccorpati(); !unite)
            CopiaParametroSpesaAccorpati();
        else if (!unite->empty())
            CopiaParametroSpesaAccorpati(*unite);
        return true;
    });
    finestra.mostraAttesa(false);
    if (!esito) return false;
    // The move runs after the load is kept: each of its two steps is one
    // transaction of its own, and its failure is told there.
    if (finestra.PraticaRibaltata) {
        RibaltaSpese57_58(finestra.PraticaInAggiornamento);
        SpostaPraticaAnnGest2007(finestra.PraticaInAggiornamento);
    }
    kl::DoEvents();
    return true;
}
