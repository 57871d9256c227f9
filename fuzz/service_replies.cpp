// Replies of the region's central services as the menu's checks read them:
// the acceptance test, the version fields, the system-date record (its year
// and the dossier's state) and the lines of the end-of-course list.

#include "FuzzSupport.h"

#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "services/EndOfCourseCheck.h"
#include "services/ServiceProtocol.h"
#include "services/SystemDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString risposta = fuzz::textOf(data, size);
    RispostaAccettata(risposta, true, kRifiutaPagineServer);
    EstraiCampoN(risposta, u'#', 1);
    EstraiCampoN(risposta, u'#', 2);
    AnnoDaRispostaDataSistema(risposta);
    StatoDaRispostaDataSistema(risposta);
    for (const QString& riga : risposta.split(QStringLiteral("\r\n"))) ChiaveAttivitaSenzaFineCorso(riga);
    return 0;
}
