#pragma once

#include "platform/base/AppError.h"

#include <QString>

#include <functional>

namespace kl::test {

// The error number an action raises as AppError (0 when it raises none).
inline int errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const kl::AppError& e) {
        return e.number();
    }
    return 0;
}

// "number - description" of the AppError an action raises (empty when it
// raises none).
inline QString errorTextOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const kl::AppError& e) {
        return e.numberAndDescription();
    }
    return QString();
}

}  // namespace kl::test
