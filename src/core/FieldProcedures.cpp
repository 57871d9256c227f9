#include "core/FieldProcedures.h"

#include "core/BlankTrim.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

namespace {

QString numeroConPunto(const kl::Variant& valore) {
    // Singles keep their own precision in their text form; other values
    // are read as a Double.
    const kl::Variant numero =
        valore.isNumber() && valore.type() != kl::Variant::Type::Boolean ? valore : kl::Variant(kl::CDbl(valore));
    return kl::CStr(numero).replace(',', '.');
}

kl::Variant zeroDelTipo(const QString& tipo) {
    if (tipo == QLatin1String("I")) return kl::Variant::fromInteger(0);
    if (tipo == QLatin1String("L")) return kl::Variant::fromLong(0);
    if (tipo == QLatin1String("DBL")) return kl::Variant::fromDouble(0);
    return kl::Variant::null();
}

}  // namespace

QString CampoInStringa(const kl::Variant& valore, QString& tipo) {
    tipo = tipo.toLower();
    if (valore.isNull()) return QString();
    if (tipo == QLatin1String("num")) return numeroConPunto(valore);
    if (tipo == QLatin1String("str")) return kl::CStr(valore);
    if (tipo == QLatin1String("date"))
        return kl::IsDate(valore) ? kl::Format(valore, QStringLiteral("dd/mm/yyyy")) : QString();
    return QString();
}

QString CampoInStringa(const kl::Variant& valore, const QString& tipo) {
    QString copia = tipo;
    return CampoInStringa(valore, copia);
}

double CampoInNumero(const kl::Variant& valore) {
    if (valore.isNull()) return 0;
    try {
        return kl::CDbl(valore);
    } catch (const kl::AppError&) {
        return 0;
    }
}

bool ValoreVero(int valore) { return valore != 0; }

kl::Variant ConvertiValore(const QString& testo, const QString& tipo) {
    if (testo.isEmpty()) return zeroDelTipo(tipo);
    const kl::Variant v(testo);
    if (tipo == QLatin1String("S")) return kl::Variant(senzaSpaziAgliEstremi(testo));
    if (tipo == QLatin1String("I")) return kl::Variant::fromInteger(kl::CInt(v));
    if (tipo == QLatin1String("L")) return kl::Variant::fromLong(kl::CLng(v));
    if (tipo == QLatin1String("DBL")) return kl::Variant::fromDouble(kl::CDbl(v));
    if (tipo == QLatin1String("B")) return kl::Variant::fromByte(kl::CByte(v));
    if (tipo == QLatin1String("D")) return kl::CDate(v);
    return kl::Variant();
}
