// Windows-1252 text at the file boundary: every byte survives a round trip,
// and any text encodes to one byte per character.

#include "FuzzSupport.h"

#include "platform/base/Windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    if (kl::windows1252::encode(kl::windows1252::decode(bytes)) != bytes) fuzz::invariantBroken("round trip");
    const QString text = QString::fromUtf8(bytes);
    const QByteArray encoded = kl::windows1252::encode(text);
    if (encoded.size() > text.size()) fuzz::invariantBroken("more bytes than characters");
    return 0;
}
