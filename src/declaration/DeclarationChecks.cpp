#include "declaration/DeclarationChecks.h"

#include "core/ActivityFieldReads.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/DeclarationLookups.h"
#include "declaration/PrivateContribution.h"
#include "platform/base/EndProgram.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <QStringList>

#include <optional>

namespace dichiarazione {

// A namespace of its own: the library is built in unity batches.
namespace controlli {

const QString kTitolo = QStringLiteral("Verifica Dati");
const QString kRiga = QStringLiteral("\r\n");

bool chiusura() { return g_QuadrimestreNum == 99; }
QString id() { return QString::number(g_IdAttivita); }
QString anno() { return QString::number(g_AnnoSolare.toInt()); }
QString periodoNum() { return QString::number(g_QuadrimestreNum); }

// The period's rows of the work copy, as a condition on its columns.
QString righePeriodo(const QString& tabella = QStringLiteral("Val_Att_e_Ore_Provvi")) {
    return tabella + QStringLiteral(".IdAttivita = ") + id() + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".AnnoSolare = ") + anno() + QStringLiteral(" AND ") + tabella +
           QStringLiteral(".Quadrimestre = ") + periodoNum();
}

std::unique_ptr<kl::Recordset> leggi(const QString& sql) { return snapshotAperto(g_dbKL5500, sql); }

QString testo(const kl::Variant& v) { return v.isNull() ? QString() : kl::CStr(v); }
double numero(const kl::Variant& v) { return v.isNull() ? 0 : CampoInNumero(v); }
QString voce(const kl::Recordset& rs) {
    return testo(rs.field("Cod_Gruppo")) + QStringLiteral(".") + testo(rs.field("Cod_Spesa"));
}

// A running total of values or hours: a 16-bit whole number after each
// addition (a half to the even neighbour; 6 beyond the range).
qint16 somma16(qint16 totale, const kl::Variant& valore) {
    return kl::CInt(kl::Variant(double(totale) + numero(valore)));
}

EsitoControlli rifiuta(const QString& periodica, const QString& finale, CampoDaCorreggere campo) {
    kl::MsgBox(chiusura() ? finale : periodica, kl::vbCritical, kTitolo);
    return {false, campo, true};
}
EsitoControlli rifiuta(const QString& messaggio, CampoDaCorreggere campo) {
    return rifiuta(messaggio, messaggio, campo);
}

// The hours of the period's row of an item; none when there is no row.
std::optional<double> orePeriodo(int gruppo, int spesa) {
    const auto rs = leggi(QStringLiteral("SELECT Ore FROM Val_Att_e_Ore_Provvi WHERE ") + righePeriodo() +
                          QStringLiteral(" AND Cod_Gruppo = %1 AND Cod_Spesa = %2").arg(gruppo).arg(spesa));
    if (rs->eof()) return std::nullopt;
    return numero(rs->field(0));
}

// Test 14 and 15: the hours of a premium item against those of its base
// item. A premium row without its base row has nothing to stand on: its
// hours are above none.
bool orePremioEccedono(int gruppo) {
    const std::optional<double> premio = orePeriodo(gruppo, 2);
    if (!premio) return false;
    const std::optional<double> base = orePeriodo(gruppo, 1);
    return !base || *premio > *base;
}

// H and L of tests 16 and 18: the approved hours of the items counted in
// the total hours, and their list; the annual duration when there is none.
struct OreIstruttoria {
    qint16 ore = 0;
    QString elenco;
};
OreIstruttoria oreIstruttoria() {
    const auto rs = leggi(
        QStringLiteral("SELECT Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa, "
                       "Corsi_Spese_Approvate.Ore_Spesa FROM Corsi_Spese_Approvate INNER JOIN Centri_Di_Costo_Spese "
                       "ON (Corsi_Spese_Approvate.Cod_Gruppo = Centri_Di_Costo_Spese.Cod_Gruppo) AND "
                       "(Corsi_Spese_Approvate.Cod_Spesa = Centri_Di_Costo_Spese.Cod_Spesa) WHERE "
                       "Corsi_Spese_Approvate.IdAttivita = ") +
        id() + QStringLiteral(" AND Centri_Di_Costo_Spese.Concorre_Totale_Ore = 'S'"));
    OreIstruttoria h;
    QStringList voci;
    for (; !rs->eof(); rs->moveNext()) {
        h.ore = somma16(h.ore, rs->field("Ore_Spesa"));
        voci << voce(*rs);
    }
    if (voci.isEmpty()) return {kl::CInt(kl::Variant(LeggiDurataAnnOre(g_IdAttivita))), QString()};
    h.elenco = voci.join(QStringLiteral(", "));
    return h;
}

std::optional<EsitoControlli> controllaAllieviEImporti(const CampiDichiarazione& c, qint16 allievi) {
    using C = CampoDaCorreggere;
    if (g_TipologiaCorso == QLatin1String("INTERVENTO HANDICAP") && allievi > 3)
        return rifiuta(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi"),
                       QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi finali."),
                       C::Allievi);
    if (allievi > 255)
        return rifiuta(QStringLiteral("Num. Allievi troppo alto (max: 255)."),
                       QStringLiteral("Num. Allievi finali troppo alto (max: 255)."), C::Allievi);
    if (g_TipologiaCorso != QLatin1String("MODULOtipo82") && g_TipologiaCorso != QLatin1String("CORSO ACCORPATO") &&
        (c.speseLire.isEmpty() || c.speseEuro.isEmpty()))
        return rifiuta(QStringLiteral("Indicare l'importo Spese Sostenute"),
                       QStringLiteral("Indicare l'importo Spese Sostenute per la CHIUSURA (Spese Sostenute da inizio "
                                      "a fine attività)."),
                       g_Valuta == QLatin1String("LIRE") ? C::SpeseLire : C::SpeseEuroDaSvuotare);
    const QString sede =
        QStringLiteral(" della sede presso cui sono disponibili i giustificativi di spesa relativi all'attività");
    if (c.codIstat.isEmpty()) return rifiuta(QStringLiteral("Indicare il comune") + sede, C::Comune);
    if (c.cap.size() < 5) return rifiuta(QStringLiteral("Indicare il CAP") + sede, C::Cap);
    if (c.indirizzo.trimmed().isEmpty()) return rifiuta(QStringLiteral("Indicare l'indirizzo") + sede, C::Indirizzo);
    if (c.telefono.trimmed().isEmpty()) return rifiuta(QStringLiteral("Indicare il telefono") + sede, C::Telefono);
    return std::nullopt;
}

std::optional<EsitoControlli> controllaValori(qint16 allievi) {
    using C = CampoDaCorreggere;
    const QString calcolo = QStringLiteral(
        "SELECT Val_Att_e_Ore_Provvi.Cod_Gruppo FROM Val_Att_e_Ore_Provvi INNER JOIN Centri_Di_Costo ON "
        "Val_Att_e_Ore_Provvi.Cod_Gruppo = Centri_Di_Costo.Cod_Gruppo WHERE Centri_Di_Costo.Concorre_Calcolo = 'S' "
        "AND ");
    if (!leggi(calcolo + righePeriodo() + QStringLiteral(" AND Val_Att_e_Ore_Provvi.Val_Att IS NULL"))->eof())
        return rifiuta(QStringLiteral("Uno o più Val. Att. non sono stati indicati."),
                       QStringLiteral("Uno o più Val. Att. finali non sono stati indicati."), C::Inserimento);
    if (!leggi(calcolo + righePeriodo() + QStringLiteral(" AND Val_Att_e_Ore_Provvi.Ore IS NULL"))->eof())
        return rifiuta(QStringLiteral("Uno o più valori di Ore non sono stati indicati."),
                       QStringLiteral("Uno o più valori di Ore finali non sono stati indicati."), C::Inserimento);

    // 11: against the approved value, unless the group carries the private
    // contribution. An item without any approved row has nothing to be
    // held to here (test 17 stops it).
    {
        const auto rs = leggi(QStringLiteral("SELECT * FROM Val_Att_e_Ore_Provvi WHERE ") + righePeriodo());
        for (; !rs->eof(); rs->moveNext()) {
            const auto approvata = leggi(QStringLiteral("SELECT Allievi_Valore FROM Corsi_Spese_Approvate WHERE "
                                                        "IdAttivita = ") +
                                         id() + QStringLiteral(" AND Cod_Gruppo = ") + testo(rs->field("Cod_Gruppo")) +
                                         QStringLiteral(" AND Cod_Spesa = ") + testo(rs->field("Cod_Spesa")));
            if (approvata->eof() || numero(rs->field("Val_Att")) <= numero(approvata->field(0))) continue;
            const auto gruppo = leggi(QStringLiteral("SELECT Concorre_Fonti FROM Centri_Di_Costo WHERE Cod_Gruppo = ") +
                                      testo(rs->field("Cod_Gruppo")));
            if (!gruppo->eof() && testo(gruppo->field(0)) == QLatin1String("S")) continue;
            const QString resto =
                voce(*rs) + QStringLiteral(" non puo' superare il corrispondente Valore Atteso in istruttoria (") +
                testo(approvata->field(0)) + QStringLiteral(").");
            return rifiuta(QStringLiteral("Il Valore Atteso sulla spesa ") + resto,
                           QStringLiteral("Il Valore Atteso finale sulla spesa ") + resto, C::Inserimento);
        }
    }

    // 12: a group's values counted together against the trainees.
    const QString conSpese = QStringLiteral(
        "SELECT Val_Att_e_Ore_Provvi.Cod_Gruppo, Val_Att_e_Ore_Provvi.Cod_Spesa, Val_Att_e_Ore_Provvi.Val_Att FROM "
        "Val_Att_e_Ore_Provvi INNER JOIN Centri_Di_Costo_Spese ON (Val_Att_e_Ore_Provvi.Cod_Gruppo = "
        "Centri_Di_Costo_Spese.Cod_Gruppo) AND (Val_Att_e_Ore_Provvi.Cod_Spesa = Centri_Di_Costo_Spese.Cod_Spesa) "
        "WHERE ");
    {
        const auto gruppi =
            leggi(QStringLiteral("SELECT DISTINCT Cod_Gruppo FROM Val_Att_e_Ore_Provvi WHERE ") + righePeriodo());
        const bool percorsi = g_CodDiret == 77 && AttivitaPercorsiIndividuali(g_IdAttivita);
        for (; !gruppi->eof(); gruppi->moveNext()) {
            const auto rs = leggi(conSpese + righePeriodo() +
                                  QStringLiteral(" AND Centri_Di_Costo_Spese.Concorre_Valore_Atteso = 'S' AND "
                                                 "Val_Att_e_Ore_Provvi.Cod_Gruppo = ") +
                                  testo(gruppi->field(0)));
            qint16 somma = 0;
            QStringList voci;
            for (; !rs->eof(); rs->moveNext()) {
                somma = somma16(somma, rs->field("Val_Att"));
                voci << voce(*rs);
            }
            if (percorsi) somma = 1;
            if (allievi >= somma) continue;
            const QString elenco = voci.join(QStringLiteral(", "));
            const bool una = elenco.size() <= 4;
            return rifiuta((una ? QStringLiteral("Il Valore Atteso sulla spesa ")
                                : QStringLiteral("La somma dei Valori Attesi sulle spese ")) +
                               elenco + QStringLiteral(" non puo' superare il numero di allievi frequentanti."),
                           (una ? QStringLiteral("Il Valore Atteso finale sulla spesa ")
                                : QStringLiteral("La somma dei Valori Attesi finali sulle spese ")) +
                               elenco + QStringLiteral(" non puo' superare il numero di allievi frequentanti finali."),
                           C::Inserimento);
        }
    }

    // 13: single values against the trainees.
    {
        const auto rs = leggi(conSpese + righePeriodo() +
                              QStringLiteral(" AND Centri_Di_Costo_Spese.Concorre_Valore_Atteso = 'N' AND "
                                             "Val_Att_e_Ore_Provvi.Cod_Gruppo & '.' & Val_Att_e_Ore_Provvi.Cod_Spesa "
                                             "<> '57.2' AND Val_Att_e_Ore_Provvi.Cod_Gruppo & '.' & "
                                             "Val_Att_e_Ore_Provvi.Cod_Spesa <> '58.2'"));
        for (; !rs->eof(); rs->moveNext()) {
            if (numero(rs->field("Val_Att")) <= allievi) continue;
            return rifiuta(QStringLiteral("Il Valore Atteso sulla spesa ") + voce(*rs) +
                               QStringLiteral(" non puo' superare il numero di allievi frequentanti."),
                           QStringLiteral("Il Valore Atteso finale sulla spesa ") + voce(*rs) +
                               QStringLiteral(" non puo' superare il numero di allievi frequentanti finali."),
                           C::Inserimento);
        }
    }
    return std::nullopt;
}

std::optional<EsitoControlli> controllaOre() {
    using C = CampoDaCorreggere;
    if (orePremioEccedono(11))
        return rifiuta(QStringLiteral(
                           "Le Ore indicate sulla spesa 11.2 FORMAZIONE FRONTALE PREMIO non possono superare "
                           "le ore indicate sulla spesa 11.1 SPESE GEN. DI FORMAZIONE FRONTALE "),
                       QStringLiteral("Le Ore finali indicate sulla spesa 11.2 FORMAZIONE FRONTALE PREMIO non possono "
                                      "superare le ore finali indicate sulla spesa 11.1 SPESE GEN. DI FORMAZIONE "
                                      "FRONTALE "),
                       C::Inserimento);
    if (orePremioEccedono(12))
        return rifiuta(QStringLiteral("Le Ore indicate sulla spesa 12.2 FORMAZIONE A DISTANZA PREMIO non possono "
                                      "superare le ore indicate sulla spesa 12.1 SPESE GEN. DI FORMAZIONE A DISTANZA "),
                       QStringLiteral("Le Ore finali indicate sulla spesa 12.2 FORMAZIONE A DISTANZA PREMIO non "
                                      "possono superare le ore finali indicate sulla spesa 12.1 SPESE GEN. DI "
                                      "FORMAZIONE A DISTANZA "),
                       C::Inserimento);

    const OreIstruttoria h = oreIstruttoria();
    const bool elencoLungo = h.elenco.size() > 4;
    // 16: the second instructor's hours against the course's.
    if (const std::optional<double> istruttore = orePeriodo(11, 3); istruttore && *istruttore > h.ore) {
        const QString resto =
            QStringLiteral(
                " 11.3 QUOTA II ISTRUTTORE non possono superare il totale delle ore corso in istruttoria (") +
            QString::number(h.ore) +
            (elencoLungo
                 ? QStringLiteral("), calcolato come somma delle ore sulle spese ") + h.elenco + QStringLiteral(".")
                 : QStringLiteral(")."));
        return rifiuta(QStringLiteral("Le Ore indicate sulla spesa") + resto,
                       QStringLiteral("Le Ore finali indicate sulla spesa") + resto, C::Inserimento);
    }

    // 17: each item's hours against its approved hours.
    {
        const auto rs =
            leggi(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa FROM Val_Att_e_Ore_Provvi WHERE ") + righePeriodo());
        for (; !rs->eof(); rs->moveNext()) {
            const QString gruppo = testo(rs->field("Cod_Gruppo"));
            const QString spesa = testo(rs->field("Cod_Spesa"));
            const QString diVoce =
                QStringLiteral(" AND Cod_Gruppo = ") + gruppo + QStringLiteral(" AND Cod_Spesa = ") + spesa;
            const auto ore =
                leggi(QStringLiteral("SELECT Ore FROM Val_Att_e_Ore_Provvi WHERE ") + righePeriodo() + diVoce);
            qint16 n = 0;
            for (; !ore->eof(); ore->moveNext()) n = somma16(n, ore->field(0));
            const auto approvata = leggi(QStringLiteral("SELECT Ore_Spesa FROM Corsi_Spese_Approvate WHERE "
                                                        "StatoAvanzamentoSpesa = 18 AND IdAttivita = ") +
                                         id() + diVoce);
            if (approvata->eof()) {
                kl::MsgBox(QStringLiteral("ANOMALIA: centro di costo ") + gruppo + QStringLiteral(" - ") + spesa +
                               QStringLiteral(" non trovato. Contattare il servizio di assistenza V.M.T. riportando "
                                              "questo messaggio"),
                           kl::vbCritical, kTitolo);
                kl::EndProgram();
            }
            const double m = numero(approvata->field(0));
            if (n <= m) continue;
            return rifiuta(
                QStringLiteral(
                    "Dalla dichiarazione costi su questo periodo risulta un totale Ore sul centro di costo ") +
                    gruppo + QStringLiteral(" - ") + spesa + QStringLiteral(" pari a ") + QString::number(n) +
                    QStringLiteral(". Questo valore eccede il numero Ore in istruttoria per lo stesso centro di costo, "
                                   "pari a ") +
                    testo(approvata->field(0)) + QStringLiteral(". Correggere la situazione."),
                QStringLiteral("Le ore finali indicate sul centro di costo ") + gruppo + QStringLiteral(".") + spesa +
                    QStringLiteral(" pari a ") + QString::number(n) +
                    QStringLiteral(" eccedono il numero Ore in istruttoria per lo stesso centro di costo, pari a ") +
                    testo(approvata->field(0)) + QStringLiteral(". Correggere la situazione."),
                C::Inserimento);
        }
    }

    // 18: the total hours against the course's.
    qint16 t = 0;
    {
        const auto periodi = leggi(QStringLiteral("SELECT DISTINCT AnnoSolare, Quadrimestre FROM Val_Att_e_Ore_Provvi "
                                                  "WHERE IdAttivita = ") +
                                   id() + QStringLiteral(" ORDER BY AnnoSolare, Quadrimestre"));
        for (; !periodi->eof(); periodi->moveNext()) {
            const QString a = testo(periodi->field("AnnoSolare"));
            const QString q = testo(periodi->field("Quadrimestre"));
            const QString tabella = a != anno() && q != periodoNum() ? QStringLiteral("Val_Att_e_Ore")
                                                                     : QStringLiteral("Val_Att_e_Ore_Provvi");
            const auto rs = leggi(QStringLiteral("SELECT %1.Ore FROM %1 INNER JOIN Centri_Di_Costo_Spese ON "
                                                 "(%1.Cod_Gruppo = Centri_Di_Costo_Spese.Cod_Gruppo) AND (%1.Cod_Spesa "
                                                 "= Centri_Di_Costo_Spese.Cod_Spesa) WHERE "
                                                 "Centri_Di_Costo_Spese.Concorre_Totale_Ore = 'S' AND %1.IdAttivita = ")
                                      .arg(tabella) +
                                  id() + QStringLiteral(" AND %1.AnnoSolare = ").arg(tabella) + a +
                                  QStringLiteral(" AND %1.Quadrimestre = ").arg(tabella) + q);
            for (; !rs->eof(); rs->moveNext()) t = somma16(t, rs->field(0));
        }
    }
    if (t > h.ore) {
        const QString resto =
            QString::number(t) + QStringLiteral(". Questo valore eccede il totale Ore in istruttoria, pari a ") +
            QString::number(h.ore) +
            (elencoLungo ? QStringLiteral(", calcolato come somma delle ore sulle spese ") + h.elenco : QString()) +
            QStringLiteral(". Correggere la situazione.");
        return rifiuta(QStringLiteral(
                           "Dalla dichiarazione costi su questo quadrimestre risulta un totale Ore pari a ") +
                           resto,
                       QStringLiteral("Dalla presente dichiarazione di chiusura risulta un totale Ore pari a ") + resto,
                       C::Inserimento);
    }
    return std::nullopt;
}

std::optional<EsitoControlli> controllaContributoPrivato() {
    if (!AttivitaConContributoPrivato()) return std::nullopt;
    const auto codice = leggi(QStringLiteral("SELECT ConteggioContrPrivato FROM Corsi WHERE IdAttivita = ") + id());
    const int conteggioAttivita = codice->eof() ? 0 : int(numero(codice->field(0)));
    const auto rs = leggi(QStringLiteral("SELECT Val_Att_e_Ore_Provvi.Cod_Gruppo, Val_Att_e_Ore_Provvi.Cod_Spesa, "
                                         "Val_Att_e_Ore_Provvi.Val_Att FROM Val_Att_e_Ore_Provvi INNER JOIN "
                                         "Centri_Di_Costo ON Val_Att_e_Ore_Provvi.Cod_Gruppo = "
                                         "Centri_Di_Costo.Cod_Gruppo WHERE Centri_Di_Costo.Concorre_Fonti = 'S' AND ") +
                          righePeriodo() +
                          QStringLiteral(" ORDER BY Val_Att_e_Ore_Provvi.Cod_Gruppo, Val_Att_e_Ore_Provvi.Cod_Spesa"));
    for (; !rs->eof(); rs->moveNext()) {
        const QString gruppo = testo(rs->field("Cod_Gruppo"));
        const QString spesa = testo(rs->field("Cod_Spesa"));
        int c = conteggioAttivita;
        if (gruppo == QLatin1String("17") && (spesa == QLatin1String("3") || spesa == QLatin1String("4"))) c = 14;
        if (gruppo == QLatin1String("17") && spesa == QLatin1String("1") && c == 14) {
            kl::MsgBox(QStringLiteral("Il codice conteggio privato della spesa 17-1 non è corretto.") + kRiga +
                           QStringLiteral("E' possibile provare a scaricare nuovamente la pratica.") + kRiga +
                           QStringLiteral(
                               "Se il problema persiste contattare l'assistenza riportando questo messaggio."),
                       kl::vbInformation, QStringLiteral("Spesa Privata - controllo sul codice conteggio"));
            if (kl::rawCommandLine() != QLatin1String("DEBUG"))
                return EsitoControlli{false, CampoDaCorreggere::Nessuno, false};
            kl::MsgBox(QStringLiteral("DEBUG: la spesa 17-1 prosegue con il codice conteggio 15."), kl::vbInformation);
            c = 15;
        }
        if ((c == 15 || c == 99) && numero(rs->field("Val_Att")) > 0)
            return rifiuta(QStringLiteral("Il Valore Atteso sulla spesa ") + gruppo + QStringLiteral("-") + spesa +
                               QStringLiteral(" (contributo privato) deve essere pari a 0"),
                           CampoDaCorreggere::Inserimento);
    }
    return std::nullopt;
}

std::optional<EsitoControlli> controllaAziende(const CampiDichiarazione& c, qint16 allievi) {
    using C = CampoDaCorreggere;
    const QString diAttivita = QStringLiteral(" FROM AziendeCorsiDichiarazioni_Provvi WHERE IdAttivita = ") + id();
    if (!leggi(QStringLiteral("SELECT IdAttivita") + diAttivita + QStringLiteral(" AND NumAllievi IS NULL"))->eof())
        return rifiuta(QStringLiteral(
                           "Non è stato specificato in numero di allievi per tutte le aziende committenti.") +
                           QStringLiteral(" Correggere la situazione."),
                       C::Committenti);
    const auto dichiarati = leggi(QStringLiteral("SELECT NumAllievi") + diAttivita);
    qint32 d = 0;
    for (; !dichiarati->eof(); dichiarati->moveNext()) d += kl::CLng(dichiarati->field(0));
    if (d != allievi)
        return rifiuta(QStringLiteral("Il numero di allievi complessivi è pari a ") + c.allievi + kRiga +
                           QStringLiteral("mentre la somma degli allievi sulle singole committenti è pari a ") +
                           QString::number(d) + kRiga + QStringLiteral(" Correggere la situazione."),
                       C::Inserimento);
    const auto previsti = leggi(QStringLiteral("SELECT NumAllievi FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND "
                                               "IdAttivita = ") +
                                id());
    qint32 p = 0;
    for (; !previsti->eof(); previsti->moveNext()) p += qint32(numero(previsti->field(0)));
    if (p < allievi)
        return rifiuta(QStringLiteral("Il numero di allievi complessivi è pari a ") + c.allievi + kRiga +
                           QStringLiteral("mentre la somma degli allievi previsti ad istruttoria sulle singole "
                                          "committenti è pari a ") +
                           QString::number(p) + kRiga + QStringLiteral(" Correggere la situazione."),
                       C::Inserimento);
    const auto oltre = leggi(
        QStringLiteral("SELECT AziendeCorsi.AzCompDenominazione, AziendeCorsi.AzGruppoOperatore, "
                       "AziendeCorsi.AzCodOperatore, AziendeCorsi.AzCompSubCodice, AziendeCorsi.NumAllievi AS "
                       "Previsti, AziendeCorsiDichiarazioni_Provvi.NumAllievi AS Dichiarati FROM AziendeCorsi INNER "
                       "JOIN AziendeCorsiDichiarazioni_Provvi ON (AziendeCorsi.IdAttivita = "
                       "AziendeCorsiDichiarazioni_Provvi.IdAttivita) AND (AziendeCorsi.AzIpAddress = "
                       "AziendeCorsiDichiarazioni_Provvi.AzIpAddress) AND (AziendeCorsi.AzCodice = "
                       "AziendeCorsiDichiarazioni_Provvi.AzCodice) AND (AziendeCorsi.AzCompSubCodice = "
                       "AziendeCorsiDichiarazioni_Provvi.AzCompSubCodice) WHERE AziendeCorsi.IdAttivita = ") +
        id() +
        QStringLiteral(" AND AziendeCorsiDichiarazioni_Provvi.NumAllievi > AziendeCorsi.NumAllievi AND "
                       "AziendeCorsi.StatoAvanzamento = 18 AND AziendeCorsiDichiarazioni_Provvi.AnnoSolare = '") +
        g_AnnoSolare + QStringLiteral("' AND AziendeCorsiDichiarazioni_Provvi.Quadrimestre = ") + periodoNum());
    QString righe;
    for (; !oltre->eof(); oltre->moveNext())
        righe += testo(oltre->field("AzCompDenominazione")) + QStringLiteral(" - ") +
                 testo(oltre->field("AzGruppoOperatore")) + QStringLiteral(" - ") +
                 testo(oltre->field("AzCodOperatore")) + QStringLiteral(" - ") +
                 testo(oltre->field("AzCompSubCodice")) + QStringLiteral(" v.a. istrutt.: ") +
                 testo(oltre->field("Previsti")) + QStringLiteral("   - v.a. dichiar.: ") +
                 testo(oltre->field("Dichiarati")) + kRiga;
    if (!righe.isEmpty())
        return rifiuta(QStringLiteral("Il numero di allievi dichiarati sulle singole aziende  ") + kRiga +
                           QStringLiteral("non può superare il valore previsto ad istruttoria per quella azienda.") +
                           kRiga + QStringLiteral("Correggere la situazione.") + kRiga +
                           QStringLiteral("Per le seguenti aziende ") + kRiga + righe,
                       C::Inserimento);
    return std::nullopt;
}

EsitoControlli esegui(const CampiDichiarazione& campi) {
    if (campi.allievi.isEmpty())
        return rifiuta(QStringLiteral("Indicare il valore degli Allievi frequentanti. Puo' essere 0."),
                       QStringLiteral("Indicare il valore degli Allievi frequentanti finali. Puo' essere 0."),
                       CampoDaCorreggere::Allievi);
    const qint16 allievi = kl::CInt(kl::Variant(campi.allievi));
    if (auto e = controllaAllieviEImporti(campi, allievi)) return *e;
    if (auto e = controllaValori(allievi)) return *e;
    if (auto e = controllaOre()) return *e;
    if (auto e = controllaContributoPrivato()) return *e;
    if (campi.aziendeCommittenti)
        if (auto e = controllaAziende(campi, allievi)) return *e;
    return {};
}

}  // namespace controlli

EsitoControlli ControllaDatiDichiarazione(const CampiDichiarazione& campi) { return controlli::esegui(campi); }

}  // namespace dichiarazione
