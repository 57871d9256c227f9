#include "platform/jetsql/Parser.h"

namespace kl::jet {

using namespace ast;

std::shared_ptr<Expr> makeExpr(Expr::Kind kind, int position) {
    auto e = std::make_shared<Expr>();
    e->kind = kind;
    e->position = position;
    return e;
}

QString databaseFromConnect(const QString& connect) {
    const QStringList parts = connect.split(u';');
    for (const QString& part : parts) {
        const qsizetype eq = part.indexOf(u'=');
        if (eq > 0 && part.left(eq).trimmed().compare(u"database", Qt::CaseInsensitive) == 0)
            return part.mid(eq + 1).trimmed();
    }
    return connect.contains(u'=') ? QString() : connect.trimmed();
}

// ---- statements -------------------------------------------------------------

ParsedStatement Parser::statement() {
    ParsedStatement st;
    if (c_.atKeyword("PARAMETERS")) st.parameters = parameters();
    if (c_.atKeyword("SELECT")) {
        st.query = query();
        st.kind = st.query->cores.front().intoTable.isEmpty() ? StatementKind::Select : StatementKind::SelectInto;
    } else if (c_.atKeyword("INSERT")) {
        st.insert = insertStatement();
        st.kind = StatementKind::Insert;
    } else if (c_.atKeyword("UPDATE")) {
        st.update = updateStatement();
        st.kind = StatementKind::Update;
    } else if (c_.atKeyword("DELETE")) {
        st.remove = deleteStatement();
        st.kind = StatementKind::Delete;
    } else {
        throwSyntax(ErrorKind::InvalidStatement);
    }
    c_.expectStatementEnd();
    return st;
}

std::vector<Parameter> Parser::parameters() {
    c_.expectKeyword("PARAMETERS", ErrorKind::Parameters);
    std::vector<Parameter> out;
    do {
        Parameter p;
        p.name = c_.takeName(ErrorKind::Parameters);
        if (c_.peek().type != Token::Type::Identifier) throwSyntax(ErrorKind::Parameters);
        p.type = c_.take().text;
        if (c_.takeSymbol("(")) {
            if (c_.peek().type != Token::Type::Number) throwSyntax(ErrorKind::Parameters);
            p.type += u'(' + c_.take().text + u')';
            c_.expectSymbol(")", ErrorKind::Parameters);
        }
        out.push_back(p);
    } while (c_.takeSymbol(","));
    c_.expectSymbol(";", ErrorKind::Parameters);
    return out;
}

QueryP Parser::query() {
    const Nested nested(*this, ErrorKind::SelectStatement);
    auto q = std::make_shared<Query>();
    q->cores.push_back(selectCore());
    while (c_.takeKeyword("UNION")) {
        q->unionAll.push_back(c_.takeKeyword("ALL"));
        q->cores.push_back(selectCore());
        if (!q->cores.back().intoTable.isEmpty()) throwSyntax(ErrorKind::SelectStatement);
    }
    if (c_.takeKeyword("ORDER")) {
        c_.expectKeyword("BY", ErrorKind::OrderBy);
        q->orderBy = orderBy();
    }
    return q;
}

SelectCore Parser::selectCore() {
    c_.expectKeyword("SELECT", ErrorKind::SelectStatement);
    SelectCore core;
    if (c_.takeKeyword("DISTINCTROW"))
        core.quantifier = SelectCore::Quantifier::DistinctRow;
    else if (c_.takeKeyword("DISTINCT"))
        core.quantifier = SelectCore::Quantifier::Distinct;
    else
        c_.takeKeyword("ALL");
    if (c_.takeKeyword("TOP")) {
        bool ok = false;
        if (c_.peek().type == Token::Type::Number) core.top = c_.take().text.toLongLong(&ok);
        if (!ok) throwSyntax(ErrorKind::SelectStatement);
        core.topPercent = c_.takeKeyword("PERCENT");
    }
    selectItems(core);
    if (c_.takeKeyword("INTO")) {
        core.intoTable = c_.takeName(ErrorKind::SelectStatement);
        if (c_.takeKeyword("IN")) core.intoDatabase = inDatabaseClause();
    }
    if (c_.takeKeyword("FROM")) {
        core.from = fromList();
        if (c_.takeKeyword("IN")) core.fromDatabase = inDatabaseClause();
    }
    if (c_.takeKeyword("WHERE")) core.where = expression();
    if (c_.atKeyword("GROUP")) {
        c_.take();
        c_.expectKeyword("BY", ErrorKind::SelectStatement);
        do core.groupBy.push_back(expression());
        while (c_.takeSymbol(","));
    }
    if (c_.takeKeyword("HAVING")) core.having = expression();
    return core;
}

void Parser::selectItems(SelectCore& core) {
    do {
        SelectItem item;
        if (c_.atSymbol("*")) {
            item.expr = makeExpr(Expr::Kind::Star, c_.take().position);
        } else if (c_.peek().type == Token::Type::End ||
                   (c_.peek().type == Token::Type::Identifier && isReservedWord(c_.peek().text) &&
                    !c_.atSymbol("(", 1) && !c_.atKeyword("NOT") && !c_.atKeyword("NULL") && !c_.atKeyword("EXISTS"))) {
            throwSyntax(ErrorKind::SelectStatement);
        } else {
            item.expr = expression();
        }
        if (c_.takeKeyword("AS")) {
            if (c_.peek().type == Token::Type::String)
                item.alias = c_.take().text;
            else
                item.alias = c_.takeName(ErrorKind::SelectStatement);
        }
        core.items.push_back(item);
    } while (c_.takeSymbol(","));
}

std::vector<FromItemP> Parser::fromList() {
    std::vector<FromItemP> items;
    do items.push_back(joinExpression());
    while (c_.takeSymbol(","));
    return items;
}

FromItemP Parser::joinExpression() {
    FromItemP left = fromPrimary();
    while (true) {
        JoinType type;
        if (c_.atKeyword("INNER") && c_.atKeyword("JOIN", 1))
            type = JoinType::Inner;
        else if (c_.atKeyword("JOIN"))
            type = JoinType::Inner;
        else if (c_.atKeyword("LEFT"))
            type = JoinType::Left;
        else if (c_.atKeyword("RIGHT"))
            type = JoinType::Right;
        else
            break;
        if (!c_.atKeyword("JOIN")) c_.take();
        c_.takeKeyword("OUTER");
        c_.expectKeyword("JOIN", ErrorKind::JoinOperation);
        auto join = std::make_shared<FromItem>();
        join->kind = FromItem::Kind::Join;
        join->join = type;
        join->left = left;
        join->right = fromPrimary();
        c_.expectKeyword("ON", ErrorKind::JoinOperation);
        join->on = expression();
        left = join;
    }
    return left;
}

FromItemP Parser::fromPrimary() {
    if (!c_.atSymbol("(")) return tableReference();
    if (c_.atKeyword("SELECT", 1)) {
        c_.take();
        auto sub = std::make_shared<FromItem>();
        sub->kind = FromItem::Kind::Subquery;
        sub->query = query();
        c_.expectSymbol(")", ErrorKind::FromClause);
        sub->alias = optionalAlias();
        return sub;
    }
    c_.take();
    const Nested nested(*this, ErrorKind::FromClause);
    FromItemP inner = joinExpression();
    c_.expectSymbol(")", ErrorKind::FromClause);
    return inner;
}

FromItemP Parser::tableReference() {
    QStringList parts{c_.takeName(ErrorKind::FromClause)};
    while (c_.takeSymbol(".")) parts << c_.takeName(ErrorKind::FromClause);
    if (parts.size() > 2) throwSyntax(ErrorKind::FromClause);
    auto t = std::make_shared<FromItem>();
    t->kind = FromItem::Kind::Table;
    t->name = parts.last();
    if (parts.size() == 2) {
        t->database = databaseFromConnect(parts.first());
        if (t->database.isEmpty()) throwSyntax(ErrorKind::FromClause);
    }
    t->alias = optionalAlias();
    return t;
}

QString Parser::optionalAlias() {
    if (c_.takeKeyword("AS")) return c_.takeName(ErrorKind::FromClause);
    if (c_.atName()) return c_.take().text;
    return QString();
}

QString Parser::inDatabaseClause() {
    QString path;
    if (c_.peek().type == Token::Type::String)
        path = c_.take().text;
    else if (c_.peek().type == Token::Type::Bracketed)
        return databaseFromConnect(c_.take().text);
    else
        throwSyntax(ErrorKind::FromClause);
    if (c_.peek().type == Token::Type::String || c_.peek().type == Token::Type::Bracketed) {
        const QString fromConnect = databaseFromConnect(c_.take().text);
        if (path.isEmpty()) path = fromConnect;
    }
    if (path.isEmpty()) throwSyntax(ErrorKind::FromClause);
    return path;
}

std::vector<OrderItem> Parser::orderBy() {
    std::vector<OrderItem> items;
    do {
        OrderItem o;
        o.expr = expression();
        if (c_.takeKeyword("DESC"))
            o.descending = true;
        else
            c_.takeKeyword("ASC");
        items.push_back(o);
    } while (c_.takeSymbol(","));
    return items;
}

Insert Parser::insertStatement() {
    c_.expectKeyword("INSERT", ErrorKind::InsertInto);
    c_.expectKeyword("INTO", ErrorKind::InsertInto);
    Insert ins;
    QStringList parts{c_.takeName(ErrorKind::InsertInto)};
    while (c_.takeSymbol(".")) parts << c_.takeName(ErrorKind::InsertInto);
    if (parts.size() > 2) throwSyntax(ErrorKind::InsertInto);
    ins.table = parts.last();
    if (parts.size() == 2) ins.database = databaseFromConnect(parts.first());
    if (c_.takeKeyword("IN")) ins.database = inDatabaseClause();
    if (c_.atSymbol("(") && !c_.atKeyword("SELECT", 1)) {
        c_.take();
        do {
            QString name = c_.takeName(ErrorKind::InsertInto);
            while (c_.takeSymbol(".")) name = c_.takeName(ErrorKind::InsertInto);
            ins.columns << name;
        } while (c_.takeSymbol(","));
        c_.expectSymbol(")", ErrorKind::InsertInto);
    }
    if (c_.takeKeyword("VALUES")) {
        c_.expectSymbol("(", ErrorKind::InsertInto);
        do ins.values.push_back(expression());
        while (c_.takeSymbol(","));
        c_.expectSymbol(")", ErrorKind::InsertInto);
    } else if (c_.atKeyword("SELECT")) {
        ins.query = query();
    } else if (c_.atSymbol("(") && c_.atKeyword("SELECT", 1)) {
        c_.take();
        ins.query = query();
        c_.expectSymbol(")", ErrorKind::InsertInto);
    } else {
        throwSyntax(ErrorKind::InsertInto);
    }
    return ins;
}

Update Parser::updateStatement() {
    c_.expectKeyword("UPDATE", ErrorKind::Update);
    Update up;
    up.target = joinExpression();
    c_.expectKeyword("SET", ErrorKind::Update);
    do {
        Assignment a;
        a.target << c_.takeName(ErrorKind::Update);
        while (c_.takeSymbol(".") || c_.takeSymbol("!")) a.target << c_.takeName(ErrorKind::Update);
        c_.expectSymbol("=", ErrorKind::Update);
        a.value = expression();
        up.assignments.push_back(a);
    } while (c_.takeSymbol(","));
    if (c_.takeKeyword("WHERE")) up.where = expression();
    return up;
}

Delete Parser::deleteStatement() {
    c_.expectKeyword("DELETE", ErrorKind::Delete);
    Delete del;
    if (!c_.atKeyword("FROM")) {
        do {
            if (c_.takeSymbol("*")) continue;
            QStringList parts{c_.takeName(ErrorKind::Delete)};
            while (c_.takeSymbol(".")) {
                if (c_.takeSymbol("*")) break;
                parts << c_.takeName(ErrorKind::Delete);
            }
            if (del.targetQualifier.isEmpty()) del.targetQualifier = parts.first();
        } while (c_.takeSymbol(","));
    }
    c_.expectKeyword("FROM", ErrorKind::Delete);
    del.from = fromList();
    if (c_.takeKeyword("IN")) del.fromDatabase = inDatabaseClause();
    if (c_.takeKeyword("WHERE")) del.where = expression();
    return del;
}

}  // namespace kl::jet
