#pragma once

#include "support/ErrorNumber.h"
#include "platform/db/Database.h"
#include "platform/print/PrintJob.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportRows.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The sample definition of the tests: quote shares grouped by activity.
QString sampleReportPath();

// The error number `action` throws, or 0.
inline int errorOf(const std::function<void()>& action) { return kl::test::errorNumberOf(action); }

// Rows with the columns of the sample report (IdAttivita, Voce,
// Descrizione, Importo), one per {id, voce, descrizione, importo}.
struct QuoteRow {
    int id;
    QString voce;
    QString descrizione;
    double importo;
};
kl::report::ReportRows quoteRows(const std::vector<QuoteRow>& rows);

// A database with table Quote (IdAttivita, Voce, Descrizione, Importo,
// DataQuietanza, PartnerCodFiscale) and the stored query QryQuote over it.
std::shared_ptr<kl::Database> createQuoteDatabase(const QString& path);
void addQuote(kl::Database& db, int id, const QString& voce, const QVariant& descrizione, double importo,
              const QVariant& dataQuietanza = QVariant(), const QString& partner = QString());

// A preview that keeps what it is shown, installed while it lives.
class RecordingPreview : public kl::report::ReportPreview {
public:
    RecordingPreview() : previous_(kl::report::setReportPreview(this)) {}
    ~RecordingPreview() override { kl::report::setReportPreview(previous_); }
    void show(const kl::PrintJob& job, const QString& title) override {
        jobs.push_back(job);
        titles << title;
    }
    QStringList texts() const;

    std::vector<kl::PrintJob> jobs;
    QStringList titles;

private:
    kl::report::ReportPreview* previous_;
};
