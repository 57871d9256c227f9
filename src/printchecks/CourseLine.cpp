#include "printchecks/CourseLine.h"

#include "core/FieldProcedures.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "platform/db/Recordset.h"

namespace {

QString testo(const kl::Recordset& rs, const char* campo) {
    return CampoInStringa(rs.field(QLatin1String(campo)), QStringLiteral("str"));
}

}  // namespace

QString RigaCorso(const kl::Recordset& corso) {
    return kACapo + testo(corso, "ProgrAttivita").trimmed() + QStringLiteral(" - ") + testo(corso, "AnnoInizio") +
           QStringLiteral(" - ") + testo(corso, "ProgrAccorp").trimmed() + QStringLiteral(" - ") +
           testo(corso, "DenCorso");
}

QString RigheCorsi(const QString& sql) {
    const auto rs = snapshotLocale(sql);
    QString righe;
    for (; !rs->eof(); rs->moveNext()) righe += RigaCorso(*rs);
    rs->close();
    return righe;
}
