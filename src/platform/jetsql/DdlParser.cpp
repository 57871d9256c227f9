#include "platform/jetsql/DdlParser.h"

#include <QHash>

namespace kl::jet {

std::optional<std::pair<QString, int>> canonicalType(const QString& word, int size) {
    // INTEGER in the dialect's DDL is the 32-bit Long; SHORT is the 16-bit Integer.
    static const QHash<QString, QString> types = {
        {"TEXT", "TEXT"},
        {"CHAR", "TEXT"},
        {"VARCHAR", "TEXT"},
        {"CHARACTER", "TEXT"},
        {"STRING", "TEXT"},
        {"ALPHANUMERIC", "TEXT"},
        {"NCHAR", "TEXT"},
        {"NVARCHAR", "TEXT"},
        {"MEMO", "MEMO"},
        {"LONGTEXT", "MEMO"},
        {"LONGCHAR", "MEMO"},
        {"NOTE", "MEMO"},
        {"NTEXT", "MEMO"},
        {"BYTE", "BYTE"},
        {"TINYINT", "BYTE"},
        {"INTEGER1", "BYTE"},
        {"SHORT", "INTEGER"},
        {"SMALLINT", "INTEGER"},
        {"INTEGER2", "INTEGER"},
        {"LONG", "LONG"},
        {"INT", "LONG"},
        {"INTEGER", "LONG"},
        {"INTEGER4", "LONG"},
        {"COUNTER", "COUNTER"},
        {"AUTOINCREMENT", "COUNTER"},
        {"IDENTITY", "COUNTER"},
        {"SINGLE", "SINGLE"},
        {"REAL", "SINGLE"},
        {"FLOAT4", "SINGLE"},
        {"IEEESINGLE", "SINGLE"},
        {"DOUBLE", "DOUBLE"},
        {"FLOAT", "DOUBLE"},
        {"FLOAT8", "DOUBLE"},
        {"IEEEDOUBLE", "DOUBLE"},
        {"NUMBER", "DOUBLE"},
        {"NUMERIC", "DOUBLE"},
        {"DECIMAL", "DOUBLE"},
        {"CURRENCY", "CURRENCY"},
        {"MONEY", "CURRENCY"},
        {"DATETIME", "DATETIME"},
        {"DATE", "DATETIME"},
        {"TIME", "DATETIME"},
        {"TIMESTAMP", "DATETIME"},
        {"YESNO", "YESNO"},
        {"BIT", "YESNO"},
        {"LOGICAL", "YESNO"},
        {"LOGICAL1", "YESNO"},
        {"BOOLEAN", "YESNO"},
        {"BINARY", "BINARY"},
        {"VARBINARY", "BINARY"},
        {"LONGBINARY", "LONGBINARY"},
        {"OLEOBJECT", "LONGBINARY"},
        {"GENERAL", "LONGBINARY"},
        {"IMAGE", "LONGBINARY"},
        {"GUID", "GUID"},
        {"UNIQUEIDENTIFIER", "GUID"},
    };
    const QString type = types.value(word.toUpper());
    if (type.isEmpty()) return std::nullopt;
    if (type == u"TEXT") return std::make_pair(type, size > 0 ? size : 255);
    if (type == u"BINARY") return std::make_pair(type, size > 0 ? size : 510);
    return std::make_pair(type, 0);
}

namespace {

class DdlParser {
public:
    explicit DdlParser(TokenCursor& c) : c_(c) {}

    std::optional<std::pair<StatementKind, Ddl>> run() {
        if (c_.atKeyword("CREATE")) {
            if (c_.atKeyword("TABLE", 1)) return done(StatementKind::CreateTable, createTable());
            if (c_.atKeyword("INDEX", 1) || (c_.atKeyword("UNIQUE", 1) && c_.atKeyword("INDEX", 2)))
                return done(StatementKind::CreateIndex, createIndex());
            return std::nullopt;
        }
        if (c_.atKeyword("ALTER") && c_.atKeyword("TABLE", 1)) return done(StatementKind::AlterTable, alterTable());
        if (c_.atKeyword("DROP")) {
            if (c_.atKeyword("TABLE", 1)) return done(StatementKind::DropTable, dropTable());
            if (c_.atKeyword("INDEX", 1)) return done(StatementKind::DropIndex, dropIndex());
            throwSyntax(ErrorKind::Drop);
        }
        return std::nullopt;
    }

private:
    std::optional<std::pair<StatementKind, Ddl>> done(StatementKind kind, Ddl ddl) {
        c_.expectStatementEnd();
        return std::make_pair(kind, std::move(ddl));
    }

    // Names in DDL may be any word: a bracketed name or a plain one.
    QString name(ErrorKind onError) {
        if (!c_.peek().isName()) throwSyntax(onError);
        return c_.take().text;
    }

    QStringList nameList(ErrorKind onError, QList<bool>* descending = nullptr) {
        c_.expectSymbol("(", onError);
        QStringList names;
        do {
            names << name(onError);
            const bool desc = c_.takeKeyword("DESC");
            if (!desc) c_.takeKeyword("ASC");
            if (descending) descending->append(desc);
        } while (c_.takeSymbol(","));
        c_.expectSymbol(")", onError);
        return names;
    }

    int sizeArguments() {
        if (!c_.takeSymbol("(")) return 0;
        int size = 0;
        bool first = true;
        do {
            if (c_.peek().type != Token::Type::Number) throwSyntax(ErrorKind::FieldDefinition);
            const int v = c_.take().text.toInt();
            if (first) size = v;
            first = false;
        } while (c_.takeSymbol(","));
        c_.expectSymbol(")", ErrorKind::FieldDefinition);
        return size;
    }

    ColumnDdl columnType(const QString& columnName) {
        if (c_.peek().type != Token::Type::Identifier) throwSyntax(ErrorKind::FieldDefinition);
        const QString word = c_.take().text;
        const int size = sizeArguments();
        const auto type = canonicalType(word, size);
        if (!type) throwSyntax(ErrorKind::FieldDefinition);
        ColumnDdl col;
        col.name = columnName;
        col.type = type->first;
        col.size = type->second;
        return col;
    }

    // [NOT NULL] [WITH COMPRESSION] [CONSTRAINT name] {PRIMARY KEY | UNIQUE |
    // NOT NULL | REFERENCES t [(f)]}, in any order.
    void columnOptions(ColumnDdl& col, Ddl& ddl) {
        while (true) {
            if (c_.atKeyword("NOT") && c_.atKeyword("NULL", 1)) {
                c_.take();
                c_.take();
                col.notNull = true;
            } else if (c_.atKeyword("WITH")) {
                c_.take();
                if (!c_.takeKeyword("COMPRESSION") && !c_.takeKeyword("COMP")) throwSyntax(ErrorKind::FieldDefinition);
            } else if (c_.atKeyword("CONSTRAINT") || c_.atKeyword("PRIMARY") || c_.atKeyword("UNIQUE") ||
                       c_.atKeyword("REFERENCES")) {
                QString constraintName;
                if (c_.takeKeyword("CONSTRAINT")) constraintName = name(ErrorKind::Constraint);
                if (c_.takeKeyword("PRIMARY")) {
                    c_.expectKeyword("KEY", ErrorKind::Constraint);
                    col.primaryKey = true;
                    col.constraintName = constraintName;
                } else if (c_.takeKeyword("UNIQUE")) {
                    col.unique = true;
                    col.constraintName = constraintName;
                } else if (c_.atKeyword("NOT") && c_.atKeyword("NULL", 1)) {
                    c_.take();
                    c_.take();
                    col.notNull = true;
                } else if (c_.takeKeyword("REFERENCES")) {
                    // A column's foreign key is kept with the table's constraints.
                    ConstraintDdl k;
                    k.name = constraintName;
                    k.columns << col.name;
                    k.refTable = name(ErrorKind::Constraint);
                    if (c_.atSymbol("(")) k.refColumns = nameList(ErrorKind::Constraint);
                    ddl.constraints << k;
                } else {
                    throwSyntax(ErrorKind::Constraint);
                }
            } else {
                return;
            }
        }
    }

    ConstraintDdl tableConstraint() {
        c_.expectKeyword("CONSTRAINT", ErrorKind::Constraint);
        ConstraintDdl k;
        k.name = name(ErrorKind::Constraint);
        if (c_.takeKeyword("PRIMARY")) {
            c_.expectKeyword("KEY", ErrorKind::Constraint);
            k.primary = k.unique = true;
            k.columns = nameList(ErrorKind::Constraint);
        } else if (c_.takeKeyword("UNIQUE")) {
            k.unique = true;
            k.columns = nameList(ErrorKind::Constraint);
        } else if (c_.takeKeyword("FOREIGN")) {
            c_.expectKeyword("KEY", ErrorKind::Constraint);
            k.columns = nameList(ErrorKind::Constraint);
            c_.expectKeyword("REFERENCES", ErrorKind::Constraint);
            k.refTable = name(ErrorKind::Constraint);
            if (c_.atSymbol("(")) k.refColumns = nameList(ErrorKind::Constraint);
        } else {
            throwSyntax(ErrorKind::Constraint);
        }
        return k;
    }

    // The key of the statement: its primary key, else its first constraint.
    static void summariseConstraints(Ddl& ddl) {
        const ConstraintDdl* chosen = nullptr;
        for (const ConstraintDdl& k : ddl.constraints)
            if (k.primary && !chosen) chosen = &k;
        if (!chosen && !ddl.constraints.isEmpty()) chosen = &ddl.constraints.first();
        if (!chosen) return;
        ddl.indexName = chosen->name;
        ddl.indexColumns = chosen->columns;
        ddl.primary = chosen->primary;
        ddl.unique = chosen->unique;
    }

    Ddl createTable() {
        c_.take();
        c_.take();
        Ddl ddl;
        ddl.table = name(ErrorKind::CreateTable);
        c_.expectSymbol("(", ErrorKind::CreateTable);
        do {
            if (c_.atKeyword("CONSTRAINT")) {
                ddl.constraints << tableConstraint();
                continue;
            }
            ColumnDdl col = columnType(name(ErrorKind::FieldDefinition));
            columnOptions(col, ddl);
            ddl.columns << col;
        } while (c_.takeSymbol(","));
        c_.expectSymbol(")", ErrorKind::CreateTable);
        summariseConstraints(ddl);
        return ddl;
    }

    Ddl createIndex() {
        c_.take();
        Ddl ddl;
        ddl.unique = c_.takeKeyword("UNIQUE");
        c_.expectKeyword("INDEX", ErrorKind::CreateIndex);
        ddl.indexName = name(ErrorKind::CreateIndex);
        c_.expectKeyword("ON", ErrorKind::CreateIndex);
        ddl.table = name(ErrorKind::CreateIndex);
        ddl.indexColumns = nameList(ErrorKind::CreateIndex, &ddl.indexDescending);
        if (c_.takeKeyword("WITH")) {
            do {
                if (c_.takeKeyword("PRIMARY")) {
                    ddl.primary = ddl.unique = true;
                } else if (c_.takeKeyword("DISALLOW")) {
                    c_.expectKeyword("NULL", ErrorKind::CreateIndex);
                    ddl.disallowNull = true;
                } else if (c_.takeKeyword("IGNORE")) {
                    c_.expectKeyword("NULL", ErrorKind::CreateIndex);
                    ddl.ignoreNulls = true;
                } else {
                    throwSyntax(ErrorKind::CreateIndex);
                }
            } while (c_.atKeyword("PRIMARY") || c_.atKeyword("DISALLOW") || c_.atKeyword("IGNORE"));
        }
        return ddl;
    }

    Ddl alterTable() {
        c_.take();
        c_.take();
        Ddl ddl;
        ddl.table = name(ErrorKind::AlterTable);
        if (c_.takeKeyword("ADD")) {
            if (c_.atKeyword("CONSTRAINT")) {
                ddl.alterAction = QStringLiteral("ADD CONSTRAINT");
                ddl.constraints << tableConstraint();
                summariseConstraints(ddl);
                return ddl;
            }
            ddl.alterAction = QStringLiteral("ADD");
            c_.takeKeyword("COLUMN");
            ColumnDdl col = columnType(name(ErrorKind::FieldDefinition));
            columnOptions(col, ddl);
            ddl.columns << col;
            summariseConstraints(ddl);
        } else if (c_.takeKeyword("ALTER")) {
            ddl.alterAction = QStringLiteral("ALTER");
            c_.takeKeyword("COLUMN");
            ColumnDdl col = columnType(name(ErrorKind::FieldDefinition));
            columnOptions(col, ddl);
            ddl.columns << col;
        } else if (c_.takeKeyword("DROP")) {
            if (c_.takeKeyword("CONSTRAINT")) {
                ddl.alterAction = QStringLiteral("DROP CONSTRAINT");
                ddl.indexName = name(ErrorKind::AlterTable);
            } else {
                ddl.alterAction = QStringLiteral("DROP");
                c_.takeKeyword("COLUMN");
                ColumnDdl col;
                col.name = name(ErrorKind::AlterTable);
                ddl.columns << col;
            }
        } else {
            throwSyntax(ErrorKind::AlterTable);
        }
        return ddl;
    }

    Ddl dropTable() {
        c_.take();
        c_.take();
        Ddl ddl;
        ddl.table = name(ErrorKind::Drop);
        return ddl;
    }

    Ddl dropIndex() {
        c_.take();
        c_.take();
        Ddl ddl;
        ddl.indexName = name(ErrorKind::Drop);
        c_.expectKeyword("ON", ErrorKind::Drop);
        ddl.table = name(ErrorKind::Drop);
        return ddl;
    }

    TokenCursor& c_;
};

}  // namespace

std::optional<std::pair<StatementKind, Ddl>> parseDdl(TokenCursor& c) { return DdlParser(c).run(); }

}  // namespace kl::jet
