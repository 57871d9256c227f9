#include "consuntivo/Sez1ActivityKind.h"

#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"

namespace {

bool testo(const kl::Variant& valore, const char* atteso) {
    return !valore.isNull() && kl::CStr(valore) == QLatin1String(atteso);
}

}  // namespace

QString TipologiaCorsoSez1(const kl::Variant& TipoAttivita, const kl::Variant& ProgrAccorp, const QString& corrente) {
    if (testo(TipoAttivita, "I")) return QStringLiteral("INTERVENTO HANDICAP");
    if (!testo(TipoAttivita, "C")) return corrente;
    if (!ProgrAccorp.isNull() && kl::CDbl(ProgrAccorp) == 0) return QStringLiteral("CORSO PRINCIPALE");
    if (g_StrutturaProgetto == QLatin1String("S")) return QStringLiteral("CORSO DI PROGETTO");
    if (g_StrutturaProgetto == QLatin1String("N")) return QStringLiteral("CORSO ACCORPATO");
    strutturaDirettivaNonGestita();
}
