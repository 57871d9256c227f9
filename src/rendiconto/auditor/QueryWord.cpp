#include "rendiconto/auditor/QueryWord.h"

#include "platform/base/Windows1252.h"

namespace {

// What a Windows-1252 code is written as; 0 drops it.
char lettera(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 44 && c <= 59) || c == '@')
        return static_cast<char>(c);
    switch (c) {
    case 138: return 'S';
    case 154: return 's';
    case 142: return 'Z';
    case 158: return 'z';
    case 159:
    case 221: return 'Y';
    case 253:
    case 255: return 'y';
    case 199: return 'C';
    case 231: return 'c';
    case 208: return 'D';
    case 209: return 'N';
    case 241: return 'n';
    case 223: return 'b';
    case 254: return 'p';
    case 181: return 'u';
    // ð is left open by the rules; read as the "o" it sounds like.
    case 240: return 'o';
    default: break;
    }
    if (c >= 192 && c <= 197) return 'A';
    if (c == 198 || (c >= 200 && c <= 203)) return 'E';
    if ((c >= 210 && c <= 214) || c == 216) return 'O';
    if (c >= 217 && c <= 220) return 'U';
    if (c >= 224 && c <= 229) return 'a';
    if (c == 230 || (c >= 232 && c <= 235)) return 'e';
    if (c >= 236 && c <= 238) return 'i';
    if ((c >= 242 && c <= 246) || c == 248) return 'o';
    if (c >= 249 && c <= 252) return 'u';
    return 0;
}

}  // namespace

QString NormalizzaParolaASCII(const QString& parola) {
    QString risultato;
    for (const QChar carattere : parola) {
        // A character the code page cannot hold comes back as "?", dropped.
        const QByteArray codice = kl::windows1252::encode(QString(carattere));
        if (codice.size() != 1) continue;
        if (const char c = lettera(static_cast<unsigned char>(codice[0]))) risultato += QLatin1Char(c);
    }
    return risultato;
}
