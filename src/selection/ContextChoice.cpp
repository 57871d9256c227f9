#include "selection/ContextChoice.h"

#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

namespace context_choice {

QString testo(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("str")); }

QString numeroCodice(const QString& codiceDirettiva) { return sqlNumero(kl::Val(codiceDirettiva)); }

QStringList colonna(const QString& sql, const QString& campo) {
    QStringList valori;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) valori << testo(rs->field(campo));
    rs->close();
    return valori;
}

}  // namespace context_choice

QString SceltaContesto::codiceDirettiva() const { return direttiva.left(2).trimmed(); }

QString SceltaContesto::codicePeriodo() const { return quadrimestre.left(1); }

int SceltaContesto::periodoNumero() const {
    return codicePeriodo() == QLatin1String("C") ? 99 : int(kl::Val(codicePeriodo()));
}

bool PeriodoMinimoAmmesso(const QString& annoSolare, const QString& codicePeriodo) {
    return annoSolare >= QLatin1String("2001") ||
           (annoSolare == QLatin1String("2000") && codicePeriodo == QLatin1String("3"));
}

QStringList AnniGestioneSelezion() {
    return context_choice::colonna(QStringLiteral("SELECT AnnGest FROM Corsi GROUP BY AnnGest ORDER BY AnnGest"),
                                   QStringLiteral("AnnGest"));
}

QStringList DirettiveSelezion(const QString& annoGest) {
    QStringList voci;
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT Corsi.CodDiret, Direttiva.Descrizione FROM Corsi INNER JOIN Direttiva ON "
                       "(Corsi.CodDiret = Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE "
                       "Corsi.AnnGest = ") +
        sqlTesto(annoGest) + QStringLiteral(" GROUP BY Corsi.CodDiret, Direttiva.Descrizione ORDER BY Corsi.CodDiret"));
    for (; !rs->eof(); rs->moveNext())
        voci << context_choice::testo(rs->field(0)) + QStringLiteral("  ") + context_choice::testo(rs->field(1));
    rs->close();
    return voci;
}

QStringList PraticheSelezion(const QString& annoGest, const QString& codiceDirettiva) {
    return context_choice::colonna(QStringLiteral("SELECT NumPratica FROM Corsi WHERE AnnGest = ") +
                                       sqlTesto(annoGest) + QStringLiteral(" AND CodDiret = ") +
                                       context_choice::numeroCodice(codiceDirettiva) +
                                       QStringLiteral(" GROUP BY NumPratica ORDER BY NumPratica"),
                                   QStringLiteral("NumPratica"));
}

QStringList AnniSolariSelezion(int annoCorrente) {
    QStringList anni;
    for (int anno = 2000; anno <= annoCorrente + 3; ++anno) anni << QString::number(anno);
    return anni;
}

QStringList PeriodiSelezion() {
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("CHIUSURA")};
}

DeterminaPratica LeggiDeterminaPratica(const QString& annoGest, const QString& codiceDirettiva,
                                       const QString& numPratica) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT NumDetermina, DataDetermina, NumProtAtto, DataProtAtto FROM Corsi WHERE AnnGest = ") +
        sqlTesto(annoGest) + QStringLiteral(" AND CodDiret = ") + context_choice::numeroCodice(codiceDirettiva) +
        QStringLiteral(" AND NumPratica = ") + sqlTesto(numPratica) +
        QStringLiteral(" GROUP BY NumDetermina, DataDetermina, NumProtAtto, DataProtAtto ORDER BY NumDetermina, "
                       "DataDetermina, NumProtAtto, DataProtAtto"));
    DeterminaPratica determina;
    if (!rs->eof()) {
        determina.numDetermina = context_choice::testo(rs->field(0));
        determina.dataDetermina = context_choice::testo(rs->field(1));
        determina.numProtAtto = context_choice::testo(rs->field(2));
        determina.dataProtAtto = context_choice::testo(rs->field(3));
    }
    rs->close();
    return determina;
}

std::optional<QString> NotaChiusuraDirettiva(const QString& codiceDirettiva, const QString& annoGest) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT ObbligoChiusura FROM Direttiva WHERE CodDiret = ") +
                                   context_choice::numeroCodice(codiceDirettiva) + QStringLiteral(" AND AnnGest = ") +
                                   sqlTesto(annoGest));
    const QString obbligo = rs->eof() ? QString() : context_choice::testo(rs->field(0));
    rs->close();
    if (obbligo == QLatin1String("S"))
        return QStringLiteral(
            "Nota: per la pratica selezionata è necessario compilare la dichiarazione di chiusura             per "
            "poter accedere al rendiconto finale.");
    if (obbligo == QLatin1String("N"))
        return QStringLiteral(
            "Nota: per la pratica selezionata è possibile compilare il rendiconto finale senza                      "
            "effettuare la dichiarazione di chiusura.");
    return std::nullopt;
}
