// The check-list services' replies: the operation's seven-field and
// six-field records and the check-list number record. What is read keeps
// to the readers' rules: identifiers and the number never negative, texts
// within their columns (the name never empty), an amount "null" or one of
// the currency range never negative, dates empty or real ones dd/mm/yyyy.

#include "FuzzSupport.h"

#include "checklists/CheckListNumber.h"
#include "checklists/OperationData.h"
#include "platform/base/AppError.h"

#include <QDate>

#include <cmath>

namespace {

bool dataValida(const QString& testo) {
    return testo.isEmpty() || (testo.size() == 10 && QDate::fromString(testo, QStringLiteral("dd/MM/yyyy")).isValid());
}

void controlla(const RecordOperazione& r) {
    if (r.idOperazione < 0 || r.idConvenzione < 0) fuzz::invariantBroken("a negative identifier was read");
    if (r.assePor4.size() > 10 || r.denominazione.isEmpty() || r.denominazione.size() > 255)
        fuzz::invariantBroken("a text its column cannot hold was read");
    if (r.importoApprovato &&
        (!std::isfinite(*r.importoApprovato) || *r.importoApprovato < 0 || *r.importoApprovato > 922337203685477.5807))
        fuzz::invariantBroken("an amount outside the currency range, or negative, was read");
    if (!dataValida(r.periodoAttuazIni) || !dataValida(r.periodoAttuazFine))
        fuzz::invariantBroken("a date that is not a real dd/mm/yyyy one was read");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString risposta = fuzz::textOf(data, size);
    for (const bool opzione : {true, false}) {
        try {
            controlla(LeggiRecordOperazione(risposta, opzione));
        } catch (const kl::AppError&) {
        }
        try {
            if (LeggiNumeroCheckList(risposta, opzione) < 0) fuzz::invariantBroken("a negative number was read");
        } catch (const kl::AppError&) {
        }
    }
    return 0;
}
