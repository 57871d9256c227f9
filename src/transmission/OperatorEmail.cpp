#include "transmission/OperatorEmail.h"

#include "platform/ini/SettingsStore.h"

namespace operator_email {

const QString kApplicazione = QStringLiteral("FP");
const QString kSezione = QStringLiteral("Viduv Koral55");
const QString kChiave = QStringLiteral("E-Mail");

}  // namespace operator_email

QString IndirizzoEmailMemorizzato() {
    using namespace operator_email;
    return kl::GetSetting(kApplicazione, kSezione, kChiave, QStringLiteral("Indirizzo E-Mail..."));
}

void MemorizzaIndirizzoEmail(const QString& indirizzo) {
    using namespace operator_email;
    kl::SaveSetting(kApplicazione, kSezione, kChiave, indirizzo);
}
