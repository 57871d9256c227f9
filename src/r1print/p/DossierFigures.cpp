#include "r1print/p/DossierFigures.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

QString DescrizioneMacrovoce(const QString& codice) {
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Descrizione FROM QryMacrovoci WHERE Cod_Gruppo_M = ") +
                                             QString::number(kl::CDbl(kl::Variant(codice)), 'g', 17));
    if (rs->eof()) return QString();
    return CampoInStringa(rs->field("Descrizione"), QStringLiteral("str")).left(20);
}
