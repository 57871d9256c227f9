// Number and date texts and Format patterns: the input's first line is a
// value as text, the rest a Format pattern. CDbl and IsNumeric agree, so do
// CDate and IsDate.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

#include <functional>

namespace {

// Runs the call; true when it raised no AppError.
bool succeeds(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = fuzz::textOf(data, size);
    const qsizetype end = input.indexOf(u'\n');
    const kl::Variant text(end < 0 ? input : input.left(end));
    const QString pattern = end < 0 ? QString() : input.mid(end + 1);

    double number = 0;
    if (succeeds([&] { number = kl::CDbl(text); }) != kl::IsNumeric(text)) fuzz::invariantBroken("CDbl and IsNumeric");
    kl::Variant date;
    if (succeeds([&] { date = kl::CDate(text); }) != kl::IsDate(text)) fuzz::invariantBroken("CDate and IsDate");
    double val = 0;
    succeeds([&] { val = kl::Val(text.stringValue()); });

    const kl::Variant values[] = {text,
                                  kl::Variant(number),
                                  kl::Variant(val),
                                  kl::Variant::fromSingle(static_cast<float>(val)),
                                  kl::Variant::null(),
                                  date};
    for (const kl::Variant& v : values) {
        succeeds([&] { kl::Format(v, pattern); });
        succeeds([&] { kl::CStr(v); });
    }
    succeeds([&] { kl::Format(kl::Variant::fromCurrency(val), pattern); });
    return 0;
}
