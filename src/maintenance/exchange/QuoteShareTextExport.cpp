#include "maintenance/exchange/QuoteShareTextExport.h"

#include "core/FieldProcedures.h"
#include "maintenance/exchange/AuditorExportSteps.h"
#include "maintenance/exchange/AuditorWorkbookLayout.h"
#include "platform/base/TextFile.h"
#include "platform/db/Recordset.h"
#include "transmission/RecordFields.h"

#include <memory>

namespace {

// A field's text with nothing in it that could end the field or the line.
QString pulito(const QString& testo) {
    QString campo = testo;
    return campo.replace(QLatin1Char('\n'), QLatin1Char(' '))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('#'), QStringLiteral("sharp"));
}

QString rigaQuotaParte(const kl::Recordset& quota) {
    const auto memorizzato = [&](const char* campo) { return CampoRecordInTesto(quota.field(QLatin1String(campo))); };
    const auto stringa = [&](const char* campo) {
        return CampoInStringa(quota.field(QLatin1String(campo)), QStringLiteral("str"));
    };
    const auto data = [&](const char* campo) {
        return CampoInStringa(quota.field(QLatin1String(campo)), QStringLiteral("date"));
    };
    const auto importo = [&](const char* campo) { return ImportoRecord(quota.field(QLatin1String(campo))); };
    const QStringList campi{CodiceOperatoreQuotaParte(quota),
                            memorizzato("Descr"),
                            stringa("NumFattura"),
                            stringa("QryTipoGiustificativi.Descrizione"),
                            data("Data"),
                            memorizzato("Riferimento"),
                            data("DataQuietanza"),
                            importo("ImponibileTotEuro"),
                            importo("IVATotEuro"),
                            importo("AltriOneriEuro"),
                            importo("ImportoTotaleEuro"),
                            memorizzato("IdCorsoPrincipale"),
                            memorizzato("ProgrAttivita"),
                            memorizzato("VociSpesa.Descrizione"),
                            memorizzato("SottoVociSpesa.Descrizione"),
                            importo("QuotaParteEuro"),
                            memorizzato("NumPratica"),
                            memorizzato("NumDetermina"),
                            data("DataDetermina"),
                            memorizzato("DenCorso"),
                            memorizzato("DesPagStampa"),
                            ChiaveQuotaParte(quota),
                            memorizzato("PartnerCodFiscale"),
                            memorizzato("PartnerDenom"),
                            memorizzato("QPdelegata")};
    QString riga;
    for (const QString& campo : campi) riga += pulito(campo) + QLatin1Char('#');
    return riga;
}

}  // namespace

QString EsportaQuoteParteTXT() {
    std::unique_ptr<kl::TextFileWriter> file;
    return EsportaQuoteParte(QStringLiteral(".txt"),
                             {[&](const QString& percorso) { file = std::make_unique<kl::TextFileWriter>(percorso); },
                              [&](int, const kl::Recordset& quota) { file->writeLine(rigaQuotaParte(quota)); },
                              [&] { file->close(); }});
}
