// Replies of the region's central services as the menu's checks read them:
// the acceptance test, the version fields, the system-date record (its year
// and the dossier's state, also as the print-and-send window splits it),
// the lines of the end-of-course list, the hired-trainees record, and the size a reply announces
// before its first "#" (a progress bar's maximum, never below 1).

#include "FuzzSupport.h"

#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "services/CentralStateCheck.h"
#include "services/EndOfCourseCheck.h"
#include "services/HiredTrainees.h"
#include "services/ServiceProtocol.h"
#include "services/SystemDate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString risposta = fuzz::textOf(data, size);
    RispostaAccettata(risposta, true, kRifiutaPagineServer);
    EstraiCampoN(risposta, u'#', 1);
    EstraiCampoN(risposta, u'#', 2);
    AnnoDaRispostaDataSistema(risposta);
    StatoDaRispostaDataSistema(risposta);
    for (const QString& riga : risposta.split(QStringLiteral("\r\n")))
        if (const CampoLetto<qint64> chiave = ChiaveAttivitaSenzaFineCorso(riga);
            chiave && (*chiave < 0 || *chiave > kMassimoLong))
            fuzz::invariantBroken("an end-of-course key outside the activities' range");
    const QString assunti = NumeroAssunzioniDaRisposta(risposta, 1234);
    if (!assunti.isEmpty() && !risposta.startsWith(u'#')) fuzz::invariantBroken("a number read from no record line");
    if (!assunti.isEmpty() &&
        (assunti.toInt() < 0 || assunti.toInt() > 32767 || QString::number(assunti.toInt()) != assunti))
        fuzz::invariantBroken("hired trainees not a count RiconVA holds");
    CampiRisposta campi;
    try {
        ScomponiRecordRisposta(campi, QString(risposta).remove(QStringLiteral("\r\n")));
    } catch (const kl::AppError&) {
    }
    if (PassiAnnunciati(risposta, true) < 1 || PassiAnnunciati(risposta, false) != 1)
        fuzz::invariantBroken("a progress bar's maximum out of its range");
    return 0;
}
