#include "rendiconto/RendFieldValues.h"

#include "core/BlankTrim.h"
#include "core/FieldProcedures.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "services/LoaderRun.h"

namespace rendiconto {

kl::Variant senzaSpazi(const QString& campo) { return kl::Variant(senzaSpaziAgliEstremi(campo)); }

kl::Variant testoS(const QString& campo) { return ConvertiValore(campo, QStringLiteral("S")); }

QString intero(const QString& campo) { return QString::number(kl::CLng(caricamento::inLong(campo))); }

QString colonna(const kl::Recordset& rs, const char16_t* nome) {
    return VarianteInStringa(rs.field(QStringView(nome)));
}

}  // namespace rendiconto
