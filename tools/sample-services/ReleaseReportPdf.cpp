#include "ReleaseReportPdf.h"

#include "TextPdf.h"

#include "support/fixtures/FixtureDossier.h"

#include <QLocale>

namespace sample_services {

namespace {

// An amount of the central archive ("12000", "1500.5") as the report writes
// it ("12.000,00"); none stays none.
QString importo(const QByteArray& testo) {
    if (testo.isEmpty()) return {};
    return QLocale(QLocale::Italian, QLocale::Italy).toString(testo.toDouble(), 'f', 2);
}

}  // namespace

QByteArray verbalePdf(const VerbaleCentrale& verbale, const QByteArray& numero, const QDate& stampa) {
    namespace fixture = kl::test::fixture;
    const auto testo = [](const QByteArray& valore) { return QString::fromLatin1(valore); };
    return textPdf(QStringLiteral("Verbale di Svincolo Saldo"),
                   {QStringLiteral("Pratica: ") + fixture::kNumPratica,
                    QStringLiteral("Anno di gestione: ") + fixture::kAnnGest,
                    QStringLiteral("Operatore: %1-%2").arg(fixture::kGrupOpe).arg(fixture::kOperatore),
                    QStringLiteral("Numero verbale: ") + testo(numero), QString(),
                    QStringLiteral("Data di riferimento: ") + testo(verbale.dataRiferimento),
                    QStringLiteral("Allievi previsti: ") + testo(verbale.allieviPrevisti),
                    QStringLiteral("Ore previste: ") + testo(verbale.orePreviste),
                    QStringLiteral("Preventivo approvato: ") + importo(verbale.preventivo),
                    QStringLiteral("Totale anticipi ricevuti: ") + importo(verbale.anticipi), QString(),
                    QStringLiteral("Data di stampa: ") + stampa.toString(QStringLiteral("dd/MM/yyyy"))});
}

}  // namespace sample_services
