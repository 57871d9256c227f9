#include "receipts/PrintSums.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/WorkTables.h"

#include <QList>
#include <functional>

namespace print_sums {

kl::Database& vx() { return databaseAperto(g_dbVX7310); }

void esegui(const QString& sql) { vx().execute(sql, kl::FailOnError); }

// Every row of the query, its columns by position.
QList<QList<kl::Variant>> righe(const QString& sql) {
    QList<QList<kl::Variant>> elenco;
    const auto rs = snapshotAperto(g_dbVX7310, sql);
    for (; !rs->eof(); rs->moveNext()) {
        QList<kl::Variant> riga;
        for (int i = 0; i < rs->fieldCount(); ++i) riga << rs->field(i);
        elenco << riga;
    }
    rs->close();
    return elenco;
}

QString pratica() { return sqlTesto(g_NumPratica); }
QString id(const kl::Variant& v) { return kl::CStr(v); }
QString numero(const kl::Variant& v) { return sqlNumero(CampoInNumero(v)); }

QString attivitaPratica() { return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + pratica(); }

// Subtracts each group's sum (an empty sum changes nothing) from the field of
// the row of the same activity and item.
void sottraiNoteCredito(const QString& sorgente, const QString& importo, const QString& campo,
                        const std::function<void()>& primaDiOgniRiga = {}) {
    const auto gruppi =
        righe(QStringLiteral("SELECT IdAttivita, CodVoceSpesa, Sum(") + importo +
              QStringLiteral(") AS SommaQQPPneg FROM ") + sorgente + QStringLiteral(" WHERE NumPratica = ") +
              pratica() + QStringLiteral(" AND TipoGiustif = 4 GROUP BY IdAttivita, CodVoceSpesa"));
    for (const auto& g : gruppi) {
        if (g.at(2).isNull()) continue;
        if (primaDiOgniRiga) primaDiOgniRiga();
        esegui(QStringLiteral("UPDATE SommaVociCorsi SET ") + campo + QStringLiteral(" = ") + campo +
               QStringLiteral(" - ") + numero(g.at(2)) + QStringLiteral(" WHERE CodVoceSpesa = ") +
               sqlTesto(kl::CStr(g.at(1))) + QStringLiteral(" AND IdAttivita = ") + id(g.at(0)));
    }
}

// Each activity's sum of `voce` written into `totale` on all its rows.
void totaliAttivita(const QString& voce, const QString& totale, const std::function<void()>& primaDiOgniRiga = {}) {
    const auto gruppi = righe(QStringLiteral("SELECT IdAttivita, Sum(") + voce +
                              QStringLiteral(") AS Totale FROM SommaVociCorsi GROUP BY IdAttivita"));
    for (const auto& g : gruppi) {
        if (primaDiOgniRiga) primaDiOgniRiga();
        esegui(QStringLiteral("UPDATE SommaVociCorsi SET ") + totale + QStringLiteral(" = ") + numero(g.at(1)) +
               QStringLiteral(" WHERE IdAttivita = ") + id(g.at(0)));
    }
}

// Each group's sum (empty: nothing) added to `totale` of the activity's rows.
void aggiungiTotale(const QString& sql, const QString& totale) {
    for (const auto& g : righe(sql)) {
        if (g.at(1).isNull()) continue;
        esegui(QStringLiteral("UPDATE SommaVociCorsi SET ") + totale + QStringLiteral(" = ") + totale +
               QStringLiteral(" + ") + numero(g.at(1)) + QStringLiteral(" WHERE IdAttivita = ") + id(g.at(0)));
    }
}

// The number of distinct stamped receipts with a share on each activity of
// the dossier.
void documentiVidimati(const std::function<void()>& dopoOgniRiga = {}) {
    for (const auto& a : righe(attivitaPratica())) {
        const auto conta = righe(
            QStringLiteral("SELECT Count(*) AS NumDoc FROM (SELECT DISTINCT GiustifCorsi.ProgrGiustificativo FROM "
                           "GiustifCorsi INNER JOIN ElencoGiustif ON (GiustifCorsi.ProgrGiustificativo = "
                           "ElencoGiustif.ProgrGiustificativo) AND (GiustifCorsi.Operatore = ElencoGiustif.Operatore) "
                           "AND (GiustifCorsi.GrupOpe = ElencoGiustif.GrupOpe) WHERE GiustifCorsi.IdAttivita = ") +
            id(a.at(0)) +
            QStringLiteral(" AND ElencoGiustif.DocumentoVidimato = True AND GiustifCorsi.ProgrGiustificativo <> "
                           "'000000')"));
        esegui(QStringLiteral("UPDATE SommaVociCorsi SET TotDocVid = ") + numero(conta.value(0).value(0)) +
               QStringLiteral(" WHERE IdAttivita = ") + id(a.at(0)));
        if (dopoOgniRiga) dopoOgniRiga();
    }
}

struct Totali {
    QString docVid = QStringLiteral("0");
    QString generale = QStringLiteral("0");
    QString riconosciuto = QStringLiteral("0");
};

Totali primiTotali(const QString& filtro) {
    const auto prima = righe(QStringLiteral("SELECT TOP 1 TotDocVid, TotGenerale, TotGenRiconosciuto FROM "
                                            "SommaVociCorsi WHERE ") +
                             filtro);
    if (prima.isEmpty()) return {};
    return {numero(prima.at(0).at(0)), numero(prima.at(0).at(1)), numero(prima.at(0).at(2))};
}

void scriviTotali(const Totali& t, const QString& filtro) {
    esegui(QStringLiteral("UPDATE SommaVociCorsi SET TotDocVid = ") + t.docVid + QStringLiteral(", TotGenerale = ") +
           t.generale + QStringLiteral(", TotGenRiconosciuto = ") + t.riconosciuto + QStringLiteral(" WHERE ") +
           filtro);
}

const QString kCifPagate = QStringLiteral(
    "(GiustifCorsi INNER JOIN ElencoGiustif ON (GiustifCorsi.ProgrGiustificativo = ElencoGiustif.ProgrGiustificativo) "
    "AND (GiustifCorsi.Operatore = ElencoGiustif.Operatore) AND (GiustifCorsi.GrupOpe = ElencoGiustif.GrupOpe) AND "
    "(GiustifCorsi.AnnualitaCIF = ElencoGiustif.AnnualitaCif)) INNER JOIN Corsi ON GiustifCorsi.IdAttivita = "
    "Corsi.IdAttivita");

void ricostruisci() {
    const QString p = pratica();
    esegui(QStringLiteral("DELETE * FROM SommaVociCorsi"));
    // The section 5C reports select receipts by partner, the empty code
    // standing for none.
    esegui(QStringLiteral("UPDATE ElencoGiustif SET PartnerCodFiscale = '' WHERE PartnerCodFiscale IS NULL"));
    esegui(QStringLiteral("UPDATE ElencoGiustif SET PartnerDenom = '' WHERE PartnerDenom IS NULL"));
    esegui(QStringLiteral("INSERT INTO SommaVociCorsi (IdAttivita, CodVoceSpesa, NumPratica, SommaVoceCorso, "
                          "SommaRiconosciuto) SELECT IdAttivita, CodVoceSpesa, NumPratica, Sum(QuotaParteEuro), "
                          "Sum(RiconosciutoQuotaParte) FROM QryRiepilogo WHERE NumPratica = ") +
           p +
           QStringLiteral(" AND DataQuietanza IS NOT NULL AND TipoGiustif <> 4 GROUP BY IdAttivita, CodVoceSpesa, "
                          "NumPratica"));
    sottraiNoteCredito(QStringLiteral("QryRiepilogo"), QStringLiteral("QuotaParteEuro"),
                       QStringLiteral("SommaVoceCorso"));
    sottraiNoteCredito(QStringLiteral("QryRiepilogo"), QStringLiteral("RiconosciutoQuotaParte"),
                       QStringLiteral("SommaRiconosciuto"));
    totaliAttivita(QStringLiteral("SommaVoceCorso"), QStringLiteral("TotGenerale"));
    totaliAttivita(QStringLiteral("SommaRiconosciuto"), QStringLiteral("TotGenRiconosciuto"));
    aggiungiTotale(QStringLiteral("SELECT IdAttivita, Sum(QuotaParteEuro) AS TotaleGeneraleCorsoCIF FROM GiustifCorsi "
                                  "WHERE ProgrGiustificativo = '000000' AND IdAttivita IN (") +
                       attivitaPratica() + QStringLiteral(") GROUP BY IdAttivita"),
                   QStringLiteral("TotGenerale"));
    aggiungiTotale(QStringLiteral("SELECT IdAttivita, Sum(RiconosciutoQuotaParte) AS TotaleGeneraleRiconCorsoCIF FROM "
                                  "QryRiepilogo WHERE NumPratica = ") +
                       p + QStringLiteral(" AND ProgrGiustificativo = '000000' GROUP BY IdAttivita"),
                   QStringLiteral("TotGenRiconosciuto"));
    documentiVidimati();
    esegui(QStringLiteral("INSERT INTO SommaVociCorsi (IdAttivita, CodVoceSpesa, NumPratica, SommaVoceCorso) SELECT "
                          "GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, Corsi.NumPratica, "
                          "Sum(GiustifCorsi.QuotaParteEuro) FROM ") +
           kCifPagate +
           QStringLiteral(" WHERE GiustifCorsi.ProgrGiustificativo = '000000' AND ElencoGiustif.DataQuietanza IS NOT "
                          "NULL AND Corsi.NumPratica = ") +
           p + QStringLiteral(" GROUP BY GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, Corsi.NumPratica"));
    const auto primaCif =
        righe(QStringLiteral("SELECT TOP 1 GiustifCorsi.CodVoceSpesa FROM GiustifCorsi INNER JOIN "
                             "Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita WHERE "
                             "GiustifCorsi.ProgrGiustificativo = '000000'"));
    const QString voceCif =
        primaCif.isEmpty() ? QString() : CampoInStringa(primaCif.at(0).at(0), QStringLiteral("str"));
    const auto gruppi =
        righe(QStringLiteral(
                  "SELECT GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, Sum(GiustifCorsi.RiconosciutoQuotaParte) "
                  "AS sommaRicCIFcorso FROM GiustifCorsi INNER JOIN Corsi ON GiustifCorsi.IdAttivita = "
                  "Corsi.IdAttivita WHERE GiustifCorsi.ProgrGiustificativo = '000000' AND Corsi.NumPratica = ") +
              p + QStringLiteral(" GROUP BY GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa"));
    for (const auto& g : gruppi) {
        const QString attivita = QStringLiteral("IdAttivita = ") + id(g.at(0));
        const QString righeCif = attivita + QStringLiteral(" AND CodVoceSpesa = ") + sqlTesto(voceCif);
        esegui(QStringLiteral("UPDATE SommaVociCorsi SET SommaRiconosciuto = ") + numero(g.at(2)) +
               QStringLiteral(" WHERE ") + righeCif);
        scriviTotali(primiTotali(attivita + QStringLiteral(" AND CodVoceSpesa <> ") + sqlTesto(voceCif)), righeCif);
    }
}

// The DEBUG copies of the table at each step of the associated-items
// rebuild, numbered from 1 (at most 255).
class Istantanee {
public:
    Istantanee() : attive_(kl::rawCommandLine() == QLatin1String("DEBUG")) {}
    void operator()() {
        if (!attive_ || contatore_ >= 255) return;
        const QString nome = QStringLiteral("SommaVociCorsi") + QString::number(++contatore_);
        EliminaTabellaTemp(nome);
        esegui(QStringLiteral("SELECT * INTO ") + nome + QStringLiteral(" FROM SommaVociCorsi"));
    }

private:
    bool attive_;
    int contatore_ = 0;
};

void ricostruisciAssoc() {
    Istantanee istantanea;
    const auto ogniRiga = [&istantanea] { istantanea(); };
    esegui(QStringLiteral("DELETE * FROM SommaVociCorsi"));
    esegui(
        QStringLiteral("INSERT INTO SommaVociCorsi (IdAttivita, CodVoceSpesa, NumPratica, SommaVoceCorso, "
                       "SommaRiconosciuto) SELECT IdAttivita, CodVoceSpesa, NumPratica, Sum(QuotaParteEuro), "
                       "Sum(RiconosciutoQuotaParte) FROM QryRiepilogoAssoc WHERE TipoGiustif <> 4 AND "
                       "DataQuietanza IS NOT NULL AND ProgrGiustificativo <> '000000' GROUP BY IdAttivita, "
                       "CodVoceSpesa, NumPratica"));
    istantanea();
    sottraiNoteCredito(QStringLiteral("QryRiepilogoAssoc"), QStringLiteral("QuotaParteEuro"),
                       QStringLiteral("SommaVoceCorso"), ogniRiga);
    QString cifAssoc = kCifPagate;
    cifAssoc.replace(QStringLiteral("GiustifCorsi INNER JOIN ElencoGiustif"),
                     QStringLiteral("GiustifCorsiAssoc AS GiustifCorsi INNER JOIN ElencoGiustif"));
    esegui(
        QStringLiteral("INSERT INTO SommaVociCorsi (IdAttivita, CodVoceSpesa, NumPratica, SommaVoceCorso, "
                       "SommaRiconosciuto) SELECT GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, "
                       "Corsi.NumPratica, Sum(GiustifCorsi.QuotaParteEuro), Sum(GiustifCorsi.RiconosciutoQuotaParte) "
                       "FROM ") +
        cifAssoc +
        QStringLiteral(" WHERE GiustifCorsi.ProgrGiustificativo = '000000' AND ElencoGiustif.DataQuietanza IS NOT "
                       "NULL GROUP BY GiustifCorsi.IdAttivita, GiustifCorsi.CodVoceSpesa, Corsi.NumPratica"));
    istantanea();
    totaliAttivita(QStringLiteral("SommaVoceCorso"), QStringLiteral("TotGenerale"), ogniRiga);
    totaliAttivita(QStringLiteral("SommaRiconosciuto"), QStringLiteral("TotGenRiconosciuto"), ogniRiga);
    documentiVidimati(ogniRiga);
    const auto gruppi =
        righe(QStringLiteral("SELECT IdAttivita, Sum(RiconosciutoQuotaParte) AS sommaRicCIFcorso FROM "
                             "GiustifCorsiAssoc WHERE ProgrGiustificativo = '000000' GROUP BY "
                             "IdAttivita"));
    for (const auto& g : gruppi) {
        const QString attivita = QStringLiteral("IdAttivita = ") + id(g.at(0));
        istantanea();
        esegui(QStringLiteral("UPDATE SommaVociCorsi SET SommaRiconosciuto = ") + numero(g.at(1)) +
               QStringLiteral(" WHERE ") + attivita + QStringLiteral(" AND CodVoceSpesa = 'l'"));
        istantanea();
        scriviTotali(primiTotali(attivita), attivita + QStringLiteral(" AND CodVoceSpesa IN ('e', 'q', 'l')"));
    }
}

bool inTransazione(const std::function<void()>& ricostruzione, kl::DebugRetry& retry) {
    retry.onError([](const kl::AppError& e) { kl::MsgBox(e.numberAndDescription()); });
    return retry.run([&] {
        kl::Transaction transazione(vx());
        ricostruzione();
        transazione.commit();
    });
}

}  // namespace print_sums

bool CalcolaSommeVociCorsi(const QString& modo) {
    Q_UNUSED(modo);  // every print asks for the paid receipts
    kl::DebugRetry retry(QStringLiteral("resume"), kl::DebugRetry::When::RunModeIsDebug);
    return print_sums::inTransazione(&print_sums::ricostruisci, retry);
}

bool CalcolaSommeVociCorsiAssoc() {
    // Under "DEBUG" the rebuild runs again after its message alone.
    kl::DebugRetry retry;
    retry.withoutBox();
    return print_sums::inTransazione(&print_sums::ricostruisciAssoc, retry);
}

void AggiornaSommeVociCorsiForfait(const QString& modo) {
    Q_UNUSED(modo);
    using print_sums::righe;
    kl::Transaction transazione(print_sums::vx());
    for (const auto& a : righe(print_sums::attivitaPratica())) {
        const QString attivita = print_sums::id(a.at(0));
        const auto somme = righe(QStringLiteral("SELECT Count(*) AS NumRec, Sum(QuotaParteEuro) AS SommaVoceCorso, "
                                                "Sum(RiconosciutoQuotaParte) AS SommaRiconosciuto FROM QryRiepilogo "
                                                "WHERE IdAttivita = ") +
                                 attivita + QStringLiteral(" AND NumPratica = ") + print_sums::pratica() +
                                 QStringLiteral(" AND ProgrGiustificativo = '000000'"));
        if (somme.isEmpty() || CampoInNumero(somme.at(0).at(0)) == 0) continue;
        print_sums::esegui(QStringLiteral("UPDATE SommaVociCorsi SET SommaVoceCorso = ") +
                           print_sums::numero(somme.at(0).at(1)) + QStringLiteral(", SommaRiconosciuto = ") +
                           print_sums::numero(somme.at(0).at(2)) + QStringLiteral(" WHERE IdAttivita = ") + attivita);
    }
    transazione.commit();
}
