#pragma once

#include <functional>

// The error model of the final-report writers that trap their own errors:
// a failure (AppError) is shown as "number - description" and ends the
// writer, the records already written staying in the file. Returns false
// then, so that the driver knows the file lacks records; true when the
// writing completed. The end of the program passes through.
bool ScritturaConErroriPropri(const std::function<void()>& scrittura);
