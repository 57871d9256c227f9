#include "menu/MenuTexts.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/RunMode.h"

QString TitoloMenu() {
    QString titolo = QStringLiteral("DICHIARAZIONE DI SPESA e RENDICONTO   -   ") + g_Versione;
    if (!g_ModoEsecuzione.isEmpty()) titolo += QStringLiteral(" modalità ") + g_ModoEsecuzione;
    return titolo + QStringLiteral("   -   (KL5500)");
}

QString NotaAggiornamento(bool riscaricoNecessario) {
    const QString n = QStringLiteral(
        "NOTA: sono cambiate alcune regole per la rendicontazione finale, in particolare per le direttive OCCUPATI "
        "2001 e LEGGE 236 la spesa 1-8 TRASFERTE ALLIEVI verrà da adesso in poi consuntivata tra le Spese Generali "
        "(Sez.1 del rendiconto finale).");
    const QString p = QStringLiteral(
        "Pertanto, se si sta compilando il rendiconto di una pratica rientrante in una delle suddette direttive, è "
        "opportuno entrare in Sez.1 Dati di Consuntivo, cancellare i dati già indicati e reinserirli, in modo da "
        "applicare le nuove regole di rendicontazione.");
    const QString r = QStringLiteral(
        "Per i rendiconti già stampati in definitivo ed inviati in Regione non è necessario effettuare alcuna "
        "correzione.");
    const QString inizio = QStringLiteral("Aggiornamento dell'applicativo alla ") + g_Versione +
                           (riscaricoNecessario ? QStringLiteral(".") : QStringLiteral(" completato con successo."));
    return inizio + kACapo + n + kACapo + p + kACapo + r;
}
