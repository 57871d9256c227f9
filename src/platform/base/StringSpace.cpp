#include "platform/base/StringSpace.h"

#include "platform/base/AppError.h"

namespace kl {

void checkTextLength(qint64 length) {
    if (length > kMaxTextLength) raiseError(err::OutOfStringSpace);
}

}  // namespace kl
