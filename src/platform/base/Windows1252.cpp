#include "platform/base/Windows1252.h"

#include <QHash>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kl::windows1252 {

namespace {

// Bytes 0x80-0x9F: where the code page departs from Latin-1. The five bytes
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same value, as Windows maps them, so that every
// byte survives a round trip.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
};

const QHash<char16_t, char>& reverseHigh() {
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int i = 0; i < 32; ++i) t.insert(kHigh[i], static_cast<char>(0x80 + i));
        return t;
    }();
    return table;
}

}  // namespace

bool isLatin1(QByteArrayView bytes) {
    // A byte 0x80-0x9F is one whose top three bits are 100. Sixteen bytes
    // at a time compared as such, then eight at a time: made a zero byte
    // and found by the usual zero-byte test (exact as to whether there is
    // one); the last few one by one.
    const char* p = bytes.data();
    qsizetype n = bytes.size();
#if defined(__SSE2__)
    const __m128i treAlti = _mm_set1_epi8(char(0xE0)), alto = _mm_set1_epi8(char(0x80));
    __m128i trovati16 = _mm_setzero_si128();
    for (; n >= 16; p += 16, n -= 16) {
        const __m128i sedici = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        trovati16 = _mm_or_si128(trovati16, _mm_cmpeq_epi8(_mm_and_si128(sedici, treAlti), alto));
    }
    if (_mm_movemask_epi8(trovati16) != 0) return false;
#endif
    constexpr quint64 kUni = 0x0101010101010101ULL, kAlti = 0x8080808080808080ULL, kTre = 0xE0E0E0E0E0E0E0E0ULL;
    quint64 trovati = 0;
    for (; n >= 8; p += 8, n -= 8) {
        quint64 w;
        std::memcpy(&w, p, 8);
        const quint64 v = (w & kTre) ^ kAlti;
        trovati |= (v - kUni) & ~v & kAlti;
    }
    for (; n > 0; ++p, --n) trovati |= (static_cast<unsigned char>(*p) & 0xE0) == 0x80;
    return trovati == 0;
}

QString decode(QByteArrayView bytes) {
    // Latin-1 but for 0x80-0x9F: the text is read as Latin-1 (a fast path of
    // Qt's) and only those bytes, if any, are put right.
    QString out = QString::fromLatin1(bytes);
    if (isLatin1(bytes)) return out;
    QChar* dst = out.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u < 0xA0) *dst = QChar(kHigh[u - 0x80]);
        ++dst;
    }
    return out;
}

QByteArray encode(const QString& text) {
    // At most one byte per character: written in place, cut to size at the end.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* dst = out.data();
    const QHash<char16_t, char>& high = reverseHigh();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *dst++ = static_cast<char>(u);
        } else if (const auto it = high.constFind(u); it != high.constEnd()) {
            *dst++ = *it;
        } else {
            // One "?" per character, also for one written as a surrogate pair.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
            *dst++ = '?';
        }
    }
    out.truncate(dst - out.constData());
    return out;
}

}  // namespace kl::windows1252
