// A typed or imported tax code: the shape check accepts only 16 upper-case
// letters and digits, decoding never yields anything but a digit or "X",
// the comparison of variants reads any text without stepping outside it,
// and a well-shaped code with its last digit written as its letter is a
// variant of itself.

#include "FuzzSupport.h"

#include "registers/EsitoCodiceFiscale.h"
#include "registers/NominativoNormalizzato.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::textOf(data, size);
    const int half = int(text.size() / 2);
    const QString code = text.left(half);
    const QString computed = text.mid(half);

    if (VerificaFormatoCodFiscale(code)) {
        if (code.size() != 16) fuzz::invariantBroken("accepted length");
        for (const QChar c : code)
            if (!((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) fuzz::invariantBroken("accepted character");
        if (code[14].isDigit()) {
            QString variant = code;
            variant[14] = QStringLiteral("LMNPQRSTUV")[code[14].digitValue()];
            if (!VerificaOmocodia(variant, code)) fuzz::invariantBroken("last digit substituted");
        }
    }
    for (const QChar c : text) {
        const QChar digit = DecodificaOmocodia(c);
        if (digit != u'X' && !(digit >= u'0' && digit <= u'9')) fuzz::invariantBroken("decoded character");
    }
    if (VerificaOmocodia(code, code) && code.mid(14, 1) != QLatin1String("X")) fuzz::invariantBroken("self variant");
    (void)VerificaOmocodia(code, computed);
    for (const QChar c : NormalizzaNominativo(text))
        if (c < u'A' || c > u'Z') fuzz::invariantBroken("normalised character");
    return 0;
}
