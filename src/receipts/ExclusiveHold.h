#pragma once

#include "receipts/ConnectionScope.h"

#include <optional>

// The receipts database held for a command of the review window that
// writes or rebuilds its tables through g_dbVX7310: the exclusive probe
// (VerificaAperturaDB, which tells the user when somebody else has the
// file open), then g_dbVX7310 opened exclusively before the probe's
// connection is closed, so that no other station can enter in between.
// However the scope is left - refused, done, or an error on its way out -
// g_dbVX7310 is closed and the window gets g_cnVX7310 again in the shared
// mode "MULTIUTENZA"; an error of that reopening is shown as "number -
// description" (the window then has no connection, as after any failed
// opening). An error of the opening of g_dbVX7310 reaches the caller, the
// shared connection already back.
class TenutaEsclusivaVX7310 {
public:
    TenutaEsclusivaVX7310();
    ~TenutaEsclusivaVX7310();
    TenutaEsclusivaVX7310(const TenutaEsclusivaVX7310&) = delete;
    TenutaEsclusivaVX7310& operator=(const TenutaEsclusivaVX7310&) = delete;

    // False when the probe refused: nothing is held.
    bool concessa() const { return db_.has_value(); }

private:
    std::optional<DbVX7310Scope> db_;
};
