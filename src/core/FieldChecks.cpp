#include "core/FieldChecks.h"

bool ContieneACapo(const QString& testo) { return testo.contains('\n') || testo.contains('\r'); }
