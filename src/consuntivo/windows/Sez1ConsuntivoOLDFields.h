#pragma once

#include "core/FieldProcedures.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"

#include <QString>

// How the older section-1 window writes fields of the course record into
// its boxes.
namespace sez1_old {

// A field as its plain text; Null gives "".
inline QString testoCampo(const kl::Variant& valore) { return valore.isNull() ? QString() : kl::CStr(valore); }

// A date field as "dd/mm/yyyy"; Null gives "".
inline QString testoData(const kl::Variant& valore) { return CampoInStringa(valore, QStringLiteral("date")); }

}  // namespace sez1_old
