#pragma once

#include <QString>
#include <QStringView>

#include <bit>
#include <cstring>
#include <functional>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Record lines: one record per text line, every field between "#" and the
// fields separated by "," ("#A#,#12.50#,##"). Files written for
// transmission end with the closing record "#Z#,#EOF#".

// Splits a record line into g_CampiRecord: entry k - 1 gets field k, the
// entries past the last field are emptied. The first character is skipped
// whatever it is; each field runs to the next "#", and the two characters
// after that "#" (normally "," and the next opening "#") are skipped unread.
// Raises AppError 9 for a non-empty field beyond the 51st and 5 for a last
// field not closed by "#".
void ScomponiRecord(const QString& riga);
void ScomponiRecord(QStringView riga);

// The same reader into another array of fields (entry k - 1 gets field k,
// the entries past the last field emptied), with the rules that differ
// between the arrays' owners: a last field not closed by "#" ends at the
// line's end instead of raising 5 (ultimoCampoAperto), and a field beyond
// the array raises 9 even when empty (oltreVuotiRifiutati). `nome` names
// the reader in the errors.
struct RegoleScomposizione {
    bool ultimoCampoAperto = false;
    bool oltreVuotiRifiutati = false;
};
void ScomponiRecordIn(std::span<QString> campi, QStringView riga, RegoleScomposizione regole, const QString& nome);

// Sets a field's entry to a piece of a line as QString::mid gives it (an
// empty piece is an empty text, never a null one), in the entry's own
// storage when it is not shared and has room: a loader's entries take one
// line's fields after another without a new text for each.
inline void copiaCampo(QString& campo, QStringView pezzo) {
    const qsizetype n = pezzo.size();
    if (campo.size() != n || !campo.isDetached()) campo.resize(n);
    if (n == 0) return;
    // Not shared and of the right size by now: written without data()'s
    // second look at whether it is shared.
    char16_t* const destinazione = campo.data_ptr().data();
    const char16_t* const origine = pezzo.utf16();
    std::memcpy(destinazione, origine, size_t(n) * sizeof(char16_t));
}

// Empties the entries from `da` on.
void svuotaCampiDa(std::span<QString> campi, size_t da);

// Runs a reader that fills the entries from the first on, counting them in
// `letti`; then, also when it raises, empties the entries from `letti` on,
// so that nothing of an earlier line is left.
template <typename Leggi>
void riempiCampi(std::span<QString> campi, Leggi&& leggi) {
    size_t letti = 0;
    try {
        leggi(letti);
    } catch (...) {
        svuotaCampiDa(campi, letti);
        throw;
    }
    svuotaCampiDa(campi, letti);
}

// The position of the first "#" of the line at `da` or after, or -1: a
// field's closing "#" is a few characters on, searched without a call,
// eight characters at a time while eight are left, then one at a time.
inline qsizetype chiusuraCampo(QStringView riga, qsizetype da) {
    const char16_t* const inizio = riga.utf16();
    const qsizetype fine = riga.size();
    qsizetype i = da;
#if defined(__SSE2__)
    const __m128i cancelletto = _mm_set1_epi16(u'#');
    for (; i + 8 <= fine; i += 8) {
        const __m128i otto = _mm_loadu_si128(reinterpret_cast<const __m128i*>(inizio + i));
        // Two bits per character equal to "#", the lowest for the first.
        const unsigned uguali = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(otto, cancelletto)));
        if (uguali != 0) return i + qsizetype(std::countr_zero(uguali) / 2);
    }
#endif
    for (; i < fine; ++i) {
        if (inizio[i] == u'#') return i;
    }
    return -1;
}

// True when the last line of the file is exactly "#Z#,#EOF#"; false for an
// empty file. A missing or unreadable file raises its file error.
bool RigaFineFile(const QString& percorso);

// Cleans a free text bound for a record-line file: the Italian accented
// small vowels become the letter and apostrophes (also in the argument
// itself), then every character is kept, spelt out ("#" -> "sharp",
// euro sign -> "euro"), reduced to its plain letter or dropped, by its
// Windows-1252 code.
QString NormalizzaTestoASCII(QString& testo);

// The fill text appended (RiempiInCoda) or put in front (RiempiInTesta) as
// many times as needed for the result to reach at least the length; a text
// already that long is returned unchanged, never cut. An empty fill text
// adds nothing.
QString RiempiInCoda(const QString& testo, int lunghezza, const QString& riempimento);
QString RiempiInTesta(const QString& testo, int lunghezza, const QString& riempimento);

// Blanks in front of the text up to the width; a longer text is unchanged.
QString CompletaConSpazi(const QString& testo, int larghezza);
