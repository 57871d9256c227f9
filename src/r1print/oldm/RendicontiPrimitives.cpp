#include "r1print/oldm/RendicontiPrimitives.h"

#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/ValueConversions.h"

void CentraTesto(const QString& testo) { CentraTestoStampa(testo); }

// serves: NullInVuoto
QString NullInStringa(const kl::Variant& valore) { return ValoreInStringa(valore); }

QString BarraSeNonNull(const kl::Variant& valore) { return BarraSeValorizzato(valore); }

QString DescrizioneTipoDocenti(quint8 tipoDocente) { return DescrizioneTipoDocentiPlurale(tipoDocente); }

void StampaFirmaSoggettoAttuatore(double x, double y, double gap) { StampaFirmeSoggettoAttuatore(x, y, gap); }

void StampaFirmaRevisore(double x, double y, double gap) { StampaFirmeRevisore(x, y, gap); }

bool NessunCorsoRendicontato() { return NessunaAttivitaRendicontata(); }

// serves: ContaAttivitaCertificate
bool NessunCorsoCertificato() { return NessunaAttivitaCertificata(); }
