#include "LayoutLines.h"

#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ServiceStandIn.h"
#include "support/fixtures/FixtureDossier.h"

#include <QDate>
#include <QStringList>

namespace sample_services {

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

QList<QByteArray> lineeTracciato(kl::Database& db, std::span<const char16_t* const> tracciato, const QString& daDove) {
    QStringList colonne;
    for (const char16_t* c : tracciato) colonne << (c ? QString::fromUtf16(c) : QStringLiteral("Null"));
    QList<QByteArray> righe;
    const QString da = daDove.contains(QLatin1String("%1")) ? daDove.arg(kl::test::fixture::kNumPratica) : daDove;
    const auto rs = db.openRecordset(QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM ") + da);
    for (; !rs->eof(); rs->moveNext()) {
        QList<QByteArray> campi;
        for (int i = 0; i < rs->fieldCount(); ++i) campi << campoScritto(rs->field(i));
        righe << kl::test::ScriptedReply::record(campi).body;
    }
    return righe;
}

}  // namespace sample_services
