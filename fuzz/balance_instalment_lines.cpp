// Lines of the downloaded instalment file Pratica_Rata.txt: split into the
// row values of Pratica_Rata, each field by its kind's reader.

#include "FuzzSupport.h"

#include "core/Globals.h"
#include "core/ReplyFieldRefusal.h"
#include "platform/base/AppError.h"
#include "rendiconto/recognition/BalanceInstalments.h"

namespace {

bool nullOppure(const kl::Variant& v, double minimo, double massimo) {
    return v.isNull() || (v.numberValue() >= minimo && v.numberValue() <= massimo);
}

bool dataAmmessa(const kl::Variant& v) {
    if (v.isNull()) return true;
    const int anno = v.toDateTime().date().year();
    return anno >= 100 && anno <= 9999;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_NumPratica = QStringLiteral("2009/1234");
    g_AnnGest = QStringLiteral("2009");
    try {
        const RataScaricata rata = LeggiRecordRata(fuzz::textOf(data, size));
        if (rata.NumPratica.stringValue() != g_NumPratica || rata.AnnGest.stringValue() != g_AnnGest)
            fuzz::invariantBroken("a line of another dossier taken");
        if (rata.TipoRata.stringValue().size() != 1 || rata.NumProtocollo.stringValue().size() > 20)
            fuzz::invariantBroken("a text that does not fit its column");
        if (rata.ProgrRata.isNull() || !nullOppure(rata.ProgrRata, 0, 2147483647) ||
            !nullOppure(rata.PercRata, 0, 100) || !nullOppure(rata.ImportoRata, 0, 922337203685477.5807) ||
            !nullOppure(rata.TotaleProgrAnticipo, 0, 922337203685477.5807))
            fuzz::invariantBroken("a number outside its field's range");
        if (!dataAmmessa(rata.DataStampaMandato) || !dataAmmessa(rata.DataPagamento))
            fuzz::invariantBroken("a date the program cannot hold");
    } catch (const ErroreCampoDiRisposta& e) {
        if (!e.description().contains(QStringLiteral(" del servizio RATASALDO riporta ")))
            fuzz::invariantBroken("a refusal that does not name the service");
    } catch (const kl::AppError& e) {
        if (e.number() != 9) fuzz::invariantBroken("an error other than a line of too many fields");
    }
    return 0;
}
