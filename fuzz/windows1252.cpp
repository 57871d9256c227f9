// Windows-1252 text at the file boundary: every byte survives a round trip,
// any text encodes to one byte per character, and a file's lines read
// from its bytes are the lines of its decoded text.

#include "FuzzSupport.h"

#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString decoded = kl::windows1252::decode(bytes);
    if (kl::windows1252::encode(decoded) != bytes) fuzz::invariantBroken("round trip");
    if (kl::textfile::windows1252Lines(bytes) != kl::textfile::splitLines(decoded))
        fuzz::invariantBroken("lines from the bytes");
    const QString text = QString::fromUtf8(bytes);
    const QByteArray encoded = kl::windows1252::encode(text);
    if (encoded.size() > text.size()) fuzz::invariantBroken("more bytes than characters");
    return 0;
}
