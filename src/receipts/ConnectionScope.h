#pragma once

#include "core/ReceiptsConnection.h"
#include "receipts/ReceiptsLink.h"

#include <QString>

// g_cnVX7310 opened in the given mode for the life of the scope and closed
// however the scope is left (an error on its way out included).
class ConnessioneVX7310Scope {
public:
    explicit ConnessioneVX7310Scope(const QString& modo = QStringLiteral("MULTIUTENZA")) {
        ApriConnessioneVX7310(modo);
    }
    ~ConnessioneVX7310Scope() { ChiudiConnessioneVX7310(); }
    ConnessioneVX7310Scope(const ConnessioneVX7310Scope&) = delete;
    ConnessioneVX7310Scope& operator=(const ConnessioneVX7310Scope&) = delete;
};

// g_dbVX7310, the whole-table way in, opened exclusively (ApriDbVX7310) for
// the life of the scope and closed however the scope is left. An opening
// that fails raises and leaves it closed.
class DbVX7310Scope {
public:
    DbVX7310Scope() { ApriDbVX7310(); }
    ~DbVX7310Scope() { ChiudiDbVX7310(); }
    DbVX7310Scope(const DbVX7310Scope&) = delete;
    DbVX7310Scope& operator=(const DbVX7310Scope&) = delete;
};
