#pragma once

#include "platform/base/AppError.h"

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

}  // namespace kl::test
