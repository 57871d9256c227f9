#include "SampleRecordLines.h"

#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ServiceStandIn.h"

#include <QDate>

namespace sample_services {

namespace fixture = kl::test::fixture;
using kl::test::ScriptedReply;

namespace {

// The text with the sample dossier in place of its "%1", when it has one
// (a text that names its activities by number has none).
QString nellaPratica(const QString& testo) {
    return testo.contains(QLatin1String("%1")) ? testo.arg(fixture::kNumPratica) : testo;
}

}  // namespace

QList<QByteArray> recordLines(kl::Database& db, const QString& sql) {
    QList<QByteArray> righe;
    const auto rs = db.openRecordset(nellaPratica(sql));
    for (; !rs->eof(); rs->moveNext()) {
        QList<QByteArray> campi;
        for (int i = 0; i < rs->fieldCount(); ++i) campi << VarianteInStringa(rs->field(i)).toLatin1();
        righe << ScriptedReply::record(campi).body;
    }
    return righe;
}

QByteArray campoScritto(const kl::Variant& v) {
    if (v.isNull() || v.isEmpty()) return {};
    if (v.isDate()) return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
    switch (v.type()) {
    case kl::Variant::Type::Single:
    case kl::Variant::Type::Double:
    case kl::Variant::Type::Currency: return QByteArray::number(v.numberValue(), 'g', 15);
    default: return VarianteInStringa(v).toLatin1();
    }
}

QList<QByteArray> lineeColonne(kl::Database& db, const QStringList& colonne, const QString& daDove,
                               const QHash<QString, QString>& espressioni) {
    QStringList scelte;
    for (const QString& c : colonne) scelte << (c.isEmpty() ? QStringLiteral("Null") : espressioni.value(c, c));
    QList<QByteArray> righe;
    const auto rs = db.openRecordset(QStringLiteral("SELECT ") + scelte.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM ") + nellaPratica(daDove));
    for (; !rs->eof(); rs->moveNext()) {
        QList<QByteArray> campi;
        for (int i = 0; i < rs->fieldCount(); ++i) campi << campoScritto(rs->field(i));
        righe << ScriptedReply::record(campi).body;
    }
    return righe;
}

// A date as the requests carry it, day, English month abbreviation and year
// ("15-jan-2010"), written dd/mm/yyyy; empty when it is none.
QByteArray dataDaRichiesta(const QString& testo) {
    static const QStringList mesi{QStringLiteral("jan"), QStringLiteral("feb"), QStringLiteral("mar"),
                                  QStringLiteral("apr"), QStringLiteral("may"), QStringLiteral("jun"),
                                  QStringLiteral("jul"), QStringLiteral("aug"), QStringLiteral("sep"),
                                  QStringLiteral("oct"), QStringLiteral("nov"), QStringLiteral("dec")};
    const QStringList parti = testo.trimmed().split(u'-');
    if (parti.size() != 3) return {};
    const QDate data(parti[2].toInt(), static_cast<int>(mesi.indexOf(parti[1].toLower())) + 1, parti[0].toInt());
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() : QByteArray();
}

QString ricevuteDellaPratica() {
    return QStringLiteral(
               " GrupOpe = '%1' AND Operatore = %2 AND ProgrGiustificativo <> '%3' AND "
               "ProgrGiustificativo IN (SELECT ProgrGiustificativo FROM GiustifCorsi WHERE IDAttivita IN ")
               .arg(fixture::kGrupOpe)
               .arg(fixture::kOperatore)
               .arg(fixture::kGiustifCif) +
           kCorsiPratica + QLatin1Char(')');
}

}  // namespace sample_services
