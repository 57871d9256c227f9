#include "ReportTestSupport.h"

#include "platform/base/AppError.h"

#include <QDate>

QString sampleReportPath() { return QStringLiteral(KL_REPORT_TEST_DATA "/QuoteParte.xml"); }

kl::report::ReportRows quoteRows(const std::vector<QuoteRow>& rows) {
    kl::report::ReportRows out;
    out.columns = QStringList{"IdAttivita", "Voce", "Descrizione", "Importo"};
    for (const QuoteRow& r : rows)
        out.rows.push_back(
            {kl::Variant(r.id), kl::Variant(r.voce), kl::Variant(r.descrizione), kl::Variant(r.importo)});
    return out;
}

std::shared_ptr<kl::Database> createQuoteDatabase(const QString& path) {
    auto db = kl::Database::create(path);
    db->execute(
        "CREATE TABLE Quote (IdAttivita LONG, Voce TEXT(1), Descrizione TEXT(50), Importo DOUBLE, "
        "DataQuietanza DATETIME, PartnerCodFiscale TEXT(16))",
        kl::FailOnError);
    db->createQueryDef("QryQuote", "SELECT * FROM Quote");
    return db;
}

namespace {
kl::Variant fromQt(const QVariant& v) {
    if (v.isNull()) return kl::Variant::null();
    if (v.typeId() == QMetaType::QDate) return kl::Variant(v.toDate());
    return kl::Variant(v.toString());
}
}  // namespace

void addQuote(kl::Database& db, int id, const QString& voce, const QVariant& descrizione, double importo,
              const QVariant& dataQuietanza, const QString& partner) {
    auto rs = db.openRecordset("Quote", kl::RecordsetType::Dynaset);
    rs->addNew();
    rs->setField("IdAttivita", kl::Variant(id));
    rs->setField("Voce", kl::Variant(voce));
    rs->setField("Descrizione", fromQt(descrizione));
    rs->setField("Importo", kl::Variant(importo));
    rs->setField("DataQuietanza", fromQt(dataQuietanza));
    rs->setField("PartnerCodFiscale", kl::Variant(partner));
    rs->update();
}

QStringList RecordingPreview::texts() const {
    QStringList out;
    for (const kl::PrintJob& job : jobs)
        for (const kl::PrintPage& page : job.pages)
            for (const kl::TextItem& t : page.texts()) out << t.text;
    return out;
}
