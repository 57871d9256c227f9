#include "core/RecordLines.h"

#include "core/Globals.h"
#include "core/LineInput.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"

#include <algorithm>

namespace {

const QString kRigaChiusura = QStringLiteral("#Z#,#EOF#");

// The accented small vowels that the Italian keyboard types, written the
// way the region's files spell them.
void sostituisciVocaliAccentate(QString& testo) {
    static const std::pair<QChar, const char*> kVocali[] = {
        {QChar(0xE0), "a'"}, {QChar(0xE8), "e'"}, {QChar(0xE9), "e''"},
        {QChar(0xEC), "i'"}, {QChar(0xF2), "o'"}, {QChar(0xF9), "u'"},
    };
    for (const auto& [vocale, scritta] : kVocali) testo.replace(vocale, QLatin1String(scritta));
}

// What a Windows-1252 code becomes in a cleaned text: the character itself,
// a spelt-out word, a plain letter, or nothing.
QString scritturaAscii(unsigned char c) {
    if ((c >= 32 && c <= 126 && c != '#') || c == 10 || c == 13) return QString(QChar(c));
    auto in = [c](int da, int a) { return c >= da && c <= a; };
    if (c == '#') return QStringLiteral("sharp");
    if (c == 128) return QStringLiteral("euro");
    if (c == 138) return QStringLiteral("S");
    if (c == 142) return QStringLiteral("Z");
    if (c == 154) return QStringLiteral("s");
    if (c == 158) return QStringLiteral("z");
    if (c == 159 || c == 221) return QStringLiteral("Y");
    if (c == 181) return QStringLiteral("u");
    if (in(192, 197)) return QStringLiteral("A");
    if (c == 199) return QStringLiteral("C");
    if (c == 198 || in(200, 203)) return QStringLiteral("E");
    if (c == 208) return QStringLiteral("D");
    if (c == 209) return QStringLiteral("N");
    if (in(210, 214) || c == 216) return QStringLiteral("O");
    if (in(217, 220)) return QStringLiteral("U");
    if (c == 223) return QStringLiteral("b");
    if (in(224, 229)) return QStringLiteral("a");
    if (c == 230 || in(232, 235)) return QStringLiteral("e");
    if (c == 231) return QStringLiteral("c");
    if (in(236, 239)) return QStringLiteral("i");
    if (c == 240 || in(242, 246) || c == 248) return QStringLiteral("o");
    if (c == 241) return QStringLiteral("n");
    if (in(249, 252)) return QStringLiteral("u");
    if (c == 253 || c == 255) return QStringLiteral("y");
    if (c == 254) return QStringLiteral("p");
    return {};
}

QString ripetiFinoA(const QString& riempimento, qsizetype mancanti) {
    QString parte;
    while (parte.size() < mancanti) parte += riempimento;
    return parte;
}

}  // namespace

void ScomponiRecord(const QString& riga) { ScomponiRecord(QStringView(riga)); }

void ScomponiRecord(QStringView riga) { ScomponiRecordIn(g_CampiRecord, riga, {}, QStringLiteral("ScomponiRecord")); }

void svuotaCampiDa(std::span<QString> campi, size_t da) {
    // After the first line the entries past a line's last field are empty
    // already: they are all looked at in one pass without a branch each.
    quintptr testi = 0;
#pragma GCC unroll 8
    for (size_t k = da; k < campi.size(); ++k) testi |= reinterpret_cast<quintptr>(campi[k].data_ptr().data());
    if (testi == 0) return;
    for (size_t k = da; k < campi.size(); ++k) campi[k].clear();
}

void ScomponiRecordIn(std::span<QString> campi, QStringView riga, RegoleScomposizione regole, const QString& nome) {
    riempiCampi(campi, [&](size_t& numero) {
        // Positions are 0-based here: the first character (normally "#")
        // is skipped whatever it is.
        qsizetype pos = 1;
        while (pos < riga.size()) {
            qsizetype chiusura = chiusuraCampo(riga, pos);
            if (chiusura < 0) {
                if (!regole.ultimoCampoAperto)
                    throw kl::AppError(kl::err::InvalidProcedureCall,
                                       QStringLiteral("Record non chiuso dal carattere '#'"), nome);
                chiusura = riga.size();
            }
            const QStringView campo = riga.sliced(pos, chiusura - pos);
            if (numero < campi.size()) {
                copiaCampo(campi[numero], campo);
            } else if (!campo.isEmpty() || regole.oltreVuotiRifiutati) {
                kl::raiseError(kl::err::SubscriptOutOfRange, nome);
            }
            ++numero;
            pos = chiusura + 3;
        }
    });
}

bool RigaFineFile(const QString& percorso) {
    // Lines end as the record files are read line by line: at CR or CR LF,
    // never at a lone LF.
    const QStringList righe = righeDelFile(kl::textfile::readAll(percorso));
    return !righe.isEmpty() && righe.last() == kRigaChiusura;
}

QString NormalizzaTestoASCII(QString& testo) {
    sostituisciVocaliAccentate(testo);
    QString pulito;
    const QByteArray codici = kl::windows1252::encode(testo);
    for (const char b : codici) pulito += scritturaAscii(static_cast<unsigned char>(b));
    return pulito;
}

QString RiempiInCoda(const QString& testo, int lunghezza, const QString& riempimento) {
    if (riempimento.isEmpty()) return testo;
    return testo + ripetiFinoA(riempimento, lunghezza - testo.size());
}

QString RiempiInTesta(const QString& testo, int lunghezza, const QString& riempimento) {
    if (riempimento.isEmpty()) return testo;
    return ripetiFinoA(riempimento, lunghezza - testo.size()) + testo;
}

QString CompletaConSpazi(const QString& testo, int larghezza) {
    if (testo.size() >= larghezza) return testo;
    return QString(larghezza - testo.size(), ' ') + testo;
}
