#include "registers/NominativoNormalizzato.h"

QChar LetteraNominativo(QChar carattere) {
    const char16_t c = carattere.unicode();
    if (c >= u'A' && c <= u'Z') return carattere;
    if (c >= u'a' && c <= u'z') return QChar(char16_t(c - u'a' + u'A'));
    // The code page's accented letters, written out one by one: a Unicode
    // decomposition or the machine's locale would fold more of them (å, ø,
    // ž...) than the tax code does.
    switch (c) {
    case u'À':
    case u'Á':
    case u'Â':
    case u'Ã':
    case u'Ä':
    case u'Å':
    case u'à':
    case u'á':
    case u'â':
    case u'ã':
    case u'ä': return QLatin1Char('A');
    case u'Ç':
    case u'ç': return QLatin1Char('C');
    case u'È':
    case u'É':
    case u'Ê':
    case u'Ë':
    case u'è':
    case u'é':
    case u'ê':
    case u'ë': return QLatin1Char('E');
    case u'Ì':
    case u'Í':
    case u'Î':
    case u'Ï':
    case u'ì':
    case u'í':
    case u'î':
    case u'ï': return QLatin1Char('I');
    case u'Ñ':
    case u'ñ': return QLatin1Char('N');
    case u'Ò':
    case u'Ó':
    case u'Ô':
    case u'Õ':
    case u'Ö':
    case u'ò':
    case u'ó':
    case u'ô':
    case u'õ':
    case u'ö':
    case u'ð': return QLatin1Char('O');
    case u'Š':
    case u'š': return QLatin1Char('S');
    case u'Ù':
    case u'Ú':
    case u'Û':
    case u'Ü':
    case u'ù':
    case u'ú':
    case u'û':
    case u'ü': return QLatin1Char('U');
    case u'Ÿ':
    case u'ý': return QLatin1Char('Y');
    default: return QChar();
    }
}

QString NormalizzaNominativo(const QString& testo) {
    QString lettere;
    lettere.reserve(testo.size());
    for (const QChar carattere : testo) {
        const QChar lettera = LetteraNominativo(carattere);
        if (!lettera.isNull()) lettere.append(lettera);
    }
    return lettere;
}
