#include "core/windows/CurrencyBoxColours.h"

#include "core/CurrencyColours.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace {

const char* const kControlliLire[] = {"txtSpeseSostenute", "txtIstruttoria",  "txtSpeseQuad", "txtTotDichiarato",
                                      "txtTotMaturatoQ",   "txtTotMaturatoA", "lblTotSpese_P"};
const char* const kControlliEuro[] = {"txtSpeseSostenuteE", "txtIstruttoriaE",  "txtSpeseQuadE", "txtTotDichiaratoE",
                                      "txtTotMaturatoQE",   "txtTotMaturatoAE", "lblTotSpese_PE"};

void colora(const ControlliValutaDichiarazione& finestra, const char* const (&nomi)[7], double colore) {
    for (const char* nome : nomi) {
        QWidget* controllo = finestra.controllo(QLatin1String(nome));
        if (!controllo)
            throw kl::AppError(kl::err::InvalidProcedureCall,
                               QStringLiteral("Controllo mancante: ") + QLatin1String(nome),
                               QStringLiteral("ColoraCampiValutaDichiarazione"));
        impostaColoreSfondo(controllo, colore);
    }
}

}  // namespace

QColor coloreDiSistema(double valore) {
    const QPalette tavolozza = QApplication::palette();
    if (valore == vbWindowBackground) return tavolozza.color(QPalette::Active, QPalette::Base);
    if (valore == vbInactiveBorder) return tavolozza.color(QPalette::Inactive, QPalette::Window);
    const auto bgr = static_cast<quint32>(valore);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void impostaColoreSfondo(QWidget* controllo, double valore) {
    QPalette tavolozza = controllo->palette();
    const QColor colore = coloreDiSistema(valore);
    // Entry boxes paint their text area with Base, labels their whole
    // surface with Window.
    tavolozza.setColor(QPalette::Base, colore);
    tavolozza.setColor(QPalette::Window, colore);
    controllo->setPalette(tavolozza);
    if (qobject_cast<QLabel*>(controllo)) controllo->setAutoFillBackground(true);
}

void ColoraCampiValutaDichiarazione(const ControlliValutaDichiarazione& finestra) {
    ImpostaColoriValuta();
    colora(finestra, kControlliLire, g_ColoreLire);
    colora(finestra, kControlliEuro, g_ColoreEuro);
}
