#include "menu/AssistanceMail.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/ini/SettingsStore.h"

QString MittenteAssistenza() {
    return kl::GetSetting(QStringLiteral("FP"), QStringLiteral("KL5500"), QStringLiteral("E-Mail"),
                          QStringLiteral("Indirizzo e-mail..."));
}

void SalvaMittenteAssistenza(const QString& indirizzo) {
    kl::SaveSetting(QStringLiteral("FP"), QStringLiteral("KL5500"), QStringLiteral("E-Mail"), indirizzo);
}

QString OggettoAssistenza() {
    const VersioneProgramma v = versioneProgramma();
    return QStringLiteral("KL5500 (ver. %1.%2.%3)").arg(v.major).arg(v.minor).arg(v.revision);
}

QString TestoMessaggioAssistenza(const DescrizionePostazione& postazione) {
    const QString a = QStringLiteral("\r\n");
    return QStringLiteral("RICHIESTA ASSISTENZA") + a + a + QStringLiteral("Operatore: ") + g_GrupOpe +
           QStringLiteral(" - ") + QString::number(g_Operatore) + QStringLiteral("    ") + g_DenominazioneOperatore +
           a + a + QStringLiteral("Sistema Operativo: ") + a + postazione.sistema + a + postazione.browser + a + a +
           QStringLiteral("Stato della Memoria:") + a + postazione.memoria;
}
