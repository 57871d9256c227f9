// The page foot of every report the program prints, as the build lays the
// reports out: it names the form or the list the pages belong to, as the
// user knows it, and the page; never the report's own file.

#include "platform/report/ReportDefinition.h"
#include "platform/report/ReportDefinitionReader.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using kl::report::ReportItem;

TEST(ReportFoot, NamesThePrintAndThePageNeverTheReportsFile) {
    const QFileInfoList reports = QDir(QStringLiteral(KL_REPORTS_DIR)).entryInfoList({QStringLiteral("*.xml")});
    ASSERT_FALSE(reports.isEmpty());
    for (const QFileInfo& report : reports) {
        SCOPED_TRACE(report.fileName().toStdString());
        QStringList testi;
        bool pagina = false;
        for (const auto& riga : kl::report::readReportDefinition(report.filePath()).pageFooter.lines)
            for (const ReportItem& voce : riga.items) {
                if (voce.kind == ReportItem::Kind::Text) testi << voce.text;
                pagina = pagina || voce.kind == ReportItem::Kind::PageNumber;
            }
        EXPECT_TRUE(pagina);
        EXPECT_FALSE(testi.join(QString()).trimmed().isEmpty());
        for (const QString& testo : testi)
            EXPECT_FALSE(testo.contains(report.completeBaseName(), Qt::CaseInsensitive)) << testo.toStdString();
    }
}

}  // namespace
