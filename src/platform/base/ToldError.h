#pragma once

#include "platform/base/AppError.h"

namespace kl {

// An error the user has been shown already, by the procedure that met it and
// could name what failed (the activity and the item of a maturato, say). It
// travels on like any AppError, so that every caller stops; the callers that
// would tell it again (a loader's box, the event handlers' guard) see it was
// told and stay silent. Rethrow it with `throw;`: a copy taken as a plain
// AppError forgets that it was told.
class ToldError : public AppError {
public:
    explicit ToldError(const AppError& error) : AppError(error) {}
};

// Whether `error` has been told already (a ToldError).
inline bool alreadyTold(const AppError& error) { return dynamic_cast<const ToldError*>(&error) != nullptr; }

}  // namespace kl
