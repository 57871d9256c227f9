#include "UpgradeFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/FixtureDossier.h"

UpgradeFixture::UpgradeFixture() : program(folder.path()) {
    // The installed database as it is, built once per test program.
    program.afterCreation([](kl::Database&) {}, QStringLiteral("installed database"));
    program.build(kl::test::FixtureDossier());
    kl::setProgramFolder(program.folder());
    g_dbKL5500 = program.openLocal();
}

UpgradeFixture::~UpgradeFixture() {
    g_dbKL5500.reset();
    g_PathApp.clear();
    g_MostraNotaAggiornamento = false;
    kl::setRawCommandLine(QString());
}

kl::Database& UpgradeFixture::db() { return *g_dbKL5500; }

void UpgradeFixture::sql(const QString& statement) { db().execute(statement, kl::FailOnError); }

kl::Variant UpgradeFixture::value(const QString& select) {
    return db().openRecordset(select, kl::RecordsetType::Snapshot)->field(0);
}

namespace {

QString cellText(const kl::Variant& v) {
    if (v.isNull()) return QStringLiteral("<Null>");
    if (v.isString()) return u'\'' + v.stringValue() + u'\'';
    return QString::number(v.numberValue(), 'g', 17);
}

}  // namespace

QStringList UpgradeFixture::rows(const QString& select) {
    QStringList lines;
    auto rs = db().openRecordset(select, kl::RecordsetType::Snapshot);
    while (!rs->eof()) {
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i) cells << cellText(rs->field(i));
        lines << cells.join(u'\t');
        rs->moveNext();
    }
    return lines;
}

QStringList UpgradeFixture::columns(const QString& source) {
    auto rs = db().openRecordset(QStringLiteral("SELECT * FROM ") + source, kl::RecordsetType::Snapshot);
    QStringList names;
    for (int i = 0; i < rs->fieldCount(); ++i) names << rs->fieldName(i);
    return names;
}

QStringList UpgradeFixture::fieldLines(const QString& table) {
    QStringList lines;
    for (const auto& f : db().tableDefs()[table]->fields()) {
        lines << QStringLiteral("%1 type %2 size %3 req %4 zl %5 def [%6]")
                     .arg(f->name())
                     .arg(f->type())
                     .arg(f->size())
                     .arg(f->required() ? 1 : 0)
                     .arg(f->allowZeroLength() ? 1 : 0)
                     .arg(f->defaultValue());
    }
    return lines;
}

QString UpgradeFixture::picture() {
    QStringList out;
    for (const auto& t : db().tableDefs()) {
        out << QStringLiteral("TABLE ") + t->name();
        out << fieldLines(t->name());
        for (const auto& ix : t->indexes()) {
            QStringList names;
            for (const auto& f : ix->fields()) names << f->name();
            out << QStringLiteral("  index %1 (%2) primary %3 unique %4")
                       .arg(ix->name(), names.join(u','))
                       .arg(ix->primary() ? 1 : 0)
                       .arg(ix->unique() ? 1 : 0);
        }
        out << rows(QStringLiteral("SELECT * FROM [") + t->name() + u']');
    }
    for (const auto& r : db().relations()) {
        QStringList pairs;
        for (const auto& f : r->fields()) pairs << f->name() + u'=' + f->foreignName();
        out << QStringLiteral("RELATION %1 %2 -> %3 attr %4 (%5)")
                   .arg(r->name(), r->table(), r->foreignTable())
                   .arg(r->attributes())
                   .arg(pairs.join(u','));
    }
    for (const auto& q : db().queryDefs()) out << QStringLiteral("QUERY ") + q->name() + u' ' + q->sql();
    return out.join(u'\n');
}
