#include "AuditorWorkbookFixture.h"

#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QFile>

AuditorWorkbookFixture::~AuditorWorkbookFixture() { g_ModoEsecuzione.clear(); }

void AuditorWorkbookFixture::buildWithTemplate() {
    build();
    const QString copy = programFile("RiservatoAiRevisori.xls");
    ASSERT_TRUE(QFile::copy(QStringLiteral(KL_AUDITOR_TEMPLATE), copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
}

QString AuditorWorkbookFixture::programFile(const QString& name) const { return QDir(program.folder()).filePath(name); }

QMap<QString, kl::Variant> AuditorWorkbookFixture::recognised() const {
    QMap<QString, kl::Variant> amounts;
    auto receipts = program.openReceipts();
    auto rs = receipts->openRecordset(
        "SELECT ProgrGiustificativo & '-' & CodVoceSpesa & CodSottoVoceSpesa & '@' & IdAttivita AS Chiave, "
        "RiconosciutoQuotaParte FROM GiustifCorsi");
    for (; !rs->eof(); rs->moveNext()) amounts[rs->field(0).stringValue()] = rs->field(1);
    return amounts;
}
