#include "menu/OpzioniUtente.h"

#include "platform/base/VbConvert.h"
#include "platform/ini/SettingsStore.h"

bool g_OptSottolinea = false;
bool g_OptAumenta = false;
bool g_OptCambia = false;

namespace {

const QString kApplicazione = QStringLiteral("FP");
const QString kSezione = QStringLiteral("KL5500");

int leggiOpzione(const QString& chiave, int predefinito) {
    return kl::CInt(kl::Variant(kl::GetSetting(kApplicazione, kSezione, chiave, QString::number(predefinito))));
}

}  // namespace

OpzioniUtente LeggiOpzioniUtente() {
    OpzioniUtente opzioni;
    opzioni.email = kl::GetSetting(kApplicazione, kSezione, QStringLiteral("E-Mail"), opzioni.email);
    opzioni.sottolinea = leggiOpzione(QStringLiteral("OptSottolinea"), opzioni.sottolinea);
    opzioni.aumenta = leggiOpzione(QStringLiteral("OptAumenta"), opzioni.aumenta);
    opzioni.cambia = leggiOpzione(QStringLiteral("OptCambia"), opzioni.cambia);
    return opzioni;
}

void SalvaOpzioniUtente(const OpzioniUtente& opzioni) {
    kl::SaveSetting(kApplicazione, kSezione, QStringLiteral("E-Mail"), opzioni.email);
    kl::SaveSetting(kApplicazione, kSezione, QStringLiteral("OptSottolinea"), QString::number(opzioni.sottolinea));
    kl::SaveSetting(kApplicazione, kSezione, QStringLiteral("OptAumenta"), QString::number(opzioni.aumenta));
    kl::SaveSetting(kApplicazione, kSezione, QStringLiteral("OptCambia"), QString::number(opzioni.cambia));
    g_OptSottolinea = opzioni.sottolinea != 0;
    g_OptAumenta = opzioni.aumenta != 0;
    g_OptCambia = opzioni.cambia != 0;
}
